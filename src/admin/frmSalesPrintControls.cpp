#include "admin/frmSalesPrintControls.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "core/modGenRoutines.h"
#include "platform/Controls.h"
#include "platform/MsgBox.h"
#include "platform/TypingLimit.h"

namespace kavrol {
namespace {

// Deselects an option button even when it is the only one selected in its frame.
void deselect(QRadioButton* option) {
    option->setAutoExclusive(false);
    option->setChecked(false);
    option->setAutoExclusive(true);
}

struct PrintedColumn {
    const char* checkName;
    const char* checkColumn;
    const char* widthName;
    const char* widthColumn;
    const char* caption;
    int defaultWidth;  // -1: "Load &Default" leaves the width alone
    const char* checkTip;
    const char* widthTip;  // nullptr: none
};

// Screen order, top to bottom.
const PrintedColumn kItemColumns[] = {
    {"chkSpaceBetweenColumnsPrint", "SpaceBetweenColumnsPrint", "txtSpaceBetweenColumns", "SpaceBetweenColumns",
     "Space Between Column", 2, "Column space between one to another", "Space Between two Columns"},
    {"chkSerialNumberPrint", "SerialNumberPrint", "txtSlNoColWidth", "SlNoColWidth", "Serial Number", 4,
     "Serial number column required on print", "Width of Serial number"},
    {"chkItemReferencePrint", "ItemReferencePrint", "txtItemRefColWidth", "ItemRefColWidth", "Item ID", 8,
     "Item ID column required on print", "Width of column Item Reference"},
    {"chkItemNamePrint", "ItemNamePrint", "txtItemNameColWidth", "ItemNameColWidth", "Product Name", 15,
     "Product Name column required on print", "Width of Column Item Name"},
    {"chkBatchNumberPrint", "BatchNumberPrint", "txtBatchNoColWidth", "BatchNoColWidth", "Batch Number", 12,
     "Batch number column required on print", "Width of column Batch Number"},
    {"chkExpiryDatePrint", "ExpiryDatePrint", "txtExpiryDateColWidth", "ExpiryDateColWidth", "Expiry Date", 10,
     "Expiry date column required on print", "Width of column Expiry Date"},
    {"chkQuantityPrint", "QuantityPrint", "txtQuantityColWidth", "QuantityColWidth", "Quantity", 10,
     "Quantity column required on print", "Width of column Quantity"},
    {"chkUOMPrint", "UOMPrint", "txtUOM", "UOMColWidth", "UOM", 4, "Unit of Measurement column required on print",
     "Width of column UOM"},
    {"chkItemRatePrint", "ItemRatePrint", "txtItemRateColWidth", "ItemRateColWidth", "Rate", 7,
     "Item Rate column required on print", "Width of Column Rate"},
    {"chkDiscountPercentPrint", "DiscountPercentPrint", "txtDiscountPercentColWidth", "DiscountPercentColWidth",
     "Discount Percent", 5, "Item discount percentage column required on print", "Width of Column Discount Percentage"},
    {"chkDiscountValuePrint", "DiscountValuePrint", "txtDiscountValueColWidth", "DiscountValueColWidth",
     "Discount Value", 9, "Item discount value column required on print", "Width of Column Discount Value"},
    {"chkItemWiseTaxPercentPrint", "ItemWiseTaxPercentPrint", "txtItemWiseTaxPercentColWidth",
     "ItemWiseTaxPercentColWidth", "Tax %", -1, "If the tax type item wise, then tax% column required on print",
     nullptr},
    {"chkItemWiseTaxValuePrint", "ItemWiseTaxValuePrint", "txtItemWiseTaxValueColWidth", "ItemWiseTaxValueColWidth",
     "Tax Value", -1, "If the tax type item wise, then value column required on print", nullptr},
    {"chkItemValuePrint", "ItemValuePrint", "txtItemValueColWidth", "ItemValueColWidth", "Item Value", 11,
     "Item value column required on print", "Width of column Item Value"},
    {"chkLocationReferencePrint", "PrintLocationRefYN", "txtLocationRefColWidth", "LocationRefColWidth",
     "Location Reference", 6, "Item Location column required on print", "Width of column Location Reference"},
};

const PrintedColumn& printedColumn(const char* checkName) {
    for (const PrintedColumn& printed : kItemColumns)
        if (qstrcmp(printed.checkName, checkName) == 0) return printed;
    Q_UNREACHABLE();
}

}  // namespace

frmSalesPrintControls::frmSalesPrintControls(QWidget* parent)
    : SettingsForm(QStringLiteral("frmSalesPrintControls"), QStringLiteral("Sales Print Settings"),
                   QStringLiteral("frmSalesPrintControls"), parent) {
    buildScreen();
    bindColumns();
    loadSettings();
}

QCheckBox* frmSalesPrintControls::addCheck(QWidget* parent, const char* name, const QString& caption,
                                           const QString& tip, bool checked) {
    QCheckBox* box = checkBox(parent, name, caption, tip);
    box->setChecked(checked);
    if (auto* column = qobject_cast<QBoxLayout*>(parent->layout())) column->addWidget(box);
    return box;
}

QLineEdit* frmSalesPrintControls::addNumberBox(QWidget* parent, const char* name, const QString& tip) {
    QLineEdit* box = textBox(parent, name, 2, tip);
    box->setText(QStringLiteral("0"));
    box->setAlignment(Qt::AlignRight);
    return box;
}

void frmSalesPrintControls::buildScreen() {
    auto* outer = new QVBoxLayout(this);
    auto* main = frameBox(this, "fraSalesPrintContrls", "Sales Bill Print Controls");
    main->setStyleSheet(QStringLiteral("QGroupBox#fraSalesPrintContrls { color: #800000; font-weight: bold; }"));
    outer->addWidget(main);
    auto* grid = new QGridLayout(main);

    // Left column.
    auto* left = new QVBoxLayout;
    grid->addLayout(left, 0, 0, 2, 1);
    chkPreformatBillYN = checkBox(main, "chkPreformatBillYN", "&Preformat Bill",
                                  "Preformated Bill - (if customer invoice formatted with thier own style)");
    left->addWidget(chkPreformatBillYN);

    fraPrintType = frameBox(main, "fraPrintType", "Sales Print Type");
    new QVBoxLayout(fraPrintType);
    optBillEntry = optionButton(fraPrintType, "optBillEntry", "Running Bill",
                                "Selected Fields Only Print in Cut Sheet (or) Rolling Sheet");
    optInvoiceEntry = optionButton(fraPrintType, "optInvoiceEntry", "Invoice", "Invoice format with A4 size paper");
    fraPrintType->layout()->addWidget(optBillEntry);
    fraPrintType->layout()->addWidget(optInvoiceEntry);
    optBillEntry->setChecked(true);
    left->addWidget(fraPrintType);

    auto* fraPrefromated = frameBox(main, "fraPrefromated", "Bill / Invoice");
    new QVBoxLayout(fraPrefromated);
    addCheck(fraPrefromated, "chkHeading", QStringLiteral("&Heading on Bill"),
             QStringLiteral("Print Heading on Bill - (INVOICE / SALES BILL)"));
    addCheck(fraPrefromated, "chkHeadingOnInvoiceYN", QStringLiteral("&Heading on Invoice && DC"),
             QStringLiteral("Print Heading on Invoice & DC"));
    addCheck(fraPrefromated, "chkEstimation", QStringLiteral("Estimation word display"),
             QStringLiteral("Word \"Estimation\" to be displayed or not"));
    addCheck(fraPrefromated, "chkPrintVerticalLinesYN", QStringLiteral("Print Vertical Lines"),
             QStringLiteral("Column wise seperation with a vertical line"), true);
    addCheck(fraPrefromated, "chkInvoicePrintCompressedYN", QStringLiteral("&Sales Print Compressed"),
             QStringLiteral("If the invoice outof paper width that time we can print in compress mode"), true);
    addCheck(fraPrefromated, "chkFootNoteMessageYN", QStringLiteral("Foot-Note Message "), QString(), true);
    addCheck(fraPrefromated, "chkItemLineGapYN", QStringLiteral("Item &Line Gap Required"),
             QStringLiteral("Each product having a gap one line to another at printing"));
    addCheck(fraPrefromated, "chkOutStandingOnBillYN", QStringLiteral("OutStanding Details on Bill"),
             QStringLiteral("On sales running type bill, if the customer having outstanding the amount will be print "
                            "on thier current bill in the last row"));
    left->addWidget(fraPrefromated);

    auto* fraPageSetUp = frameBox(main, "fraPageSetUp", "Page Setup");
    auto* pageGrid = new QGridLayout(fraPageSetUp);
    const struct {
        const char* name;
        const char* label;
        const char* labelTip;
        const char* boxTip;
    } pageBoxes[] = {
        {"txtLinesBetweenBills", "Lines Between Bills", "Gap between One bill to another",
         "Number of lines between successive bills"},
        {"txtInvoicePageLength", "Inv/DC Page Length", "Page length of Invoice", "Page length of Invoice"},
        {"txtInvoiceEjectLength", "Inv/Bill Eject Length", "Eject length of the Invoice",
         "Eject length of the Invoice"},
    };
    int r = 0;
    for (const auto& p : pageBoxes) {
        QLabel* label = textLabel(fraPageSetUp, QLatin1String(p.label));
        label->setToolTip(QLatin1String(p.labelTip));
        pageGrid->addWidget(label, r, 0);
        pageGrid->addWidget(addNumberBox(fraPageSetUp, p.name, QLatin1String(p.boxTip)), r, 1);
        ++r;
    }
    left->addWidget(fraPageSetUp);
    left->addStretch();

    // Middle column.
    auto* middle = new QVBoxLayout;
    grid->addLayout(middle, 0, 1);
    auto* fraFormat = frameBox(main, "fraFormat", "Print on Invoice && DC");
    auto* formatLayout = new QVBoxLayout(fraFormat);
    auto* headingRow = new QHBoxLayout;
    formatLayout->addLayout(headingRow);
    chkInvoiceHeadingYN = checkBox(fraFormat, "chkInvoiceHeadingYN", "Invoice Heading",
                                   "Sales (Bill/Invoice) Heading in the text right side required");
    txtInvoiceHeading = textBox(fraFormat, "txtInvoiceHeading", 50);
    txtInvoiceHeading->setEnabled(false);
    headingRow->addWidget(chkInvoiceHeadingYN);
    headingRow->addWidget(txtInvoiceHeading);
    addCheck(fraFormat, "chkCompanyMessageYN", QStringLiteral("Company Message"),
             QStringLiteral("Company message (Slogan) required on bill"));
    addCheck(fraFormat, "chkCompanySalesTaxYN", QStringLiteral("Company Sales Tax Numbers"),
             QStringLiteral("Company sales tax info like (TIN,CST)"));
    addCheck(fraFormat, "chkCustomerSalesTaxYN", QStringLiteral("Customer Sales Tax Numbers"),
             QStringLiteral("Customer sales tax info like (TIN,CST) number on invoice"));
    addCheck(fraFormat, "chkCustomerOrderDetailsYN", QStringLiteral("Customer Order Details"),
             QStringLiteral("Customer order details like (order number, delivery mode)"));
    addCheck(fraFormat, "chkTermsAndConditionsYN", QStringLiteral("Terms && Conditions"),
             QStringLiteral("Terms & conditions on invoice"));
    chkTermsConditionsWordYN =
        addCheck(fraFormat, "chkTermsConditionsWordYN", QStringLiteral("Print the word \"Terms && Conditions\" "),
                 QStringLiteral("the word heading \"Terms & Conditions\""));
    addCheck(fraFormat, "chkAuthorisedDesignationYN", QStringLiteral("Auth. Designation"),
             QStringLiteral("Autorised designation given on Company details to be print on invoice"));
    addCheck(fraFormat, "chkAuthorisedPersonNameYN", QStringLiteral("Auth. Person's Name"),
             QStringLiteral("Autorised person name given on Company details to be print on invoice"));
    addCheck(fraFormat, "chkReceiverSignatureYN", QStringLiteral("Receiver's Siganture with Seal"),
             QStringLiteral("Receiver's Siganture with Seal to be print on invoice"));
    middle->addWidget(fraFormat);

    auto* fraFootNote = frameBox(main, "fraFootNote", "Foot Note - Seasons Greetings Message");
    new QVBoxLayout(fraFootNote);
    QLineEdit* txtFootNoteMessage =
        textBox(fraFootNote, "txtFootNoteMessage", 150,
                "Foot Note Message in Bill like (Seasons Greeting Messae) on bottom of the Running Bill");
    fraFootNote->layout()->addWidget(txtFootNoteMessage);
    middle->addWidget(fraFootNote);

    // The company add line is kept in the row but never offered on this screen.
    auto* fraCompanyAdd = frameBox(main, "fraCompanyAdd", "Company Add Message ");
    new QVBoxLayout(fraCompanyAdd);
    addCheck(fraCompanyAdd, "chkCompanyAdd", QStringLiteral("Devloped by Add"), QString());
    QLineEdit* txtCompanyAddMessage = textBox(fraCompanyAdd, "txtCompanyAddMessage", 50);
    fraCompanyAdd->layout()->addWidget(txtCompanyAddMessage);
    fraCompanyAdd->setVisible(false);
    middle->addWidget(fraCompanyAdd);
    middle->addStretch();

    // Under the middle column.
    auto* fraTerms = frameBox(main, "fraTerms", "Terms && Conditions");
    new QVBoxLayout(fraTerms);
    txtTermsAndConditions = multiLineBox(fraTerms, "txtTermsAndConditions", 468);
    txtTermsAndConditions->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    fraTerms->layout()->addWidget(txtTermsAndConditions);
    grid->addWidget(fraTerms, 1, 1);

    // Right column, full height.
    auto* fraColumnSpace = frameBox(main, "fraColumnSpace", "Column width for Bill / Invoice");
    auto* columnGrid = new QGridLayout(fraColumnSpace);
    r = 0;
    for (const PrintedColumn& printed : kItemColumns) {
        ItemColumn column;
        column.chk = addCheck(fraColumnSpace, printed.checkName, QLatin1String(printed.caption),
                              QLatin1String(printed.checkTip), true);
        column.txtWidth = addNumberBox(fraColumnSpace, printed.widthName,
                                       printed.widthTip ? QLatin1String(printed.widthTip) : QString());
        column.defaultWidth = printed.defaultWidth;
        columnGrid->addWidget(column.chk, r, 0);
        columnGrid->addWidget(column.txtWidth, r, 1);
        itemColumns_.push_back(column);
        ++r;
    }
    // The product name and the item value always print.
    fraColumnSpace->findChild<QCheckBox*>(QStringLiteral("chkItemNamePrint"))->setEnabled(false);
    fraColumnSpace->findChild<QCheckBox*>(QStringLiteral("chkItemValuePrint"))->setEnabled(false);
    chkBatchNumberPrint = fraColumnSpace->findChild<QCheckBox*>(QStringLiteral("chkBatchNumberPrint"));
    txtBatchNoColWidth = fraColumnSpace->findChild<QLineEdit*>(QStringLiteral("txtBatchNoColWidth"));
    chkExpiryDatePrint = fraColumnSpace->findChild<QCheckBox*>(QStringLiteral("chkExpiryDatePrint"));
    txtExpiryDateColWidth = fraColumnSpace->findChild<QLineEdit*>(QStringLiteral("txtExpiryDateColWidth"));
    QPushButton* btnDefault = commandButton(fraColumnSpace, "btnDefault", "Load &Default",
                                            "This will load the default value of the columns & widths");
    columnGrid->addWidget(btnDefault, r, 0, 1, 2);
    grid->addWidget(fraColumnSpace, 0, 2, 2, 1);

    layoutFrames_ = {fraPrintType, fraPrefromated, fraPageSetUp, fraTerms, fraFormat, fraFootNote, fraColumnSpace};

    // Below the large frame.
    auto* bottom = new QHBoxLayout;
    outer->addLayout(bottom);
    QCheckBox* chkRegionalName = checkBox(this, "chkRegionalName", "Regional Font Name {In the place of product name}");
    bottom->addWidget(chkRegionalName);
    bottom->addWidget(textLabel(this, "No Of Bill Prints at POS"));
    bottom->addWidget(addNumberBox(this, "txtPharmaBill", QString()));
    bottom->addStretch();
    QPushButton* btnCancel = nullptr;
    addUpdateButtons(bottom, nullptr, &btnCancel);
    btnCancel->setToolTip(QStringLiteral("Click here to Close the Form"));

    connect(btnDefault, &QPushButton::clicked, this, [this] { btnDefault_Click(); });

    // The enabling rules react to every change of their box, the load's included.
    connect(chkPreformatBillYN, &QCheckBox::toggled, this, [this](bool on) {
        handle("chkPreformatBillYN_Click", [&] {
            for (QGroupBox* frame : layoutFrames_) frame->setEnabled(!on);
        });
    });
    connect(chkInvoiceHeadingYN, &QCheckBox::toggled, this,
            [this](bool on) { handle("chkInvoiceHeadingYN_Click", [&] { txtInvoiceHeading->setEnabled(on); }); });
    connect(chkTermsConditionsWordYN, &QCheckBox::toggled, this, [this](bool on) {
        handle("chkTermsConditionsWordYN_Click", [&] { txtTermsAndConditions->setEnabled(on); });
    });
}

void frmSalesPrintControls::bindColumns() {
    auto chk = [this](const char* name) { return findChild<QCheckBox*>(QLatin1String(name)); };
    auto box = [this](const char* name) { return findChild<QLineEdit*>(QLatin1String(name)); };

    bindCheck(chkPreformatBillYN, QStringLiteral("PreFormatBillYN"));
    // The print type shows the sales screen's mode first; only the invoice choice is written.
    bindLoadOnly(QStringLiteral("BillEntryQuickMode"), [this](const Field& f) {
        if (f.isNull()) return;
        if (f.toDouble() != 0)
            optBillEntry->setChecked(true);
        else
            deselect(optBillEntry);
    });
    bindCustom(
        QStringLiteral("InvoiceYN"),
        [this](const Field& f) {
            if (!f.isNull() && f.toDouble() != 0) optInvoiceEntry->setChecked(true);
        },
        [this] { return QVariant(optInvoiceEntry->isChecked() ? 1 : 0); });
    bindCheck(chk("chkHeading"), QStringLiteral("Heading"));
    bindCheck(chk("chkHeadingOnInvoiceYN"), QStringLiteral("HeadingOnInvoiceYN"));
    bindCheck(chk("chkEstimation"), QStringLiteral("Estimation"));
    bindCheck(chk("chkPrintVerticalLinesYN"), QStringLiteral("PrintVerticalLinesYN"));
    bindCheck(chk("chkInvoicePrintCompressedYN"), QStringLiteral("InvoicePrintCompressedYN"));
    bindCheck(chk("chkFootNoteMessageYN"), QStringLiteral("FootNoteMessageYN"));
    bindCheck(chk("chkItemLineGapYN"), QStringLiteral("ItemLineGapYN"));
    bindCheck(chk("chkOutStandingOnBillYN"), QStringLiteral("OutStandingOnBillYN"));

    // LinesBetweenBills and PharmaBill are whole-number columns.
    bindNumber(box("txtLinesBetweenBills"), QStringLiteral("LinesBetweenBills"), true);
    bindNumber(box("txtInvoicePageLength"), QStringLiteral("InvoicePageLength"));
    bindNumber(box("txtInvoiceEjectLength"), QStringLiteral("InvoiceEjectLength"));
    bindMultiLine(txtTermsAndConditions, QStringLiteral("TermsAndConditions"));
    bindCheck(chkInvoiceHeadingYN, QStringLiteral("InvoiceHeadingYN"));
    bindText(txtInvoiceHeading, QStringLiteral("InvoiceHeading"));

    bindCheck(chk("chkCompanyMessageYN"), QStringLiteral("CompanyMessageYN"));
    bindCheck(chk("chkCompanySalesTaxYN"), QStringLiteral("CompanySalesTaxYN"));
    bindCheck(chk("chkCustomerSalesTaxYN"), QStringLiteral("CustomerSalesTaxYN"));
    bindCheck(chk("chkCustomerOrderDetailsYN"), QStringLiteral("CustomerOrderDetailsYN"));
    bindCheck(chk("chkTermsAndConditionsYN"), QStringLiteral("TermsAndConditionsYN"));
    bindCheck(chkTermsConditionsWordYN, QStringLiteral("TermsConditionsWordYN"));
    bindCheck(chk("chkAuthorisedDesignationYN"), QStringLiteral("AuthorisedDesignationYN"));
    bindCheck(chk("chkAuthorisedPersonNameYN"), QStringLiteral("AuthorisedPersonNameYN"));
    bindCheck(chk("chkReceiverSignatureYN"), QStringLiteral("ReceiverSignatureYN"));
    bindText(box("txtFootNoteMessage"), QStringLiteral("FootNoteMessage"));

    auto bindItemColumn = [&](const char* checkName) {
        const PrintedColumn& printed = printedColumn(checkName);
        bindCheck(chk(printed.checkName), QLatin1String(printed.checkColumn));
        bindNumber(box(printed.widthName), QLatin1String(printed.widthColumn));
    };
    for (const char* name :
         {"chkSpaceBetweenColumnsPrint", "chkSerialNumberPrint", "chkItemReferencePrint", "chkItemNamePrint",
          "chkBatchNumberPrint", "chkExpiryDatePrint", "chkQuantityPrint", "chkUOMPrint", "chkItemRatePrint",
          "chkDiscountValuePrint", "chkDiscountPercentPrint", "chkItemWiseTaxPercentPrint", "chkItemWiseTaxValuePrint"})
        bindItemColumn(name);

    bindCheck(chk("chkCompanyAdd"), QStringLiteral("SoftAddPrint"));
    bindText(box("txtCompanyAddMessage"), QStringLiteral("SoftAddMessage"));
    bindItemColumn("chkItemValuePrint");
    bindItemColumn("chkLocationReferencePrint");
    // The text bill and invoice read the location switch from LocationReferencePrint: the box writes both.
    bindCustom(
        QStringLiteral("LocationReferencePrint"), [](const Field&) {},
        [location = chk("chkLocationReferencePrint")] { return QVariant(location->isChecked() ? 1 : 0); });
    bindCheck(chk("chkRegionalName"), QStringLiteral("RegionalLanguagePrintYN"));
    bindNumber(box("txtPharmaBill"), QStringLiteral("PharmaBill"), true);
}

void frmSalesPrintControls::afterLoad() {
    fraPrintType->setEnabled(true);
    // Batch and expiry columns are not offered on printed bills: whatever is stored, they open off.
    for (auto [check, width] :
         {std::pair{chkBatchNumberPrint, txtBatchNoColWidth}, std::pair{chkExpiryDatePrint, txtExpiryDateColWidth}}) {
        check->setChecked(false);
        check->setEnabled(false);
        width->setText(QStringLiteral("0"));
    }
}

void frmSalesPrintControls::btnDefault_Click() {
    handle("btnDefault_Click", [this] {
        if (MsgBox(QStringLiteral("Are you sure to reset with Software's default setting"), vbYesNo,
                   QStringLiteral("Confirmation")) != vbYes)
            return;
        for (const ItemColumn& column : itemColumns_)
            if (column.defaultWidth >= 0) column.txtWidth->setText(QString::number(column.defaultWidth));
    });
}

}  // namespace kavrol
