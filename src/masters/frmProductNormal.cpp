#include "masters/frmProductNormal.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "core/FormFactory.h"
#include "core/ItemAttributes.h"
#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "core/Settings.h"
#include "core/clsADO.h"
#include "core/modGenRoutines.h"
#include "core/picklists/MasterIdBoxes.h"
#include "core/picklists/PickList.h"
#include "engine/UnitConversion.h"
#include "platform/Controls.h"
#include "platform/ListModel.h"
#include "platform/MsgBox.h"

namespace kavrol {

namespace {

// Leaving a box for another control of the program counts; the window losing activation (a message box,
// the pick-list, another program) does not.
bool leftForAnotherControl(const QFocusEvent* e) {
    return e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason;
}

// A number in its shortest text form (5, 2.5).
QString plain(double value) { return Format(value, QString()); }

bool isNumeric(const QString& text) {
    bool ok = false;
    text.trimmed().toDouble(&ok);
    return ok && !text.contains(QLatin1Char('e'), Qt::CaseInsensitive);
}

// A unit list: the typed text stands without an entry behind it until one is picked from the list.
QComboBox* unitCombo(QWidget* parent, const char* name) {
    QComboBox* c = comboBox(parent, name);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setCompleter(nullptr);
    // Typing into the list chooses nothing, not even a text that names an entry.
    QObject::disconnect(c->lineEdit(), &QLineEdit::editingFinished, c, nullptr);
    QObject::connect(c->lineEdit(), &QLineEdit::textEdited, c, [c](const QString& text) {
        if (c->currentIndex() < 0) return;
        const int cursor = c->lineEdit()->cursorPosition();
        QSignalBlocker blocker(c);
        c->setCurrentIndex(-1);
        c->setEditText(text);
        c->lineEdit()->setCursorPosition(cursor);
    });
    return c;
}

}  // namespace

frmProductNormal::frmProductNormal(QWidget* parent) : KForm(QStringLiteral("frmProductNormal"), parent) {
    setCaption(QStringLiteral("Item Master"));
    buildScreen();
    Form_Load();
}

int& frmProductNormal::CurrentGroupCode() { return rowGroup->code; }
int& frmProductNormal::CurrentMakeCode() { return rowMake->code; }
int& frmProductNormal::CurrentLocationCode() { return rowLocation->code; }
int& frmProductNormal::CurrentCommodityCode() { return rowCommodity->code; }

// ---- the screen ----

void frmProductNormal::buildLookupRows() {
    // The rows look a typed ID up as it is written, keep their code while their ID box is empty, and are
    // searched under the item master's own pick-list flag.
    auto row = [this](const MasterIdRow::Setup& setup, MasterIdBoxes lookup) {
        lookup.idCase = Qt::CaseSensitive;
        lookup.emptyForgetsCode = false;
        lookup.searchActive = &gSearchActive2;
        return new MasterIdRow(this, setup, lookup, this);
    };
    rowGroup = row({.idBox = "txtRefName",
                    .nameBox = "txtItemGrName",
                    .addButton = "btnItemGrAdd",
                    .searchButton = "btnSearchGroup",
                    .clearButton = "btnItemGroup",
                    .refuseDoubleQuote = true,
                    .upperAsTyped = true},
                   {.table = "ITEMGROUP",
                    .codeField = "ItemGrCode",
                    .idField = "ItemGrRefName",
                    .searchSql = "Select ItemGrCode,ItemGrName,ItemGrRefName from ITEMGROUP Order By ItemGrName",
                    .notFound = QStringLiteral("ID Not Exist  "),
                    .notFoundStyle = vbInformation,
                    .notFoundTitle = {},
                    .miss = MasterIdBoxes::Miss::ForgetName});
    rowMake =
        row({.idBox = "txtItemMakeID",
             .nameBox = "txtItemMakeName",
             .addButton = "btnItemMakeAdd",
             .searchButton = "btnSearchItemMake",
             .clearButton = "btnItemMakeId"},
            {.table = "ITEMMAKEMASTER",
             .codeField = "ItemMakeCode",
             .idField = "ItemMakeID",
             .searchSql = "Select ItemMakeCode,ItemMakeName,ItemMakeId  from  ITEMMAKEMASTER Order by ItemMakeName ",
             .notFound = QStringLiteral(" Id does not exist"),
             .notFoundStyle = vbInformation,
             .notFoundTitle = {},
             .miss = MasterIdBoxes::Miss::KeepRow,
             .trimmed = false});
    rowLocation = row({.idBox = "txtLocationCode",
                       .nameBox = "txtLocationName",
                       .addButton = "btnLocationAdd",
                       .searchButton = "btnSearchLocation",
                       .clearButton = "btnLocationId",
                       .refuseDoubleQuote = true,
                       .upperAsTyped = true},
                      {.table = "LOCATION",
                       .codeField = "LocationCode",
                       .idField = "LocationRef",
                       .searchSql = "Select LocationCode,LocationName,LocationRef from LOCATION Order By LocationName",
                       .masterName = "LocationMaster",
                       .miss = MasterIdBoxes::Miss::ForgetName});
    rowCommodity =
        row({.idBox = "txtCommodityID",
             .nameBox = "txtCommodityName",
             .addButton = "btnItemCommodityAdd",
             .searchButton = "btnCommodity",
             .clearButton = "btnComClear"},
            {.table = "ITEMCOMMODITY",
             .codeField = "CommodityCode",
             .idField = "CommodityID",
             .searchSql = " Select CommodityCode,CommodityName,CommodityID from ITEMCOMMODITY Order by CommodityName ",
             .notFound = QStringLiteral(" Id does not exist ! "),
             .notFoundStyle = vbInformation,
             .notFoundTitle = {},
             .miss = MasterIdBoxes::Miss::ForgetName,
             .upperWhenLeft = true});

    txtRefName = rowGroup->id;
    txtItemGrName = rowGroup->name;
    btnItemGrAdd = rowGroup->add;
    btnSearchGroup = rowGroup->search;
    btnItemGroup = rowGroup->clear;
    txtItemMakeID = rowMake->id;
    txtItemMakeName = rowMake->name;
    btnItemMakeAdd = rowMake->add;
    btnSearchItemMake = rowMake->search;
    btnItemMakeId = rowMake->clear;
    txtLocationCode = rowLocation->id;
    txtLocationName = rowLocation->name;
    btnLocationAdd = rowLocation->add;
    btnSearchLocation = rowLocation->search;
    btnLocationId = rowLocation->clear;
    txtCommodityID = rowCommodity->id;
    txtCommodityName = rowCommodity->name;
    btnItemCommodityAdd = rowCommodity->add;
    btnCommodity = rowCommodity->search;
    btnComClear = rowCommodity->clear;
}

void frmProductNormal::buildScreen() {
    buildLookupRows();
    txtItemRefName = textBox(this, "txtItemRefName", 15);
    txtItemName = textBox(this, "txtItemName", 50);
    btnItemID = toolButton(this, "btnItemID", QStyle::SP_DialogResetButton);
    btnSerachItem = toolButton(this, "btnSerachItem", QStyle::SP_FileDialogContentsView);
    txtCommodityCode = textBox(this, "txtCommodityCode", 50);
    txtRegionalLanguageName = textBox(this, "txtRegionalLanguageName", 50);

    cmbItemUOM = unitCombo(this, "cmbItemUOM");
    cmbItemSubUOM = unitCombo(this, "cmbItemSubUOM");
    cmbBaseUOM = unitCombo(this, "cmbBaseUOM");
    btnUOMAdd = toolButton(this, "btnUOMAdd", QStyle::SP_FileDialogNewFolder);
    btnSubUOMAdd = toolButton(this, "btnSubUOMAdd", QStyle::SP_FileDialogNewFolder);
    // Picture buttons, as the look-up rows have: Enter walks from box to box past them, and a click leaves
    // the focus where it is.
    for (QToolButton* b : {btnItemID, btnSerachItem, btnUOMAdd, btnSubUOMAdd}) b->setFocusPolicy(Qt::NoFocus);
    txtSubQuantity = numberBox(this, "txtSubQuantity", 10);
    txtFormatDigits = numberBox(this, "txtFormatDigits", 10);
    txtBaseUOMQuantity = textBox(this, "txtBaseUOMQuantity", 10);

    txtItemUnitPrice = amountBox(this, "txtItemUnitPrice", 10, "Enter the Unit Price");
    txtSaleRate = amountBox(this, "txtSaleRate", 10, "Enter the Sale Price");
    txtDealerSalePrice = amountBox(this, "txtDealerSalePrice", 10, "Enter the Unit Price");
    txtMRPSalePrice = amountBox(this, "txtMRPSalePrice", 10, "Enter the Sale Price");
    txtProfitPercent = amountBox(this, "txtProfitPercent", 10, "Enter the Sale Price");
    txtItemDiscountPercentage = amountBox(this, "txtItemDiscountPercentage", 6, "Enter the Discount Persent");
    txtMimimumStock = amountBox(this, "txtMimimumStock", 10, "Enter the Minimum Stock");
    txtMaximumStock = amountBox(this, "txtMaximumStock", 10, "Enter the Maximum Stock");
    txtItemOpStockNo = textBox(this, "txtItemOpStockNo", 10);
    txtItemOpStockNo->setAlignment(Qt::AlignRight);
    txtItemOpStockNo->setEnabled(false);
    dtpAsOnDate = dateBox(this, "dtpAsOnDate");

    chkDiscountAvailable = checkBox(this, "chkDiscountAvailable", "Discount Required", "Select Discount Available");
    chkRateIncludedTax = checkBox(this, "chkRateIncludedTax", "Rate Included Tax", "Select Discount Available");
    chkPurchase = checkBox(this, "chkPurchase", "Purchase", "Select Discount Available");
    chkSales = checkBox(this, "chkSales", "Sales", "Select Discount Available");
    chkMasterPrice = checkBox(this, "chkMasterPrice", "Master Price", "Select Discount Available");
    chkBatchNoRequired = checkBox(this, "chkBatchNoRequired", "Bacth No Required", "Select Stock required");
    chkExpDateRequired = checkBox(this, "chkExpDateRequired", "Expiry Date Required", "Select Stock required");
    chkStockrequired = checkBox(this, "chkStockrequired", "Stock Maintenance Required", "Select Stock required");
    shpRateIncludeTax = new QFrame(this);
    shpRateIncludeTax->setObjectName(QStringLiteral("shpRateIncludeTax"));
    shpRateIncludeTax->setFrameShape(QFrame::Box);
    auto* taxSides = new QHBoxLayout(shpRateIncludeTax);
    taxSides->setContentsMargins(4, 2, 4, 2);
    chkPurchase->setParent(shpRateIncludeTax);
    chkSales->setParent(shpRateIncludeTax);
    taxSides->addWidget(chkPurchase);
    taxSides->addWidget(chkSales);

    fraPharma = frameBox(this, "fraPharma");
    OptPharma = optionButton(fraPharma, "OptPharma", "Pharma");
    optNonPharma = optionButton(fraPharma, "optNonPharma", "Non Pharma");
    optNonPharma->setChecked(true);
    auto* pharma = new QHBoxLayout(fraPharma);
    pharma->addWidget(OptPharma);
    pharma->addWidget(optNonPharma);

    btnSave = commandButton(this, "btnSave", "&Save");
    btnRemove = commandButton(this, "btnRemove", "&Delete");
    btnNew = commandButton(this, "btnNew", "&New");
    btnExit = commandButton(this, "btnExit", "&Close");

    // The holders of fields the user never sees.
    picItems = new QWidget(this);
    picItems->setObjectName(QStringLiteral("picItems"));
    txtItemMake = textBox(picItems, "txtItemMake", 50);
    fraShedule = frameBox(picItems, "fraShedule");
    optShedule = optionButton(fraShedule, "optShedule", "Shedule ");
    optNonShedule = optionButton(fraShedule, "optNonShedule", "Non Shedule");
    optNonShedule->setChecked(true);
    auto* shedule = new QHBoxLayout(fraShedule);
    shedule->addWidget(optShedule);
    shedule->addWidget(optNonShedule);
    fraShedule->setEnabled(false);
    frmOpening = frameBox(picItems, "frmOpening");
    frmOpening->setVisible(false);
    lvwOpening = new QTreeView(frmOpening);
    lvwOpening->setObjectName(QStringLiteral("lvwOpening"));
    lvwOpening->setRootIsDecorated(false);
    opening = new ListModel(lvwOpening);
    opening->addColumn(QStringLiteral("SI.No"), 600);
    opening->addColumn(QStringLiteral("ItemCode"), 0);
    opening->addColumn(QStringLiteral("Batch No"));
    opening->addColumn(QStringLiteral("Expiry Date"));
    opening->addColumn(QStringLiteral("Quantity"));
    opening->addColumn(QStringLiteral("Sale Rate"));
    lvwOpening->setModel(opening);
    lvwOpening->setColumnHidden(1, true);
    txtBatchNo = textBox(frmOpening, "txtBatchNo", 15);
    txtOpeningQuantity = textBox(frmOpening, "txtOpeningQuantity", 10);
    txtBatchSaleRate = textBox(frmOpening, "txtBatchSaleRate", 10);
    dtpExpiryDate = dateBox(frmOpening, "dtpExpiryDate");
    btnAdd = commandButton(frmOpening, "btnAdd", "&Add");
    btnRemoveOpe = commandButton(frmOpening, "btnRemoveOpe", "&Remove");
    auto* openingLayout = new QGridLayout(frmOpening);
    openingLayout->addWidget(textLabel(frmOpening, "Batch No"), 0, 0);
    openingLayout->addWidget(txtBatchNo, 0, 1);
    openingLayout->addWidget(textLabel(frmOpening, "Item Quantity"), 0, 2);
    openingLayout->addWidget(txtOpeningQuantity, 0, 3);
    openingLayout->addWidget(textLabel(frmOpening, "Sale Rate"), 1, 0);
    openingLayout->addWidget(txtBatchSaleRate, 1, 1);
    openingLayout->addWidget(textLabel(frmOpening, "Exp.Date"), 1, 2);
    openingLayout->addWidget(dtpExpiryDate, 1, 3);
    openingLayout->addWidget(btnAdd, 2, 2);
    openingLayout->addWidget(btnRemoveOpe, 2, 3);
    openingLayout->addWidget(lvwOpening, 3, 0, 1, 4);
    auto* hiddenItems = new QHBoxLayout(picItems);
    hiddenItems->addWidget(textLabel(picItems, "Make"));
    hiddenItems->addWidget(txtItemMake);
    hiddenItems->addWidget(fraShedule);
    hiddenItems->addWidget(frmOpening);
    picItems->setVisible(false);

    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    txtQuantity = textBox(Picture1, "txtQuantity", 10);
    txtItemDiscountValue = textBox(Picture1, "txtItemDiscountValue", 10);
    optTaxable = optionButton(Picture1, "optTaxable", "&Taxable");
    optNonTaxable = optionButton(Picture1, "optNonTaxable", "N&on Taxable");
    optNonTaxable->setChecked(true);
    auto* hidden = new QHBoxLayout(Picture1);
    hidden->addWidget(textLabel(Picture1, "Quantity"));
    hidden->addWidget(txtQuantity);
    hidden->addWidget(textLabel(Picture1, "Discount (in %)"));
    hidden->addWidget(txtItemDiscountValue);
    hidden->addWidget(optTaxable);
    hidden->addWidget(optNonTaxable);
    Picture1->setVisible(false);

    for (QLineEdit* b : {txtItemUnitPrice, txtSaleRate, txtDealerSalePrice, txtMRPSalePrice, txtProfitPercent,
                         txtItemDiscountPercentage, txtBatchSaleRate, txtItemDiscountValue})
        b->setText(QStringLiteral("0.00"));
    for (QLineEdit* b : {txtSubQuantity, txtFormatDigits, txtBaseUOMQuantity, txtMimimumStock, txtMaximumStock,
                         txtItemOpStockNo, txtOpeningQuantity, txtQuantity})
        b->setText(QStringLiteral("0"));

    // Layout.
    auto* grid = new QGridLayout;
    int row = 0;
    auto line = [&](const char* caption, QWidget* w) {
        grid->addWidget(textLabel(this, caption), row, 0);
        grid->addWidget(w, row++, 1, 1, 5);
    };
    auto pair = [&](const char* left, QWidget* l, const char* right, QWidget* r) {
        grid->addWidget(textLabel(this, left), row, 0);
        grid->addWidget(l, row, 1, 1, 2);
        grid->addWidget(textLabel(this, right), row, 3);
        grid->addWidget(r, row++, 4, 1, 2);
    };
    auto withButton = [this](QWidget* w, QWidget* b) {
        auto* holder = new QWidget(this);
        auto* l = new QHBoxLayout(holder);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(w, 1);
        l->addWidget(b);
        return holder;
    };
    line("Item Group && Name", rowGroup);
    line("Item Make ID", rowMake);
    auto* itemRow = new QWidget(this);
    auto* itemLine = new QHBoxLayout(itemRow);
    itemLine->setContentsMargins(0, 0, 0, 0);
    itemLine->addWidget(txtItemRefName, 1);
    itemLine->addWidget(txtItemName, 3);
    itemLine->addWidget(btnItemID);
    itemLine->addWidget(btnSerachItem);
    line("Item ID && Name", itemRow);
    line("Commodity ID ", rowCommodity);
    pair("Commodity Code", txtCommodityCode, "Language Name", txtRegionalLanguageName);
    pair("UOM", withButton(cmbItemUOM, btnUOMAdd), "Sub UOM", withButton(cmbItemSubUOM, btnSubUOMAdd));
    pair("Sub Quantity", txtSubQuantity, "Decimal Digits", txtFormatDigits);
    pair("Base UOM", cmbBaseUOM, "Base Qty", txtBaseUOMQuantity);
    pair("Purchase Price", txtItemUnitPrice, "Dealer Sale  Price", txtDealerSalePrice);
    pair("Retail Sale Price", txtSaleRate, "MRP Sale Price", txtMRPSalePrice);
    line("Location  ID", rowLocation);
    grid->addWidget(chkRateIncludedTax, row, 0);
    grid->addWidget(shpRateIncludeTax, row, 1, 1, 2);
    grid->addWidget(chkMasterPrice, row++, 3);
    grid->addWidget(chkBatchNoRequired, row, 0);
    grid->addWidget(chkExpDateRequired, row, 1, 1, 2);
    grid->addWidget(fraPharma, row++, 3, 1, 3);
    grid->addWidget(chkDiscountAvailable, row, 0);
    grid->addWidget(textLabel(this, "Discount %"), row, 1);
    grid->addWidget(txtItemDiscountPercentage, row, 2);
    grid->addWidget(textLabel(this, "Profit %"), row, 3);
    grid->addWidget(txtProfitPercent, row++, 4);
    grid->addWidget(chkStockrequired, row, 0);
    grid->addWidget(textLabel(this, "Opening Stock"), row, 1);
    grid->addWidget(txtItemOpStockNo, row, 2);
    grid->addWidget(textLabel(this, "As On"), row, 3);
    grid->addWidget(dtpAsOnDate, row++, 4);
    pair("Minimum Stock", txtMimimumStock, "Maximum Stock", txtMaximumStock);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {btnSave, btnRemove, btnNew, btnExit}) buttons->addWidget(b);

