-- Kavrol schema of an empty data file, with the rows a new file must carry.
-- The loader splits this file on a semicolon at the end of a line and runs each
-- statement by itself, on SQLite or PostgreSQL alike, so keep to syntax both accept.
-- Names are left unquoted so both back ends resolve them without regard to case
-- (the one exception is the User column of CODING, explained there).
-- Integrity is kept by the program, so there are no defaults, NOT NULLs or checks, and
-- primary keys only where the program relies on a value being unique.

CREATE TABLE ACCGROUP (
    GrCode INTEGER PRIMARY KEY,
    GrName TEXT,
    GrID VARCHAR(9),
    GrType VARCHAR(1)
);

-- The shared one-row look-up reads code, name and reference by position.
CREATE TABLE ACCMASTER (
    AcCode INTEGER PRIMARY KEY,
    AcName VARCHAR(50),
    AcRefName VARCHAR(15),
    AcSlYn INTEGER,
    AcMlCo INTEGER,
    AcOpBl DOUBLE PRECISION,
    AcDrCr VARCHAR(1),
    NaOpBl DOUBLE PRECISION,
    AsOnDate DATE,
    UserCode INTEGER,
    GrCode INTEGER,
    Address1 VARCHAR(50),
    Address2 VARCHAR(50),
    Address3 VARCHAR(50),
    Address4 VARCHAR(50),
    Address5 VARCHAR(50),
    Phone VARCHAR(15),
    FaxNo VARCHAR(15),
    MobileNo VARCHAR(15),
    EMailID VARCHAR(50),
    WebPage VARCHAR(50)
);

-- No key, the rows of one voucher share its number.
CREATE TABLE ACCTRANS (
    VoucherNo TEXT,
    VoucherDate DATE,
    DrCode INTEGER,
    CrCode INTEGER,
    ChequeNo TEXT,
    ChequeDate DATE,
    BankName TEXT,
    Amount DOUBLE PRECISION,
    Narration TEXT,
    RefNo TEXT,
    RefDate DATE,
    VoucherType VARCHAR(2),
    TransFlag VARCHAR(2),
    UserCode INTEGER,
    SortVoucherNo INTEGER,
    VoucherMode INTEGER,
    VoucherTime TIMESTAMP,
    ManualNo TEXT
);

CREATE TABLE AREAMASTER (
    AreaCode INTEGER PRIMARY KEY,
    AreaName VARCHAR(50),
    AreaID VARCHAR(15),
    UserCode INTEGER
);

CREATE TABLE BACKUPSETTINGS (
    AutoBackupYN INTEGER,
    SafetyBackupYN INTEGER,
    AutoBackupMethod INTEGER,
    BackupFileLocation TEXT
);

CREATE TABLE BANKMASTER (
    BankCode INTEGER PRIMARY KEY,
    BankName VARCHAR(50),
    BankID VARCHAR(10)
);

-- Carried for the other editions, nothing here reads or fills it.
CREATE TABLE BOMITEMS (
    RowNo INTEGER
);

-- Carried for the other editions, nothing here reads or fills it.
CREATE TABLE CHEQUEENTRY (
    RowNo INTEGER
);

CREATE TABLE CHEQUEENTRYITEMS (
    ChequeNumber TEXT,
    ChequeDate DATE,
    PartyCode INTEGER,
    EntryType INTEGER,
    Amount DOUBLE PRECISION,
    BankName TEXT,
    BankCode INTEGER
);

-- "User" is a reserved word on PostgreSQL and cannot stand bare as a column name there,
-- so it is the one quoted name in this file (only an uncalled routine reads it).
CREATE TABLE CODING (
    Supplier INTEGER,
    SalesMan INTEGER,
    SalesRep INTEGER,
    Doctor INTEGER,
    AccGroup INTEGER,
    AccGeneral INTEGER,
    Location INTEGER,
    OfferCard INTEGER,
    PreFormatNo INTEGER,
    COMMODITY INTEGER,
    VAT INTEGER,
    Customer INTEGER,
    LabelPrintNo INTEGER,
    AccMaster INTEGER,
    "User" INTEGER
);

CREATE TABLE CODINGTRANS (
    Sales INTEGER,
    SalesPrefix TEXT,
    SalesFormatDigits INTEGER,
    DSales INTEGER,
    DSalesPrefix TEXT,
    DSalesFormatDigits INTEGER,
    Purchase INTEGER,
    PurchasePrefix TEXT,
    DPurchase INTEGER,
    DPurchasePrefix TEXT,
    SalesReturn INTEGER,
    SalesReturnPrefix TEXT,
    PurchaseReturn INTEGER,
    PurchaseReturnPrefix TEXT,
    OrderEntryNo INTEGER,
    OrderEntryNoPrefix TEXT,
    PONumber INTEGER,
    PONumberPrefix TEXT,
    DeliveryChallan INTEGER,
    DeliveryChallanPrefix TEXT,
    AccReceipt INTEGER,
    AccReceiptPrefix TEXT,
    DAccReceipt INTEGER,
    DAccReceiptPrefix TEXT,
    AccPayment INTEGER,
    AccPaymentPrefix TEXT,
    DAccPayment INTEGER,
    DAccPaymentPrefix TEXT,
    AccJournal INTEGER,
    AccJournalPrefix TEXT,
    Shortage INTEGER,
    ShortagePrefix TEXT,
    DebitNote INTEGER,
    DebitNotePrefix TEXT,
    ItemTransferInNo INTEGER,
    DItemTransferInNo INTEGER,
    ItemTransferOutNo INTEGER,
    DItemTransferOutNo INTEGER,
    ChequeEntryNo INTEGER,
    CashBill INTEGER,
    DayOver DATE
);

CREATE TABLE COMPANY (
    CoName VARCHAR(50),
    CoMessage01 VARCHAR(50),
    CoShortName VARCHAR(50),
    AuthorisedDesignation VARCHAR(50),
    AuthorisedPersonName VARCHAR(50),
    CoAdd1 VARCHAR(50),
    CoAdd2 VARCHAR(50),
    CoAdd3 VARCHAR(50),
    CoAdd4 VARCHAR(50),
    CoAdd5 VARCHAR(50),
    AreaCode INTEGER,
    StateCode INTEGER,
    CoPhone1 TEXT,
    CoPhone2 TEXT,
    FaxNumber TEXT,
    TeleGram TEXT,
    EMailID TEXT,
    WebPage TEXT,
    CoPAN TEXT,
    CoLicense VARCHAR(50),
    CoGST TEXT,
    CoCST TEXT,
    CoCEN TEXT,
    CoRange TEXT,
    TelexNo1 TEXT,
    TelexNo2 TEXT,
    CoGreeting TEXT,
    AboutProducts TEXT,
    CoCollectorate TEXT,
    DataUpdated INTEGER
);

CREATE TABLE COMSETTINGS (
    PortNumber INTEGER,
    PortSpeed DOUBLE PRECISION,
    DataBits DOUBLE PRECISION,
    Parity VARCHAR(1),
    StopBits DOUBLE PRECISION,
    PhoneNumber DOUBLE PRECISION,
    PhoneNumber2 DOUBLE PRECISION,
    PhoneNumber3 DOUBLE PRECISION,
    PhoneNumber4 DOUBLE PRECISION,
    PhoneNumber5 DOUBLE PRECISION,
    PhoneNumber6 DOUBLE PRECISION
);

-- One row of installation settings, updated in place by the settings forms.
CREATE TABLE CONTROLS (
    AutoRateYN INTEGER,
    AutoQuantityYN INTEGER,
    LastCustomerSaleRate INTEGER,
    QuantityRoundOff INTEGER,
    RoundYN INTEGER,
    CustCreditLimitYN INTEGER,
    StockCheckingYN INTEGER,
    MinimumStockAlert INTEGER,
    MaximumStockAlert INTEGER,
    NillStockSoundYN INTEGER,
    ItemNotesYN INTEGER,
    ToPayYN INTEGER,
    NormalBill INTEGER,
    RetrieveDCYN INTEGER,
    IncludeItemYN INTEGER,
    SalesManYN INTEGER,
    SalesManBillwiseYN INTEGER,
    DoctorEntryYN INTEGER,
    BatchNumberYN INTEGER,
    ExpDateYN INTEGER,
    DiscountPercentYN INTEGER,
    DiscountValueYN INTEGER,
    LocationYN INTEGER,
    SalesDiscountYN INTEGER,
    ExciseInvoiceType INTEGER,
    BillEntryQuickMode INTEGER,
    SalesNumberGeneration INTEGER,
    SalesSMSRequired INTEGER,
    MultipleSalesReceiptRequired INTEGER,
    SalesSMSMessage VARCHAR(160),
    InvoiceHeadingYN INTEGER,
    SoftAddPrint INTEGER,
    OrderBillYN INTEGER,
    OrderStatusEntryYN INTEGER,
    PurchaseOrderEntryYN INTEGER,
    DCRequiredYN INTEGER,
    DayOverProcessYN INTEGER,
    CounterYN INTEGER,
    AutoCounterYN INTEGER,
    AfterSaveMessageYN INTEGER,
    AfterSaveAutoPrintYN INTEGER,
    ZeroValueDisplay INTEGER,
    LastPurchaseRateYN INTEGER,
    AutoOrderEntry INTEGER,
    AutoBillEntry INTEGER,
    AutoDCEntry INTEGER,
    AutoReceiptEntry INTEGER,
    DropDownSearchYN INTEGER,
    BillToBillYN INTEGER,
    ProcessType INTEGER,
    DMPYN INTEGER,
    PrintEject INTEGER,
    MainScreenShortCutYN INTEGER,
    PriceLookUpYN INTEGER,
    BarCodeYN INTEGER,
    GodownRequired INTEGER,
    ChequeAlertsYN INTEGER,
    SoftAddMessage VARCHAR(50),
    FootNoteMessage VARCHAR(150),
    InvoiceHeading VARCHAR(50),
    DateYN INTEGER,
    PageNumberYN INTEGER,
    DoubleColumnPrint INTEGER,
    PrintCompanyDetailsYN INTEGER,
    ReportHeadingYN INTEGER,
    PageLength DOUBLE PRECISION,
    EjectLength DOUBLE PRECISION,
    ColumnSpace DOUBLE PRECISION,
    ReminderLetterText VARCHAR(500),
    TaxType INTEGER,
    PFChargesYN INTEGER,
    PFChargesPercent DOUBLE PRECISION,
    PFChargeAddWithTaxYN INTEGER,
    SalesTax01YN INTEGER,
    SalesTax02YN INTEGER,
    SalesTax03YN INTEGER,
    SalesTax04YN INTEGER,
    SalesTax05YN INTEGER,
    SalesTax06YN INTEGER,
    SalesTax07YN INTEGER,
    SalesTaxLabel01 VARCHAR(28),
    SalesTaxLabel02 VARCHAR(28),
    SalesTaxLabel03 VARCHAR(28),
    SalesTaxLabel04 VARCHAR(28),
    SalesTaxLabel05 VARCHAR(28),
    SalesTaxLabel06 VARCHAR(28),
    SalesTaxLabel07 VARCHAR(28),
    TaxPercentage01 DOUBLE PRECISION,
    TaxPercentage02 DOUBLE PRECISION,
    TaxPercentage03 DOUBLE PRECISION,
    TaxPercentage04 DOUBLE PRECISION,
    TaxPercentage05 DOUBLE PRECISION,
    TaxPercentage06 DOUBLE PRECISION,
    TaxPercentage07 DOUBLE PRECISION,
    CalcWithSalesTax01 VARCHAR(25),
    CalcWithSalesTax02 VARCHAR(25),
    CalcWithSalesTax03 VARCHAR(25),
    CalcWithSalesTax04 VARCHAR(25),
    CalcWithSalesTax05 VARCHAR(25),
    CalcWithSalesTax06 VARCHAR(25),
    CalcWithSalesTax07 VARCHAR(25),
    SalesOtherCharges01YN INTEGER,
    SalesOtherCharges02YN INTEGER,
    SalesOtherCharges03YN INTEGER,
    SalesOtherChargesLabel01 VARCHAR(28),
    SalesOtherChargesLabel02 VARCHAR(28),
    SalesOtherChargesLabel03 VARCHAR(28),
    OtherChargesPercentage01 DOUBLE PRECISION,
    OtherChargesPercentage02 DOUBLE PRECISION,
    OtherChargesPercentage03 DOUBLE PRECISION,
    CalcWithSalesOC01 VARCHAR(25),
    CalcWithSalesOC02 VARCHAR(25),
    CalcWithSalesOC03 VARCHAR(25),
    SalesTax01VAT INTEGER,
    SalesTax02VAT INTEGER,
    SalesTax03VAT INTEGER,
    SalesTax04VAT INTEGER,
    SalesTax05VAT INTEGER,
    SalesTax06VAT INTEGER,
    SalesTax07VAT INTEGER,
    SalesTax08VAT INTEGER,
    SalesTax09VAT INTEGER,
    SalesTax10VAT INTEGER,
    SalesTax01CST INTEGER,
    SalesTax02CST INTEGER,
    SalesTax03CST INTEGER,
    SalesTax04CST INTEGER,
    SalesTax05CST INTEGER,
    SalesTax06CST INTEGER,
    SalesTax07CST INTEGER,
    SalesTax08CST INTEGER,
    SalesTax09CST INTEGER,
    SalesTax10CST INTEGER,
    SalesTax01Sales INTEGER,
    SalesTax02Sales INTEGER,
    SalesTax03Sales INTEGER,
    SalesTax04Sales INTEGER,
    SalesTax05Sales INTEGER,
    SalesTax06Sales INTEGER,
    SalesTax07Sales INTEGER,
    SalesTax08Sales INTEGER,
    SalesTax09Sales INTEGER,
    SalesTax10Sales INTEGER,
    SalesTax01Purchase INTEGER,
    SalesTax02Purchase INTEGER,
    SalesTax03Purchase INTEGER,
    SalesTax04Purchase INTEGER,
    SalesTax05Purchase INTEGER,
    SalesTax06Purchase INTEGER,
    SalesTax07Purchase INTEGER,
    SalesTax08Purchase INTEGER,
    SalesTax09Purchase INTEGER,
    SalesTax10Purchase INTEGER,
    SalesTax01Operator VARCHAR(5),
    SalesTax02Operator VARCHAR(5),
    SalesTax03Operator VARCHAR(5),
    SalesTax04Operator VARCHAR(5),
    SalesTax05Operator VARCHAR(5),
    SalesTax06Operator VARCHAR(5),
    SalesTax07Operator VARCHAR(5),
    SalesTax08Operator VARCHAR(5),
    SalesTax09Operator VARCHAR(5),
    SalesTax10Operator VARCHAR(5),
    PreFormatBillYN INTEGER,
    InvoiceYN INTEGER,
    Heading INTEGER,
    HeadingOnInvoiceYN INTEGER,
    Estimation INTEGER,
    PrintVerticalLinesYN INTEGER,
    InvoicePrintCompressedYN INTEGER,
    FootNoteMessageYN INTEGER,
    ItemLineGapYN INTEGER,
    OutStandingOnBillYN INTEGER,
    LinesBetweenBills INTEGER,
    InvoicePageLength DOUBLE PRECISION,
    InvoiceEjectLength DOUBLE PRECISION,
    TermsAndConditions VARCHAR(468),
    CompanyMessageYN INTEGER,
    CompanySalesTaxYN INTEGER,
    CustomerSalesTaxYN INTEGER,
    CustomerOrderDetailsYN INTEGER,
    TermsAndConditionsYN INTEGER,
    TermsConditionsWordYN INTEGER,
    AuthorisedDesignationYN INTEGER,
    AuthorisedPersonNameYN INTEGER,
    ReceiverSignatureYN INTEGER,
    SpaceBetweenColumnsPrint INTEGER,
    SpaceBetweenColumns DOUBLE PRECISION,
    PharmaBill INTEGER,
    RegionalLanguagePrintYN INTEGER,
    SerialNumberPrint INTEGER,
    SlNoColWidth DOUBLE PRECISION,
    ItemReferencePrint INTEGER,
    ItemRefColWidth DOUBLE PRECISION,
    ItemNamePrint INTEGER,
    ItemNameColWidth DOUBLE PRECISION,
    BatchNumberPrint INTEGER,
    BatchNoColWidth DOUBLE PRECISION,
    ExpiryDatePrint INTEGER,
    ExpiryDateColWidth DOUBLE PRECISION,
    QuantityPrint INTEGER,
    QuantityColWidth DOUBLE PRECISION,
    UOMPrint INTEGER,
    UOMColWidth DOUBLE PRECISION,
    ItemRatePrint INTEGER,
    ItemRateColWidth DOUBLE PRECISION,
    DiscountPercentPrint INTEGER,
    DiscountPercentColWidth DOUBLE PRECISION,
    DiscountValuePrint INTEGER,
    DiscountValueColWidth DOUBLE PRECISION,
    ItemWiseTaxPercentPrint INTEGER,
    ItemWiseTaxPercentColWidth DOUBLE PRECISION,
    ItemWiseTaxValuePrint INTEGER,
    ItemWiseTaxValueColWidth DOUBLE PRECISION,
    ItemValuePrint INTEGER,
    ItemValueColWidth DOUBLE PRECISION,
    LocationReferencePrint INTEGER,
    LocationRefColWidth DOUBLE PRECISION,
    PrintLocationRefYN INTEGER,
    RefNo TEXT,
    BillNoAutoGenYN INTEGER,
    ItemRefYN INTEGER,
    UOMYN INTEGER,
    -- The printers and the cash-drawer code of the common settings (their own, not the foot note's,
    -- the company add message's and the invoice heading's).
    DefaultPrinterName VARCHAR(150),
    KOTPrinterName VARCHAR(150),
    CashDrawerCode VARCHAR(100)
);

