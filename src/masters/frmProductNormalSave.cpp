// The item master's writing side: the save road (checks, the item as the screen shows it handed to the
// item store, the store's outcome in the screen's words) and the deletion.
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>

#include "core/FormFactory.h"
#include "core/ItemAttributes.h"
#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "core/RunningCounters.h"
#include "core/picklists/MasterIdBoxes.h"
#include "core/picklists/PickList.h"
#include "core/users/UserRights.h"
#include "engine/UnitConversion.h"
#include "masters/ItemStore.h"
#include "masters/frmProductNormal.h"
#include "platform/ListModel.h"
#include "platform/MsgBox.h"

namespace kavrol {

namespace {

constexpr const char* kRightsName = "frmProduct";
constexpr short kAdministrator = 1;

double valueOf(const QLineEdit* box) { return Val(box->text()); }

// The expiry of a batch row: "MMM/yyyy" as loaded, or a day.
QDate shownExpiry(const QString& shown) {
    const QString text = shown.trimmed();
    const QDate date = QLocale::c().toDate(text, QStringLiteral("MMM/yyyy"));
    return date.isValid() ? date : QLocale::c().toDate(text, QStringLiteral("dd/MM/yyyy"));
}

}  // namespace

// ---- saving ----

void frmProductNormal::btnSave_Click() {
    handle("btnSave_Click", [&] {
        const bool adding = FormMode == QLatin1String("A");
        if (!Check_UserRights(QString::fromLatin1(kRightsName), adding ? kRightSave : kRightUpdate)) {
            MsgBox(QStringLiteral("Access Denied"), vbCritical, Caption());
            return;
        }
        if (btnSave->text() == QLatin1String("&Update") && gUserType != kAdministrator) {
            MsgBox(QStringLiteral("Access denied"), vbCritical, QStringLiteral("Warning"));
            return;
        }
        if (!checkScreen()) return;

        ItemRecord item = itemRecord();
        ItemSave outcome = ItemSave::Failed;  // also when the save throws
        {
            // The screen shows what the save got to: the reference in capitals once the item was not held,
            // and the units and the code the item was given once its row was written.
            const auto shown = qScopeGuard([&] {
                if (outcome == ItemSave::Busy) return;
                txtItemRefName->setText(txtItemRefName->text().toUpper());
                if (outcome == ItemSave::Duplicate || outcome == ItemSave::ChangeRefused) return;
                applyUnitDefaults();
                CurrentItemCode = item.code;
            });
            outcome = ItemStore().save(item, adding);
        }
        switch (outcome) {
            case ItemSave::Busy:
                MsgBox(itemBusyMessage(), vbInformation, Caption());
                return;
            case ItemSave::Duplicate:
                MsgBox(QStringLiteral("Item ID Already Exists"), vbInformation, Caption());
                focusOn(txtItemRefName, true);
                return;
            case ItemSave::ChangeRefused:
                MsgBox(QStringLiteral("Accesss Denied"), vbCritical, Caption());
                return;
            case ItemSave::Failed:
                return;
            case ItemSave::Saved:
                break;
        }
        if (adding) {
            gDialogOk = true;
            gNewName = txtItemName->text();
            gNewMasterCode = item.code;
            gNewRefName = txtItemRefName->text();
            MsgBox(QStringLiteral("New Item Details Are Added!!"), vbInformation, Caption());
        } else {
            MsgBox(QStringLiteral("Item Details Updated!!"), vbInformation, Caption());
        }
        finishSave();
    });
}

bool frmProductNormal::checkScreen() {
    auto refuse = [this](const char* text, QWidget* field, bool selectText = false) {
        MsgBox(QString::fromLatin1(text), vbInformation, Caption());
        focusOn(field, selectText);
        return false;
    };
    if (txtItemGrName->text().trimmed().isEmpty()) return refuse("Please Select Group Name from the List.", txtRefName);
    if (txtItemName->text().trimmed().isEmpty()) return refuse("Item Name Not Be Blank", txtItemRefName);
    if (cmbItemUOM->currentIndex() < 0 || cmbItemUOM->currentText().isEmpty())
        return refuse("Please select the Unit Of Measurement", cmbItemUOM);
    if (txtItemRefName->text().trimmed().isEmpty())
        return refuse("Please Give the Proper Reference Code for the Item", txtItemRefName);
    if (txtCommodityID->text().trimmed().isEmpty())
        return refuse("Please select the item commodity catagory", txtCommodityID);
    const bool limitsShown = txtMimimumStock->isVisibleTo(this) && txtMaximumStock->isVisibleTo(this) &&
                             txtMimimumStock->isEnabled() && txtMaximumStock->isEnabled();
    const double minimum = valueOf(txtMimimumStock), maximum = valueOf(txtMaximumStock);
    if (limitsShown && minimum > 0 && maximum > 0 && minimum >= maximum)
        return refuse("Please Check Max and Min Stock ", txtMimimumStock, true);
    // The codes stored are those of the references shown.
    for (MasterIdRow* row : {rowGroup, rowMake, rowCommodity, rowLocation})
        if (!row->boxes().confirmMasterID()) return false;
    return true;
}

// The item as the screen shows it. A sub-unit or base unit not chosen is the unit, as the save then shows.
ItemRecord frmProductNormal::itemRecord() const {
    const int unitIndex = cmbItemUOM->currentIndex();
    const int subIndex = cmbItemSubUOM->currentIndex() < 0 ? unitIndex : cmbItemSubUOM->currentIndex();
    const int baseIndex = cmbBaseUOM->currentIndex() < 0 ? unitIndex : cmbBaseUOM->currentIndex();
    ItemRecord item;
    item.code = CurrentItemCode;
    item.groupCode = rowGroup->code;
    item.makeCode = rowMake->code;
    item.locationCode = rowLocation->code;
    item.commodityCode = rowCommodity->code;
    item.name = txtItemName->text();
    item.reference = txtItemRefName->text();
    item.commodityRefName = txtCommodityCode->text();
    item.make = txtItemMake->text();
    item.regionalName = txtRegionalLanguageName->text();
    item.purchasePrice = valueOf(txtItemUnitPrice);
    item.saleRate = valueOf(txtSaleRate);
    item.dealerSaleRate = valueOf(txtDealerSalePrice);
    item.mrpSaleRate = valueOf(txtMRPSalePrice);
    item.profitPercent = valueOf(txtProfitPercent);
    item.discountAvailable = chkDiscountAvailable->isChecked();
    item.discountPercent = valueOf(txtItemDiscountPercentage);
    item.unitCode = cmbItemUOM->currentData().toInt();
    item.subUnitCode = cmbItemSubUOM->itemData(subIndex).toInt();
    item.baseUnitCode = baseIndex <= 0 ? 0 : cmbBaseUOM->itemData(baseIndex).toInt();
    item.subQuantity = valueOf(txtSubQuantity);
    item.baseUnitQuantity = valueOf(txtBaseUOMQuantity);
    item.formatDigits = formatDigits();
    item.openingStock = storedOpening(Val(txtItemOpStockNo->text().trimmed()));
    item.openingStockBefore = storedOpening(LoadedOpeningStock);
    item.asOnDate = dtpAsOnDate->date();
    item.quantity = valueOf(txtQuantity);
    item.stockRequired = chkStockrequired->isChecked();
    item.batchNoRequired = chkBatchNoRequired->isChecked();
    item.expiryDateRequired = chkExpDateRequired->isChecked();
    item.minimumStock = valueOf(txtMimimumStock);
    item.maximumStock = valueOf(txtMaximumStock);
    item.rateIncludesTax = chkRateIncludedTax->isChecked();
    item.effectOnPurchase = chkPurchase->isChecked();
    item.effectOnSales = chkSales->isChecked();
    item.masterPrice = chkMasterPrice->isChecked();
    item.pharma = OptPharma->isChecked();
    item.scheduled = optShedule->isChecked();
    for (int i = 1; i <= opening->Count(); ++i)
        item.opening.push_back({opening->SubItems(i, 2), shownExpiry(opening->SubItems(i, 3)),
                                storedBatchQuantity(opening->SubItems(i, 4)), Val(opening->SubItems(i, 5)),
                                Val(opening->Tag(i))});
    item.openingComplete = openingComplete_;
    return item;
}

// Counted in units and sub-units, with both named (a sub-unit not chosen being the unit), an opening quantity
// is kept in sub-units; otherwise at the item's decimals.
double frmProductNormal::storedOpening(double shown) const {
    const int subIndex = cmbItemSubUOM->currentIndex() < 0 ? cmbItemUOM->currentIndex() : cmbItemSubUOM->currentIndex();
    const QString subUnit =
        cmbItemSubUOM->currentIndex() < 0 ? cmbItemSubUOM->itemText(subIndex) : cmbItemSubUOM->currentText();
    if (twoLevel() && !cmbItemUOM->currentText().trimmed().isEmpty() && !subUnit.trimmed().isEmpty())
        return CONVERT_TO_SUBUOM(shown, subQuantity(), formatDigits());
    return Val(Format(shown, Make_Digits(short(formatDigits()))));
}

double frmProductNormal::storedBatchQuantity(const QString& shown) const {
    return twoLevel() ? CONVERT_TO_SUBUOM(Val(shown), subQuantity(), formatDigits()) : Val(shown);
}

void frmProductNormal::finishSave() {
    if (!btnNew->isEnabled()) {
        hide();
        return;
    }
    if (KeepFieldsAfterSave) {
        // Every field stays, ready for a similar item under a new reference.
        FormMode = QStringLiteral("A");
        btnRemove->setEnabled(false);
        btnSave->setText(QStringLiteral("&Save"));
        focusOn(txtItemRefName, true);
        return;
    }
    btnNew_Click();
}

// ---- deleting ----

void frmProductNormal::btnRemove_Click() {
    handle("btnRemove_Click", [&] {
        if (!Check_UserRights(QString::fromLatin1(kRightsName), kRightDelete)) {
            MsgBox(QStringLiteral("Access Denined"), vbCritical, Caption());
            return;
        }
        const ItemStore store;
        if (!store.exists(CurrentItemCode)) {
            MsgBox(QStringLiteral("Nothing To Remove!!"), vbInformation, Caption());
            return;
        }
        if (Check_Exist(CurrentItemCode)) return;
        if (MsgBox(QStringLiteral("Are U Sure To Remove This Product !"), vbYesNo + vbQuestion, Caption()) != vbYes) {
            MsgBox(QStringLiteral("Deletion of Product Ignored!!"), vbInformation, Caption());
            return;
        }
        const int code = CurrentItemCode;
        const bool deleted = guarded("frmProductNormal", "btnRemove_Click", false, [&] {
            store.remove(code);
            return true;
        });
        if (!deleted) {
            MsgBox(QStringLiteral("The item could not be deleted."), vbCritical, Caption());
            return;
        }
        MsgBox(QStringLiteral("Item Deleted sucessfully"), vbInformation, Caption());
        btnNew_Click();
    });
}

bool frmProductNormal::Check_Exist(int itemCode) {
    // A check that cannot be made refuses the deletion, without a message.
    bool checked = false;
    if (!ItemStore().inUse(itemCode, &checked)) return false;
    if (checked)
        MsgBox(QStringLiteral("Cannot Remove This Item. Because it contains") +
                   QStringLiteral(" one or more of your Entries!"),
               vbInformation, Caption());
    return true;
}

// ---- the hand-back ----

bool addItemHandBack(bool& guardFlag) {
    return guarded("frmProductNormal", "addItemHandBack", false, [&] {
        const QString formName = gProductForm.isEmpty() ? QStringLiteral("frmProductNormal") : gProductForm;
        KForm* form = createForm(formName);
        if (!form && formName == QLatin1String("frmProductNormal")) form = new frmProductNormal;
        if (!form) return false;
        return AddMasterRecord(form, guardFlag, true, [](KForm* f) {
            for (const char* name : {"btnNew", "btnRemove"})
                if (auto* b = f->findChild<QWidget*>(QString::fromLatin1(name))) b->setEnabled(false);
        });
    });
}

}  // namespace kavrol