    auto* page = new QVBoxLayout(this);
    page->addLayout(grid);
    page->addWidget(picItems);
    page->addWidget(Picture1);
    page->addLayout(buttons);

    // The order Enter and Tab follow.
    // clang-format off
    const QList<QWidget*> order = {
        txtRefName, txtItemGrName, btnItemGrAdd, btnSearchGroup, btnItemGroup,
        txtItemMakeID, btnItemMakeAdd, btnSearchItemMake, btnItemMakeId,
        txtItemRefName, txtItemName, btnItemID, btnSerachItem,
        txtCommodityID, btnItemCommodityAdd, btnCommodity, btnComClear,
        txtCommodityCode, txtRegionalLanguageName,
        cmbItemUOM, btnUOMAdd, cmbItemSubUOM, btnSubUOMAdd, txtSubQuantity, txtFormatDigits,
        txtItemUnitPrice, txtDealerSalePrice, txtSaleRate, txtMRPSalePrice,
        txtLocationCode, btnLocationAdd, btnSearchLocation, btnLocationId,
        chkRateIncludedTax, chkPurchase, chkSales, chkMasterPrice, chkBatchNoRequired, chkExpDateRequired,
        chkDiscountAvailable, txtItemDiscountPercentage, chkStockrequired, txtProfitPercent,
        txtItemOpStockNo, dtpAsOnDate, txtMimimumStock, txtMaximumStock,
        btnSave, btnRemove, btnNew, btnExit,
        txtBaseUOMQuantity, cmbBaseUOM};
    // clang-format on
    QList<QWidget*> stops;
    for (QWidget* w : order)
        if (w->focusPolicy() != Qt::NoFocus) stops.append(w);
    for (int i = 1; i < stops.size(); ++i) setTabOrder(stops[i - 1], stops[i]);
    for (QWidget* w : {txtItemMakeName, txtCommodityName, txtLocationName}) w->setFocusPolicy(Qt::ClickFocus);

