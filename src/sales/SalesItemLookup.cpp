// Finding the item of the line and loading it into the strip.
#include <QScopeGuard>
#include <cmath>

#include "core/CustomerOutstanding.h"
#include "core/FormFactory.h"
#include "core/GridRows.h"
#include "core/GridSearch.h"
#include "core/ItemAttributes.h"
#include "core/ItemStock.h"
#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "core/Settings.h"
#include "core/TaxBasis.h"
#include "core/picklists/PickList.h"
#include "engine/BatchStock.h"
#include "engine/RateLists.h"
#include "engine/SalesArithmetic.h"
#include "engine/SalesRights.h"
#include "engine/TaxLookups.h"
#include "engine/UnitConversion.h"
#include "platform/FormBase.h"
#include "platform/GridView.h"
#include "platform/MsgBox.h"
#include "sales/SalesLineEntry.h"

namespace kavrol {

namespace {

using namespace SalesGridLayout;

const QString kAmount = QStringLiteral("0.00");

const QString kItemPickList = QStringLiteral(
    " Select ItemCode , ItemName , ItemRefNo from ITEM where COALESCE(ITEM.BlockSale, 0) = 0 Order by ItemName");

QString amount(double value) { return Format(value, kAmount); }

bool hasRows(GridView& view) { return view.grid()->Rows() >= 1 && !view.isHidden(); }

// Whether the strip still shows the item as it was loaded: its ID and name as the item master has them.
bool stripShows(SalesDocument& doc, int itemCode) {
    if (itemCode < 1) return false;
    const Recordset rs = gConnection.OpenRecordset(
        QStringLiteral("SELECT ItemRefNo, ItemName FROM ITEM WHERE ItemCode = ?"), {itemCode});
    return !rs.eof() && rs["ItemRefNo"].text().trimmed() == doc.txtItemRefNo().Text.trimmed() &&
           rs["ItemName"].text().trimmed() == doc.txtItemName().Text.trimmed();
}

int currentCode(GridView& view) {
    const GridModel& grid = *view.grid();
    return int(Val(grid.TextMatrix(grid.Row(), 0)));
}

// An item that may be sold: the exact look-up and the drop-downs refuse the same items.
bool saleable(int itemCode) {
    const Recordset rs = gConnection.OpenRecordset(
        QStringLiteral("SELECT ItemCode FROM ITEM WHERE COALESCE(BlockSale, 0) = 0 AND ItemCode = ?"), {itemCode});
    return !rs.eof();
}

void hideBatchList(SalesDocument& doc) {
    doc.grdBatchBox().Visible = false;
    doc.grdBatch().setRows(1);
}

// What the open bill takes of the item, and what a saved bill being edited gives back: a line or lot row
// takes what it holds beyond its saved quantity and gives back what it holds below it; a removed line
// or lot row gives back its saved quantity.
struct OpenBillHold {
    double taken = 0;
    double freed = 0;