CREATE TABLE COUNTERCASH (
    EntryNumber INTEGER,
    EntryDate DATE,
    EntryTime TIMESTAMP,
    CounterCode INTEGER,
    Amount DOUBLE PRECISION,
    GivenBy TEXT,
    ReceivedBy TEXT,
    UserCode INTEGER
);

CREATE TABLE COUNTERMASTER (
    CounterCode INTEGER PRIMARY KEY,
    CounterName VARCHAR(50),
    CounterID VARCHAR(10),
    ComputerName TEXT,
    UserCode INTEGER,
    CashLimit DOUBLE PRECISION,
    Sales INTEGER,
    SalesPrefix TEXT,
    SalesFormatDigits INTEGER,
    DSales INTEGER,
    DSalesPrefix TEXT,
    DSalesFormatDigits INTEGER,
    CounterWiseNoYN INTEGER,
    Selected INTEGER
);

CREATE TABLE CUSTOMER (
    CustCode INTEGER PRIMARY KEY,
    CustName VARCHAR(50),
    CustRefName VARCHAR(15),
    CustOffAdd1 VARCHAR(50),
    CustOffAdd2 VARCHAR(50),
    CustOffAdd3 VARCHAR(50),
    CustOffAdd4 VARCHAR(50),
    CustOffAdd5 TEXT,
    StateCode INTEGER,
    AreaCode INTEGER,
    CustOffPhone VARCHAR(15),
    CustFaxNo VARCHAR(15),
    CustEmailId VARCHAR(50),
    CustWebPage VARCHAR(50),
    CustMobileNo VARCHAR(15),
    CustGST VARCHAR(50),
    CustCST VARCHAR(50),
    CustRange VARCHAR(15),
    CustKindAttn VARCHAR(50),
    CustDesign VARCHAR(50),
    CustCommRate VARCHAR(10),
    CustCEDivision VARCHAR(10),
    CustPAN TEXT,
    CustECC TEXT,
    CustCEX TEXT,
    CustLisence TEXT,
    OpeningBalance DOUBLE PRECISION,
    OpeningSign VARCHAR(1),
    OpeningAsOn DATE,
    CustCreditLimit DOUBLE PRECISION,
    CustCreditDays INTEGER,
    CustomerType INTEGER,
    UserCode INTEGER,
    SendSMS INTEGER,
    SMSonSO INTEGER,
    SMSonSales INTEGER,
    SMSonDC INTEGER,
    SMSonReceipt INTEGER,
    SMSonReminder INTEGER,
    SendEmail INTEGER,
    EmailonSO INTEGER,
    EmailonSales INTEGER,
    EmailonDC INTEGER,
    EmailonReceipt INTEGER,
    EmailonReminder INTEGER,
    CustSTDDiscount INTEGER,
    Salesmancode INTEGER,
    CustCountry INTEGER,
    RewardCode INTEGER,
    RewardCardNumber TEXT,
    CustState TEXT,
    CustArea INTEGER,
    CreditDays INTEGER
);

CREATE TABLE DC (
    DCNo TEXT PRIMARY KEY,
    DCDate DATE,
    CustomerOrderNo TEXT,
    CustomerOrderDate DATE,
    DeliveryMode TEXT,
    NoOfPackages TEXT,
    ItemHeading TEXT,
    Customer INTEGER,
    SalesMan INTEGER,
    UserCode INTEGER,
    SortDCNo INTEGER,
    Taxable INTEGER,
    DespatchAddress01 TEXT,
    DespatchAddress02 TEXT,
    DespatchAddress03 TEXT,
    DespatchAddress04 TEXT,
    LoadMan INTEGER,
    NotToShow INTEGER
);

CREATE TABLE DCITEMS (
    DCNo TEXT,
    DCDate DATE,
    ItemCode INTEGER,
    ItemNotes VARCHAR(255),
    BrandCode INTEGER,
    BatchNo TEXT,
    ExpiryDate DATE,
    ItemQuantity DOUBLE PRECISION,
    ItemRate DOUBLE PRECISION,
    DiscountPercent DOUBLE PRECISION,
    DiscountValue DOUBLE PRECISION,
    ItemValue DOUBLE PRECISION,
    UserCode INTEGER,
    SerialNo INTEGER,
    Location TEXT,
    PRIMARY KEY (DCNo, SerialNo)
);

CREATE TABLE DELETEDPURCHASE (
    PurchaseNo TEXT,
    PurchaseDate DATE,
    Supplier INTEGER,
    LorryNo TEXT,
    TotalPrice DOUBLE PRECISION,
    NetAmount DOUBLE PRECISION,
    UserCode INTEGER,
    DeletedDate DATE,
    DeletedUser INTEGER,
    DeletedTime TEXT
);

CREATE TABLE DELETEDPURCHASEITEMS (
    PurchaseNo TEXT,
    PurchaseDate DATE,
    BatchNo TEXT,
    ItemCode INTEGER,
    BrandCode INTEGER,
    ManufactureDate DATE,
    ExpiryDate DATE,
    ItemQuantity DOUBLE PRECISION,
    ItemRate DOUBLE PRECISION,
    DiscountPercent DOUBLE PRECISION,
    DiscountValue DOUBLE PRECISION,
    TaxPercentage DOUBLE PRECISION,
    ItemValue DOUBLE PRECISION,
    SaleRate DOUBLE PRECISION,
    EntryType INTEGER,
    UserCode INTEGER,
    SerialNo INTEGER,
    ItemRateBeforeTax DOUBLE PRECISION
);

CREATE TABLE DELETEDSALES (
    SalesNo TEXT,
    SalesDate DATE,
    CustomerOrderNo TEXT,
    CustomerOrderDate DATE,
    OurDCNumber TEXT,
    OurDCDate DATE,
    Customer INTEGER,
    CustomerDisplayName TEXT,
    DeliveryMode TEXT,
    NoOfPackages TEXT,
    PaymentTerms VARCHAR(250),
    DocumentThrough TEXT,
    CreditDays DOUBLE PRECISION,
    FrieghtPaid TEXT,
    ItemHeading TEXT,
    Taxable INTEGER,
    CreditBill INTEGER,
    CreditCardNo TEXT,
    CardHolderName TEXT,
    BankName TEXT,
    ServiceChargesPercent DOUBLE PRECISION,
    ServiceCharges DOUBLE PRECISION,
    CreditCardAmount DOUBLE PRECISION,
    OtherRemarks VARCHAR(255),
    Counter INTEGER,
    SalesMan INTEGER,
    SalesRepCode INTEGER,
    DoctorCode INTEGER,
    SalesType INTEGER,
    TotalPrice DOUBLE PRECISION,
    SalesDiscountPercent DOUBLE PRECISION,
    SalesDiscount DOUBLE PRECISION,
    PFCharges DOUBLE PRECISION,
    PFChargesPercent DOUBLE PRECISION,
    SalesTaxPercent01 DOUBLE PRECISION,
    SalesTaxPercent02 DOUBLE PRECISION,
    SalesTaxPercent03 DOUBLE PRECISION,
    SalesTaxPercent04 DOUBLE PRECISION,
    SalesTaxPercent05 DOUBLE PRECISION,
    SalesTaxPercent06 DOUBLE PRECISION,
    SalesTaxPercent07 DOUBLE PRECISION,
    SalesTax01 DOUBLE PRECISION,
    SalesTax02 DOUBLE PRECISION,
    SalesTax03 DOUBLE PRECISION,
    SalesTax04 DOUBLE PRECISION,
    SalesTax05 DOUBLE PRECISION,
    SalesTax06 DOUBLE PRECISION,
    SalesTax07 DOUBLE PRECISION,
    SalesOtherChargesPercent01 DOUBLE PRECISION,
    SalesOtherChargesPercent02 DOUBLE PRECISION,
    SalesOtherChargesPercent03 DOUBLE PRECISION,
    SalesOtherCharges01 DOUBLE PRECISION,
    SalesOtherCharges02 DOUBLE PRECISION,
    SalesOtherCharges03 DOUBLE PRECISION,
    CSTPercent DOUBLE PRECISION,
    CSTRs DOUBLE PRECISION,
    SalesTaxPercent DOUBLE PRECISION,
    SalesTaxRs DOUBLE PRECISION,
    OtherCharges DOUBLE PRECISION,
    TotalCharges DOUBLE PRECISION,
    RoundOffAmount DOUBLE PRECISION,
    NetAmount DOUBLE PRECISION,
    AdvanceReceivedAmount DOUBLE PRECISION,
    ReceivedAmount DOUBLE PRECISION,
    UserCode INTEGER,
    EntryType INTEGER,
    DeletedDate DATE,
    DeletedUser INTEGER,
    DeletedTime TEXT
);

CREATE TABLE DELETEDSALESITEMS (
    SalesNo TEXT,
    SalesDate DATE,
    OrderNo TEXT,
    DCNo TEXT,
    Salesman INTEGER,
    ItemCode INTEGER,
    ItemNotes VARCHAR(255),
    BrandCode INTEGER,
    BatchNo TEXT,
    ExpiryDate DATE,
    ItemQuantity DOUBLE PRECISION,
    ItemRate DOUBLE PRECISION,
    DiscountPercent DOUBLE PRECISION,
    DiscountValue DOUBLE PRECISION,
    TaxPercentage DOUBLE PRECISION,
    ItemValue DOUBLE PRECISION,
    UserCode INTEGER,
    SerialNo INTEGER,
    ItemRateBeforeTax DOUBLE PRECISION,
    BaseItemCode INTEGER,
    PurchaseNo TEXT,
    ItemAddMethod INTEGER,
    PurchasePrice DOUBLE PRECISION,
    EntryTypeOut INTEGER,
    MRPPrice DOUBLE PRECISION,
    DealerPrice DOUBLE PRECISION
);

