#include "sales/SalesBillLoad.h"

#include <algorithm>
#include <cmath>

#include "core/Database.h"
#include "core/Err.h"
#include "core/GridRows.h"
#include "core/ItemAttributes.h"
#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "core/Settings.h"
#include "engine/FreeItems.h"
#include "engine/PriceLookups.h"
#include "engine/SalesArithmetic.h"

namespace kavrol {

using namespace SalesGridLayout;

namespace {

constexpr qint64 kZeroRateColour = 15526847;
constexpr qint64 kFreeColour = 65280;
const QString kAmount = QStringLiteral("0.00");
const QString kFreeSuffix = QStringLiteral(" - Free ");

double number(const Field& f) { return f.isNull() ? 0 : Val(f.text()); }
QString amount(const Field& f) { return Format(number(f), kAmount); }
// A number as the table stores it, without formatting.
QString plain(const Field& f) { return f.isNull() ? QString() : QString::number(f.toDouble()); }
QDate dateOf(const Field& f) { return f.isNull() ? QDate() : f.toDate(); }

void paintName(GridModel& grid, int row, qint64 colour) {
    int first = ItemName;
    Set_GridRowsBackColor(grid, colour, row, first, ItemName + 1);
}

// One saved SALESITEMS row with its item's names.
struct SavedRow {
    int item = 0, serial = 0, salesman = 0, base = 0, godown = 0, addMethod = 1;
    double rate = 0, quantity = 0, value = 0, discount = 0, price = 0;
    QString discountPercent, taxPercent, dealer, batch, notes, orderNo, dcNo, rateBeforeTax, purchaseNo, priceText;
    QDate expiry;
    QString refNo, name, uom;
};

// The shown quantity of a stored count, formatted in the item's quantity format.
QString shownText(const ItemUnit& unit, double stored) { return Format(unit.shown(stored), unit.QtyFormat); }

void setSalesmanBoxes(SalesDocument& doc, int code) {
    if (code > 0 && doc.switches().SalesmanEntry && doc.switches().SalesmanBillwise) {
        const Recordset rs = gConnection.OpenRecordset(
            QStringLiteral("SELECT SalesManName, SalesManRefName FROM SALESMAN WHERE SalesManCode = ?"), {code});
        if (!rs.eof()) {
            doc.txtSalesManID().Text = rs.Fields(1).text();
            doc.txtSalesManName().Text = rs.Fields(0).text();
            gSalesManCode = code;
            return;
        }
    }
    doc.txtSalesManID().Text.clear();
    doc.txtSalesManName().Text.clear();
    gSalesManCode = 0;
}

}  // namespace

void loadSalesItems(SalesDocument& doc, const QString& salesNo) {
    GridModel& grid = doc.grdItem();
    grid.setRows(1);
    doc.grdRemovedItems().setRows(1);
    doc.line().LineGroupCode = 0;

    // The rows of one line are written together, so the order of writing within a serial number is kept.
    Recordset rs = gConnection.OpenRecordset(
        QStringLiteral(
            "SELECT SI.ItemCode, SI.SerialNo, SI.Salesman, SI.BaseItemCode, SI.GodownCode, SI.ItemAddMethod, "
            "SI.ItemRate, SI.ItemQuantity, SI.ItemValue, SI.DiscountValue, SI.PurchasePrice, SI.DiscountPercent, "
            "SI.TaxPercentage, SI.DealerPrice, SI.BatchNo, SI.ItemNotes, SI.OrderNo, SI.DCNo, SI.ItemRateBeforeTax, "
            "SI.PurchaseNo, SI.ExpiryDate, I.ItemRefNo, I.ItemName, U.UOMName FROM SALESITEMS SI "
            "LEFT JOIN ITEM I ON I.ItemCode = SI.ItemCode LEFT JOIN UOM U ON U.UOMCode = I.UOMCode "
            "WHERE SI.SalesNo = ?"),
        {salesNo});
    std::vector<SavedRow> rows;
    for (; !rs.eof(); rs.MoveNext()) {
        SavedRow r;
        r.item = int(number(rs["ItemCode"]));
        r.serial = int(number(rs["SerialNo"]));
        r.salesman = int(number(rs["Salesman"]));
        r.base = int(number(rs["BaseItemCode"]));
        r.godown = int(number(rs["GodownCode"]));
        r.addMethod = int(number(rs["ItemAddMethod"]));
        r.rate = number(rs["ItemRate"]);
        r.quantity = number(rs["ItemQuantity"]);
        r.value = number(rs["ItemValue"]);
        r.discount = number(rs["DiscountValue"]);
        r.price = number(rs["PurchasePrice"]);
        r.priceText = rs["PurchasePrice"].text();
        r.discountPercent = amount(rs["DiscountPercent"]);
        r.taxPercent = amount(rs["TaxPercentage"]);
        r.dealer = amount(rs["DealerPrice"]);
        r.batch = rs["BatchNo"].text();
        r.notes = rs["ItemNotes"].text();
        r.orderNo = rs["OrderNo"].text();
        r.dcNo = rs["DCNo"].text();
        r.rateBeforeTax = plain(rs["ItemRateBeforeTax"]);
        r.purchaseNo = rs["PurchaseNo"].text();
        r.expiry = dateOf(rs["ExpiryDate"]);
        r.refNo = rs["ItemRefNo"].text();
        r.name = rs["ItemName"].text();
        r.uom = rs["UOMName"].text();
        rows.push_back(r);
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const SavedRow& a, const SavedRow& b) { return a.serial < b.serial; });