    void add(bool editing, double quantity, double saved) {
        if (!editing) {
            taken += quantity;
            return;
        }
        if (saved < quantity) taken += quantity - saved;
        if (saved > quantity) freed += saved - quantity;
    }
};

OpenBillHold openBillHold(SalesDocument& doc, int itemCode, bool byLines) {
    OpenBillHold hold;
    const ItemUnit& unit = doc.itemUnit();
    const bool editing = doc.isEditing();
    if (byLines) {
        const GridModel& lines = doc.grdItem();
        for (int r = 1; r < lines.Rows(); ++r)
            if (int(Val(lines.TextMatrix(r, ItemCode))) == itemCode)
                hold.add(editing, unit.count(Val(lines.TextMatrix(r, Quantity))),
                         unit.count(Val(lines.TextMatrix(r, RestoredQty))));
        if (!editing) return hold;
        const GridModel& removed = doc.grdRemovedItems();
        for (int r = 1; r < removed.Rows(); ++r)
            if (int(Val(removed.TextMatrix(r, ItemCode))) == itemCode)
                hold.freed += unit.count(Val(removed.TextMatrix(r, RestoredQty)));
        return hold;
    }
    ListModel& lots = doc.lvwDupItem();
    for (int item = 1; item <= lots.Count(); ++item) {
        const LotRow row = doc.lotRow(lots, item);
        if (row.ItemCode == itemCode) hold.add(editing, unit.count(row.ItemQuantity), unit.count(row.RestoredQty));
    }
    if (!editing) return hold;
    ListModel& removed = doc.lvwRemovedDupItem();
    for (int item = 1; item <= removed.Count(); ++item) {
        const LotRow row = doc.lotRow(removed, item);
        if (row.ItemCode == itemCode) hold.freed += unit.count(row.RestoredQty);
    }
    return hold;
}

// The stock label's text: a count of sub-units shows as units point sub-units, its sign in front.
QString stockText(const ItemUnit& unit, double shown) {
    if (!unit.SubQtyYN) return Format(shown, unit.QtyFormat);
    const qint64 count = qint64(std::llround(shown));
    QString text = QStringLiteral("0.") + QString::number(std::llabs(count));
    const QString units = Format(CONVERT_TO_UOM(text, unit.SubQuantity), unit.QtyFormat);
    return count < 0 ? QStringLiteral("-") + units : units;
}

double priceModeRate(SalesDocument::PriceMode mode, const Recordset& rs) {
    switch (mode) {
        case SalesDocument::PriceMode::Dealer:
            return rs["DealerSaleRate"].isNull() ? 0 : rs["DealerSaleRate"].toDouble();
        case SalesDocument::PriceMode::MRP:
            return rs["MRPSaleRate"].isNull() ? 0 : rs["MRPSaleRate"].toDouble();
        case SalesDocument::PriceMode::Retail:
            break;
    }
    return rs["SaleRate"].isNull() ? 0 : rs["SaleRate"].toDouble();
}

}  // namespace

void walkBatchRows(GridModel& grid, bool down) {
    const int last = grid.Rows() - 1;
    if (last < 1) return;
    int row = grid.Row();
    if (down)
        row = row >= last || row < 1 ? 1 : row + 1;
    else
        row = row <= 1 || row > last ? last : row - 1;
    grid.setTopRow(row);
    Select_GridRow(grid, row, 0, row, grid.Cols() - 1);
}

void SalesLineEntry::txtItemRefNo_Change() {
    run("txtItemRefNo_Change", [&] {
        const QString typed = doc_.txtItemRefNo().Text.trimmed();
        GridView& search = screen_.grdIdSearch();
        if (typed.isEmpty()) {
            doc_.grdBatchBox().Visible = false;
            search.setVisible(false);
            return;
        }
        if (CONTROLS.BarCodeYN || !CONTROLS.DropDownSearchYN || doc_.line().ClearingItem) return;
        doc_.grdBatchBox().Visible = false;
        Grd_Search(search, QStringLiteral("ITEM"), QStringLiteral("ItemRefNo"), typed, 3230, 1000, 0, 0);
        screen_.placeIdSearch(QStringLiteral("txtItemRefNo"));
    });
}

void SalesLineEntry::txtItemRefNo_KeyDown(int& keyCode, int shift) {
    run("txtItemRefNo_KeyDown", [&] {
        LineState& line = doc_.line();
        if (line.ItemEditMode) return;
        if (keyCode == kKeyEnter && (shift & kCtrlMask)) {
            screen_.setFocusTo(QStringLiteral("txtItemName"));
            return;
        }
        if (!doc_.grdBatchBox().Visible) line.BatchDropDownActive = false;

        GridView& search = screen_.grdIdSearch();
        GridModel& batches = doc_.grdBatch();
        // Down and Up with only the batch list open walk it as the batch box does, for an item whose stock
        // is checked; otherwise the list closes.
        const auto walkOpenBatchList = [&](int key) {
            if (!doc_.grdBatchBox().Visible) return;
            if (CONTROLS.StockCheckingYN && line.StockItem) {
                int batchKey = key;
                txtBatchNo_KeyDown(batchKey, 0);
            } else {
                hideBatchList(doc_);
            }
        };

        switch (keyCode) {
            case kKeyInsert:
                showItemMaster();
                return;
            case kKeyEnter:
                // Enter on an empty item box leaves the lines for the foot.
                if (doc_.txtItemRefNo().Text.trimmed().isEmpty()) screen_.setFocusTo(QStringLiteral("btnItemRemove"));
                return;
            case kKeyF2: {
                screen_.showModel();
                gItemCode = ShowSearch(kItemPickList, {}, line.ChildFormOpen);
                if (gItemCode < 1) {
                    gItemCode = 0;
                    writeWatched(doc_.txtItemRefNo(), QString(), &SalesLineEntry::txtItemRefNo_Change);
                    return;
                }
                Restore_ItemInfo();
                const TextBox& batch = doc_.txtBatchNo();
                const QString next =
                    batch.Visible && batch.Enabled ? QStringLiteral("txtBatchNo") : QStringLiteral("txtItemQuantity");
                screen_.setFocusTo(next);
                screen_.selectText(next);
                break;
            }
            case kKeyDown:
                if (hasRows(search)) {
                    if (line.BatchDropDownActive) {
                        walkBatchRows(batches, true);
                    } else {
                        Grd_SearchNavigate(kKeyDown, search);
                        gItemCode = currentCode(search);
                        line.StockItem = IsStockRequired(gItemCode);
                        line.BatchItem = IsBatchNoRequired(gItemCode);
                    }
                } else {
                    walkOpenBatchList(kKeyDown);
                }
                break;
            case kKeyUp:
                if (hasRows(search)) {
                    if (line.BatchDropDownActive && batches.Rows() < 2) {
                        Grd_SearchNavigate(kKeyUp, search);
                        gItemCode = currentCode(search);
                        Find_Restore_BatchStock(gItemCode, QString(), doc_, line.ItemEditMode, doc_.SalesSeries());
                    } else if (line.BatchDropDownActive) {
                        walkBatchRows(batches, false);
                    } else {
                        Grd_SearchNavigate(kKeyUp, search);
                        gItemCode = currentCode(search);
                    }
                } else {
                    walkOpenBatchList(kKeyUp);
                }
                break;
            case kKeyRight:
                if (hasRows(search)) {
                    gItemCode = currentCode(search);
                    line.StockItem = IsStockRequired(gItemCode);
                    doc_.setItemUnit(gItemCode);
                    line.RateIncludesTax = IsRateTax(gItemCode, false);
                    line.BatchItem = IsBatchNoRequired(gItemCode);
                    if (!CONTROLS.BatchNumberYN || !line.BatchItem) return;
                    Find_Restore_BatchStock(gItemCode, QString(), doc_, line.ItemEditMode, doc_.SalesSeries());
                    if (batches.Rows() >= 2) {
                        const int row = batches.Row() >= 1 && batches.Row() < batches.Rows() ? batches.Row() : 1;
                        Select_GridRow(batches, row, 0, row, batches.Cols() - 1);
                        screen_.placeBatchList(SalesLineScreen::BatchPlace::BesideIdSearch);
                        doc_.grdBatchBox().Visible = true;
                    }
                    line.BatchDropDownActive = true;
                }
                break;
            case kKeyLeft:
                if (hasRows(search)) {
                    hideBatchList(doc_);
                    line.BatchDropDownActive = false;
                }
                break;
            default:
                break;
        }
        // The batch list stays open only for an item whose stock is checked.
        if (!(CONTROLS.StockCheckingYN && line.StockItem)) hideBatchList(doc_);
    });
}

void SalesLineEntry::txtItemRefNo_LostFocus() {
    run("txtItemRefNo_LostFocus", [&] {
        LineState& line = doc_.line();
        const QString typed = doc_.txtItemRefNo().Text.trimmed();
        if (typed.isEmpty() || line.ChildFormOpen || line.ItemEditMode) return;
        const QString itemBox = QStringLiteral("txtItemRefNo");
        GridView& search = screen_.grdIdSearch();
        // Leaving the boxes as the item was loaded chooses nothing: loading it again would undo the batch
        // taken over and whatever was typed into the line since.
        if (!hasRows(search) && !doc_.grdBatchBox().Visible && stripShows(doc_, gItemCode)) return;

        const Recordset found = gConnection.OpenRecordset(
            QStringLiteral(
                "SELECT ITEM.ItemCode FROM ITEM WHERE COALESCE(ITEM.BlockSale, 0) = 0 AND ITEM.ItemRefNo = ?"),
            {typed});
        const bool offered = CONTROLS.DropDownSearchYN && hasRows(search);
        if (found.eof() && !offered) {
            refuse(QStringLiteral("Id does not exist"), vbInformation, itemBox);
            return;
        }
        // The highlighted row of the drop-down wins over the typed ID; an item blocked for sale is not
        // taken from it.
        const int itemCode = hasRows(search) ? currentCode(search) : found["ItemCode"].toInt();
        if (!saleable(itemCode)) {
            refuse(QStringLiteral("Id does not exist"), vbInformation, itemBox);
            return;
        }
        gItemCode = itemCode;
        search.grid()->setRows(0);
        search.setVisible(false);
        Restore_ItemInfo();
        if (doc_.grdBatchBox().Visible && line.BatchItem && CONTROLS.BatchNumberYN) takeBatchRow();
        hideBatchList(doc_);
    });
}

void SalesLineEntry::showItemStock() {
    LineState& line = doc_.line();
    const double stock = Find_Stock(gItemCode, short(doc_.SalesSeries()), true, 0, line.BatchItem, QString());
    if (CONTROLS.PriceLookUpYN) line.BatchItem = IsBatchNoRequired(gItemCode);
    const bool byLines = !CONTROLS.PriceLookUpYN || line.BatchItem;
    const OpenBillHold hold = openBillHold(doc_, gItemCode, byLines);
    showStock(stock + hold.freed - hold.taken);
}

void SalesLineEntry::showStock(double count) { doc_.lblCurrentStk().Caption = stockText(doc_.itemUnit(), count); }

void SalesLineEntry::takeBatchRow() {
    const GridModel& batches = doc_.grdBatch();
    const int row = batches.Row();
    if (row < 1 || row >= batches.Rows()) return;
    LineState& line = doc_.line();

    line.ClearingItem = true;
    doc_.txtBatchNo().Text = batches.TextMatrix(row, 0).trimmed();
    line.ClearingItem = false;
    const QString expiry = batches.TextMatrix(row, 1).trimmed();
    // A month and year stands for the first day of that month.
    if (!expiry.isEmpty()) doc_.dtpExpiryDate().Value = QDate::fromString(expiry, QStringLiteral("MMM-yyyy"));
    const QString stock = batches.TextMatrix(row, 2).trimmed();
    doc_.txtItemQuantity().Text = stock;
    doc_.lblCurrentStk().Caption = stock;

    if (!CONTROLS.TaxType) return;
    int rateColumn = 3;
    if (doc_.priceMode() == SalesDocument::PriceMode::MRP) rateColumn = 4;
    if (doc_.priceMode() == SalesDocument::PriceMode::Dealer) rateColumn = 5;
    doc_.txtItemRate().Text = amount(Val(batches.TextMatrix(row, rateColumn)));
    doc_.txtMRPPrice().Text = amount(Val(batches.TextMatrix(row, 4)));
    doc_.txtDealerPrice().Text = amount(Val(batches.TextMatrix(row, 5)));
    if (line.RateIncludesTax) {
        line.InclusiveRate = Val(doc_.txtItemRate().Text);
        doc_.txtItemRate().Text = amount(Get_TaxRate(line.InclusiveRate, Val(doc_.txtTaxPrecentage().Text)));
    }
    Cal_ItemValue(doc_);
}

void SalesLineEntry::showItemMaster() {
    screen_.showModel();
    bool& open = doc_.line().ChildFormOpen;
    open = true;
    const auto lower = qScopeGuard([&] { open = false; });
    if (KForm* master = createForm(gProductForm)) master->ShowModal();
}

void SalesLineEntry::cmdItemSearch_Click() {
    run("cmdItemSearch_Click", [&] {
        if (doc_.line().ItemEditMode) {
            screen_.showModel();
            MsgBox(QStringLiteral("This operation not allowed in Item Edit mode"), vbInformation, screen_.caption());
            return;
        }
        int key = kKeyF2;
        txtItemRefNo_KeyDown(key, 0);
    });
}

void SalesLineEntry::cmdNewItemAdd_Click() {
    run("cmdNewItemAdd_Click", [&] {
        if (doc_.line().ItemEditMode) {
            screen_.showModel();
            MsgBox(QStringLiteral("This operation not allowed int Item Edit mode"), vbInformation, screen_.caption());
            return;
        }
        showItemMaster();
        screen_.setFocusTo(QStringLiteral("txtItemRefNo"));
        screen_.selectText(QStringLiteral("txtItemRefNo"));
    });
}

void SalesLineEntry::txtItemName_Change() {
    run("txtItemName_Change", [&] {
        const QString typed = doc_.txtItemName().Text.trimmed();
        GridView& search = screen_.grdIdSearch();
        if (typed.isEmpty()) {
            search.setVisible(false);
            return;
        }
        if (CONTROLS.BarCodeYN || !CONTROLS.DropDownSearchYN || doc_.line().ClearingItem) return;
        writeWatched(doc_.txtItemRefNo(), QString(), &SalesLineEntry::txtItemRefNo_Change);
        Grd_Search(search, QStringLiteral("ITEM"), QStringLiteral("NAME"), typed, 3230, 1000, 0, 0);
        screen_.placeIdSearch(QStringLiteral("txtItemName"));
    });
}

void SalesLineEntry::txtItemName_KeyDown(int& keyCode, int shift) {
    run("txtItemName_KeyDown", [&] {
        if (keyCode != kKeyEnter) txtItemRefNo_KeyDown(keyCode, shift);
    });
}

void SalesLineEntry::txtItemName_LostFocus() {
    run("txtItemName_LostFocus", [&] {
        LineState& line = doc_.line();
        if (doc_.txtItemName().Text.trimmed().isEmpty() || line.ChildFormOpen || line.ItemEditMode) return;
        GridView& search = screen_.grdIdSearch();
        if (hasRows(search)) {
            line.ClearingItem = true;
            const auto lower = qScopeGuard([&] { line.ClearingItem = false; });
            writeWatched(doc_.txtItemRefNo(), search.grid()->TextMatrix(search.grid()->Row(), 1).trimmed(),
                         &SalesLineEntry::txtItemRefNo_Change);
        }
        search.setVisible(false);
        txtItemRefNo_LostFocus();
    });
}

void SalesLineEntry::Restore_ItemInfo() {
    run("Restore_ItemInfo", [&] {
        LineState& line = doc_.line();
        const BillSwitches& bill = doc_.switches();
        const auto number = [](const Field& f) { return f.isNull() ? 0.0 : f.toDouble(); };

        const auto load = [&] {
            gLastDiscountPercent = 0;
            // Outer joins: an item whose unit row is missing loads with an empty unit name.
            const Recordset rs = gConnection.OpenRecordset(
                QStringLiteral("SELECT ITEM.ItemRefNo, ITEM.ItemName, ITEM.ItemRegName, ITEM.FormatDigits, "
                               "ITEM.SubQuantity, ITEM.MRPSaleRate, ITEM.DealerSaleRate, ITEM.SaleRate, "
                               "ITEM.PurchaseRate, ITEM.StockRequired, ITEM.BatchNoRequired, ITEM.ExpDateRequired, "
                               "ITEM.LocationCode, ITEM.RateTaxIncluded, ITEM.EffectOnSales, "
                               "ITEM.ItemDiscountAvailable, ITEM.ItemDiscountPercentage, ITEM.MasterPriceYN, "
                               "UOM.UOMName FROM ITEM LEFT JOIN UOM ON ITEM.UOMCode = UOM.UOMCode "
                               "WHERE ITEM.ItemCode = ?"),
                {gItemCode});
            if (rs.eof()) return;
            const auto flag = [&](const char* column) { return number(rs[QLatin1String(column)]) == 1; };
            line.RatePicked = false;

            ItemUnit unit;
            unit.FormatDigits = short(number(rs["FormatDigits"]));
            unit.QtyFormat = Make_Digits(unit.FormatDigits);
            const double perUnit = number(rs["SubQuantity"]);
            unit.SubQtyYN = perUnit >= 2;
            unit.SubQuantity = unit.SubQtyYN ? short(perUnit) : short(1);
            doc_.setItemUnit(unit);

            line.StockItem = flag("StockRequired");
            doc_.txtMRPPrice().Text = QString::number(number(rs["MRPSaleRate"]));
            doc_.txtDealerPrice().Text = QString::number(number(rs["DealerSaleRate"]));

            line.ClearingItem = true;
            {
                const auto lower = qScopeGuard([&] { line.ClearingItem = false; });
                writeWatched(doc_.txtItemRefNo(), rs["ItemRefNo"].text(), &SalesLineEntry::txtItemRefNo_Change);
                writeWatched(doc_.txtItemName(), rs["ItemName"].text(), &SalesLineEntry::txtItemName_Change);
            }

            TextBox& regional = doc_.control(QStringLiteral("lblRegionlaName"));
            regional.Caption = rs["ItemRegName"].text();
            const bool showRegional = bill.RegionalNameShown && !regional.Caption.trimmed().isEmpty();
            regional.Visible = showRegional;
            doc_.txtItemName().Visible = !showRegional;

            line.RateIncludesTax = flag("RateTaxIncluded");

            TextBox& rate = doc_.txtItemRate();
            const double modeRate = priceModeRate(doc_.priceMode(), rs);
            if (bill.LastRateMode) {
                const double last = Last_SaleRate(doc_.CustomerCode(), gItemCode, short(doc_.SalesSeries()));
                rate.Text = amount(last);
                doc_.txtDiscountPercent().Text = amount(gLastDiscountPercent);
                if (!(last > 0)) {
                    rate.Text = amount(modeRate);
                    if (!(modeRate > 0)) rate.Text = amount(number(rs["SaleRate"]));
                }
            } else if (!CONTROLS.PriceLookUpYN) {
                rate.Text = amount(modeRate);
            } else {
                int itemCode = gItemCode;
                Fill_Rate_New(itemCode, doc_, line.RateIncludesTax);
                if (doc_.lvwRate().Count() >= 1) {
                    doc_.lvwRate().setSelectedItem(1);
                    LvwRate_Process();
                }
                if (doc_.lvwRateBox().Visible) screen_.setFocusTo(QStringLiteral("lvwRate"));
            }
            line.InclusiveRate = 0;

            if (CONTROLS.TaxType) {
                doc_.txtTaxPrecentage().Text = QString::number(Get_TaxPercentage(gItemCode));
                line.RateIncludesTax = flag("EffectOnSales") && flag("RateTaxIncluded");
                if (line.RateIncludesTax) {
                    line.InclusiveRate = Val(rate.Text);
                    rate.Text = line.InclusiveRate > 0
                                    ? amount(Get_TaxRate(line.InclusiveRate, Val(doc_.txtTaxPrecentage().Text)))
                                    : QStringLiteral("0");
                }
            } else {
                doc_.txtTaxPrecentage().Text = QStringLiteral("0");
            }
            const bool discountOpen = lineDiscountAllowed(line.RateIncludesTax);
            doc_.txtDiscountPercent().Enabled = discountOpen;
            doc_.txtDiscountValue().Enabled = discountOpen;
            rate.Enabled = gUserType == 1 || Is_Allowed(RightRateChange, gUserCode);

            doc_.txtPurchasePrice().Text = amount(number(rs["PurchaseRate"]));

            TextBox& discount = doc_.txtDiscountPercent();
            if (CONTROLS.DiscountPercentYN && flag("ItemDiscountAvailable")) {
                discount.TabStop = true;
                const double own = number(rs["ItemDiscountPercentage"]);
                discount.Text = amount(bill.LastRateMode && gLastDiscountPercent > 0 ? gLastDiscountPercent : own);
            } else {
                discount.TabStop = false;
            }

            const int location = int(number(rs["LocationCode"]));
            if (location > 0 &&
                GetData(QStringLiteral("LOCATION"), QStringLiteral("LocationCode"), location, QString()))
                doc_.control(QStringLiteral("lblLocationName")).Caption = gLookupName;

            doc_.lblUOM().Caption = rs["UOMName"].text();

            if (flag("BatchNoRequired") && CONTROLS.BatchNumberYN) {
                line.BatchItem = true;
                doc_.txtBatchNo().Enabled = true;
                line.ExpiryItem = flag("ExpDateRequired");
                doc_.dtpExpiryDate().Enabled = line.ExpiryItem;
            } else {
                doc_.txtBatchNo().Enabled = false;
                doc_.dtpExpiryDate().Enabled = false;
                line.BatchItem = false;
                line.ExpiryItem = false;
            }
            line.AllRatesStock = true;
            line.MasterPriceItem = flag("MasterPriceYN");

            if (CONTROLS.StockCheckingYN && line.StockItem) {
                showItemStock();
            } else {
                line.StockItem = false;
                doc_.lblCurrentStk().Caption = QStringLiteral("0");
            }

            doc_.txtItemQuantity().Text = QStringLiteral("1");
            rate.Text = amount(Val(rate.Text));
            Cal_ItemValue(doc_);

            if (bill.AutoQuantityOne) {
                txtItemQuantity_LostFocus();
                btnItemAdd_Click();
            }
        };
        load();
        doc_.control(QStringLiteral("lblCustOutStanding")).Caption =
            amount(Customer_Outstanding(doc_.CustomerCode(), short(doc_.SalesSeries())));
    });
}

}  // namespace kavrol
