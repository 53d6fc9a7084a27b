#include "printing/invoice/InvoicePrintSettings.h"

#include <cmath>

#include "core/Err.h"
#include "core/Public_Dec.h"

namespace kavrol::salesprint {

namespace {

// The switch and width columns of the fourteen item columns, in print order.
struct ColumnSource {
    const char* switchColumn;
    const char* widthColumn;
};
constexpr ColumnSource kColumnSources[InvoicePrintSettings::kColumns] = {
    {"SerialNumberPrint", "SlNoColWidth"},
    {"ItemReferencePrint", "ItemRefColWidth"},
    {"ItemNamePrint", "ItemNameColWidth"},
    {"LocationReferencePrint", "LocationRefColWidth"},
    {"BatchNumberPrint", "BatchNoColWidth"},
    {"ExpiryDatePrint", "ExpiryDateColWidth"},
    {"QuantityPrint", "QuantityColWidth"},
    {"UOMPrint", "UOMColWidth"},
    {"ItemRatePrint", "ItemRateColWidth"},
    {"DiscountPercentPrint", "DiscountPercentColWidth"},
    {"DiscountValuePrint", "DiscountValueColWidth"},
    {"ItemWiseTaxPercentPrint", "ItemWiseTaxPercentColWidth"},
    {"ItemWiseTaxValuePrint", "ItemWiseTaxValueColWidth"},
    {"ItemValuePrint", "ItemValueColWidth"},
};
constexpr int kTaxPercentColumn = 11;
constexpr int kTaxValueColumn = 12;

// On only when the column holds 1; Null and every other value are off.
bool isOn(const Recordset& rs, const char* column) {
    const Field field = rs[column];
    return !field.isNull() && field.toDouble() == 1;
}

// A width in characters: Null counts 0, a fraction rounds half to even, and a number beyond the 16-bit
// range is an overflow.
short widthOf(const Recordset& rs, const char* column) {
    const Field field = rs[column];
    if (field.isNull()) return 0;
    const double value = std::nearbyint(field.toDouble());
    if (value > 32767 || value < -32768) raiseError(6, QStringLiteral("Kavrol"), QStringLiteral("Overflow"));
    return short(value);
}

QString selectList() {
    QStringList columns{QStringLiteral("CompanySalesTaxYN"),
                        QStringLiteral("CustomerSalesTaxYN"),
                        QStringLiteral("CustomerOrderDetailsYN"),
                        QStringLiteral("SpaceBetweenColumnsPrint"),
                        QStringLiteral("SpaceBetweenColumns"),
                        QStringLiteral("OutStandingOnBillYN"),
                        QStringLiteral("AuthorisedDesignationYN"),
                        QStringLiteral("AuthorisedPersonNameYN"),
                        QStringLiteral("InvoicePrintCompressedYN"),
                        QStringLiteral("ReceiverSignatureYN"),
                        QStringLiteral("ItemLineGapYN"),
                        QStringLiteral("PageNumberYN"),
                        QStringLiteral("PrintVerticalLinesYN"),
                        QStringLiteral("TaxType")};
    for (const ColumnSource& source : kColumnSources)
        columns << QString::fromLatin1(source.switchColumn) << QString::fromLatin1(source.widthColumn);
    return columns.join(QStringLiteral(", "));
}

}  // namespace

PrintColumn& InvoicePrintSettings::column(int index) {
    PrintColumn* columns[kColumns] = {&SerialNumber,     &ItemReference,   &ItemName,      &LocationReference,
                                      &BatchNumber,      &ExpiryDate,      &Quantity,      &UOM,
                                      &ItemRate,         &DiscountPercent, &DiscountValue, &ItemWiseTaxPercent,
                                      &ItemWiseTaxValue, &ItemValue};
    if (index < 0 || index >= kColumns)
        raiseError(kErrSubscriptOutOfRange, QStringLiteral("Kavrol"), QStringLiteral("Subscript out of range"));
    return *columns[index];
}

const PrintColumn& InvoicePrintSettings::column(int index) const {
    return const_cast<InvoicePrintSettings*>(this)->column(index);
}

void Set_PrintVariables() {
    guarded("modSales", "Set_PrintVariables", [] {
        const Recordset rs =
            gConnection.OpenRecordset(QStringLiteral("SELECT ") + selectList() + QStringLiteral(" FROM CONTROLS"));
        if (rs.eof()) return;
        // Everything is read into a copy first and assigned together.
        InvoicePrintSettings loaded = gInvoicePrint;
        loaded.CompanySalesTaxYN = isOn(rs, "CompanySalesTaxYN");
        loaded.CustomerSalesTaxYN = isOn(rs, "CustomerSalesTaxYN");
        loaded.CustomerOrderDetailsYN = isOn(rs, "CustomerOrderDetailsYN");
        loaded.SpaceBetweenColumns = isOn(rs, "SpaceBetweenColumnsPrint") ? widthOf(rs, "SpaceBetweenColumns") : 0;
        loaded.OutStandingOnBillYN = isOn(rs, "OutStandingOnBillYN");
        loaded.AuthorisedDesignationYN = isOn(rs, "AuthorisedDesignationYN");
        loaded.AuthorisedPersonNameYN = isOn(rs, "AuthorisedPersonNameYN");
        loaded.InvoicePrintCompressedYN = isOn(rs, "InvoicePrintCompressedYN");
        loaded.ReceiverSignatureYN = isOn(rs, "ReceiverSignatureYN");
        loaded.ItemLineGapYN = isOn(rs, "ItemLineGapYN");
        loaded.PageNumberYN = isOn(rs, "PageNumberYN");
        const bool itemWiseTax = isOn(rs, "TaxType");
        for (int c = 0; c < InvoicePrintSettings::kColumns; ++c) {
            PrintColumn column;
            const bool taxColumn = c == kTaxPercentColumn || c == kTaxValueColumn;
            if ((!taxColumn || itemWiseTax) && isOn(rs, kColumnSources[c].switchColumn))
                column = PrintColumn{true, widthOf(rs, kColumnSources[c].widthColumn)};
            loaded.column(c) = column;
        }
        loaded.PrintVerticalLinesYN = isOn(rs, "PrintVerticalLinesYN");
        gInvoicePrint = loaded;
    });
}

}  // namespace kavrol::salesprint
