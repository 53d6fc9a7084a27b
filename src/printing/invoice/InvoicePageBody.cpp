#include "printing/invoice/InvoicePageBody.h"

#include "core/Err.h"
#include "core/NumText.h"
#include "engine/SalesDocument.h"
#include "printing/engine/MasterLookups.h"
#include "printing/invoice/InvoicePage.h"
#include "printing/invoice/InvoicePageBudget.h"
#include "printing/invoice/InvoicePrintSettings.h"

namespace kavrol::salesprint {

namespace {

using namespace SalesGridLayout;

const QString kBroughtForward = QStringLiteral("Brought Forward...");

short widthOf(int column, short nameWidth) {
    return column == kItemNameColumn ? nameWidth : gInvoicePrint.column(column).width;
}

QString amountText(double value) { return Format(value, QStringLiteral("0.00")); }

// The quantity in the item's own number of decimals; an item that cannot be read counts whole units.
QString quantityText(const QString& cell, int itemCode) {
    const ItemUnit unit =
        guarded("Public_Dec", "Is_SubQty", ItemUnit{}, [&] { return SalesDocument::unitOf(itemCode); });
    return Format(Val(cell), unit.QtyFormat);
}

QString cellText(GridModel& grid, int row, int column) {
    const auto cell = [&](int gridColumn) { return grid.TextMatrix(row, gridColumn); };
    switch (column) {
        case kSerialColumn:
            return QString::number(Val(cell(SlNo)), 'g', 15);
        case kItemRefColumn:
            return cell(ItemRefNo).trimmed();
        case kItemNameColumn:
            return cell(ItemName).trimmed();
        case kLocationColumn:
            return Get_LocationName(int(Val(cell(ItemCode))));
        case kBatchColumn:
            return cell(BatchNo).trimmed();
        case kExpiryColumn:
            return cell(ExpDate).trimmed();
        case kQuantityColumn:
            return quantityText(cell(Quantity), int(Val(cell(ItemCode))));
        case kUomColumn:
            return cell(UOM).trimmed();
        case kRateColumn:
            return amountText(Val(cell(Rate)));
        case kDiscountPercentColumn:
            return amountText(Val(cell(DisPercent)));
        case kDiscountValueColumn:
            return amountText(Val(cell(DisValue)));
        case kTaxPercentColumn:
            return amountText(Val(cell(TaxPercent)));
        case kTaxValueColumn:
            // The line's tax, as the running bill prints it.
            return amountText(Val(cell(Value)) * Val(cell(TaxPercent)) / 100);
        default:
            return amountText(Val(cell(Value)));
    }
}

// A line of the item box: every printed column's cell from text(column) (blank when it gives nothing).
template <class CellText>
QString boxLine(short leftMargin, short nameWidth, CellText&& text) {
    const QString separator = invoiceColumnSeparator();
    QString line = invoiceBlanks(leftMargin) + QStringLiteral("|");
    for (int c = kSerialColumn; c < kAmountColumn; ++c)
        if (gInvoicePrint.column(c).on)
            line += invoiceField(text(c), widthOf(c, nameWidth), invoiceColumnAlignment(c)) + separator;
    const PrintColumn& amount = gInvoicePrint.column(kAmountColumn);
    if (amount.on) line += invoiceField(text(kAmountColumn), amount.width, 2) + QStringLiteral("|");
    return line;
}

QString blankLine(short leftMargin, short nameWidth) {
    return boxLine(leftMargin, nameWidth, [](int) { return QString(); });
}

// The item ID and name cells, with the separator between them, make one cell for the label.
QString broughtForwardLine(short leftMargin, short nameWidth) {
    const QString separator = invoiceColumnSeparator();
    const bool id = gInvoicePrint.column(kItemRefColumn).on, name = gInvoicePrint.column(kItemNameColumn).on;
    QString line = invoiceBlanks(leftMargin) + QStringLiteral("|");
    for (int c = kSerialColumn; c < kAmountColumn; ++c) {
        if (!gInvoicePrint.column(c).on) continue;
        if (c == kItemRefColumn && name) continue;
        int width = widthOf(c, nameWidth);
        QString text;
        if (c == kItemRefColumn || c == kItemNameColumn) {
            if (id && name) width += gInvoicePrint.column(kItemRefColumn).width + int(separator.size());
            text = kBroughtForward;
        }
        line += invoiceField(text, width, 0) + separator;
    }
    const PrintColumn& amount = gInvoicePrint.column(kAmountColumn);
    if (amount.on) line += invoiceField(amountText(gInvoiceRun.ValueTotal), amount.width, 2) + QStringLiteral("|");
    return line;
}

}  // namespace

bool Default_InvoicePrint_PageBody(int& linesLeft, short leftMargin, int& lineCount, short nameWidth,
                                   SalesDocument& frm) {
    try {
        GridModel& grid = frm.grdItem();
        const auto print = [&](const QString& line) {
            gInvoiceRun.Line = line;
            Print_InvoiceLine(line);
            --linesLeft;
            ++lineCount;
        };
        while (linesLeft > 0) {
            if (gInvoiceRun.NextRow > grid.Rows() - 1) {
                print(blankLine(leftMargin, nameWidth));
                continue;
            }
            // The brought-forward line takes a line of the budget; the item follows while room remains.
            if (gInvoiceRun.BodyPageNo > 1 && gInvoiceRun.BroughtForwardDue) {
                gInvoiceRun.BroughtForwardDue = false;
                print(broughtForwardLine(leftMargin, nameWidth));
                continue;
            }
            const int row = gInvoiceRun.NextRow;
            print(boxLine(leftMargin, nameWidth, [&](int column) { return cellText(grid, row, column); }));
            if (linesLeft > 0 && gInvoicePrint.ItemLineGapYN) print(blankLine(leftMargin, nameWidth));
            gInvoiceRun.ValueTotal += Val(grid.TextMatrix(row, Value));
            ++gInvoiceRun.NextRow;
        }
        return true;
    } catch (...) {
        Err.setFrom(std::current_exception());
        ErrorHandler(SalesDocument::formName(frm.kind()), QStringLiteral("Default_InvoicePrint_PageBody"));
        return false;
    }
}

QString Get_LocationName(int itemCode) {
    return guarded("modSales", "Get_LocationName", QString(), [&] {
        const QVariant name = Find_Location(itemCode);
        return name.isValid() ? name.toString() : QString();
    });
}

}  // namespace kavrol::salesprint
