// Finding the item of a purchase line (by its ID, by the type-ahead list, by name, by F2) and loading it
// into the entry fields with the supplier's last purchase rate, its tax, discount, unit and stock.
#include <QScopeGuard>

#include "core/FormFactory.h"
#include "core/GridSearch.h"
#include "core/ItemAttributes.h"
#include "core/ItemStock.h"
#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "core/Settings.h"
#include "core/TaxBasis.h"
#include "core/picklists/PickList.h"
#include "engine/TaxLookups.h"
#include "engine/UnitConversion.h"
#include "platform/FormBase.h"
#include "platform/GridView.h"
#include "platform/MsgBox.h"
#include "purchase/PurchaseLines.h"

namespace kavrol {

namespace {

const QString kAmount = QStringLiteral("0.00");

QString amount(double value) { return Format(value, kAmount); }
double number(const Field& f) { return f.isNull() ? 0.0 : f.toDouble(); }

bool isItemBox(const QString& control) {
    return control == QLatin1String("txtItemRefNo") || control == QLatin1String("txtItemName");
}

}  // namespace

std::optional<LastPurchase> lastPurchase(int suppCode, int itemCode, bool rateIncludesTax) {
    // The latest purchase first; an empty date or sort number counts as the earliest. The supplier's
    // purchases lead (a few hundred), each asked for the item through the (ItemCode, PurchaseNo) index: led
    // by the item, a busy item's thousands of lines each looked up their purchase.
    const Recordset rs = gConnection.OpenRecordset(
        QStringLiteral("SELECT T.ItemRate, T.ItemRateBeforeTax, T.DealerPrice, T.MRPPrice, T.DiscountPercent "
                       "FROM PURCHASE H CROSS JOIN PURCHASEITEMS T "
                       "WHERE T.PurchaseNo = H.PurchaseNo AND T.ItemCode = ? AND H.Supplier = ? "
                       "ORDER BY CASE WHEN H.PurchaseDate IS NULL THEN 0 ELSE 1 END DESC, H.PurchaseDate DESC, "
                       "CASE WHEN H.SortPurchaseNo IS NULL THEN 0 ELSE 1 END DESC, H.SortPurchaseNo DESC, "
                       "T.SerialNo DESC LIMIT 1"),
        {itemCode, suppCode});
    if (rs.eof()) return std::nullopt;
    LastPurchase last;
    last.rate = number(rs[rateIncludesTax ? "ItemRateBeforeTax" : "ItemRate"]);
    last.dealer = number(rs["DealerPrice"]);
    last.mrp = number(rs["MRPPrice"]);
    last.discountPercent = number(rs["DiscountPercent"]);
    return last;
}

double PurchaseLineEntry::Last_PurchaseRate(int suppCode, int itemCode) {
    double rate = 0;
    run("Last_PurchaseRate", [&] {
        const std::optional<LastPurchase> last = lastPurchase(suppCode, itemCode, IsRateTax(itemCode, true));
        if (!last) {
            doc_.LastDiscountPercent = 0;
            return;
        }
        rate = Val(amount(last->rate));
        doc_.LastDiscountPercent = Val(amount(last->discountPercent));
        doc_.txtMRPPrice().Text = amount(last->mrp);
        doc_.txtDealerprice().Text = amount(last->dealer);
    });
    return rate;
}

void PurchaseLineEntry::hideIdSearch() {
    GridView& list = screen_.grdIdSearch();
    list.grid()->setRows(0);
    list.setVisible(false);
    screen_.placeIdSearch(QString());
}

bool PurchaseLineEntry::idSearchOffers() {
    GridView& list = screen_.grdIdSearch();
    return !list.isHidden() && list.grid()->Rows() >= 1 && isItemBox(screen_.idSearchUnder());
}

int PurchaseLineEntry::idSearchCode() {
    const GridModel& grid = *screen_.grdIdSearch().grid();
    return int(Val(grid.TextMatrix(grid.Row(), 0)));
}

void PurchaseLineEntry::txtItemRefNo_Change() {
    run("txtItemRefNo_Change", [&] {
        if (CONTROLS.BarCodeYN || !CONTROLS.DropDownSearchYN || doc_.FillingSupplier) return;
        const QString typed = doc_.txtItemRefNo().Text.trimmed();
        if (typed.isEmpty()) {
            for (TextBox* box : {&doc_.lblBatchNo(), &doc_.txtBatchNo(), &doc_.lblExpiryDateLabel()})
                box->Enabled = false;
            doc_.dtpExpiryDate().Enabled = false;
        }
        writeWatched(doc_.txtItemName(), QString(), &PurchaseLineEntry::txtItemName_Change);
        GridView& list = screen_.grdIdSearch();
        Grd_Search(list, QStringLiteral("ITEM"), QStringLiteral("ItemRefNo"), typed, 1300, 150, 0, 0);
        if (!list.isHidden()) screen_.placeIdSearch(QStringLiteral("txtItemRefNo"));
    });
}

void PurchaseLineEntry::txtItemName_Change() {
    run("txtItemName_Change", [&] {
        const QString typed = doc_.txtItemName().Text.trimmed();
        if (typed.isEmpty()) {
            if (isItemBox(screen_.idSearchUnder())) hideIdSearch();
            return;
        }
        if (CONTROLS.BarCodeYN || !CONTROLS.DropDownSearchYN || doc_.FillingSupplier) return;
        writeWatched(doc_.txtItemRefNo(), QString(), &PurchaseLineEntry::txtItemRefNo_Change);
        // Emptying the ID box may have emptied this one too.
        const QString name = doc_.txtItemName().Text.trimmed();
        if (name.isEmpty()) return;
        GridView& list = screen_.grdIdSearch();
        Grd_Search(list, QStringLiteral("ITEM"), QStringLiteral("NAME"), name, 1300, 150, 0, 0);
        if (!list.isHidden()) screen_.placeIdSearch(QStringLiteral("txtItemName"));
    });
}

void PurchaseLineEntry::txtItemRefNo_KeyDown(int& keyCode, int shift) {
    run("txtItemRefNo_KeyDown", [&] {
        constexpr int kEnter = 13, kInsert = 45, kF2 = 113, kCtrl = 2;
        switch (keyCode) {
            case kEnter: {
                if (shift & kCtrl) {
                    screen_.setFocusTo(QStringLiteral("txtItemName"), false);
                    keyCode = 0;
                    return;
                }
                if (!doc_.txtItemRefNo().Text.trimmed().isEmpty() || !doc_.txtItemName().Text.trimmed().isEmpty())
                    return;
                // Enter on an empty item leaves the lines for the first foot field in use.
                QStringList foot{QStringLiteral("txtSalesDiscount"), QStringLiteral("txtPFChargesPercent")};
                for (int slot = 1; slot <= kTaxSlotCount; ++slot) foot << DocumentControls::percentBoxName(slot);
                for (const QString& name : foot) {
                    const TextBox& box = doc_.controls().footBox(name);
                    if (!box.Visible || !box.Enabled) continue;
                    screen_.setFocusTo(name, true);
                    keyCode = 0;
                    return;
                }
                return;
            }
            case kF2: {
                doc_.SearchOpen = true;
                int code = 0;
                {
                    const auto lower = qScopeGuard([&] { doc_.SearchOpen = false; });
                    screen_.showModel();
                    code = ShowItemSearch(doc_.txtItemRefNo().Text, doc_.txtItemName().Text);
                }
                doc_.CurrentItemCode = code;
                if (code > 0) Restore_Item();
                keyCode = 0;
                return;
            }
            case kInsert:
                cmdNewItemAdd_Click();
                keyCode = 0;
                return;
            case kKeyCodeUp:
            case kKeyCodeDown:
                if (isItemBox(screen_.idSearchUnder())) Grd_SearchNavigate(keyCode, screen_.grdIdSearch());
                return;
            default:
                return;
        }
    });
}

void PurchaseLineEntry::txtItemName_KeyDown(int& keyCode, int shift) {
    run("txtItemName_KeyDown", [&] {
        if (keyCode == 13) {
            // Enter takes the highlighted item at once; the focus then stays where the load put it.
            if (idSearchOffers() && !doc_.txtItemName().Text.trimmed().isEmpty()) {
                txtItemName_LostFocus();
                keyCode = 0;
            }
            return;
        }
        if (keyCode == kKeyCodeUp || keyCode == kKeyCodeDown) {
            if (isItemBox(screen_.idSearchUnder())) Grd_SearchNavigate(keyCode, screen_.grdIdSearch());
            return;
        }
        Q_UNUSED(shift);
    });
}

void PurchaseLineEntry::txtItemRefNo_LostFocus() {
    run("txtItemRefNo_LostFocus", [&] {
        const QString typed = doc_.txtItemRefNo().Text.trimmed();
        if (doc_.SearchOpen || typed.isEmpty()) return;
        const bool offered = idSearchOffers();
        if (GetData(QStringLiteral("ITEM"), QStringLiteral("ItemRefNo"), 0, typed)) {
            const int found = gLookupCode;
            // The highlighted row of the list wins over the typed ID.
            const int code = offered ? idSearchCode() : found;
            writeItemBoxes(gLookupRef.trimmed(), gLookupName.trimmed());
            doc_.CurrentItemCode = code;
            hideIdSearch();
            if (code > 0) Restore_Item();
            return;
        }
        if (CONTROLS.DropDownSearchYN && offered) {
            doc_.CurrentItemCode = idSearchCode();
            hideIdSearch();
            Restore_Item();
            return;
        }
        refuse(QStringLiteral("Id not exist"), vbInformation, QStringLiteral("txtItemRefNo"));
    });
}

void PurchaseLineEntry::txtItemName_LostFocus() {
    run("txtItemName_LostFocus", [&] {
        if (doc_.SearchOpen || doc_.txtItemName().Text.trimmed().isEmpty() || !CONTROLS.DropDownSearchYN ||
            !idSearchOffers())
            return;
        doc_.CurrentItemCode = idSearchCode();
        hideIdSearch();
        Restore_Item();
        doc_.txtItemQuantity().Text = QStringLiteral("1");
        focusAfterLoad();
    });
}

void PurchaseLineEntry::cmdItemSearch_Click() {
    run("cmdItemSearch_Click", [&] {
        int key = 113;
        txtItemRefNo_KeyDown(key, 0);
    });
}

void PurchaseLineEntry::cmdItemclear_Click() {
    run("cmdItemclear_Click", [&] {
        writeWatched(doc_.txtItemRefNo(), QString(), &PurchaseLineEntry::txtItemRefNo_Change);
        writeWatched(doc_.txtItemName(), QString(), &PurchaseLineEntry::txtItemName_Change);
        doc_.CurrentItemCode = 0;
        if (doc_.txtItemRefNo().Enabled) screen_.setFocusTo(QStringLiteral("txtItemRefNo"), false);
    });
}

void PurchaseLineEntry::cmdNewItemAdd_Click() {
    run("cmdNewItemAdd_Click", [&] {
        screen_.showModel();
        // The item master hands nothing back: the new item is looked up like any other.
        if (KForm* master = createForm(gProductForm)) AddMasterRecord(master, doc_.SearchOpen, false);
    });
}

void PurchaseLineEntry::focusAfterLoad() {
    const TextBox& batch = doc_.txtBatchNo();
    const bool toBatch = doc_.ItemBatchRequired && batch.Visible && batch.Enabled;
    screen_.setFocusTo(toBatch ? QStringLiteral("txtBatchNo") : QStringLiteral("txtItemQuantity"), true);
}

void PurchaseLineEntry::showStock() {
    TextBox& label = doc_.lblCurrentStk();
    if (!CONTROLS.StockCheckingYN || !doc_.ItemStockRequired) {
        label.Caption = QStringLiteral("0");
        return;
    }
    const ItemUnit& unit = doc_.itemUnit();
    const double count = Find_Stock(doc_.CurrentItemCode, short(doc_.PurchaseType()), true, 0, false, QString());
    label.Caption = Format(unit.shown(count), unit.QtyFormat);
}

void PurchaseLineEntry::Restore_Item() {
    run("Restore_Item", [&] {
        const int code = doc_.CurrentItemCode;
        const Recordset rs = gConnection.OpenRecordset(
            QStringLiteral("SELECT ITEM.ItemRefNo, ITEM.ItemName, ITEM.ItemUnitPrice, ITEM.SaleRate, "
                           "ITEM.DealerSaleRate, ITEM.MRPSaleRate, ITEM.FormatDigits, ITEM.SubQuantity, "
                           "ITEM.ItemDiscountAvailable, ITEM.ItemDiscountPercentage, ITEM.ProfitPercentage, "
                           "ITEM.RunDateYN, UOM.UOMName FROM ITEM INNER JOIN UOM ON ITEM.UOMCode = UOM.UOMCode "
                           "WHERE ITEM.ItemCode = ?"),
            {code});
        if (rs.eof()) return;
        Clear_ItemDetails();

        doc_.ItemProfitPercentage = Val(amount(number(rs["ProfitPercentage"])));
        doc_.txtSaleRate().Text = amount(number(rs["SaleRate"]));
        doc_.txtDealerprice().Text = amount(number(rs["DealerSaleRate"]));
        doc_.txtMRPPrice().Text = amount(number(rs["MRPSaleRate"]));
        writeItemBoxes(rs["ItemRefNo"].text(), rs["ItemName"].text());
        doc_.lblUOM().Caption = rs["UOMName"].text();

        // An item has sub-units when it counts more than one to the unit.
        ItemUnit unit;
        unit.FormatDigits = short(number(rs["FormatDigits"]));
        unit.QtyFormat = Make_Digits(unit.FormatDigits);
        if (number(rs["SubQuantity"]) > 1) {
            unit.SubQtyYN = true;
            unit.SubQuantity = short(number(rs["SubQuantity"]));
        }
        doc_.setItemUnit(unit);

        doc_.ItemBatchRequired = IsBatchNoRequired(code);
        doc_.ItemExpiryRequired = IsExpiryDateRequired(code);
        doc_.RateIncludesTax = IsRateTax(code, true);

        TextBox& rate = doc_.txtItemRate();
        const double unitPrice = number(rs["ItemUnitPrice"]);
        if (doc_.SupplierLastRate) {
            const double last = Last_PurchaseRate(doc_.SupplierCode(), code);
            rate.Text = last > 0 ? Plain(last) : amount(unitPrice);
        } else {
            rate.Text = Plain(unitPrice);
            doc_.txtMRPPrice().Text = Plain(number(rs["MRPSaleRate"]));
            doc_.txtDealerprice().Text = Plain(number(rs["DealerSaleRate"]));
        }
        doc_.RateWithTax = Val(rate.Text);

        if (doc_.TaxType) {
            const double percent = Get_TaxPercentage(code);
            doc_.txtTaxPrecentage().Text = Plain(percent);
            if (doc_.RateIncludesTax) {
                const double quantity = Val(doc_.txtItemQuantity().Text);
                if (!(Val(rate.Text) > 0)) {
                    rate.Text = QStringLiteral("0");
                    doc_.FocusValue = 0;
                } else if (unit.SubQtyYN) {
                    const double count = unit.count(quantity);
                    const double gross = Val(amount(doc_.RateWithTax / unit.SubQuantity * count));
                    rate.Text = amount(Get_TaxRate(Val(rate.Text), percent));
                    const double net = Val(amount(Val(rate.Text) / unit.SubQuantity * count));
                    doc_.txtTaxValue().Text = amount(gross - net);
                    doc_.txtItemValue().Text = amount(net);
                    Cal_ItemValue();
                } else {
                    const double gross = Val(amount(quantity * doc_.RateWithTax));
                    rate.Text = amount(Get_TaxRate(Val(rate.Text), percent));
                    const double net = Val(amount(quantity * Val(rate.Text)));
                    doc_.txtTaxValue().Text = amount(gross - net);
                    doc_.txtItemValue().Text = amount(net);
                    Cal_ItemValue();
                }
            }
        } else {
            doc_.txtTaxPrecentage().Text = QStringLiteral("0");
        }

        TextBox& percent = doc_.txtDiscountPercent();
        TextBox& discount = doc_.txtDiscountValue();
        const bool discounted = doc_.DiscountPercentYN && number(rs["ItemDiscountAvailable"]) == 1;
        if (discounted) {
            const double own = number(rs["ItemDiscountPercentage"]);
            if (doc_.SupplierLastRate)
                percent.Text = doc_.LastDiscountPercent > 0 ? Plain(own) : amount(doc_.LastDiscountPercent);
            else
                percent.Text = Plain(own);
        }
        percent.Locked = discount.Locked = !discounted;

        doc_.ItemStockRequired = IsStockRequired(code);
        doc_.ItemRunDateYN = int(number(rs["RunDateYN"]));
        showStock();

        doc_.txtBatchNo().Enabled = doc_.lblBatchNo().Enabled = doc_.ItemBatchRequired;
        doc_.dtpExpiryDate().Enabled = doc_.lblExpiryDateLabel().Enabled = doc_.ItemExpiryRequired;
        if (doc_.ItemProfitPercentage > 0) {
            const double r = Val(rate.Text);
            doc_.txtSaleRate().Text = amount(r + r * doc_.ItemProfitPercentage / 100);
        }
        Cal_ItemValue();
        focusAfterLoad();
    });
}

}  // namespace kavrol