    for (QWidget* w : std::initializer_list<QWidget*>{txtItemRefName, txtItemUnitPrice, txtSaleRate, txtDealerSalePrice,
                                                      txtMRPSalePrice, txtMimimumStock, txtMaximumStock, txtSubQuantity,
                                                      txtFormatDigits, cmbItemUOM, cmbItemSubUOM, txtItemMake})
        w->installEventFilter(this);
    wireRules();
}

void frmProductNormal::wireRules() {
    connect(btnNew, &QPushButton::clicked, this, [this] { btnNew_Click(); });
    connect(btnSave, &QPushButton::clicked, this, [this] { btnSave_Click(); });
    connect(btnRemove, &QPushButton::clicked, this, [this] { btnRemove_Click(); });
    connect(btnExit, &QPushButton::clicked, this, [this] { btnExit_Click(); });
    connect(btnItemID, &QToolButton::clicked, this, [this] { handle("btnItemID_Click", [&] { btnItemID_Click(); }); });
    connect(btnSerachItem, &QToolButton::clicked, this, [this] {
        handle("btnSerachItem_Click", [&] {
            txtItemRefName_F2();
            txtCommodityID->setFocus();
        });
    });
    connect(btnUOMAdd, &QToolButton::clicked, this, [this] { btnUOMAdd_Click(false); });
    connect(btnSubUOMAdd, &QToolButton::clicked, this, [this] { btnUOMAdd_Click(true); });

    // The look-up rows: the commodity goes on to its free code after a pick; each search button leaves the
    // focus where its row wants it.
    rowCommodity->setFocusAfterPick(txtCommodityCode);
    connect(btnSearchGroup, &QToolButton::clicked, this, [this] {
        handle("btnSearchGroup_Click", [&] {
            rowGroup->pick();
            txtItemRefName->setFocus();
        });
    });
    connect(btnSearchItemMake, &QToolButton::clicked, this,
            [this] { handle("btnSearchItemMake_Click", [&] { rowMake->pick(); }); });
    connect(btnSearchLocation, &QToolButton::clicked, this, [this] {
        handle("btnSearchLocation_Click", [&] {
            rowLocation->pick();
            txtLocationCode->setFocus();
        });
    });
    connect(btnCommodity, &QToolButton::clicked, this, [this] {
        handle("btnCommodity_Click", [&] {
            txtCommodityID->setFocus();
            rowCommodity->pick();
            txtCommodityCode->setFocus();
        });
    });
    for (MasterIdRow* row : {rowGroup, rowMake, rowLocation, rowCommodity})
        connect(row, &MasterIdRow::addRequested, this, [this, row] { addMaster(row); });

    connect(chkDiscountAvailable, &QCheckBox::toggled, this, [this] { chkDiscountAvailable_Click(); });
    connect(chkRateIncludedTax, &QCheckBox::toggled, this, [this] { chkRateIncludedTax_Click(); });
    connect(OptPharma, &QRadioButton::toggled, this, [this](bool on) {
        handle("OptPharma_Click", [&] {
            if (on) fraShedule->setEnabled(true);
        });
    });
    connect(optNonPharma, &QRadioButton::toggled, this, [this](bool on) {
        handle("optNonPharma_Click", [&] {
            if (on) fraShedule->setEnabled(false);
        });
    });
}

