#pragma once
// The small questions the document screens ask about an item (batch, expiry and stock flags, decimals and
// sub-units, regional name, the customer's last rate), and the quantity formats and key filter of the
// numeric boxes. None of them writes to the data file or shows a message.
#include <QString>
#include <QVariant>

namespace kavrol {

bool IsBatchNoRequired(int itemCode);
bool IsExpiryDateRequired(int itemCode);
bool IsStockRequired(int itemCode);
// True when at least one opening row of the item carries the batch (typed blanks ignored).
bool IsBatchNoExists(int itemCode, const QString& batchNo);
// Batch numbers, pharmacy item and scheduled all required: the bill then asks for a doctor.
bool IsScheduledPharmaItem(int itemCode);
short Get_FormatDigits(int itemCode);

// Makes the item the current item: sets gSubQuantity, gSubQtyYN, gFormatDigits and gQtyFormat, with which
// stock figures and two-level quantities are rounded. True when the item counts in units and sub-units.
// The code may come as a number or as its text.
bool Is_SubQty(const QVariant& itemCode);

// The number format of a quantity with n decimals: "0", or "0." and n zeros.
QString Make_Digits(short decimals);
// A run of count zeros; empty for a count of 0 or less.
QString Put_Zero(short count);
// Key filter of the numeric boxes: digits, the point and backspace pass; any other key gives 0.
short Check_Numeric(short keyAscii);

// The item's name in the regional language; empty when there is none.
QString Get_RegionalName(int itemCode);
// The font of regional names: the company state's font, "Verdana" when it has none.
QString Get_RegionalFontName();

// The rate at which the customer last bought the item (the bill with the highest sort number holding
// it; series 1 or 2, 0 or less for both); sets gLastDiscountPercent. 0 when there is no such sale.
double Last_SaleRate(int customerCode, int itemCode, short series);

}  // namespace kavrol