CREATE TABLE DOCTORMASTER (
    DoctorCode INTEGER PRIMARY KEY,
    DoctorName VARCHAR(50),
    DoctorID VARCHAR(10),
    CommisionPercentage DOUBLE PRECISION,
    PhoneNumber VARCHAR(25),
    DoctorAddress VARCHAR(100),
    UserCode INTEGER
);

CREATE TABLE EMAILSETTINGS (
    SMTPServerName TEXT,
    SMTPUserName TEXT,
    SMTPPassword TEXT,
    SMTPPortNumber INTEGER,
    SMTPSSLRequired INTEGER,
    POP3ServerName TEXT,
    POP3PortNumber INTEGER,
    POP3SSLRequired INTEGER,
    EmailCCRequired INTEGER,
    EmailCCAddress TEXT,
    EmailBCCRequired INTEGER,
    EmailBCCAddress TEXT,
    EmailSenderID TEXT
);

CREATE TABLE ERRENTRY (
    ErrNo INTEGER,
    ErrDate DATE,
    ErrTime VARCHAR(8),
    ErrDescription TEXT,
    FormName TEXT,
    ModuleName TEXT,
    UserCode INTEGER
);

CREATE TABLE FORMRIGHTS (
    UserCode INTEGER,
    MenuName TEXT,
    MenuDisplay INTEGER,
    FormName TEXT,
    DataSave INTEGER,
    DataUpdate INTEGER,
    DataDelete INTEGER,
    DataPrint INTEGER,
    SortOrder INTEGER,
    MenuMasterCode INTEGER
);

CREATE TABLE GODOWNMASTER (
    GodownCode INTEGER PRIMARY KEY,
    GodownName TEXT,
    GodownID TEXT
);

-- Carried for the other editions, nothing here reads or fills it.
CREATE TABLE GODOWNTRANSFERENTRY (
    RowNo INTEGER
);

-- Carried for the other editions, nothing here reads or fills it.
CREATE TABLE GODOWNTRANSFERITEMS (
    RowNo INTEGER
);

CREATE TABLE HALLMASTER (
    HallCode INTEGER PRIMARY KEY
);

CREATE TABLE ITEM (
    ItemCode INTEGER PRIMARY KEY,
    ItemName VARCHAR(50),
    ItemRefNo VARCHAR(15),
    ItemGrCode INTEGER,
    CommodityCode INTEGER,
    CommodityRefName VARCHAR(50),
    LocationCode INTEGER,
    ItemMakeCode INTEGER,
    ItemMake VARCHAR(50),
    ItemUnitPrice DOUBLE PRECISION,
    AssesmentRate DOUBLE PRECISION,
    PurchaseRate DOUBLE PRECISION,
    SaleRate DOUBLE PRECISION,
    DealerSaleRate DOUBLE PRECISION,
    MRPSaleRate DOUBLE PRECISION,
    ItemDiscountAvailable INTEGER,
    ItemDiscountPercentage DOUBLE PRECISION,
    ItemDiscountValue DOUBLE PRECISION,
    UOMCode INTEGER,
    UOMSubCode INTEGER,
    SubQuantity DOUBLE PRECISION,
    FormatDigits INTEGER,
    BaseUOMCode INTEGER,
    BaseUOMQuantity DOUBLE PRECISION,
    ItemOpStockNo DOUBLE PRECISION,
    AsOnDate DATE,
    Quantity DOUBLE PRECISION,
    StockRequired INTEGER,
    BatchNoRequired INTEGER,
    ExpDateRequired INTEGER,
    MinimumStock DOUBLE PRECISION,
    MaximumStock DOUBLE PRECISION,
    RateTaxIncluded INTEGER,
    EffectOnPurchase INTEGER,
    EffectOnSales INTEGER,
    PharmaItem INTEGER,
    SheduledItem INTEGER,
    ItemRegName VARCHAR(50),
    MasterPriceYN INTEGER,
    ProfitPercentage DOUBLE PRECISION,
    RunDateYN INTEGER,
    BrandCode DOUBLE PRECISION,
    Taxable DOUBLE PRECISION,
    BlockSale INTEGER,
    CurrentStock DOUBLE PRECISION,
    TempStock DOUBLE PRECISION,
    UserCode INTEGER,
    GenericCode INTEGER
);

CREATE TABLE ITEMCOMMODITY (
    CommodityCode INTEGER PRIMARY KEY,
    CommodityName TEXT,
    CommodityID TEXT,
    CommodityPercentage DOUBLE PRECISION
);

CREATE TABLE ITEMFREEOFFER (
    FreeRefNo INTEGER,
    FreeRefDate DATE,
    EffectiveDateFrom DATE,
    EffectiveDateTo DATE,
    SalesItemCode INTEGER,
    SalesItemQuantity DOUBLE PRECISION,
    FreeItemCode INTEGER,
    FreeItemQuantity DOUBLE PRECISION,
    Blocked INTEGER,
    UserCode INTEGER
);

CREATE TABLE ITEMFREESALES (
    FreeRefNo INTEGER,
    FreeRefDate DATE,
    EffectiveDateFrom DATE,
    EffectiveDateTo DATE,
    SalesAmount DOUBLE PRECISION,
    FreeItemCode INTEGER,
    FreeItemQuantity DOUBLE PRECISION,
    Blocked INTEGER,
    UserCode INTEGER
);

CREATE TABLE ITEMGENERIC (
    GenericCode INTEGER PRIMARY KEY,
    GenericName TEXT
);

CREATE TABLE ITEMGROUP (
    ItemGrCode INTEGER PRIMARY KEY,
    ItemGrName VARCHAR(50),
    ItemGrRefName VARCHAR(10),
    UserCode INTEGER
);

CREATE TABLE ITEMMAKEMASTER (
    ItemMakeCode INTEGER PRIMARY KEY,
    ItemMakeName VARCHAR(50),
    ItemMakeID VARCHAR(15),
    UserCode INTEGER
);

-- Readers spell Batchno as BatchNo, the same column since names ignore case.
CREATE TABLE ITEMOPENING (
    ItemCode INTEGER,
    Batchno TEXT,
    ExpiryDate DATE,
    ItemQuantity DOUBLE PRECISION,
    SaleRate DOUBLE PRECISION
);

CREATE TABLE ITEMRATECHANGE (
    ItemCode INTEGER,
    EffectiveDate DATE,
    PurchaseRate DOUBLE PRECISION,
    DealerRate DOUBLE PRECISION,
    RetailRate DOUBLE PRECISION,
    MRPRate DOUBLE PRECISION,
    DiscountPercentage DOUBLE PRECISION
);

CREATE TABLE ITEMSTOCK (
    ItemCode INTEGER,
    BatchNo TEXT,
    ExpiryDate DATE,
    CurrentStock DOUBLE PRECISION,
    TempStock DOUBLE PRECISION,
    SaleRate DOUBLE PRECISION,
    Selected INTEGER,
    -- The counter (computer name) holding the busy mark Selected, and since when; a mark whose counter
    -- no longer runs holds nothing.
    SelectedBy TEXT,
    SelectedAt TIMESTAMP,
    PRIMARY KEY (ItemCode, BatchNo)
);

CREATE TABLE LABELFIELDS (
    LabelFieldName TEXT
);

CREATE TABLE LABELSETTINGS (
    ColumnsPerRow DOUBLE PRECISION,
    SpaceBetweenColumns DOUBLE PRECISION,
    SpaceBetweenLabelRows DOUBLE PRECISION,
    LabelWidth DOUBLE PRECISION,
    FontName TEXT,
    FontSize DOUBLE PRECISION
);

CREATE TABLE LETTERTRANSACTION (
    LetterNo INTEGER,
    LetterDate DATE,
    PartyCode INTEGER
);

CREATE TABLE LOCATION (
    LocationCode INTEGER PRIMARY KEY,
    LocationName VARCHAR(50),
    LocationRef TEXT,
    UserCode INTEGER
);

CREATE TABLE OFFERCARDMASTER (
    CardCode INTEGER PRIMARY KEY,
    CardName VARCHAR(50),
    CardID VARCHAR(10),
    DisPercentage DOUBLE PRECISION,
    UserCode INTEGER
);

CREATE TABLE ORDERENTRY (
    OrderNo TEXT PRIMARY KEY,
    OrderDate DATE,
    DueDateTimes TIMESTAMP,
    CustomerDisplayName TEXT,
    Customer INTEGER,
    CreditCardNo TEXT,
    CardHolderName TEXT,
    BankName TEXT,
    OtherRemarks TEXT,
    ServiceChargesPercent DOUBLE PRECISION,
    ServiceCharges DOUBLE PRECISION,
    CreditCardAmount DOUBLE PRECISION,
    TotalPrice DOUBLE PRECISION,
    SalesDiscountPercent DOUBLE PRECISION,
    SalesDiscount DOUBLE PRECISION,
    PFChargesPercent DOUBLE PRECISION,
    PFCharges DOUBLE PRECISION,
    SalesTaxPercent01 DOUBLE PRECISION,
    SalesTaxPercent02 DOUBLE PRECISION,
    SalesTaxPercent03 DOUBLE PRECISION,
    SalesTaxPercent04 DOUBLE PRECISION,
    SalesTaxPercent05 DOUBLE PRECISION,
    SalesTaxPercent06 DOUBLE PRECISION,
    SalesTaxPercent07 DOUBLE PRECISION,
    SalesTax01 DOUBLE PRECISION,
    SalesTax02 DOUBLE PRECISION,
    SalesTax03 DOUBLE PRECISION,
    SalesTax04 DOUBLE PRECISION,
    SalesTax05 DOUBLE PRECISION,
    SalesTax06 DOUBLE PRECISION,
    SalesTax07 DOUBLE PRECISION,
    SalesOtherChargesPercent01 DOUBLE PRECISION,
    SalesOtherChargesPercent02 DOUBLE PRECISION,
    SalesOtherChargesPercent03 DOUBLE PRECISION,
    SalesOtherCharges01 DOUBLE PRECISION,
    SalesOtherCharges02 DOUBLE PRECISION,
    SalesOtherCharges03 DOUBLE PRECISION,
    ReceivedAmount DOUBLE PRECISION,
    NetAmount DOUBLE PRECISION,
    CollectedAmount DOUBLE PRECISION,
    CreditBill INTEGER,
    Counter INTEGER,
    CustomerOrderNo TEXT,
    CustomerOrderDate DATE,
    OrderStatus INTEGER,
    SalesMan INTEGER,
    UserCode INTEGER,
    SortOrderNo INTEGER,
    DespatchAddress01 TEXT,
    DespatchAddress02 TEXT,
    DespatchAddress03 TEXT,
    DespatchAddress04 TEXT,
    TotalCharges DOUBLE PRECISION,
    CreditDays DOUBLE PRECISION,
    EntryDateTime TIMESTAMP
);

CREATE TABLE ORDERENTRYITEMS (
    OrderNo TEXT,
    OrderDate DATE,
    Salesman INTEGER,
    ItemCode INTEGER,
    ItemNotes VARCHAR(255),
    BrandCode INTEGER,
    BatchNo TEXT,
    ExpiryDate DATE,
    ItemQuantity DOUBLE PRECISION,
    ItemRate DOUBLE PRECISION,
    DiscountPercent DOUBLE PRECISION,
    DiscountValue DOUBLE PRECISION,
    TaxPercentage DOUBLE PRECISION,
    ItemValue DOUBLE PRECISION,
    UserCode INTEGER,
    SerialNo INTEGER,
    ItemRateBeforeTax DOUBLE PRECISION,
    DeliveryInDays INTEGER,
    EntryDateTime TIMESTAMP,
    PRIMARY KEY (OrderNo, SerialNo)
);

CREATE TABLE POITEMS (
    PONumber TEXT,
    PODate DATE,
    ItemCode INTEGER,
    BatchNo TEXT,
    ExpiryDate TEXT,
    ItemQuantity DOUBLE PRECISION,
    ItemRate DOUBLE PRECISION,
    TaxPercentage DOUBLE PRECISION,
    ItemValue DOUBLE PRECISION,
    SaleRate DOUBLE PRECISION,
    UserCode INTEGER,
    SerialNo INTEGER,
    DiscountPercent DOUBLE PRECISION,
    DiscountValue DOUBLE PRECISION,
    ItemNotes VARCHAR(255),
    ItemRateBeforeTax DOUBLE PRECISION,
    DeliveryInDays INTEGER,
    PRIMARY KEY (PONumber, SerialNo)
);