void frmProductNormal::Form_Load() {
    handle("Form_Load", [&] {
        dtpAsOnDate->setDate(gWorkingDate);
        UOM_Combo();
        FormMode = QStringLiteral("A");
        gSearchActive2 = false;
        for (QWidget* w : std::initializer_list<QWidget*>{chkRateIncludedTax, shpRateIncludeTax, chkPurchase, chkSales})
            w->setVisible(CONTROLS.TaxType);
        for (QWidget* w : std::initializer_list<QWidget*>{chkBatchNoRequired, chkExpDateRequired, fraPharma})
            w->setVisible(CONTROLS.BatchNumberYN);
        chkStockrequired->setChecked(CONTROLS.StockCheckingYN);
        QFont font = txtRegionalLanguageName->font();
        font.setFamily(Get_RegionalFontName());
        txtRegionalLanguageName->setFont(font);
    });
}

void frmProductNormal::btnNew_Click() {
    handle("btnNew_Click", [&] {
        FormMode = QStringLiteral("A");
        Clear_Fields();
        chkStockrequired->setChecked(CONTROLS.StockCheckingYN);
        if (isActiveForm()) txtRefName->setFocus();
        CurrentItemCode = 0;
    });
}

void frmProductNormal::btnExit_Click() {
    handle("btnExit_Click", [&] { Terminate(true, this); });
}

