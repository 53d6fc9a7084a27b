#include "masters/frmVatCategory.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "core/numbering/clsCoding.h"
#include "platform/ListModel.h"

namespace kavrol {

namespace {
constexpr int kPrefixColumn = 4, kTypeColumn = 5;
const QString kPurchase = QStringLiteral("PURCHASE");
const QString kSales = QStringLiteral("SALES");

MasterSpec vatSpec() {
    using C = MasterStep::Check;
    using W = MasterStep::When;
    MasterSpec s;
    s.categoryWording(QStringLiteral("Vat"));
    const MasterMsg builtIn = captionMsg(QStringLiteral(" Default Vat So Should not be Delete / Update this Info "));
    s.saveSteps.insert(s.saveSteps.end(),
                       {{C::Own, captionMsg(QStringLiteral("Prefix Should not be Empty"))},
                        {C::Admin, captionMsg(QStringLiteral("Accesss Denied"), vbCritical), W::Changing},
                        {C::BuiltIn, builtIn, W::Changing}});
    s.deleteSteps.insert(s.deleteSteps.begin(),
                         {{C::Admin, titledMsg(QStringLiteral("Access denied"), vbCritical, QStringLiteral("Warning"))},
                          {C::BuiltIn, builtIn}});
    s.builtInMax = 100;
    s.formName = QStringLiteral("frmVatCategory");
    s.caption = QStringLiteral("VAT Category");
    s.table = QStringLiteral("VATCATEGORY");
    s.codeColumn = QStringLiteral("VATCategoryCode");
    s.nameColumn = QStringLiteral("VATCategoryName");
    s.refColumn = QStringLiteral("VATCategoryID");
    s.takeCode = [] { return VAT_Add(true); };
    s.label = {QStringLiteral("lblVATCategoryID"), QStringLiteral("Categorry ID"), {}};
    s.idBox = {QStringLiteral("txtVATCategoryID"), {}, {}};
    s.nameBox = {QStringLiteral("txtVATCategoryName"), {}, {}};
    s.search = {QStringLiteral("cmdVATCategoryInsert"), {}, {}};
    s.clear = {QStringLiteral("cmdVATCategoryClear"), {}, {}};
    s.btnNew = {QStringLiteral("btnNew"), QStringLiteral("&New"), {}};
    s.btnDelete = {QStringLiteral("btnDelete"), QStringLiteral("&Delete"), {}};
    s.btnSave = {QStringLiteral("btnSave"), QStringLiteral("&Save"), {}};
    s.btnClose = {QStringLiteral("btnExit"), QStringLiteral("&Close"), {}};
    s.listName = QStringLiteral("lvwVAT");
    s.columns = {{"Sl.", 600}, {"", 0}, {"VAT ID", 1000}, {"VAT Name", 3000}, {"Prefix", 800}, {"Type", 1000}};
    s.smallButtonsInTabOrder = true;
    s.searchFocus = MasterSpec::SearchFocus::Stay;
    s.cancelledPickForgetsCode = true;
    s.usedBy = {{QStringLiteral("SALES"), QStringLiteral("VATCategoryCode")}};
    return s;
}
}  // namespace

frmVatCategory::frmVatCategory(QWidget* parent) : MasterForm(vatSpec(), parent) {
    lvwList->setColumnAlignment(kPrefixColumn, Qt::AlignRight);
    auto* type = new QGroupBox(QStringLiteral("VAT Type"), this);
    type->setObjectName(QStringLiteral("fraVATType"));
    optPurchase = new QRadioButton(QStringLiteral("Purchase"), type);
    optPurchase->setObjectName(QStringLiteral("optPurchase"));
    optSales = new QRadioButton(QStringLiteral("Sales"), type);
    optSales->setObjectName(QStringLiteral("optSales"));
    auto* options = new QHBoxLayout(type);
    options->addWidget(optPurchase);
    options->addWidget(optSales);
    optPurchase->setChecked(true);
    auto* label = new QLabel(QStringLiteral("Prefix"), this);
    label->setObjectName(QStringLiteral("lblPrefix"));
    txtPrefix = new QLineEdit(this);
    txtPrefix->setObjectName(QStringLiteral("txtPrefix"));
    auto* row = ownRow();
    row->addWidget(type);
    row->addWidget(label);
    row->addWidget(txtPrefix);
    row->addStretch();
    finishSetup({optPurchase, optSales, txtPrefix});
}

void frmVatCategory::AddModal(bool& guardFlag) { openForCaller(new frmVatCategory, guardFlag, false); }

void frmVatCategory::chooseType(const QString& typeText) {
    (typeText == kSales ? optSales : optPurchase)->setChecked(true);
}

void frmVatCategory::clearOwnFields() { txtPrefix->clear(); }

void frmVatCategory::loadOwnFromList(int item) {
    txtPrefix->setText(lvwList->SubItems(item, kPrefixColumn).trimmed());
    const QString type = lvwList->SubItems(item, kTypeColumn).trimmed();
    if (type == kPurchase || type == kSales) chooseType(type);
}

void frmVatCategory::loadOwnFound(int, int item) {
    if (item == 0) return;  // added at another counter since the list was read
    txtPrefix->setText(lvwList->SubItems(item, kPrefixColumn));
    chooseType(lvwList->SubItems(item, kTypeColumn));
}

void frmVatCategory::ownColumns(QStringList& columns, Binds& values) const {
    columns << QStringLiteral("VATCategoryPrefix") << QStringLiteral("VATType");
    values << txtPrefix->text() << (optPurchase->isChecked() ? 1 : 2);
}

QStringList frmVatCategory::ownListCells() const {
    return {txtPrefix->text(), optPurchase->isChecked() ? kPurchase : kSales};
}

QStringList frmVatCategory::ownListCellsOf(const Recordset& rs) const {
    return {rs["VATCategoryPrefix"].text(), rs["VATType"].text() == QLatin1String("1") ? kPurchase : kSales};
}

bool frmVatCategory::ownCheck(const MasterStep& step) {
    if (!txtPrefix->text().trimmed().isEmpty()) return true;
    showMsg(step.msg);
    txtPrefix->setFocus();
    return false;
}

}  // namespace kavrol