CREATE TABLE POMASTER (
    PONumber TEXT PRIMARY KEY,
    PODate DATE,
    Supplier INTEGER,
    LorryNo TEXT,
    TotalPrice DOUBLE PRECISION,
    TotalCharges DOUBLE PRECISION,
    SalesDiscountPercent DOUBLE PRECISION,
    SalesDiscount DOUBLE PRECISION,
    PFChargesPercent DOUBLE PRECISION,
    PFCharges DOUBLE PRECISION,
    SalesTaxPercent01 DOUBLE PRECISION,
    SalesTaxPercent02 DOUBLE PRECISION,
    SalesTaxPercent03 DOUBLE PRECISION,
    SalesTaxPercent04 DOUBLE PRECISION,
    SalesTaxPercent05 DOUBLE PRECISION,
    SalesTaxPercent06 DOUBLE PRECISION,
    SalesTaxPercent07 DOUBLE PRECISION,
    SalesTax01 DOUBLE PRECISION,
    SalesTax02 DOUBLE PRECISION,
    SalesTax03 DOUBLE PRECISION,
    SalesTax04 DOUBLE PRECISION,
    SalesTax05 DOUBLE PRECISION,
    SalesTax06 DOUBLE PRECISION,
    SalesTax07 DOUBLE PRECISION,
    SalesOtherChargesPercent01 DOUBLE PRECISION,
    SalesOtherChargesPercent02 DOUBLE PRECISION,
    SalesOtherChargesPercent03 DOUBLE PRECISION,
    SalesOtherCharges01 DOUBLE PRECISION,
    SalesOtherCharges02 DOUBLE PRECISION,
    SalesOtherCharges03 DOUBLE PRECISION,
    RoundOffAmount DOUBLE PRECISION,
    NetAmount DOUBLE PRECISION,
    PaidAmount DOUBLE PRECISION,
    UserCode INTEGER,
    VATCategoryCode INTEGER,
    PurchaseType INTEGER,
    DeliveryInDays DOUBLE PRECISION,
    PaymentTerms TEXT,
    SortPONumber INTEGER,
    DespatchAddress01 TEXT,
    DespatchAddress02 TEXT,
    DespatchAddress03 TEXT,
    DespatchAddress04 TEXT
);

CREATE TABLE PRINTINGPREFORMAT (
    FormatNo INTEGER PRIMARY KEY,
    FormatName TEXT,
    FormatID TEXT,
    PHeaderText TEXT,
    PBodyText TEXT,
    PFooterText TEXT,
    PBodyLines INTEGER,
    FontName TEXT,
    FontSize DOUBLE PRECISION,
    FormatCode INTEGER,
    BankCode INTEGER,
    DefaultNumber INTEGER
);

CREATE TABLE PURCHASE (
    PurchaseNo TEXT PRIMARY KEY,
    PurchaseDate DATE,
    Supplier INTEGER,
    LorryNo TEXT,
    TotalPrice DOUBLE PRECISION,
    TotalCharges DOUBLE PRECISION,
    SalesDiscountPercent DOUBLE PRECISION,
    SalesDiscount DOUBLE PRECISION,
    PFChargesPercent DOUBLE PRECISION,
    PFCharges DOUBLE PRECISION,
    SalesTaxPercent01 DOUBLE PRECISION,
    SalesTaxPercent02 DOUBLE PRECISION,
    SalesTaxPercent03 DOUBLE PRECISION,
    SalesTaxPercent04 DOUBLE PRECISION,
    SalesTaxPercent05 DOUBLE PRECISION,
    SalesTaxPercent06 DOUBLE PRECISION,
    SalesTaxPercent07 DOUBLE PRECISION,
    SalesTax01 DOUBLE PRECISION,
    SalesTax02 DOUBLE PRECISION,
    SalesTax03 DOUBLE PRECISION,
    SalesTax04 DOUBLE PRECISION,
    SalesTax05 DOUBLE PRECISION,
    SalesTax06 DOUBLE PRECISION,
    SalesTax07 DOUBLE PRECISION,
    SalesOtherChargesPercent01 DOUBLE PRECISION,
    SalesOtherChargesPercent02 DOUBLE PRECISION,
    SalesOtherChargesPercent03 DOUBLE PRECISION,
    SalesOtherCharges01 DOUBLE PRECISION,
    SalesOtherCharges02 DOUBLE PRECISION,
    SalesOtherCharges03 DOUBLE PRECISION,
    RoundOffAmount DOUBLE PRECISION,
    NetAmount DOUBLE PRECISION,
    PaidAmount DOUBLE PRECISION,
    UserCode INTEGER,
    VATCategoryCode INTEGER,
    PurchaseType INTEGER,
    SortPurchaseNo INTEGER,
    SuppDueDays DOUBLE PRECISION,
    EntryTypeIn INTEGER
);