void frmProductNormal::Clear_Fields() {
    handle("Clear_Fields", [&] {
        opening->Clear();
        openingComplete_ = true;
        KeepFieldsAfterSave = false;
        for (QCheckBox* c : {chkRateIncludedTax, chkStockrequired, chkBatchNoRequired, chkExpDateRequired})
            c->setChecked(false);
        for (MasterIdRow* row : {rowGroup, rowMake, rowCommodity, rowLocation}) row->boxes().reset();
        for (QLineEdit* b : {txtItemRefName, txtItemName, txtCommodityCode, txtRegionalLanguageName, txtItemMake})
            b->clear();
        cmbItemUOM->setCurrentIndex(-1);
        cmbItemUOM->setEditText(QString());
        cmbItemSubUOM->setCurrentIndex(-1);
        cmbItemSubUOM->setEditText(QString());
        optNonTaxable->setChecked(true);
        for (QLineEdit* b : {txtItemUnitPrice, txtItemDiscountPercentage, txtDealerSalePrice, txtMRPSalePrice,
                             txtSaleRate, txtBatchSaleRate, txtItemDiscountValue})
            b->setText(QStringLiteral("0.00"));
        for (QLineEdit* b :
             {txtItemOpStockNo, txtQuantity, txtMimimumStock, txtMaximumStock, txtFormatDigits, txtSubQuantity})
            b->setText(QStringLiteral("0"));
        LoadedOpeningStock = 0;
        dtpAsOnDate->setDate(gWorkingDate);
        chkDiscountAvailable->setChecked(false);
        btnRemove->setEnabled(false);
        btnSave->setText(QStringLiteral("&Save"));
    });
}

