// The item master's writing side: saving an item (checks, busy flag, the ITEM row, its opening batches
// and its stock side records in one transaction), the opening batches' list, and deleting an item.
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>

#include "core/FormFactory.h"
#include "core/ItemAttributes.h"
#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "core/RunningCounters.h"
#include "core/Settings.h"
#include "core/clsADO.h"
#include "core/numbering/clsCoding.h"
#include "core/picklists/MasterIdBoxes.h"
#include "core/picklists/PickList.h"
#include "core/users/UserRights.h"
#include "engine/UnitConversion.h"
#include "masters/MasterRows.h"
#include "masters/frmProductNormal.h"
#include "platform/ListModel.h"
#include "platform/MsgBox.h"

namespace kavrol {

namespace {

constexpr const char* kRightsName = "frmProduct";
constexpr short kAdministrator = 1;

// Columns of the ITEM row this screen owns, in the order it writes them.
const char* const kItemColumns[] = {"ItemCode",
                                    "ItemGrCode",
                                    "ItemName",
                                    "ItemRefNo",
                                    "CommodityCode",
                                    "CommodityRefName",
                                    "LocationCode",
                                    "ItemMakeCode",
                                    "ItemMake",
                                    "ItemUnitPrice",
                                    "AssesmentRate",
                                    "PurchaseRate",
                                    "SaleRate",
                                    "DealerSaleRate",
                                    "MRPSaleRate",
                                    "ItemDiscountAvailable",
                                    "ItemDiscountPercentage",
                                    "UOMCode",
                                    "ItemOpStockNo",
                                    "AsOnDate",
                                    "Quantity",
                                    "StockRequired",
                                    "BatchNoRequired",
                                    "ExpDateRequired",
                                    "UserCode",
                                    "MinimumStock",
                                    "MaximumStock",
                                    "RateTaxIncluded",
                                    "EffectOnPurchase",
                                    "EffectOnSales",
                                    "PharmaItem",
                                    "SheduledItem",
                                    "ItemRegName",
                                    "UOMSubCode",
                                    "SubQuantity",
                                    "FormatDigits",
                                    "MasterPriceYN",
                                    "ProfitPercentage",
                                    "BaseUOMCode",
                                    "BaseUOMQuantity"};

// Text as the row keeps it: trimmed, and empty rather than Null.
QVariant textValue(const QString& text) {
    const QString t = text.trimmed();
    return t.isNull() ? QVariant(QString(QLatin1String(""))) : QVariant(t);
}

int flag(const QAbstractButton* box) { return box->isChecked() ? 1 : 0; }

double valueOf(const QLineEdit* box) { return Val(box->text()); }

// The expiry of a batch row ("MMM/yyyy" as loaded, a date once saved) moved to the last day of its month.
QDate monthEnd(const QString& shown) {
    const QString text = shown.trimmed();
    QDate date = QLocale::c().toDate(text, QStringLiteral("MMM/yyyy"));
    if (!date.isValid()) date = QLocale::c().toDate(text, QStringLiteral("dd/MM/yyyy"));
    if (!date.isValid()) return {};
    return QDate(date.year(), date.month(), 1).addMonths(1).addDays(-1);
}

QVariant dateValue(const QDate& date) {
    return date.isValid() ? QVariant(date) : QVariant(QMetaType::fromType<QDate>());
}

// A change of stock worth writing (binary noise of the subtraction dropped).
double stockChange(double now, double before) { return RoundAway(now - before, 6); }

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

        bool taken = false;
        if (!takeBusyFlag(taken)) return;
        // The item's busy flag goes back to 0 however the save ends (a crash leaves it to the counter's
        // next start, or to any counter once this one no longer runs).
        struct BusyFlag {
            frmProductNormal* form;
            bool taken;
            int itemCode;
            ~BusyFlag() {
                if (!taken) return;
                const int code = itemCode;
                guarded("frmProductNormal", "btnSave_Click", [code] { releaseItemMarks(code); });
            }
        } busy{this, taken, CurrentItemCode};

        txtItemRefName->setText(txtItemRefName->text().toUpper());
        if (adding) {
            clsADO ado;
            if (ado.GetRecordSet(QStringLiteral("SELECT ItemCode FROM ITEM WHERE ItemRefNo = ?"),
                                 {textValue(txtItemRefName->text().toUpper())}) > 0) {
                MsgBox(QStringLiteral("Item ID Already Exists"), vbInformation, Caption());
                focusOn(txtItemRefName, true);
                return;
            }
        } else if (gUserType != kAdministrator) {
            MsgBox(QStringLiteral("Accesss Denied"), vbCritical, Caption());
            return;
        }