CREATE TABLE PURCHASEITEMS (
    PurchaseNo TEXT,
    PurchaseDate DATE,
    ItemCode INTEGER,
    BatchNo TEXT,
    ExpiryDate DATE,
    ItemQuantity DOUBLE PRECISION,
    ItemRate DOUBLE PRECISION,
    TaxPercentage DOUBLE PRECISION,
    ItemValue DOUBLE PRECISION,
    SaleRate DOUBLE PRECISION,
    UserCode INTEGER,
    SerialNo INTEGER,
    DiscountPercent DOUBLE PRECISION,
    DiscountValue DOUBLE PRECISION,
    PONumber TEXT,
    ItemRateBeforeTax DOUBLE PRECISION,
    MRPPrice DOUBLE PRECISION,
    DealerPrice DOUBLE PRECISION,
    EntryTypeIn INTEGER,
    BrandCode INTEGER,
    ManufactureDate DATE,
    EntryType INTEGER,
    -- The series of the line's document: every save of a PURCHASE document writes its header's PurchaseType on each
    -- line it writes (and again when the header's series changes), so that the stock of one series is
    -- summed from the lines alone. A line without it counts in no single series.
    PurchaseType INTEGER,
    PRIMARY KEY (PurchaseNo, SerialNo)
);

CREATE TABLE PURCHASEITEMSGODOWN (
    PurchaseNo TEXT,
    ItemCode INTEGER,
    GodownCode INTEGER,
    ItemQuantity DOUBLE PRECISION,
    BatchNo TEXT,
    ItemRate DOUBLE PRECISION
);

CREATE TABLE PURCHASERETURN (
    PurchaseReturnNo TEXT PRIMARY KEY,
    PurchaseReturnDate DATE,
    PurchaseNo TEXT,
    Supplier INTEGER,
    LorryNo TEXT,
    TotalPrice DOUBLE PRECISION,
    TotalCharges DOUBLE PRECISION,
    SalesDiscountPercent DOUBLE PRECISION,
    SalesDiscount DOUBLE PRECISION,
    PfChargesPercent DOUBLE PRECISION,
    PFCharges DOUBLE PRECISION,
    SalesTaxPercent01 DOUBLE PRECISION,
    SalesTaxPercent02 DOUBLE PRECISION,
    SalesTaxPercent03 DOUBLE PRECISION,
    SalesTaxPercent04 DOUBLE PRECISION,
    SalesTaxPercent05 DOUBLE PRECISION,
    SalesTaxPercent06 DOUBLE PRECISION,
    SalesTaxPercent07 DOUBLE PRECISION,
    SalesTax01 DOUBLE PRECISION,
    SalesTax02 DOUBLE PRECISION,
    SalesTax03 DOUBLE PRECISION,
    SalesTax04 DOUBLE PRECISION,
    SalesTax05 DOUBLE PRECISION,
    SalesTax06 DOUBLE PRECISION,
    SalesTax07 DOUBLE PRECISION,
    SalesOtherChargesPercent01 DOUBLE PRECISION,
    SalesOtherChargesPercent02 DOUBLE PRECISION,
    SalesOtherChargesPercent03 DOUBLE PRECISION,
    SalesOtherCharges01 DOUBLE PRECISION,
    SalesOtherCharges02 DOUBLE PRECISION,
    SalesOtherCharges03 DOUBLE PRECISION,
    NetAmount DOUBLE PRECISION,
    PaidAmount DOUBLE PRECISION,
    UserCode INTEGER,
    VATCategoryCode INTEGER,
    SortPurchaseReturnNo INTEGER,
    FormNo INTEGER
);

CREATE TABLE PURCHASERETURNITEMS (
    PurchaseReturnNo TEXT,
    PurchaseReturnDate DATE,
    ItemCode INTEGER,
    BatchNo TEXT,
    ExpiryDate TEXT,
    ItemQuantity DOUBLE PRECISION,
    ItemRate DOUBLE PRECISION,
    DiscountPercent DOUBLE PRECISION,
    DiscountValue DOUBLE PRECISION,
    SaleRate DOUBLE PRECISION,
    TaxPercentage DOUBLE PRECISION,
    ItemValue DOUBLE PRECISION,
    UserCode INTEGER,
    SerialNo INTEGER,
    ItemRateBeforeTax DOUBLE PRECISION,
    -- The series of the line's document: every save of a PURCHASERETURN document writes its header's FormNo on each
    -- line it writes (and again when the header's series changes), so that the stock of one series is
    -- summed from the lines alone. A line without it counts in no single series.
    FormNo INTEGER,
    PRIMARY KEY (PurchaseReturnNo, SerialNo)
);

CREATE TABLE PURCHASERETURNITEMSGODOWN (
    PurchaseReturnNo TEXT,
    PurchaseNo TEXT,
    ItemCode INTEGER,
    GodownCode INTEGER,
    ItemQuantity DOUBLE PRECISION,
    BatchNo TEXT,
    ItemRate DOUBLE PRECISION
);

CREATE TABLE REWARDMASTER (
    RewardCode INTEGER,
    RewadID TEXT,
    RewardName TEXT,
    RewardPointValue DOUBLE PRECISION,
    RewardType INTEGER,
    RewardAmountPerPoint DOUBLE PRECISION
);

-- Carried for the other editions, nothing here reads or fills it.
CREATE TABLE RMITEM (
    RowNo INTEGER
);

CREATE TABLE SALES (
    SalesNo TEXT PRIMARY KEY,
    SalesDate DATE,
    CustomerOrderNo TEXT,
    CustomerOrderDate DATE,
    OurDCNumber TEXT,
    OurDCDate DATE,
    Customer INTEGER,
    CustomerDisplayName TEXT,
    DeliveryMode TEXT,
    NoOfPackages TEXT,
    PaymentTerms VARCHAR(250),
    DocumentThrough TEXT,
    CreditDays DOUBLE PRECISION,
    FrieghtPaid TEXT,
    ItemHeading TEXT,
    Taxable INTEGER,
    CreditBill INTEGER,
    CreditCardNo TEXT,
    CardHolderName TEXT,
    BankName TEXT,
    ServiceChargesPercent DOUBLE PRECISION,
    ServiceCharges DOUBLE PRECISION,
    CreditCardAmount DOUBLE PRECISION,
    OtherRemarks VARCHAR(255),
    Counter INTEGER,
    SalesMan INTEGER,
    SalesRepCode INTEGER,
    DoctorCode INTEGER,
    SalesType INTEGER,
    TotalPrice DOUBLE PRECISION,
    SalesDiscountPercent DOUBLE PRECISION,
    SalesDiscount DOUBLE PRECISION,
    PFCharges DOUBLE PRECISION,
    PFChargesPercent DOUBLE PRECISION,
    SalesTaxPercent01 DOUBLE PRECISION,
    SalesTaxPercent02 DOUBLE PRECISION,
    SalesTaxPercent03 DOUBLE PRECISION,
    SalesTaxPercent04 DOUBLE PRECISION,
    SalesTaxPercent05 DOUBLE PRECISION,
    SalesTaxPercent06 DOUBLE PRECISION,
    SalesTaxPercent07 DOUBLE PRECISION,
    SalesTax01 DOUBLE PRECISION,
    SalesTax02 DOUBLE PRECISION,
    SalesTax03 DOUBLE PRECISION,
    SalesTax04 DOUBLE PRECISION,
    SalesTax05 DOUBLE PRECISION,
    SalesTax06 DOUBLE PRECISION,
    SalesTax07 DOUBLE PRECISION,
    SalesOtherChargesPercent01 DOUBLE PRECISION,
    SalesOtherChargesPercent02 DOUBLE PRECISION,
    SalesOtherChargesPercent03 DOUBLE PRECISION,
    SalesOtherCharges01 DOUBLE PRECISION,
    SalesOtherCharges02 DOUBLE PRECISION,
    SalesOtherCharges03 DOUBLE PRECISION,
    CSTPercent DOUBLE PRECISION,
    CSTRs DOUBLE PRECISION,
    SalesTaxPercent DOUBLE PRECISION,
    SalesTaxRs DOUBLE PRECISION,
    OtherCharges DOUBLE PRECISION,
    OfferCardCode INTEGER,
    OfferCardNumber TEXT,
    OfferCardHolderName TEXT,
    OfferCardDiscountAmount DOUBLE PRECISION,
    TotalCharges DOUBLE PRECISION,
    RoundOffAmount DOUBLE PRECISION,
    NetAmount DOUBLE PRECISION,
    AdvanceReceivedAmount DOUBLE PRECISION,
    ReceivedAmount DOUBLE PRECISION,
    UserCode INTEGER,
    EntryType INTEGER,
    VATCategoryCode INTEGER,
    SortSalesNo INTEGER,
    DoctorName TEXT,
    RewardEarnedPoints DOUBLE PRECISION,
    RewardSpentPoints DOUBLE PRECISION,
    RewardSpentAmount DOUBLE PRECISION,
    DespatchAddress01 TEXT,
    DespatchAddress02 TEXT,
    DespatchAddress03 TEXT,
    DespatchAddress04 TEXT,
    SalesTypeCode INTEGER,
    ChequeDate DATE,
    SalesTime TIMESTAMP,
    CashAmount DOUBLE PRECISION,
    CardAmount DOUBLE PRECISION,
    ChequeAmount DOUBLE PRECISION,
    CoupenAmount DOUBLE PRECISION,
    OtherCardAmount DOUBLE PRECISION,
    CustomerMobileNumber TEXT,
    CustomerDateOfBirth TEXT,
    EntryTypeOut INTEGER,
    CollectedAmount DOUBLE PRECISION
);

CREATE TABLE SALESENTRYRIGHTS (
    UserCode INTEGER PRIMARY KEY,
    Ratechange INTEGER,
    SalesDiscount INTEGER,
    CreditSales INTEGER,
    ItemDiscount INTEGER,
    SalesEntryDelete INTEGER,
    SalesEntryUpdate INTEGER
);

-- No key, lot rows of one line and the free rows share serial numbers.
CREATE TABLE SALESITEMS (
    SalesNo TEXT,
    SalesDate DATE,
    OrderNo TEXT,
    DCNo TEXT,
    Salesman INTEGER,
    ItemCode INTEGER,
    ItemNotes VARCHAR(255),
    BrandCode INTEGER,
    BatchNo TEXT,
    ExpiryDate DATE,
    ItemQuantity DOUBLE PRECISION,
    ItemRate DOUBLE PRECISION,
    DiscountPercent DOUBLE PRECISION,
    DiscountValue DOUBLE PRECISION,
    TaxPercentage DOUBLE PRECISION,
    ItemValue DOUBLE PRECISION,
    UserCode INTEGER,
    SerialNo INTEGER,
    ItemRateBeforeTax DOUBLE PRECISION,
    PurchaseNo TEXT,
    PurchasePrice DOUBLE PRECISION,
    ItemAddMethod INTEGER,
    DealerPrice DOUBLE PRECISION,
    GodownCode INTEGER,
    BaseItemCode INTEGER,
    MRPPrice DOUBLE PRECISION,
    EntryTypeOut INTEGER,
    TableCode INTEGER,
    SeatCode INTEGER,
    -- The series of the line's document: every save of a SALES document writes its header's SalesType on each
    -- line it writes (and again when the header's series changes), so that the stock of one series is
    -- summed from the lines alone. A line without it counts in no single series.
    SalesType INTEGER
);

CREATE TABLE SALESITEMSGODOWN (
    SalesNo TEXT,
    ItemCode INTEGER,
    GodownCode INTEGER,
    ItemQuantity DOUBLE PRECISION,
    BatchNo TEXT,
    ItemRate DOUBLE PRECISION
);

CREATE TABLE SALESITEMSPRINT (
    SalesNo TEXT,
    OrderNo TEXT,
    DCNo TEXT,
    Salesman INTEGER,
    ItemCode INTEGER,
    ItemNotes VARCHAR(255),
    BatchNo TEXT,
    ExpiryDate DATE,
    SerialNo INTEGER,
    ItemQuantity DOUBLE PRECISION,
    ItemRate DOUBLE PRECISION,
    DiscountPercent DOUBLE PRECISION,
    DiscountValue DOUBLE PRECISION,
    TaxPercentage DOUBLE PRECISION,
    ItemValue DOUBLE PRECISION,
    ItemAddMethod INTEGER,
    BrandCode INTEGER,
    -- The print run that filled the row: counters printing at once each read and delete their own rows.
    RunKey VARCHAR(80)
);

CREATE TABLE SALESMAN (
    SalesManCode INTEGER PRIMARY KEY,
    SalesManName VARCHAR(50),
    SalesManRefName VARCHAR(10),
    CommisionPercentage DOUBLE PRECISION,
    SalesManAddress VARCHAR(100)
);

CREATE TABLE SALESMANCOMMISSION (
    SalesmanCode INTEGER,
    ItemCode INTEGER,
    CommissionPercentage DOUBLE PRECISION,
    CommissionAmount DOUBLE PRECISION
);

-- Carried for the other editions, nothing here reads or fills it.
CREATE TABLE SALESMANTABLE (
    RowNo INTEGER
);

CREATE TABLE SALESREPMASTER (
    SalesRepCode INTEGER PRIMARY KEY,
    SalesRepName VARCHAR(25),
    SalesRepID VARCHAR(10),
    CommisionPercentage DOUBLE PRECISION,
    PhoneNumber VARCHAR(15),
    SalesRepAddress VARCHAR(100),
    UserCode INTEGER
);

CREATE TABLE SALESRETURN (
    SalesReturnNo TEXT PRIMARY KEY,
    SalesReturnDate DATE,
    SalesNo TEXT,
    Customer INTEGER,
    TotalPrice DOUBLE PRECISION,
    SalesDiscountPercent DOUBLE PRECISION,
    SalesDiscount DOUBLE PRECISION,
    PFChargesPercent DOUBLE PRECISION,
    PFCharges DOUBLE PRECISION,
    SalesTaxPercent01 DOUBLE PRECISION,
    SalesTaxPercent02 DOUBLE PRECISION,
    SalesTaxPercent03 DOUBLE PRECISION,
    SalesTaxPercent04 DOUBLE PRECISION,
    SalesTaxPercent05 DOUBLE PRECISION,
    SalesTaxPercent06 DOUBLE PRECISION,
    SalesTaxPercent07 DOUBLE PRECISION,
    SalesTax01 DOUBLE PRECISION,
    SalesTax02 DOUBLE PRECISION,
    SalesTax03 DOUBLE PRECISION,
    SalesTax04 DOUBLE PRECISION,
    SalesTax05 DOUBLE PRECISION,
    SalesTax06 DOUBLE PRECISION,
    SalesTax07 DOUBLE PRECISION,
    SalesOtherChargesPercent01 DOUBLE PRECISION,
    SalesOtherChargesPercent02 DOUBLE PRECISION,
    SalesOtherChargesPercent03 DOUBLE PRECISION,
    SalesOtherCharges01 DOUBLE PRECISION,
    SalesOtherCharges02 DOUBLE PRECISION,
    SalesOtherCharges03 DOUBLE PRECISION,
    ReceivedAmount DOUBLE PRECISION,
    NetAmount DOUBLE PRECISION,
    CollectedAmount DOUBLE PRECISION,
    CreditBill INTEGER,
    Counter INTEGER,
    VATCategoryCode INTEGER,
    SalesMan INTEGER,
    UserCode INTEGER,
    SortSalesReturnNo INTEGER,
    Taxable INTEGER,
    TotalCharges DOUBLE PRECISION
);

-- No key, lines taken back by the quick bill exchange carry no serial number.
CREATE TABLE SALESRETURNITEMS (
    SalesReturnNo TEXT,
    SalesReturnDate DATE,
    ItemCode INTEGER,
    BatchNo TEXT,
    ExpiryDate DATE,
    ItemQuantity DOUBLE PRECISION,
    ItemRate DOUBLE PRECISION,
    DiscountPercent DOUBLE PRECISION,
    DiscountValue DOUBLE PRECISION,
    TaxPercentage DOUBLE PRECISION,
    ItemValue DOUBLE PRECISION,
    ItemNotes VARCHAR(255),
    UserCode INTEGER,
    SerialNo INTEGER,
    ItemRateBeforeTax DOUBLE PRECISION,
    PurchaseNo TEXT,
    PurchasePrice DOUBLE PRECISION,
    GodownCode INTEGER,
    -- The series of the line's document: every save of a SALESRETURN document writes its header's Taxable on each
    -- line it writes (and again when the header's series changes), so that the stock of one series is
    -- summed from the lines alone. A line without it counts in no single series.
    Taxable INTEGER
);

CREATE TABLE SALESRETURNITEMSGODOWN (
    SalesReturnNo TEXT,
    SalesNo TEXT,
    ItemCode INTEGER,
    GodownCode INTEGER,
    ItemQuantity DOUBLE PRECISION,
    BatchNo TEXT,
    ItemRate DOUBLE PRECISION
);

CREATE TABLE SALESTYPEMASTER (
    SalesTypeCode INTEGER PRIMARY KEY,
    SalesTypeName VARCHAR(50),
    SalesTypeID VARCHAR(10),
    Sales INTEGER,
    SalesPrefix VARCHAR(50),
    SalesFormatDigits INTEGER,
    DSales INTEGER,
    DSalesPrefix VARCHAR(50),
    DSalesFormatDigits INTEGER,
    TypeWiseNoYN INTEGER,
    SalesPrintHeading VARCHAR(50)
);

CREATE TABLE SEATMASTER (
    SeatCode INTEGER PRIMARY KEY
);

CREATE TABLE SMSSETTINGS (
    SMSGatewayName TEXT,
    SMSUserName TEXT,
    SMSPassword TEXT,
    SMSSenderID TEXT
);

CREATE TABLE STATEMASTER (
    StateCode INTEGER PRIMARY KEY,
    StateName VARCHAR(50),
    StateID VARCHAR(15),
    UserCode INTEGER,
    RegionalFontName VARCHAR(50)
);

CREATE TABLE SUPPLIER (
    SuppCode INTEGER PRIMARY KEY,
    SuppName VARCHAR(50),
    SuppRefName VARCHAR(15),
    SuppArea INTEGER,
    SuppState INTEGER,
    SuppCountry INTEGER,
    SuppOffAdd1 VARCHAR(50),
    SuppOffAdd2 VARCHAR(50),
    SuppOffAdd3 VARCHAR(50),
    SuppOffAdd4 VARCHAR(50),
    SuppOffAdd5 TEXT,
    SuppOffPhone VARCHAR(15),
    SuppFaxNo VARCHAR(15),
    SuppEmailId VARCHAR(50),
    SuppWebPage VARCHAR(50),
    SuppMobileNo VARCHAR(15),
    SuppGST VARCHAR(50),
    SuppCST VARCHAR(50),
    SuppRange VARCHAR(15),
    SuppKindAttn VARCHAR(50),
    SuppDesign VARCHAR(50),
    SuppPAN TEXT,
    SuppCEX TEXT,
    SuppECC TEXT,
    SuppCEDivision TEXT,
    SuppCommRate TEXT,
    SuppLisence TEXT,
    OpeningBalance DOUBLE PRECISION,
    OpeningSign VARCHAR(1),
    OpeningAsOn DATE,
    SuppDueDays INTEGER,
    UserCode INTEGER,
    StateCode INTEGER,
    AreaCode INTEGER,
    SuppSTDDiscount INTEGER
);

CREATE TABLE TABLEMASTER (
    TableCode INTEGER PRIMARY KEY
);

CREATE TABLE UOM (
    UOMCode INTEGER PRIMARY KEY,
    UOMName TEXT
);

CREATE TABLE USERRIGHTS (
    UserCode INTEGER PRIMARY KEY,
    LogInName TEXT,
    UserName TEXT,
    LogInPass TEXT,
    UserType INTEGER
);

CREATE TABLE VATCATEGORY (
    VATCategoryCode INTEGER PRIMARY KEY,
    VATCategoryName TEXT,
    VATCategoryID TEXT,
    VATCategoryPrefix TEXT,
    VATType INTEGER
);

-- Indexes for the frequent filters and joins. Document numbers on line tables,
-- item and batch for stock, dates, customers and suppliers for reports, and typed references.
CREATE INDEX IF NOT EXISTS ix_salesitems_salesno ON SALESITEMS (SalesNo);
CREATE INDEX IF NOT EXISTS ix_purchaseitems_purchaseno ON PURCHASEITEMS (PurchaseNo);
CREATE INDEX IF NOT EXISTS ix_salesreturnitems_salesreturnno ON SALESRETURNITEMS (SalesReturnNo);
CREATE INDEX IF NOT EXISTS ix_purchasereturnitems_purchasereturnno ON PURCHASERETURNITEMS (PurchaseReturnNo);
CREATE INDEX IF NOT EXISTS ix_orderentryitems_orderno ON ORDERENTRYITEMS (OrderNo);
CREATE INDEX IF NOT EXISTS ix_dcitems_dcno ON DCITEMS (DCNo);
CREATE INDEX IF NOT EXISTS ix_poitems_ponumber ON POITEMS (PONumber);
CREATE INDEX IF NOT EXISTS ix_deletedsalesitems_salesno ON DELETEDSALESITEMS (SalesNo);
CREATE INDEX IF NOT EXISTS ix_deletedpurchaseitems_purchaseno ON DELETEDPURCHASEITEMS (PurchaseNo);
CREATE INDEX IF NOT EXISTS ix_salesitemsgodown_salesno ON SALESITEMSGODOWN (SalesNo);
CREATE INDEX IF NOT EXISTS ix_purchaseitemsgodown_purchaseno ON PURCHASEITEMSGODOWN (PurchaseNo);
CREATE INDEX IF NOT EXISTS ix_salesreturnitemsgodown_salesreturnno ON SALESRETURNITEMSGODOWN (SalesReturnNo);
CREATE INDEX IF NOT EXISTS ix_purchasereturnitemsgodown_purchasereturnno ON PURCHASERETURNITEMSGODOWN (PurchaseReturnNo);
CREATE INDEX IF NOT EXISTS ix_salesitemsprint_runkey_salesno ON SALESITEMSPRINT (RunKey, SalesNo);
-- The stock sums read only these indexes: the item (and its series, carried on every line) for the stock of
-- an item, the item and batch (and series) for the stock of a batch, each with the quantity summed.
CREATE INDEX IF NOT EXISTS ix_salesitems_itemcode_salestype_stock ON SALESITEMS (ItemCode, SalesType, ItemQuantity);
CREATE INDEX IF NOT EXISTS ix_purchaseitems_itemcode_purchasetype_stock ON PURCHASEITEMS (ItemCode, PurchaseType, ItemQuantity);
CREATE INDEX IF NOT EXISTS ix_salesreturnitems_itemcode_taxable_stock ON SALESRETURNITEMS (ItemCode, Taxable, ItemQuantity);
CREATE INDEX IF NOT EXISTS ix_purchasereturnitems_itemcode_formno_stock ON PURCHASERETURNITEMS (ItemCode, FormNo, ItemQuantity);
CREATE INDEX IF NOT EXISTS ix_salesitems_itemcode_batchno_stock ON SALESITEMS (ItemCode, BatchNo, SalesType, ItemQuantity);
CREATE INDEX IF NOT EXISTS ix_purchaseitems_itemcode_batchno_stock ON PURCHASEITEMS (ItemCode, BatchNo, PurchaseType, ItemQuantity);
CREATE INDEX IF NOT EXISTS ix_salesreturnitems_itemcode_batchno_stock ON SALESRETURNITEMS (ItemCode, BatchNo, Taxable, ItemQuantity);
CREATE INDEX IF NOT EXISTS ix_purchasereturnitems_itemcode_batchno_stock ON PURCHASERETURNITEMS (ItemCode, BatchNo, FormNo, ItemQuantity);
-- The batch list groups an item's purchase lines by batch, expiry and rates from this index alone.
CREATE INDEX IF NOT EXISTS ix_purchaseitems_itemcode_batch_groups ON PURCHASEITEMS (ItemCode, BatchNo, ExpiryDate, SaleRate, MRPPrice, DealerPrice, PurchaseType, ItemQuantity);
-- The series of a document by its number.
CREATE INDEX IF NOT EXISTS ix_sales_salesno_salestype ON SALES (SalesNo, SalesType);
CREATE INDEX IF NOT EXISTS ix_purchase_purchaseno_purchasetype ON PURCHASE (PurchaseNo, PurchaseType);
CREATE INDEX IF NOT EXISTS ix_salesreturn_salesreturnno_taxable ON SALESRETURN (SalesReturnNo, Taxable);
CREATE INDEX IF NOT EXISTS ix_purchasereturn_purchasereturnno_formno ON PURCHASERETURN (PurchaseReturnNo, FormNo);
CREATE INDEX IF NOT EXISTS ix_itemopening_itemcode_batchno ON ITEMOPENING (ItemCode, Batchno);
CREATE INDEX IF NOT EXISTS ix_purchaseitems_itemcode_purchaseno_itemrate ON PURCHASEITEMS (ItemCode, PurchaseNo, ItemRate);
CREATE INDEX IF NOT EXISTS ix_purchaseitems_itemcode_salerate ON PURCHASEITEMS (ItemCode, SaleRate);
CREATE INDEX IF NOT EXISTS ix_salesitems_itemcode_purchaseno_purchaseprice_qty ON SALESITEMS (ItemCode, PurchaseNo, PurchasePrice, ItemQuantity);
CREATE INDEX IF NOT EXISTS ix_salesreturnitems_itemcode_purchaseno_purchaseprice_qty ON SALESRETURNITEMS (ItemCode, PurchaseNo, PurchasePrice, ItemQuantity);
CREATE INDEX IF NOT EXISTS ix_purchasereturnitems_purchasereturnno_itemcode_qty ON PURCHASERETURNITEMS (PurchaseReturnNo, ItemCode, ItemRate, ItemQuantity);
-- The stock of a lot in one godown reads the split rows of the item there.
CREATE INDEX IF NOT EXISTS ix_purchaseitemsgodown_itemcode_godowncode ON PURCHASEITEMSGODOWN (ItemCode, GodownCode, PurchaseNo);
CREATE INDEX IF NOT EXISTS ix_salesitemsgodown_itemcode_godowncode ON SALESITEMSGODOWN (ItemCode, GodownCode);
CREATE INDEX IF NOT EXISTS ix_salesreturnitemsgodown_itemcode_godowncode ON SALESRETURNITEMSGODOWN (ItemCode, GodownCode);
CREATE INDEX IF NOT EXISTS ix_purchasereturnitemsgodown_itemcode_godowncode ON PURCHASERETURNITEMSGODOWN (ItemCode, GodownCode, ItemRate);
CREATE INDEX IF NOT EXISTS ix_salesitems_orderno_itemcode ON SALESITEMS (OrderNo, ItemCode);
CREATE INDEX IF NOT EXISTS ix_salesitems_dcno_itemcode ON SALESITEMS (DCNo, ItemCode);
CREATE INDEX IF NOT EXISTS ix_dcitems_itemcode ON DCITEMS (ItemCode);
-- A new item's code and an item's use check read these by item.
CREATE INDEX IF NOT EXISTS ix_poitems_itemcode ON POITEMS (ItemCode);
CREATE INDEX IF NOT EXISTS ix_deletedsalesitems_itemcode ON DELETEDSALESITEMS (ItemCode);
CREATE INDEX IF NOT EXISTS ix_deletedpurchaseitems_itemcode ON DELETEDPURCHASEITEMS (ItemCode);
CREATE INDEX IF NOT EXISTS ix_purchaseitems_ponumber ON PURCHASEITEMS (PONumber);
CREATE INDEX IF NOT EXISTS ix_sales_salesdate ON SALES (SalesDate);
CREATE INDEX IF NOT EXISTS ix_sales_customermobilenumber_salesdate ON SALES (CustomerMobileNumber, SalesDate);
-- A customer's bills as the outstanding sums them, without reading the bills themselves.
CREATE INDEX IF NOT EXISTS ix_sales_customer_salestype_outstanding ON SALES (Customer, SalesType, SalesDate, NetAmount);
CREATE INDEX IF NOT EXISTS ix_sales_sortsalesno ON SALES (SortSalesNo);
CREATE INDEX IF NOT EXISTS ix_sales_entrytypeout_salesdate ON SALES (EntryTypeOut, SalesDate);
CREATE INDEX IF NOT EXISTS ix_purchase_purchasedate ON PURCHASE (PurchaseDate);
CREATE INDEX IF NOT EXISTS ix_purchase_supplier_purchasetype ON PURCHASE (Supplier, PurchaseType);
CREATE INDEX IF NOT EXISTS ix_purchase_entrytypein ON PURCHASE (EntryTypeIn);
CREATE INDEX IF NOT EXISTS ix_salesreturn_salesno ON SALESRETURN (SalesNo);
CREATE INDEX IF NOT EXISTS ix_salesreturn_salesreturndate ON SALESRETURN (SalesReturnDate);
CREATE INDEX IF NOT EXISTS ix_purchasereturn_purchaseno ON PURCHASERETURN (PurchaseNo);
CREATE INDEX IF NOT EXISTS ix_purchasereturn_purchasereturndate ON PURCHASERETURN (PurchaseReturnDate);
CREATE INDEX IF NOT EXISTS ix_orderentry_orderdate ON ORDERENTRY (OrderDate);
CREATE INDEX IF NOT EXISTS ix_orderentry_customer ON ORDERENTRY (Customer);
CREATE INDEX IF NOT EXISTS ix_dc_dcdate ON DC (DCDate);
CREATE INDEX IF NOT EXISTS ix_dc_customer ON DC (Customer);
CREATE INDEX IF NOT EXISTS ix_pomaster_podate ON POMASTER (PODate);
CREATE INDEX IF NOT EXISTS ix_salesitems_salesdate ON SALESITEMS (SalesDate);
CREATE INDEX IF NOT EXISTS ix_purchaseitems_purchasedate ON PURCHASEITEMS (PurchaseDate);
CREATE INDEX IF NOT EXISTS ix_salesreturnitems_salesreturndate ON SALESRETURNITEMS (SalesReturnDate);
CREATE INDEX IF NOT EXISTS ix_purchasereturnitems_purchasereturndate ON PURCHASERETURNITEMS (PurchaseReturnDate);
CREATE INDEX IF NOT EXISTS ix_orderentryitems_orderdate ON ORDERENTRYITEMS (OrderDate);
CREATE INDEX IF NOT EXISTS ix_dcitems_dcdate ON DCITEMS (DCDate);
CREATE INDEX IF NOT EXISTS ix_poitems_podate ON POITEMS (PODate);
CREATE INDEX IF NOT EXISTS ix_deletedsalesitems_salesdate ON DELETEDSALESITEMS (SalesDate);
CREATE INDEX IF NOT EXISTS ix_deletedpurchaseitems_purchasedate ON DELETEDPURCHASEITEMS (PurchaseDate);
CREATE INDEX IF NOT EXISTS ix_acctrans_voucherno ON ACCTRANS (VoucherNo);
CREATE INDEX IF NOT EXISTS ix_acctrans_voucherno_transflag_vouchertype ON ACCTRANS (VoucherNo, TransFlag, VoucherType);
CREATE INDEX IF NOT EXISTS ix_acctrans_refno ON ACCTRANS (RefNo);
CREATE INDEX IF NOT EXISTS ix_acctrans_drcode_voucherdate ON ACCTRANS (DrCode, VoucherDate);
CREATE INDEX IF NOT EXISTS ix_acctrans_crcode_voucherdate ON ACCTRANS (CrCode, VoucherDate);
-- A party's receipts, payments and credits by kind, as the outstanding sums them from the index alone.
CREATE INDEX IF NOT EXISTS ix_acctrans_crcode_vouchertype_outstanding ON ACCTRANS (CrCode, VoucherType, VoucherDate, RefNo, Amount);
CREATE INDEX IF NOT EXISTS ix_acctrans_drcode_vouchertype_outstanding ON ACCTRANS (DrCode, VoucherType, VoucherDate, RefNo, Amount);
CREATE INDEX IF NOT EXISTS ix_acctrans_voucherdate ON ACCTRANS (VoucherDate);
CREATE INDEX IF NOT EXISTS ix_acctrans_transflag_vouchertype_vouchermode_sortvoucherno ON ACCTRANS (TransFlag, VoucherType, VoucherMode, SortVoucherNo);
CREATE INDEX IF NOT EXISTS ix_accmaster_acmlco ON ACCMASTER (AcMlCo);
CREATE INDEX IF NOT EXISTS ix_accmaster_grcode ON ACCMASTER (GrCode);
CREATE INDEX IF NOT EXISTS ix_item_itemrefno ON ITEM (ItemRefNo);
CREATE INDEX IF NOT EXISTS ix_item_itemgrcode ON ITEM (ItemGrCode);
CREATE INDEX IF NOT EXISTS ix_customer_custrefname ON CUSTOMER (CustRefName);
CREATE INDEX IF NOT EXISTS ix_customer_salesmancode ON CUSTOMER (Salesmancode);
CREATE INDEX IF NOT EXISTS ix_customer_areacode ON CUSTOMER (AreaCode);
CREATE INDEX IF NOT EXISTS ix_supplier_supprefname ON SUPPLIER (SuppRefName);
CREATE INDEX IF NOT EXISTS ix_accmaster_acrefname ON ACCMASTER (AcRefName);
CREATE INDEX IF NOT EXISTS ix_itemgroup_itemgrrefname ON ITEMGROUP (ItemGrRefName);
CREATE INDEX IF NOT EXISTS ix_location_locationref ON LOCATION (LocationRef);
CREATE INDEX IF NOT EXISTS ix_itemcommodity_commodityid ON ITEMCOMMODITY (CommodityID);
CREATE INDEX IF NOT EXISTS ix_itemmakemaster_itemmakeid ON ITEMMAKEMASTER (ItemMakeID);
CREATE INDEX IF NOT EXISTS ix_statemaster_stateid ON STATEMASTER (StateID);
CREATE INDEX IF NOT EXISTS ix_areamaster_areaid ON AREAMASTER (AreaID);
CREATE INDEX IF NOT EXISTS ix_salesman_salesmanrefname ON SALESMAN (SalesManRefName);
CREATE INDEX IF NOT EXISTS ix_salesrepmaster_salesrepid ON SALESREPMASTER (SalesRepID);
CREATE INDEX IF NOT EXISTS ix_doctormaster_doctorid ON DOCTORMASTER (DoctorID);
CREATE INDEX IF NOT EXISTS ix_bankmaster_bankid ON BANKMASTER (BankID);
CREATE INDEX IF NOT EXISTS ix_countermaster_counterid ON COUNTERMASTER (CounterID);
CREATE INDEX IF NOT EXISTS ix_offercardmaster_cardid ON OFFERCARDMASTER (CardID);
CREATE INDEX IF NOT EXISTS ix_vatcategory_vatcategoryid ON VATCATEGORY (VATCategoryID);
CREATE INDEX IF NOT EXISTS ix_salestypemaster_salestypeid ON SALESTYPEMASTER (SalesTypeID);
CREATE INDEX IF NOT EXISTS ix_printingpreformat_formatcode_defaultnumber ON PRINTINGPREFORMAT (FormatCode, DefaultNumber);
CREATE INDEX IF NOT EXISTS ix_userrights_loginname ON USERRIGHTS (LogInName);
CREATE INDEX IF NOT EXISTS ix_formrights_usercode_menuname ON FORMRIGHTS (UserCode, MenuName);
CREATE INDEX IF NOT EXISTS ix_formrights_usercode_formname ON FORMRIGHTS (UserCode, FormName);
CREATE INDEX IF NOT EXISTS ix_errentry_errdate_formname ON ERRENTRY (ErrDate, FormName);
CREATE INDEX IF NOT EXISTS ix_itemfreeoffer_salesitemcode ON ITEMFREEOFFER (SalesItemCode);
CREATE INDEX IF NOT EXISTS ix_itemfreeoffer_freerefno ON ITEMFREEOFFER (FreeRefNo);
CREATE INDEX IF NOT EXISTS ix_itemfreesales_freerefno ON ITEMFREESALES (FreeRefNo);
CREATE INDEX IF NOT EXISTS ix_itemfreesales_effectivedatefrom ON ITEMFREESALES (EffectiveDateFrom);
CREATE INDEX IF NOT EXISTS ix_salesmancommission_salesmancode_itemcode ON SALESMANCOMMISSION (SalesmanCode, ItemCode);
CREATE INDEX IF NOT EXISTS ix_countercash_countercode_entrydate ON COUNTERCASH (CounterCode, EntryDate);
CREATE INDEX IF NOT EXISTS ix_lettertransaction_partycode ON LETTERTRANSACTION (PartyCode);
CREATE INDEX IF NOT EXISTS ix_itemratechange_itemcode_effectivedate ON ITEMRATECHANGE (ItemCode, EffectiveDate);
CREATE INDEX IF NOT EXISTS ix_deletedsales_deleteddate ON DELETEDSALES (DeletedDate);
CREATE INDEX IF NOT EXISTS ix_deletedpurchase_deleteddate ON DELETEDPURCHASE (DeletedDate);
CREATE INDEX IF NOT EXISTS ix_chequeentryitems_partycode_entrytype ON CHEQUEENTRYITEMS (PartyCode, EntryType);
CREATE INDEX IF NOT EXISTS ix_itemstock_selectedby ON ITEMSTOCK (SelectedBy);
-- Type-ahead searches while the operator types: prefix ranges on the trimmed, upper-cased reference
-- (and the names searched by their beginning) of the large masters. The program's UPPER upper-cases every
-- letter on both back ends; files made before it named these ix_..._upper_... and get them built again.
CREATE INDEX IF NOT EXISTS ix_item_fold_itemrefno ON ITEM (UPPER(TRIM(ItemRefNo)));
CREATE INDEX IF NOT EXISTS ix_item_fold_itemname ON ITEM (UPPER(TRIM(ItemName)));
CREATE INDEX IF NOT EXISTS ix_customer_fold_custrefname ON CUSTOMER (UPPER(TRIM(CustRefName)));
CREATE INDEX IF NOT EXISTS ix_supplier_fold_supprefname ON SUPPLIER (UPPER(TRIM(SuppRefName)));
CREATE INDEX IF NOT EXISTS ix_accmaster_fold_acrefname ON ACCMASTER (UPPER(TRIM(AcRefName)));
CREATE INDEX IF NOT EXISTS ix_accmaster_fold_acname ON ACCMASTER (UPPER(TRIM(AcName)));

-- Rows that a new data file must carry. Nothing in the program inserts them.

-- Settings. Everything off or empty, the plain invoice screen (2), salesman per line (2),
-- multi-user working (2), one common bill series (1), bills, orders, challans and receipts
-- numbered automatically (else a second bill would need a typed number), and the values the
-- loader would otherwise fall back to, so that forms show what the program actually uses.
INSERT INTO CONTROLS (
    AutoRateYN, AutoQuantityYN, LastCustomerSaleRate, QuantityRoundOff, RoundYN, CustCreditLimitYN,
    StockCheckingYN, MinimumStockAlert, MaximumStockAlert, NillStockSoundYN, ItemNotesYN, ToPayYN,
    NormalBill, RetrieveDCYN, IncludeItemYN, SalesManYN, SalesManBillwiseYN, DoctorEntryYN,
    BatchNumberYN, ExpDateYN, DiscountPercentYN, DiscountValueYN, LocationYN, SalesDiscountYN,
    ExciseInvoiceType, BillEntryQuickMode, SalesNumberGeneration, SalesSMSRequired, MultipleSalesReceiptRequired, SalesSMSMessage,
    InvoiceHeadingYN, SoftAddPrint, OrderBillYN, OrderStatusEntryYN, PurchaseOrderEntryYN, DCRequiredYN,
    DayOverProcessYN, CounterYN, AutoCounterYN, AfterSaveMessageYN, AfterSaveAutoPrintYN, ZeroValueDisplay,
    LastPurchaseRateYN, AutoOrderEntry, AutoBillEntry, AutoDCEntry, AutoReceiptEntry, DropDownSearchYN,
    BillToBillYN, ProcessType, DMPYN, PrintEject, MainScreenShortCutYN, PriceLookUpYN,
    BarCodeYN, GodownRequired, ChequeAlertsYN, SoftAddMessage, FootNoteMessage, InvoiceHeading,
    DateYN, PageNumberYN, DoubleColumnPrint, PrintCompanyDetailsYN, ReportHeadingYN, PageLength,
    EjectLength, ColumnSpace, ReminderLetterText, TaxType, PFChargesYN, PFChargesPercent,
    PFChargeAddWithTaxYN, SalesTax01YN, SalesTax02YN, SalesTax03YN, SalesTax04YN, SalesTax05YN,
    SalesTax06YN, SalesTax07YN, SalesTaxLabel01, SalesTaxLabel02, SalesTaxLabel03, SalesTaxLabel04,
    SalesTaxLabel05, SalesTaxLabel06, SalesTaxLabel07, TaxPercentage01, TaxPercentage02, TaxPercentage03,
    TaxPercentage04, TaxPercentage05, TaxPercentage06, TaxPercentage07, CalcWithSalesTax01, CalcWithSalesTax02,
    CalcWithSalesTax03, CalcWithSalesTax04, CalcWithSalesTax05, CalcWithSalesTax06, CalcWithSalesTax07, SalesOtherCharges01YN,
    SalesOtherCharges02YN, SalesOtherCharges03YN, SalesOtherChargesLabel01, SalesOtherChargesLabel02, SalesOtherChargesLabel03, OtherChargesPercentage01,
    OtherChargesPercentage02, OtherChargesPercentage03, CalcWithSalesOC01, CalcWithSalesOC02, CalcWithSalesOC03, SalesTax01VAT,
    SalesTax02VAT, SalesTax03VAT, SalesTax04VAT, SalesTax05VAT, SalesTax06VAT, SalesTax07VAT,
    SalesTax08VAT, SalesTax09VAT, SalesTax10VAT, SalesTax01CST, SalesTax02CST, SalesTax03CST,
    SalesTax04CST, SalesTax05CST, SalesTax06CST, SalesTax07CST, SalesTax08CST, SalesTax09CST,
    SalesTax10CST, SalesTax01Sales, SalesTax02Sales, SalesTax03Sales, SalesTax04Sales, SalesTax05Sales,
    SalesTax06Sales, SalesTax07Sales, SalesTax08Sales, SalesTax09Sales, SalesTax10Sales, SalesTax01Purchase,
    SalesTax02Purchase, SalesTax03Purchase, SalesTax04Purchase, SalesTax05Purchase, SalesTax06Purchase, SalesTax07Purchase,
    SalesTax08Purchase, SalesTax09Purchase, SalesTax10Purchase, SalesTax01Operator, SalesTax02Operator, SalesTax03Operator,
    SalesTax04Operator, SalesTax05Operator, SalesTax06Operator, SalesTax07Operator, SalesTax08Operator, SalesTax09Operator,
    SalesTax10Operator, PreFormatBillYN, InvoiceYN, Heading, HeadingOnInvoiceYN, Estimation,
    PrintVerticalLinesYN, InvoicePrintCompressedYN, FootNoteMessageYN, ItemLineGapYN, OutStandingOnBillYN, LinesBetweenBills,
    InvoicePageLength, InvoiceEjectLength, TermsAndConditions, CompanyMessageYN, CompanySalesTaxYN, CustomerSalesTaxYN,
    CustomerOrderDetailsYN, TermsAndConditionsYN, TermsConditionsWordYN, AuthorisedDesignationYN, AuthorisedPersonNameYN, ReceiverSignatureYN,
    SpaceBetweenColumnsPrint, SpaceBetweenColumns, PharmaBill, RegionalLanguagePrintYN, SerialNumberPrint, SlNoColWidth,
    ItemReferencePrint, ItemRefColWidth, ItemNamePrint, ItemNameColWidth, BatchNumberPrint, BatchNoColWidth,
    ExpiryDatePrint, ExpiryDateColWidth, QuantityPrint, QuantityColWidth, UOMPrint, UOMColWidth,
    ItemRatePrint, ItemRateColWidth, DiscountPercentPrint, DiscountPercentColWidth, DiscountValuePrint, DiscountValueColWidth,
    ItemWiseTaxPercentPrint, ItemWiseTaxPercentColWidth, ItemWiseTaxValuePrint, ItemWiseTaxValueColWidth, ItemValuePrint, ItemValueColWidth,
    LocationReferencePrint, LocationRefColWidth, PrintLocationRefYN, RefNo, BillNoAutoGenYN, ItemRefYN,
    UOMYN, DefaultPrinterName, KOTPrinterName, CashDrawerCode
) VALUES (
    0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 2, 0,
    0, 0, 0, 0, 0, 0,
    0, 2, 1, 0, 0, '',
    0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0,
    0, 1, 1, 1, 1, 0,
    0, 2, 0, 0, 0, 0,
    0, 0, 0, '', '', '',
    0, 0, 0, 0, 0, 50,
    0, 2, '', 0, 0, 0,
    0, 0, 0, 0, 0, 0,
    0, 0, 'TaxLabel01', 'TaxLabel02', 'TaxLabel03', 'TaxLabel04',
    'TaxLabel05', 'TaxLabel06', 'TaxLabel07', 0, 0, 0,
    0, 0, 0, 0, '', '',
    '', '', '', '', '', 0,
    0, 0, 'TaxLabel01', 'TaxLabel02', 'TaxLabel03', 0,
    0, 0, '', '', '', 0,
    0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0,
    0, 0, 0, '+', '+', '+',
    '+', '+', '+', '+', '+', '+',
    '+', 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0,
    0, 0, '', 0, 0, 0,
    0, 0, 0, 0, 0, 0,
    0, 2, 0, 0, 0, 4,
    0, 8, 0, 15, 0, 12,
    0, 10, 0, 10, 0, 4,
    0, 7, 0, 5, 0, 9,
    0, 0, 0, 0, 0, 11,
    0, 6, 0, 'Batch No', 0, 0,
    0, 'PRINTER', 'KOT', 'Chr(27)'
);

-- DataUpdated 0 makes the first login open the company form.
INSERT INTO COMPANY (
    CoName, CoMessage01, CoShortName, AuthorisedDesignation, AuthorisedPersonName, CoAdd1,
    CoAdd2, CoAdd3, CoAdd4, CoAdd5, AreaCode, StateCode,
    CoPhone1, CoPhone2, FaxNumber, TeleGram, EMailID, WebPage,
    CoPAN, CoLicense, CoGST, CoCST, CoCEN, CoRange,
    TelexNo1, TelexNo2, CoGreeting, AboutProducts, CoCollectorate, DataUpdated
) VALUES (
    '', '', '', '', '', '',
    '', '', '', '', 0, 0,
    '', '', '', '', '', '',
    '', '', '', '', '', '',
    '', '', '', '', '', 0
);

-- The states and union territories of India, so that a new shop can name its own state on the
-- company form before anything else is set up. IDs are the two-letter state codes.
INSERT INTO STATEMASTER (StateCode, StateName, StateID) VALUES
    (1, 'ANDAMAN AND NICOBAR ISLANDS', 'AN'),
    (2, 'ANDHRA PRADESH', 'AP'),
    (3, 'ARUNACHAL PRADESH', 'AR'),
    (4, 'ASSAM', 'AS'),
    (5, 'BIHAR', 'BR'),
    (6, 'CHANDIGARH', 'CH'),
    (7, 'CHHATTISGARH', 'CG'),
    (8, 'DADRA AND NAGAR HAVELI AND DAMAN AND DIU', 'DH'),
    (9, 'DELHI', 'DL'),
    (10, 'GOA', 'GA'),
    (11, 'GUJARAT', 'GJ'),
    (12, 'HARYANA', 'HR'),
    (13, 'HIMACHAL PRADESH', 'HP'),
    (14, 'JAMMU AND KASHMIR', 'JK'),
    (15, 'JHARKHAND', 'JH'),
    (16, 'KARNATAKA', 'KA'),
    (17, 'KERALA', 'KL'),
    (18, 'LADAKH', 'LA'),
    (19, 'LAKSHADWEEP', 'LD'),
    (20, 'MADHYA PRADESH', 'MP'),
    (21, 'MAHARASHTRA', 'MH'),
    (22, 'MANIPUR', 'MN'),
    (23, 'MEGHALAYA', 'ML'),
    (24, 'MIZORAM', 'MZ'),
    (25, 'NAGALAND', 'NL'),
    (26, 'ODISHA', 'OD'),
    (27, 'PUDUCHERRY', 'PY'),
    (28, 'PUNJAB', 'PB'),
    (29, 'RAJASTHAN', 'RJ'),
    (30, 'SIKKIM', 'SK'),
    (31, 'TAMIL NADU', 'TN'),
    (32, 'TELANGANA', 'TS'),
    (33, 'TRIPURA', 'TR'),
    (34, 'UTTAR PRADESH', 'UP'),
    (35, 'UTTARAKHAND', 'UK'),
    (36, 'WEST BENGAL', 'WB');

-- Master code counters hold the last code given. VAT starts at 100 because categories
-- up to 100 are built in. Suppliers start above 5000000 (the fixed supplier) so their
-- ledger accounts never meet the general accounts, which count up from 1. SalesMan also
-- numbers the states, so it starts at the last state shipped above.
INSERT INTO CODING (
    Supplier, SalesMan, SalesRep, Doctor, AccGroup, AccGeneral,
    Location, OfferCard, PreFormatNo, COMMODITY, VAT, Customer,
    LabelPrintNo, AccMaster, "User"
) VALUES (
    5000000, 36, 0, 0, 0, 0,
    0, 0, 0, 0, 100, 0,
    0, 0, 0
);

-- Document series. Last number given, and a distinct prefix for every series, because
-- journal rows are found by document number alone and documents of several kinds share
-- one header table. DayOver stays empty until the first day is closed.
INSERT INTO CODINGTRANS (
    Sales, SalesPrefix, SalesFormatDigits, DSales, DSalesPrefix, DSalesFormatDigits,
    Purchase, PurchasePrefix, DPurchase, DPurchasePrefix, SalesReturn, SalesReturnPrefix,
    PurchaseReturn, PurchaseReturnPrefix, OrderEntryNo, OrderEntryNoPrefix, PONumber, PONumberPrefix,
    DeliveryChallan, DeliveryChallanPrefix, AccReceipt, AccReceiptPrefix, DAccReceipt, DAccReceiptPrefix,
    AccPayment, AccPaymentPrefix, DAccPayment, DAccPaymentPrefix, AccJournal, AccJournalPrefix,
    Shortage, ShortagePrefix, DebitNote, DebitNotePrefix, ItemTransferInNo, DItemTransferInNo,
    ItemTransferOutNo, DItemTransferOutNo, ChequeEntryNo, CashBill, DayOver
) VALUES (
    0, 'S', 0, 0, 'E', 0,
    0, 'P', 0, 'DP', 0, 'SR',
    0, 'PR', 0, 'SO', 0, 'PO',
    0, 'DC', 0, 'R', 0, 'DR',
    0, 'PY', 0, 'DPY', 0, 'J',
    0, 'OB', 0, 'H', 0, 0,
    0, 0, 0, 0, NULL
);

-- Serial port left unset, line settings as 19200,N,8,1, no SMS numbers.
INSERT INTO COMSETTINGS (
    PortNumber, PortSpeed, DataBits, Parity, StopBits, PhoneNumber,
    PhoneNumber2, PhoneNumber3, PhoneNumber4, PhoneNumber5, PhoneNumber6
) VALUES (
    0, 19200, 8, 'N', 1, 0,
    0, 0, 0, 0, 0
);

-- The cash and bank group, home of the cash account and every bank account.
INSERT INTO ACCGROUP (GrCode, GrName, GrID, GrType)
    VALUES (10001, 'CASH & BANK', 'CASHBANK', 'A');

-- Fixed ledger accounts. 20009 and 20010 are the control accounts of the customer and
-- supplier sub-ledgers.
INSERT INTO ACCMASTER (
    AcCode, AcName, AcRefName, AcSlYn, AcMlCo, AcOpBl,
    AcDrCr, NaOpBl, AsOnDate, UserCode, GrCode, Address1,
    Address2, Address3, Address4, Address5, Phone, FaxNo,
    MobileNo, EMailID, WebPage
) VALUES (
    20001, 'CASH', 'CASH', 0, 0, 0,
    'D', 0, NULL, 0, 10001, '',
    '', '', '', '', '', '',
    '', '', ''
);
INSERT INTO ACCMASTER (
    AcCode, AcName, AcRefName, AcSlYn, AcMlCo, AcOpBl,
    AcDrCr, NaOpBl, AsOnDate, UserCode, GrCode, Address1,
    Address2, Address3, Address4, Address5, Phone, FaxNo,
    MobileNo, EMailID, WebPage
) VALUES (
    20003, 'COUPON', 'COUPON', 0, 0, 0,
    'D', 0, NULL, 0, 0, '',
    '', '', '', '', '', '',
    '', '', ''
);
INSERT INTO ACCMASTER (
    AcCode, AcName, AcRefName, AcSlYn, AcMlCo, AcOpBl,
    AcDrCr, NaOpBl, AsOnDate, UserCode, GrCode, Address1,
    Address2, Address3, Address4, Address5, Phone, FaxNo,
    MobileNo, EMailID, WebPage
) VALUES (
    20004, 'OTHER CARD', 'OTHERCARD', 0, 0, 0,
    'D', 0, NULL, 0, 0, '',
    '', '', '', '', '', '',
    '', '', ''
);
INSERT INTO ACCMASTER (
    AcCode, AcName, AcRefName, AcSlYn, AcMlCo, AcOpBl,
    AcDrCr, NaOpBl, AsOnDate, UserCode, GrCode, Address1,
    Address2, Address3, Address4, Address5, Phone, FaxNo,
    MobileNo, EMailID, WebPage
) VALUES (
    20009, 'CUSTOMERS', 'CUSTOMERS', 1, 0, 0,
    'D', 0, NULL, 0, 0, '',
    '', '', '', '', '', '',
    '', '', ''
);
INSERT INTO ACCMASTER (
    AcCode, AcName, AcRefName, AcSlYn, AcMlCo, AcOpBl,
    AcDrCr, NaOpBl, AsOnDate, UserCode, GrCode, Address1,
    Address2, Address3, Address4, Address5, Phone, FaxNo,
    MobileNo, EMailID, WebPage
) VALUES (
    20010, 'SUPPLIERS', 'SUPPLIERS', 1, 0, 0,
    'D', 0, NULL, 0, 0, '',
    '', '', '', '', '', '',
    '', '', ''
);
INSERT INTO ACCMASTER (
    AcCode, AcName, AcRefName, AcSlYn, AcMlCo, AcOpBl,
    AcDrCr, NaOpBl, AsOnDate, UserCode, GrCode, Address1,
    Address2, Address3, Address4, Address5, Phone, FaxNo,
    MobileNo, EMailID, WebPage
) VALUES (
    20101, 'SALES', 'SALES', 0, 0, 0,
    'D', 0, NULL, 0, 0, '',
    '', '', '', '', '', '',
    '', '', ''
);
INSERT INTO ACCMASTER (
    AcCode, AcName, AcRefName, AcSlYn, AcMlCo, AcOpBl,
    AcDrCr, NaOpBl, AsOnDate, UserCode, GrCode, Address1,
    Address2, Address3, Address4, Address5, Phone, FaxNo,
    MobileNo, EMailID, WebPage
) VALUES (
    20102, 'PURCHASE', 'PURCHASE', 0, 0, 0,
    'D', 0, NULL, 0, 0, '',
    '', '', '', '', '', '',
    '', '', ''
);

-- The walk-in cash customer (its account is the cash account above) and the default
-- customer that new quick bills and orders start with.
INSERT INTO CUSTOMER (
    CustCode, CustName, CustRefName, CustOffAdd1, CustOffAdd2, CustOffAdd3,
    CustOffAdd4, CustOffAdd5, StateCode, AreaCode, CustOffPhone, CustFaxNo,
    CustEmailId, CustWebPage, CustMobileNo, CustGST, CustCST, CustRange,
    CustKindAttn, CustDesign, CustCommRate, CustCEDivision, CustPAN, CustECC,
    CustCEX, CustLisence, OpeningBalance, OpeningSign, OpeningAsOn, CustCreditLimit,
    CustCreditDays, CustomerType, UserCode, SendSMS, SMSonSO, SMSonSales,
    SMSonDC, SMSonReceipt, SMSonReminder, SendEmail, EmailonSO, EmailonSales,
    EmailonDC, EmailonReceipt, EmailonReminder, CustSTDDiscount, Salesmancode, CustCountry,
    RewardCode, RewardCardNumber, CustState, CustArea, CreditDays
) VALUES (
    20001, 'CASH', 'CASH', '', '', '',
    '', '', NULL, 0, '', '',
    '', '', '', '', '', '',
    '', '', '', '', '', '',
    '', '', 0, 'D', NULL, 0,
    0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0,
    0, '', NULL, 0, 0
);
INSERT INTO CUSTOMER (
    CustCode, CustName, CustRefName, CustOffAdd1, CustOffAdd2, CustOffAdd3,
    CustOffAdd4, CustOffAdd5, StateCode, AreaCode, CustOffPhone, CustFaxNo,
    CustEmailId, CustWebPage, CustMobileNo, CustGST, CustCST, CustRange,
    CustKindAttn, CustDesign, CustCommRate, CustCEDivision, CustPAN, CustECC,
    CustCEX, CustLisence, OpeningBalance, OpeningSign, OpeningAsOn, CustCreditLimit,
    CustCreditDays, CustomerType, UserCode, SendSMS, SMSonSO, SMSonSales,
    SMSonDC, SMSonReceipt, SMSonReminder, SendEmail, EmailonSO, EmailonSales,
    EmailonDC, EmailonReceipt, EmailonReminder, CustSTDDiscount, Salesmancode, CustCountry,
    RewardCode, RewardCardNumber, CustState, CustArea, CreditDays
) VALUES (
    4000000, 'GENERAL CUSTOMER', 'GENERAL', '', '', '',
    '', '', NULL, 0, '', '',
    '', '', '', '', '', '',
    '', '', '', '', '', '',
    '', '', 0, 'D', NULL, 0,
    0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0,
    0, '', NULL, 0, 0
);
INSERT INTO ACCMASTER (
    AcCode, AcName, AcRefName, AcSlYn, AcMlCo, AcOpBl,
    AcDrCr, NaOpBl, AsOnDate, UserCode, GrCode, Address1,
    Address2, Address3, Address4, Address5, Phone, FaxNo,
    MobileNo, EMailID, WebPage
) VALUES (
    4000000, 'GENERAL CUSTOMER', 'GENERAL', 0, 20009, 0,
    'D', 0, NULL, 0, 0, '',
    '', '', '', '', '', '',
    '', '', ''
);

-- The built-in administrator. No password ships, the program asks for one.
INSERT INTO USERRIGHTS (UserCode, LogInName, UserName, LogInPass, UserType)
    VALUES (100001, 'admin', 'Administrator', NULL, 1);
INSERT INTO SALESENTRYRIGHTS (
    UserCode, Ratechange, SalesDiscount, CreditSales, ItemDiscount, SalesEntryDelete,
    SalesEntryUpdate
) VALUES (
    100001, 1, 1, 1, 1, 1,
    1
);

-- Built-in VAT categories (codes up to 100 are locked). VATType 2 lists a category on
-- the sales side, 1 on the purchase side.
INSERT INTO VATCATEGORY (VATCategoryCode, VATCategoryName, VATCategoryID, VATCategoryPrefix, VATType)
    VALUES (1, 'EXEMPTED SALES', 'EXEMPT', '', 2);
INSERT INTO VATCATEGORY (VATCategoryCode, VATCategoryName, VATCategoryID, VATCategoryPrefix, VATType)
    VALUES (2, 'SALES WITHIN STATE (VAT)', 'VAT', '', 2);
INSERT INTO VATCATEGORY (VATCategoryCode, VATCategoryName, VATCategoryID, VATCategoryPrefix, VATType)
    VALUES (4, 'SALES TO OTHER STATE (CST)', 'CST', '', 2);
INSERT INTO VATCATEGORY (VATCategoryCode, VATCategoryName, VATCategoryID, VATCategoryPrefix, VATType)
    VALUES (5, 'ZERO RATED SALES', 'ZERO', '', 2);
INSERT INTO VATCATEGORY (VATCategoryCode, VATCategoryName, VATCategoryID, VATCategoryPrefix, VATType)
    VALUES (51, 'EXEMPTED GOODS PURCHASE', 'PEXEMPT', '', 1);
INSERT INTO VATCATEGORY (VATCategoryCode, VATCategoryName, VATCategoryID, VATCategoryPrefix, VATType)
    VALUES (52, 'CAPITAL GOODS PURCHASE', 'PCAPITAL', '', 1);
INSERT INTO VATCATEGORY (VATCategoryCode, VATCategoryName, VATCategoryID, VATCategoryPrefix, VATType)
    VALUES (54, 'PURCHASE FROM OTHER STATE (CST)', 'PCST', '', 1);
INSERT INTO VATCATEGORY (VATCategoryCode, VATCategoryName, VATCategoryID, VATCategoryPrefix, VATType)
    VALUES (55, 'PURCHASE WITHIN STATE (VAT)', 'PVAT', '', 1);

-- Reserved sales types. Type 1 is the default and the only one that keeps money taken
-- on a quick bill, type 2 takes cheque details there. Each type gets its own prefixes
-- in case numbering per sales type is switched on.
INSERT INTO SALESTYPEMASTER (
    SalesTypeCode, SalesTypeName, SalesTypeID, Sales, SalesPrefix, SalesFormatDigits,
    DSales, DSalesPrefix, DSalesFormatDigits, TypeWiseNoYN, SalesPrintHeading
) VALUES (
    1, 'CASH', 'CASH', 0, 'CS', 0,
    0, 'CSE', 0, 0, ''
);
INSERT INTO SALESTYPEMASTER (
    SalesTypeCode, SalesTypeName, SalesTypeID, Sales, SalesPrefix, SalesFormatDigits,
    DSales, DSalesPrefix, DSalesFormatDigits, TypeWiseNoYN, SalesPrintHeading
) VALUES (
    2, 'CHEQUE', 'CHEQUE', 0, 'CQ', 0,
    0, 'CQE', 0, 0, ''
);
INSERT INTO SALESTYPEMASTER (
    SalesTypeCode, SalesTypeName, SalesTypeID, Sales, SalesPrefix, SalesFormatDigits,
    DSales, DSalesPrefix, DSalesFormatDigits, TypeWiseNoYN, SalesPrintHeading
) VALUES (
    3, 'CREDIT', 'CREDIT', 0, 'CR', 0,
    0, 'CRE', 0, 0, ''
);