bool frmProductNormal::isActiveForm() const { return isActiveWindow(); }

void frmProductNormal::focusOn(QWidget* w, bool selectText) {
    if (!isActiveForm()) return;
    w->setFocus();
    if (selectText) selectFieldText(w);
}

// ---- keys ----

bool frmProductNormal::Form_KeyDown(QKeyEvent* event) {
    const int key = event->key();
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (key == Qt::Key_F10 && mods == Qt::AltModifier) {
        KeepFieldsAfterSave = true;
        btnSave_Click();
        KeepFieldsAfterSave = false;
        return true;
    }
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && mods == Qt::NoModifier) {
        // Leaving the profit box the next field is only entered, its text not selected; elsewhere the
        // shared handling moves on and selects (and a push button is pressed).
        QWidget* from = focusWidget();
        // A tick or an option is passed, not changed, by Enter.
        if (qobject_cast<QCheckBox*>(from) || qobject_cast<QRadioButton*>(from)) {
            focusNextField(from);
            return true;
        }
        // A date box would take the Tab for its own day, month and year: Enter leaves it.
        if (from && (from == dtpAsOnDate || dtpAsOnDate->isAncestorOf(from))) {
            focusNextChild();
            selectFieldText(focusWidget());
            return true;
        }
        if (from != txtProfitPercent) return false;
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(from, &tab);
        QWidget* now = focusWidget();
        if (auto* edit = qobject_cast<QLineEdit*>(now)) edit->deselect();
        if (now) {
            if (auto* inner = now->findChild<QLineEdit*>()) inner->deselect();
        }
        return true;
    }
    if (key == Qt::Key_F3 && mods == Qt::NoModifier) {
        btnNew_Click();
        return true;
    }
    if (key == Qt::Key_F10 && mods == Qt::NoModifier) {
        btnSave_Click();
        return true;
    }
    if (key == Qt::Key_Escape) {
        btnExit_Click();
        return true;
    }
    if (key == Qt::Key_Insert) {
        QWidget* from = focusWidget();
        if (from && (from == cmbItemUOM || cmbItemUOM->isAncestorOf(from))) {
            btnUOMAdd_Click(false);
            return true;
        }
        if (from && (from == cmbItemSubUOM || cmbItemSubUOM->isAncestorOf(from))) {
            btnUOMAdd_Click(true);
            return true;
        }
    }
    return false;
}