    std::map<int, int> freeLines;  // free item -> its free line
    int lotLine = 0, lotSerial = -1, lotItem = 0;
    double lotRate = 0;
    for (const SavedRow& r : rows) {
        const ItemUnit unit = SalesDocument::unitOf(r.item);
        doc.setItemUnit(unit);
        const bool freeRow = r.rate <= 0 && r.base > 0;
        if (!freeRow) setSalesmanBoxes(doc, r.salesman);
        if (freeRow) {
            ListModel& list = doc.lvwFreeItemInfo();
            const double shown = unit.shown(r.quantity);
            bool merged = false;
            for (int i = 1; i <= list.Count() && !merged; ++i) {
                FreeRow f = doc.freeRow(list, i);
                if (f.BaseItemCode == r.base && f.ItemCode == r.item && f.EarningRate == Val(r.rateBeforeTax) &&
                    f.PurchaseNo.trimmed() == r.purchaseNo.trimmed() && f.PurchasePrice == r.price) {
                    f.Quantity = unit.shown(unit.count(f.Quantity) + r.quantity);
                    f.SavedQuantity = f.Quantity;
                    doc.setFreeRow(list, i, f);
                    merged = true;
                }
            }
            if (!merged) {
                FreeRow f;
                f.BaseItemCode = r.base;
                f.ItemCode = r.item;
                f.EarningRate = Val(r.rateBeforeTax);
                f.Quantity = shown;
                f.SavedQuantity = shown;
                f.PurchaseNo = r.purchaseNo;
                f.PurchasePrice = r.price;
                doc.addFreeRow(list, f);
            }
            const auto line = freeLines.find(r.item);
            if (line != freeLines.end()) {
                const double sum = unit.count(Val(grid.TextMatrix(line->second, Quantity))) + r.quantity;
                grid.setTextMatrix(line->second, Quantity, shownText(unit, sum));
                continue;
            }
            const int row = grid.Rows();
            grid.setRows(row + 1);
            grid.setTextMatrix(row, ItemCode, QString::number(r.item));
            grid.setTextMatrix(row, ItemRefNo, r.refNo);
            grid.setTextMatrix(row, ItemName, r.name + kFreeSuffix);
            grid.setTextMatrix(row, UOM, r.uom);
            grid.setTextMatrix(row, Quantity, shownText(unit, r.quantity));
            grid.setTextMatrix(row, Rate, kAmount);
            grid.setTextMatrix(row, Value, kAmount);
            paintName(grid, row, kFreeColour);
            freeLines[r.item] = row;
            continue;
        }
        const bool lots = CONTROLS.PriceLookUpYN && !IsBatchNoRequired(r.item) && IsStockRequired(r.item);
        LotRow lot;
        if (lots) {
            lot.ItemCode = r.item;
            lot.PurchaseNo = r.purchaseNo;
            lot.PurchasePrice = r.price;
            lot.ItemQuantity = unit.shown(r.quantity);
            lot.RestoredQty = lot.ItemQuantity;
            lot.ItemAddMode = QString::number(r.addMethod);
            lot.SalesPrice = Get_SalePrice(r.item, r.purchaseNo, r.price);
            lot.GodownCode = r.godown;
        }
        // The further lot rows of the line in hand.
        if (lots && lotLine > 0 && r.serial == lotSerial && r.item == lotItem && r.rate == lotRate) {
            const double sum = unit.count(Val(grid.TextMatrix(lotLine, Quantity))) + r.quantity;
            grid.setTextMatrix(lotLine, Quantity, shownText(unit, sum));
            grid.setTextMatrix(lotLine, RestoredQty, QString::number(unit.shown(sum)));
            grid.setTextMatrix(lotLine, Value, Format(Val(grid.TextMatrix(lotLine, Value)) + r.value, kAmount));
            grid.setTextMatrix(lotLine, DisValue,
                               Format(Val(grid.TextMatrix(lotLine, DisValue)) + r.discount, kAmount));
            if (CONTROLS.TaxType) grid.setTextMatrix(lotLine, TaxValue, r.dealer);
            lot.GroupCode = int(Val(grid.TextMatrix(lotLine, MultiGroupCode)));
            doc.addLotRow(doc.lvwDupItem(), lot);
            continue;
        }
        const int row = grid.Rows();
        grid.setRows(row + 1);
        grid.setRow(row);
        grid.setTextMatrix(row, SlNo, QString::number(row));
        grid.setTextMatrix(row, ItemCode, QString::number(r.item));
        grid.setTextMatrix(row, ItemRefNo, r.refNo);
        grid.setTextMatrix(row, ItemName, r.name);
        grid.setTextMatrix(row, UOM, r.uom);
        grid.setTextMatrix(row, DisPercent, r.discountPercent);
        grid.setTextMatrix(row, DisValue, Format(r.discount, kAmount));
        grid.setTextMatrix(row, TaxPercent, r.taxPercent);
        if (CONTROLS.TaxType) grid.setTextMatrix(row, TaxValue, r.dealer);
        grid.setTextMatrix(row, BatchNo, r.batch);
        grid.setTextMatrix(row, ExpDate,
                           !lots && CONTROLS.ExpDateYN && IsExpiryDateRequired(r.item) && r.expiry.isValid()
                               ? Format(r.expiry, QStringLiteral("MMM-yyyy"))
                               : QString());
        grid.setTextMatrix(row, Quantity, shownText(unit, r.quantity));
        grid.setTextMatrix(row, Rate, Format(r.rate, kAmount));
        if (r.rate <= 0) {
            grid.setTextMatrix(row, ItemName, r.name + kFreeSuffix);
            paintName(grid, row, kZeroRateColour);
        }
        grid.setTextMatrix(row, Value, Format(r.value, kAmount));
        grid.setTextMatrix(row, ItemNotes, r.notes);
        grid.setTextMatrix(row, SalesManCode, QString::number(r.salesman));
        grid.setTextMatrix(row, OrderNo, r.orderNo);
        grid.setTextMatrix(row, DCNo, r.dcNo);
        grid.setTextMatrix(row, RateBeforeTax, r.rateBeforeTax);
        grid.setTextMatrix(row, RestoredQty,
                           unit.SubQtyYN ? QString::number(unit.shown(r.quantity)) : shownText(unit, r.quantity));
        grid.setTextMatrix(row, PurchaseNo, r.purchaseNo);
        grid.setTextMatrix(row, PurchasePrice, r.priceText);
        if (lots) {
            gSalesManCode = r.salesman;
            doc.line().LineGroupCode = Get_MultiGrCode(doc);
            lotLine = row;
            lotSerial = r.serial;
            lotItem = r.item;
            lotRate = r.rate;
            lot.GroupCode = doc.line().LineGroupCode;
        }
        grid.setTextMatrix(row, MultiGroupCode, QString::number(doc.line().LineGroupCode));
        if (lots) doc.addLotRow(doc.lvwDupItem(), lot);
    }
    Renumber_SlNo(doc);
}