        if (!writeItem(adding)) return;
        if (adding) {
            gDialogOk = true;
            gNewName = txtItemName->text();
            gNewMasterCode = gNewCode;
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

// ITEMSTOCK is kept (and the item held against other counters) on a multi-user installation with stock
// checking, for an item whose stock is maintained.
bool frmProductNormal::StockSideRecordsKept() const {
    return !CONTROLS.ProcessType && CONTROLS.StockCheckingYN && chkStockrequired->isChecked();
}

bool frmProductNormal::takeBusyFlag(bool& taken) {
    taken = false;
    if (!StockSideRecordsKept() || FormMode != QLatin1String("C")) return true;
    // A flag of a counter that no longer runs holds nothing; one of a running counter does.
    if (!takeItemMarks(CurrentItemCode, taken)) {
        MsgBox(QStringLiteral("Please Wait , ") + QStringLiteral("\r\n") +
                   QStringLiteral("Another User Selected this Product , ") + QStringLiteral("\r\n") +
                   QStringLiteral("Try Again "),
               vbInformation, Caption());
        return false;
    }
    return true;
}

// The ITEM row, its opening batches and its stock side records land together or not at all.
bool frmProductNormal::writeItem(bool adding) {
    {
        DbTransaction transaction(gConnection);
        // Another counter may have added the reference since it was looked at.
        if (!adding ||
            !referenceTaken(gConnection, QStringLiteral("ITEM"), QStringLiteral("ItemRefNo"), txtItemRefName->text())) {
            if (!Value_Assign(adding)) return false;
            if (chkBatchNoRequired->isChecked() && !Save_Ope()) return false;
            writeStockChange();
            transaction.commit();
            return true;
        }
    }
    // Said once the transaction has ended: the data file stays free for the other counters meanwhile.
    MsgBox(QStringLiteral("Item ID Already Exists"), vbInformation, Caption());
    focusOn(txtItemRefName, true);
    return false;
}

bool frmProductNormal::Value_Assign(bool adding) {
    return guarded("frmProductNormal", "Value_Assign", false, [&] {
        if (adding) {
            const long code = ItemCode_Add();
            if (code <= 0)
                raiseError(kErrInvalidProcedureCall, QStringLiteral("frmProductNormal"),
                           QStringLiteral("No code could be taken for the new item"));
            CurrentItemCode = int(code);
        }
        applyUnitDefaults();
        const double purchasePrice = valueOf(txtItemUnitPrice);
        const int baseIndex = cmbBaseUOM->currentIndex();
        const Binds values{CurrentItemCode,
                           CurrentGroupCode(),
                           textValue(txtItemName->text()),
                           textValue(txtItemRefName->text()),
                           CurrentCommodityCode(),
                           textValue(txtCommodityCode->text()),
                           CurrentLocationCode(),
                           CurrentMakeCode(),
                           textValue(txtItemMake->text()),
                           purchasePrice,
                           purchasePrice,
                           purchasePrice,
                           valueOf(txtSaleRate),
                           valueOf(txtDealerSalePrice),
                           valueOf(txtMRPSalePrice),
                           flag(chkDiscountAvailable),
                           valueOf(txtItemDiscountPercentage),
                           cmbItemUOM->currentData().toInt(),
                           storedOpening(Val(txtItemOpStockNo->text().trimmed())),
                           dtpAsOnDate->date(),
                           valueOf(txtQuantity),
                           flag(chkStockrequired),
                           flag(chkBatchNoRequired),
                           flag(chkExpDateRequired),
                           gUserCode,
                           valueOf(txtMimimumStock),
                           valueOf(txtMaximumStock),
                           flag(chkRateIncludedTax),
                           flag(chkPurchase),
                           flag(chkSales),
                           flag(OptPharma),
                           flag(optShedule),
                           textValue(txtRegionalLanguageName->text()),
                           cmbItemSubUOM->currentData().toInt(),
                           valueOf(txtSubQuantity),
                           formatDigits(),
                           flag(chkMasterPrice),
                           valueOf(txtProfitPercent),
                           baseIndex <= 0 ? 0 : cmbBaseUOM->itemData(baseIndex).toInt(),
                           valueOf(txtBaseUOMQuantity)};
        QStringList columns, sets;
        for (const char* c : kItemColumns) {
            columns << QString::fromLatin1(c);
            sets << QString::fromLatin1(c) + QStringLiteral(" = ?");
        }
        if (adding) {
            gConnection.Execute(QStringLiteral("INSERT INTO ITEM (%1) VALUES (%2)")
                                    .arg(columns.join(QStringLiteral(", ")),
                                         QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
                                values);
        } else {
            Binds binds = values;
            binds << CurrentItemCode;
            const int written = gConnection.Execute(
                QStringLiteral("UPDATE ITEM SET %1 WHERE ItemCode = ?").arg(sets.join(QStringLiteral(", "))), binds);
            if (written == 0)
                raiseError(3021, QStringLiteral("frmProductNormal"),
                           QStringLiteral("The item was deleted at another counter"));
        }
        return true;
    });
}

double frmProductNormal::storedOpening(double shown) const {
    if (twoLevel() && !cmbItemUOM->currentText().trimmed().isEmpty() &&
        !cmbItemSubUOM->currentText().trimmed().isEmpty())
        return CONVERT_TO_SUBUOM(shown, subQuantity(), formatDigits());
    return Val(Format(shown, Make_Digits(short(formatDigits()))));
}

double frmProductNormal::storedBatchQuantity(const QString& shown) const {
    return twoLevel() ? CONVERT_TO_SUBUOM(Val(shown), subQuantity(), formatDigits()) : Val(shown);
}

// A change of opening stock goes into the side records by its difference.
void frmProductNormal::writeStockChange() {
    if (!StockSideRecordsKept()) return;
    if (FormMode == QLatin1String("C")) {
        if (chkBatchNoRequired->isChecked()) {
            for (int i = 1; i <= opening->Count(); ++i) {
                const double change = stockChange(storedBatchQuantity(opening->SubItems(i, 4)), Val(opening->Tag(i)));
                if (change == 0) continue;
                const QVariant batch = textValue(opening->SubItems(i, 2));
                const int code = int(Val(opening->SubItems(i, 1)));
                const int changed = gConnection.Execute(
                    QStringLiteral("UPDATE ITEMSTOCK SET CurrentStock = COALESCE(CurrentStock, 0) + ?, Selected = 0 "
                                   "WHERE ItemCode = ? AND BatchNo = ?"),
                    {change, code, batch});
                if (changed == 0)
                    gConnection.Execute(
                        QStringLiteral("INSERT INTO ITEMSTOCK (ItemCode, BatchNo, ExpiryDate, CurrentStock, TempStock, "
                                       "SaleRate, Selected) VALUES (?, ?, ?, ?, ?, ?, 0)"),
                        {code, batch, dateValue(monthEnd(opening->SubItems(i, 3))), change, change,
                         Val(opening->SubItems(i, 5))});
            }
        } else {
            // The item's own stock row (no batch) moves by the difference; batch rows are not its to change.
            const double change =
                stockChange(storedOpening(Val(txtItemOpStockNo->text())), storedOpening(LoadedOpeningStock));
            if (change != 0) {
                const int changed = gConnection.Execute(
                    QStringLiteral("UPDATE ITEMSTOCK SET CurrentStock = COALESCE(CurrentStock, 0) + ?, Selected = 0 "
                                   "WHERE ItemCode = ? AND COALESCE(BatchNo, '') = ''"),
                    {change, CurrentItemCode});
                if (changed == 0)
                    gConnection.Execute(
                        QStringLiteral("INSERT INTO ITEMSTOCK (ItemCode, BatchNo, ExpiryDate, CurrentStock, TempStock, "
                                       "SaleRate, Selected) VALUES (?, '', ?, ?, ?, ?, 0)"),
                        {CurrentItemCode, QDate(1900, 1, 1), change, change, valueOf(txtSaleRate)});
            }
        }
    }
    releaseItemMarks(CurrentItemCode);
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

// ---- opening batches ----

void frmProductNormal::Restore_Opening() {
    handle("Restore_Opening", [&] {
        openingComplete_ = false;
        Recordset rs = gConnection.OpenRecordset(
            QStringLiteral("SELECT ItemCode, BatchNo, ExpiryDate, SaleRate, ItemQuantity FROM ITEMOPENING "
                           "WHERE ItemCode = ?"),
            {CurrentItemCode});
        opening->Clear();
        const QString shownFormat = Make_Digits(short(formatDigits()));
        for (int n = 1; !rs.eof(); rs.MoveNext(), ++n) {
            const int i = opening->Add(QString::number(n));
            const int code = rs["ItemCode"].toInt();
            opening->setSubItems(i, 1, QString::number(code));
            const bool subUnits = Is_SubQty(code);
            opening->setSubItems(i, 2, rs["BatchNo"].text());
            opening->setSubItems(
                i, 3,
                rs["ExpiryDate"].isNull() ? QString() : Format(rs["ExpiryDate"].toDate(), QStringLiteral("MMM/yyyy")));
            const double stored = rs["ItemQuantity"].isNull() ? 0.0 : rs["ItemQuantity"].toDouble();
            double shown = stored;
            if (subUnits) {
                QString count = QStringLiteral("0.") + Format(stored, QString());
                shown = CONVERT_TO_UOM(count, subQuantity());
            }
            opening->setSubItems(i, 4, Format(shown, shownFormat));
            opening->setTag(i, Format(stored, gQtyFormat));
            opening->setSubItems(
                i, 5, Format(rs["SaleRate"].isNull() ? 0.0 : rs["SaleRate"].toDouble(), QStringLiteral("0.00")));
        }
        openingComplete_ = true;
    });
}

bool frmProductNormal::Save_Ope() {
    return guarded("frmProductNormal", "Save_Ope", false, [&] {
        // A list that failed to load does not hold every stored batch: the stored ones stay as they are.
        if (!openingComplete_) return true;
        gConnection.Execute(QStringLiteral("DELETE FROM ITEMOPENING WHERE ItemCode = ?"), {CurrentItemCode});
        for (int i = 1; i <= opening->Count(); ++i) {
            const QDate expiry = monthEnd(opening->SubItems(i, 3));
            if (expiry.isValid()) opening->setSubItems(i, 3, Format(expiry, QStringLiteral("dd/MM/yyyy")));
            gConnection.Execute(QStringLiteral("INSERT INTO ITEMOPENING (ItemCode, Batchno, ExpiryDate, ItemQuantity, "
                                               "SaleRate) VALUES (?, ?, ?, ?, ?)"),
                                {CurrentItemCode, textValue(opening->SubItems(i, 2)), dateValue(expiry),
                                 storedBatchQuantity(opening->SubItems(i, 4)), Val(opening->SubItems(i, 5))});
        }
        return true;
    });
}

// ---- deleting ----

void frmProductNormal::btnRemove_Click() {
    handle("btnRemove_Click", [&] {
        if (!Check_UserRights(QString::fromLatin1(kRightsName), kRightDelete)) {
            MsgBox(QStringLiteral("Access Denined"), vbCritical, Caption());
            return;
        }
        clsADO ado;
        if (ado.GetRecordSet(QStringLiteral("SELECT ItemCode, ItemName FROM ITEM WHERE ItemCode = ?"),
                             {CurrentItemCode}) == 0) {
            MsgBox(QStringLiteral("Nothing To Remove!!"), vbInformation, Caption());
            return;
        }
        CurrentItemCode = ado.rs["ItemCode"].toInt();
        if (Check_Exist(CurrentItemCode)) return;
        if (MsgBox(QStringLiteral("Are U Sure To Remove This Product !"), vbYesNo + vbQuestion, Caption()) != vbYes) {
            MsgBox(QStringLiteral("Deletion of Product Ignored!!"), vbInformation, Caption());
            return;
        }
        // The item's own rows go with it: opening batches, stock, commissions and rate changes.
        const int code = CurrentItemCode;
        const bool deleted = guarded("frmProductNormal", "btnRemove_Click", false, [code] {
            DbTransaction transaction(gConnection);
            for (const char* table : {"ITEM", "ITEMOPENING", "ITEMSTOCK", "SALESMANCOMMISSION", "ITEMRATECHANGE"})
                gConnection.Execute(QStringLiteral("DELETE FROM %1 WHERE ItemCode = ?").arg(QLatin1String(table)),
                                    {code});
            transaction.commit();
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
    // A check that cannot be made refuses the deletion.
    return guarded("frmProductNormal", "Check_Exist", true, [&] {
        static const char* const places[][2] = {
            {"SALESITEMS", "ItemCode"},       {"ORDERENTRYITEMS", "ItemCode"},     {"SALESRETURNITEMS", "ItemCode"},
            {"PURCHASEITEMS", "ItemCode"},    {"PURCHASERETURNITEMS", "ItemCode"}, {"DCITEMS", "ItemCode"},
            {"POITEMS", "ItemCode"},          {"ITEMFREEOFFER", "SalesItemCode"},  {"ITEMFREEOFFER", "FreeItemCode"},
            {"ITEMFREESALES", "FreeItemCode"}};
        for (const auto& place : places) {
            const Recordset rs = gConnection.OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?")
                                                               .arg(QLatin1String(place[0]), QLatin1String(place[1])),
                                                           {itemCode});
            if (!rs.eof() && !rs.Fields(0).isNull() && rs.Fields(0).toDouble() > 0) {
                MsgBox(QStringLiteral("Cannot Remove This Item. Because it contains") +
                           QStringLiteral(" one or more of your Entries!"),
                       vbInformation, Caption());
                return true;
            }
        }
        return false;
    });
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
