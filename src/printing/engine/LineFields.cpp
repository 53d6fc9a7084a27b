// The item line fields of the catalogue: they read the current body record and its item.
#include "core/ItemAttributes.h"
#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "core/TaxBasis.h"
#include "engine/UnitConversion.h"
#include "printing/engine/BodyRecords.h"
#include "printing/engine/FieldCatalogue.h"
#include "printing/engine/FieldResolvers.h"
#include "printing/engine/MasterLookups.h"

namespace kavrol::fields {

namespace {

QString line(FieldCall& call, const char* column) { return Get_SalesItems(call.run, QString::fromLatin1(column)); }

int lineItem(FieldCall& call) { return lenientCode(line(call, "ItemCode")); }

// Makes the line's item the current item (gSubQtyYN, gSubQuantity, gFormatDigits, gQtyFormat).
int itemUnits(FieldCall& call) {
    const int item = lineItem(call);
    Is_SubQty(item);
    gFormatDigits = Get_FormatDigits(item);
    gQtyFormat = Make_Digits(gFormatDigits);
    return item;
}

// A stored count of sub-units shown as units and sub-units (29 with 12 to the unit is 2.05).
QString subUnitsShown(const QString& stored) {
    QString text = QStringLiteral("0.") + stored;
    CONVERT_TO_UOM(text, gSubQuantity);
    return text;
}

}  // namespace

void slNo(FieldCall& call, const FieldEntry&) { call.text = QString::number(call.run.recordNo); }

void itemRef(FieldCall& call, const FieldEntry& e) {
    if (GetData(QStringLiteral("ITEM"), QStringLiteral("ItemCode"), lineItem(call), QString()))
        call.text = e.n == 1 ? gLookupRef : gLookupName;
}

void userName(FieldCall& call, const FieldEntry&) {
    const int user = wholeNumber(Get_Sales(call.run, QStringLiteral("UserCode")));
    if (GetData(QStringLiteral("USERRIGHTS"), QStringLiteral("UserCode"), user, QString())) call.text = gLookupRef;
}

void regItemName(FieldCall& call, const FieldEntry&) { call.text = Get_RegItemName(lineItem(call)); }

void group(FieldCall& call, const FieldEntry& e) { call.text = Get_Group(e.col(), lineItem(call)); }

void itemNotes(FieldCall& call, const FieldEntry&) {
    call.text = line(call, "ItemNotes").replace(QStringLiteral("\r\n"), QStringLiteral(" "));
}

void unitName(FieldCall& call, const FieldEntry& e) {
    const int item = lineItem(call);
    call.text = e.n == 1 ? Find_UOM(item) : e.n == 2 ? Find_SubUOM(item) : Find_BaseUOM(item);
}

void masterSubQuantity(FieldCall& call, const FieldEntry&) {
    call.text = QString::number(Find_SubUOMQuantity(lineItem(call)));
}

void baseUomQuantity(FieldCall& call, const FieldEntry&) {
    const int item = itemUnits(call);
    const QString stored = line(call, "ItemQuantity");
    call.text = stored;
    const double quantity = Val(stored) * number(Get_Item(QStringLiteral("BaseUOMQuantity"), item));
    call.text = plain(quantity);
    call.run.qtyTotal += quantity;
}

void rateBeforeTax(FieldCall& call, const FieldEntry&) { call.text = plain(Val(line(call, "ItemRateBeforeTax"))); }

void rateWithTax(FieldCall& call, const FieldEntry&) {
    const double rate = Val(line(call, "ItemRate"));
    call.text = amount(rate + rate * Val(line(call, "TaxPercentage")) / 100);
}

namespace {

// The line's rate per sub-unit: the rate rounded to paise, divided by the item's sub-units.
double subUnitRate(FieldCall& call) {
    itemUnits(call);
    return Val(amount(Val(line(call, "ItemRate")))) / gSubQuantity;
}

}  // namespace

void subUomRate(FieldCall& call, const FieldEntry&) { call.text = amount(subUnitRate(call)); }

void baseUomRate(FieldCall& call, const FieldEntry&) {
    const double perSubUnit = subUnitRate(call);
    call.text = plain(perSubUnit);
    const double base = number(Get_Item(QStringLiteral("BaseUOMQuantity"), lineItem(call)));
    if (base == 0) raiseError(11, QStringLiteral("Kavrol"), QStringLiteral("Division by zero"));
    call.text = amount(perSubUnit / base);
}

void quantity(FieldCall& call, const FieldEntry& e) {
    itemUnits(call);
    const QString stored = Get_SalesItems(call.run, e.col());
    const bool free = e.col() == QLatin1String("FreeQuantity");
    if (gSubQtyYN) {
        call.text = Format(Val(subUnitsShown(stored)), gQtyFormat);
        call.run.qtyTotal += Val(call.text);
        return;
    }
    call.text = Format(Val(stored), gQtyFormat);
    call.run.qtyTotal += free ? Val(call.text) : number(stored);
}

void batchNo(FieldCall& call, const FieldEntry&) { call.text = line(call, "BatchNo").trimmed(); }

void expiryDate(FieldCall& call, const FieldEntry&) {
    call.text = dateIn(line(call, "ExpiryDate"), QStringLiteral("MM/yy"));
}

void location(FieldCall& call, const FieldEntry&) {
    const QVariant name = Find_Location(lineItem(call));
    if (name.isValid() && !name.isNull()) call.text = name.toString();
}

void lineAmount(FieldCall& call, const FieldEntry& e) { call.text = amount(Get_SalesItems(call.run, e.col())); }

void itemTaxValue(FieldCall& call, const FieldEntry&) {
    const int item = lineItem(call);
    if (!IsRateTax(item, false)) {
        call.text = amount(Val(line(call, "ItemValue")) * Val(line(call, "TaxPercentage")) / 100);
        return;
    }
    // The tax held in the entered rate (ItemRateBeforeTax) over the stored rate without it (ItemRate).
    itemUnits(call);
    const QString stored = line(call, "ItemQuantity");
    const double entered = Val(line(call, "ItemRateBeforeTax")), rate = Val(line(call, "ItemRate"));
    double tax;
    if (!gSubQtyYN) {
        const double q = Val(stored);
        tax = q * entered - rate * q;
    } else {
        const double s = gSubQuantity;
        const double n = CONVERT_TO_SUBUOM(Val(QStringLiteral("0.") + stored), gSubQuantity, gFormatDigits);
        tax = n * (entered / s) - (rate / s) * n;
    }
    call.text = amount(tax > 0 ? tax : 0.0);
}

void itemValue(FieldCall& call, const FieldEntry&) {
    const QString stored = line(call, "ItemValue");
    call.text = amount(stored);
    call.run.valueTotal = Val(amount(call.run.valueTotal + Val(stored)));
}

void salesDiscount(FieldCall& call, const FieldEntry& e) {
    call.run.zeroCheck = true;
    if (!call.lastPage) return;
    const QString stored = Get_Sales(call.run, e.col());
    call.text = amount(stored);
    call.run.checkAmount = number(stored);
}

void itemColumn(FieldCall& call, const FieldEntry& e) {
    call.text = Get_Item(e.col(), wholeNumber(line(call, "ItemCode")));
}

void mrpSaleRate(FieldCall& call, const FieldEntry&) {
    QString mrp = line(call, "MRPPrice");
    call.text = mrp;
    if (number(mrp) == 0) mrp = Get_Item(QStringLiteral("MRPSaleRate"), wholeNumber(line(call, "ItemCode")));
    call.text = amount(number(mrp));
}

void mrpProfit(FieldCall& call, const FieldEntry&) {
    const int item = itemUnits(call);
    const QString stored = line(call, "ItemQuantity");
    const double q = gSubQtyYN ? Val(stored) : Val(Format(Val(stored), gQtyFormat));
    const double value = Val(line(call, "ItemValue"));
    PrintState& run = call.run;
    run.lineMRP = Val(line(call, "MRPPrice"));
    if (run.lineMRP == 0) run.lineMRP = Val(Get_Item(QStringLiteral("MRPSaleRate"), item));
    const double profit = (gSubQtyYN ? run.lineMRP / gSubQuantity * q : run.lineMRP * q) - value;
    run.lineProfit = profit < 0 ? 0 : profit;
    run.profitTotal += run.lineProfit;
    call.text = amount(run.lineProfit);
}

void sumMrpProfit(FieldCall& call, const FieldEntry&) { call.text = amount(call.run.profitTotal); }

}  // namespace kavrol::fields