namespace {

// A bill of the other series is loaded by the administrator only.
bool seriesLoadable(const SalesDocument& doc, int series) { return gUserType == 1 || series == doc.SalesSeries(); }

}  // namespace

bool salesBillLoadable(const SalesDocument& doc, const QString& salesNo) {
    const QString billNo = salesNo.trimmed();
    if (billNo.isEmpty()) return false;
    return guarded("frmSales", "Restore_Sales", false, [&] {
        const Recordset s = gConnection.OpenRecordset(
            QStringLiteral(
                "SELECT SalesType FROM SALES WHERE SalesNo = ? AND (EntryTypeOut = 0 OR EntryTypeOut IS NULL)"),
            {billNo});
        return !s.eof() && seriesLoadable(doc, int(number(s["SalesType"])));
    });
}

SalesLoadResult loadSalesBill(SalesDocument& doc, const QString& salesNo, const std::function<void()>& clearScreen) {
    const QString billNo = salesNo.trimmed();
    if (billNo.isEmpty()) return SalesLoadResult::NotFound;
    return guarded("frmSales", "Restore_Sales", SalesLoadResult::Failed, [&] {
        const Recordset s = gConnection.OpenRecordset(
            QStringLiteral("SELECT S.*, C.CustCode AS LoadedCustCode, C.CustName AS LoadedCustName FROM SALES S "
                           "LEFT JOIN CUSTOMER C ON C.CustCode = S.Customer "
                           "WHERE S.SalesNo = ? AND (S.EntryTypeOut = 0 OR S.EntryTypeOut IS NULL)"),
            {billNo});
        if (s.eof()) return SalesLoadResult::NotFound;
        const int series = int(number(s["SalesType"]));
        if (!seriesLoadable(doc, series)) return SalesLoadResult::NotFound;
        if (clearScreen) clearScreen();

        doc.lvwDupItem().Clear();
        doc.lvwFreeItemInfo().Clear();
        doc.lvwRemovedDupItem().Clear();
        doc.lvwRemovedFreeItemInfo().Clear();
        doc.lvwGodownItems().Clear();
        doc.setMode(DocumentModel::Mode::Editing);
        doc.setNumber(s["SalesNo"].text());
        doc.setDate(dateOf(s["SalesDate"]));
        doc.setCustomerCode(int(number(s["Customer"])));
        doc.setSalesSeries(series);
        doc.setReceivedFollowsNet(false);

        SalesHeader& h = doc.header();
        h = SalesHeader();
        h.txtCustomerOrderNo = s["CustomerOrderNo"].text();
        h.dtpCustomerOrderDate = dateOf(s["CustomerOrderDate"]);
        h.txtOurDCNumber = s["OurDCNumber"].text();
        h.dtpOurDCDate = dateOf(s["OurDCDate"]);
        const QString shownName = s["CustomerDisplayName"].text();
        // A customer deleted since leaves the boxes empty; the bill keeps the code.
        if (!s["LoadedCustCode"].isNull())
            h.txtCustomer = shownName.trimmed().isEmpty() ? s["LoadedCustName"].text() : shownName;
        h.txtDeliveryMode = s["DeliveryMode"].text();
        h.txtNoOfPackages = s["NoOfPackages"].text();
        h.txtPaymentTerms = s["PaymentTerms"].text();
        h.txtDocumentThrough = s["DocumentThrough"].text();
        h.txtCreditDays = plain(s["CreditDays"]);
        h.txtCreditCardNo = s["CreditCardNo"].text();
        h.txtCardHolderName = s["CardHolderName"].text();
        h.txtBankName = s["BankName"].text();
        h.txtServiceChargesPercent = plain(s["ServiceChargesPercent"]);
        h.txtServiceCharges = plain(s["ServiceCharges"]);
        h.txtCreditCardAmount = plain(s["CreditCardAmount"]);
        h.txtBalanceAmount = Format(number(s["CreditCardAmount"]) - number(s["ServiceCharges"]), kAmount);
        doc.setCardAmount(Val(h.txtBalanceAmount));
        h.txtRemarks = s["OtherRemarks"].text();
        h.SalesMan = int(number(s["SalesMan"]));
        h.DoctorCode = int(number(s["DoctorCode"]));
        h.txtDoctorName = s["DoctorName"].text().trimmed();
        h.SalesTypeCode = int(number(s["SalesTypeCode"]));
        h.OfferCardCode = int(number(s["OfferCardCode"]));
        h.txtOfferCardNo = s["OfferCardNumber"].text();
        h.txtOfferCardHolderName = s["OfferCardHolderName"].text();
        h.txtSpentsPoints = plain(s["RewardSpentPoints"]);
        h.txtSpentAmount = plain(s["RewardSpentAmount"]);
        h.txtDespatchAddress01 = s["DespatchAddress01"].text();
        h.txtDespatchAddress02 = s["DespatchAddress02"].text();
        h.txtDespatchAddress03 = s["DespatchAddress03"].text();
        h.txtDespatchAddress04 = s["DespatchAddress04"].text();
        h.VATCategoryCode = int(number(s["VATCategoryCode"]));
        h.dtpChequeDate = dateOf(s["ChequeDate"]);
        h.Counter = int(number(s["Counter"]));
        gDoctorCode = h.DoctorCode;

        DocumentControls& c = doc.controls();
        c.txtEarnedPoints().Text = plain(s["RewardEarnedPoints"]);
        c.txtOfferDiscountAmount().Text = plain(s["OfferCardDiscountAmount"]);
        c.txtItemTotalValue().Text = amount(s["TotalPrice"]);
        c.txtSalesDiscountPercent().Text = amount(s["SalesDiscountPercent"]);
        c.txtSalesDiscount().Text = amount(s["SalesDiscount"]);
        c.txtPFCharges().Text = amount(s["PFCharges"]);
        c.txtPFChargesPercent().Text = amount(s["PFChargesPercent"]);
        for (int slot = 1; slot <= kTaxSlotCount; ++slot) {
            const bool tax = slot <= kTaxOnlySlotCount;
            const QString n = QStringLiteral("%1").arg(tax ? slot : slot - kTaxOnlySlotCount, 2, 10, QLatin1Char('0'));
            const QString stem = tax ? QStringLiteral("SalesTax") : QStringLiteral("SalesOtherCharges");
            c.percentBox(slot).Text = amount(s[stem + QStringLiteral("Percent") + n]);
            c.slotBox(slot).Text = amount(s[stem + n]);
        }
        const double net = number(s["NetAmount"]);
        c.txtNetAmount().Text = Format(net, kAmount);
        c.txtAdvanceReceivedAmount().Text = amount(s["AdvanceReceivedAmount"]);
        c.txtReceivedAmount().Text = amount(s["ReceivedAmount"]);
        c.txtBalanceAmt().Text =
            Format(net - (number(s["AdvanceReceivedAmount"]) + number(s["ReceivedAmount"])), kAmount);
        c.lblRoudedOffDiifferenceAmount().Caption = Format(Round(net) - net, kAmount);
        if (CONTROLS.RoundYN) {
            c.txtNetAmount().Text = Format(Round(net), kAmount);
            c.lblRoudedOffDiifferenceAmount().Caption = plain(s["RoundOffAmount"]);
        }

        try {
            loadSalesItems(doc, billNo);
        } catch (...) {
            Err.setFrom(std::current_exception());
            ErrorHandler(QStringLiteral("frmSales"), QStringLiteral("Restore_SalesItems"));
        }
        Cal_NetAmount(doc, doc.VatBill(), doc.SalesSeries());
        return SalesLoadResult::Loaded;
    });
}

}  // namespace kavrol