bool frmProductNormal::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtItemRefName && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_F2) {
            handle("txtItemRefName_KeyDown", [&] { txtItemRefName_F2(); });
            return true;
        }
        const QString typed = key->text();
        if (typed.isEmpty()) return false;
        bool swallow = false;
        handle("txtItemRefName_KeyPress", [&] {
            if (txtItemRefName->text().isEmpty()) btnSave->setText(QStringLiteral("&Save"));
            if (typed == QLatin1String("\"") || typed == QLatin1String("'")) {
                swallow = true;
            } else if (typed.size() == 1 && typed.at(0).isPrint() && typed != typed.toUpper()) {
                txtItemRefName->insert(typed.toUpper());
                swallow = true;
            }
        });
        return swallow;
    }
    if (event->type() != QEvent::FocusOut || !leftForAnotherControl(static_cast<QFocusEvent*>(event))) return false;
    if (watched == txtItemRefName) {
        handle("txtItemRefName_LostFocus", [&] { txtItemRefName_LostFocus(); });
    } else if (watched == txtItemUnitPrice || watched == txtSaleRate || watched == txtDealerSalePrice ||
               watched == txtMRPSalePrice) {
        auto* box = static_cast<QLineEdit*>(watched);
        const QByteArray procedure = (box->objectName() + QStringLiteral("_LostFocus")).toLatin1();
        handle(procedure.constData(), [&] { priceLostFocus(box); });
    } else if (watched == txtMimimumStock || watched == txtMaximumStock) {
        auto* box = static_cast<QLineEdit*>(watched);
        const QByteArray procedure = (box->objectName() + QStringLiteral("_LostFocus")).toLatin1();
        handle(procedure.constData(), [&] { stockLimitLostFocus(box); });
    } else if (watched == txtSubQuantity) {
        handle("txtSubQuantity_LostFocus", [&] { txtSubQuantity_LostFocus(); });
    } else if (watched == txtFormatDigits) {
        handle("txtFormatDigits_LostFocus", [&] { txtFormatDigits_LostFocus(); });
    } else if (watched == cmbItemUOM || watched == cmbItemSubUOM) {
        auto* combo = static_cast<QComboBox*>(watched);
        const QByteArray procedure = (combo->objectName() + QStringLiteral("_LostFocus")).toLatin1();
        handle(procedure.constData(), [&] { combo->setEditText(combo->currentText().toUpper()); });
    } else if (watched == txtItemMake) {
        handle("txtItemMake_LostFocus", [&] {
            if (!txtItemMake->text().isEmpty()) txtItemMake->setText(txtItemMake->text().toUpper());
        });
    }
    return false;
}

// ---- units ----

void frmProductNormal::UOM_Combo() {
    handle("UOM_Combo", [&] {
        clsADO ado;
        if (ado.GetRecordSet(QStringLiteral("Select UOMName,UOMCode from UOM Order By UOMName")) == 0) return;
        for (Recordset& rs = ado.rs; !rs.eof(); rs.MoveNext()) {
            const QString unitName = rs["UOMName"].text();
            const int code = rs["UOMCode"].toInt();
            for (QComboBox* c : {cmbItemUOM, cmbItemSubUOM, cmbBaseUOM}) c->addItem(unitName, code);
        }
        for (QComboBox* c : {cmbItemUOM, cmbItemSubUOM, cmbBaseUOM}) {
            c->setCurrentIndex(0);
            c->setCurrentIndex(-1);
            c->setEditText(QString());
        }
    });
}

void frmProductNormal::btnUOMAdd_Click(bool subUnit) {
    handle(subUnit ? "btnSubUOMAdd_Click" : "btnUOMAdd_Click", [&] {
        QComboBox* target = subUnit ? cmbItemSubUOM : cmbItemUOM;
        struct Focus {
            QComboBox* box;
            ~Focus() { box->setFocus(); }
        } focusBack{target};
        KForm* master = createForm(QStringLiteral("frmUOM"));
        if (!master) return;
        if (!AddMasterRecord(master, gSearchActive2, true)) return;
        for (QComboBox* c : {cmbItemUOM, cmbItemSubUOM, cmbBaseUOM}) c->addItem(gNewName, gNewMasterCode);
        const int added = cmbItemUOM->count() - 1;
        if (!subUnit) cmbItemUOM->setCurrentIndex(added);
        cmbItemSubUOM->setCurrentIndex(added);
    });
}

void frmProductNormal::txtSubQuantity_LostFocus() {
    const double v = Val(txtSubQuantity->text());
    if (v < 0) {
        txtSubQuantity->setText(QStringLiteral("0"));
        return;
    }
    if (v > 100000) {
        MsgBox(QStringLiteral("Not a valid Sub Quantity"), vbInformation, Caption());
        refocusField(txtSubQuantity);
        return;
    }
    txtFormatDigits->setText(QString::number(txtSubQuantity->text().trimmed().size()));
}

void frmProductNormal::txtFormatDigits_LostFocus() {
    if (Val(txtFormatDigits->text()) <= 0) txtFormatDigits->setText(QStringLiteral("0"));
}

void frmProductNormal::applyUnitDefaults() {
    if (cmbItemSubUOM->currentIndex() < 0) cmbItemSubUOM->setCurrentIndex(cmbItemUOM->currentIndex());
    if (cmbBaseUOM->currentIndex() < 0) cmbBaseUOM->setCurrentIndex(cmbItemUOM->currentIndex());
}

int frmProductNormal::subQuantity() const { return int(Round(Val(txtSubQuantity->text()))); }

int frmProductNormal::formatDigits() const { return int(Round(Val(txtFormatDigits->text()))); }

// Below two sub-units to the unit an item counts in plain units: its quantities are not unit-point-count
// figures, whatever the sub-quantity box holds.
bool frmProductNormal::twoLevel() const { return subQuantity() >= 2; }

// ---- prices, discount, stock limits ----

void frmProductNormal::priceLostFocus(QLineEdit* box) {
    box->setText(isNumeric(box->text()) ? Format(Val(box->text()), QStringLiteral("0.00")) : QStringLiteral("0.00"));
}

void frmProductNormal::stockLimitLostFocus(QLineEdit* box) {
    gQtyFormat = Make_Digits(short(Val(txtFormatDigits->text())));
    if (Val(txtSubQuantity->text()) > 0) {
        QString typed = box->text().trimmed();
        box->setText(plain(CONVERT_TO_UOM(typed, subQuantity())));
    }
    if (isNumeric(box->text())) box->setText(Format(Val(box->text()), gQtyFormat));
}

void frmProductNormal::chkDiscountAvailable_Click() {
    handle("chkDiscountAvailable_Click", [&] {
        if (chkDiscountAvailable->isChecked()) {
            txtItemDiscountPercentage->setEnabled(true);
        } else {
            txtItemDiscountPercentage->setText(QStringLiteral("0.00"));
            txtItemDiscountPercentage->setEnabled(false);
        }
    });
}

void frmProductNormal::chkRateIncludedTax_Click() {
    handle("chkRateIncludedTax_Click", [&] {
        if (chkRateIncludedTax->isChecked()) {
            chkDiscountAvailable->setChecked(false);
            chkDiscountAvailable->setEnabled(false);
            txtItemDiscountPercentage->setText(QStringLiteral("0.00"));
            txtItemDiscountPercentage->setEnabled(false);
        } else if (CONTROLS.DiscountPercentYN) {
            chkDiscountAvailable->setEnabled(true);
            txtItemDiscountPercentage->setEnabled(true);
        }
    });
}

// ---- the masters behind the look-up rows ----

void frmProductNormal::addMaster(MasterIdRow* row) {
    const char* procedure = row == rowGroup      ? "btnItemGrAdd_Click"
                            : row == rowMake     ? "btnItemMakeAdd_Click"
                            : row == rowLocation ? "btnLocationAdd_Click"
                                                 : "btnItemCommodityAdd_Click";
    handle(procedure, [&] {
        const QString masterName = row == rowGroup      ? QStringLiteral("frmProductGroup")
                                   : row == rowMake     ? QStringLiteral("frmItemMakeMaster")
                                   : row == rowLocation ? QStringLiteral("frmLocation")
                                                        : QStringLiteral("frmCommodityCatagory");
        KForm* master = createForm(masterName);
        if (master) {
            // The group and location masters add one record for this screen and go: their New and
            // Delete are disabled. What they add is typed or picked in the row afterwards.
            const bool oneRecord = row == rowGroup || row == rowLocation;
            AddMasterRecord(master, gSearchActive2, oneRecord, [oneRecord](KForm* f) {
                if (!oneRecord) return;
                for (const char* name : {"btnNew", "btnRemove"})
                    if (auto* b = f->findChild<QWidget*>(QString::fromLatin1(name))) b->setEnabled(false);
            });
        }
        if (row != rowGroup) row->id->setFocus();
    });
}

}  // namespace kavrol
