#pragma once
// The CONTROLS columns of each tax slot and the tests on them, shared by the tax engine's routines.
#include <QString>
#include <QStringList>

#include "core/Database.h"
#include "engine/DocumentControls.h"

namespace kavrol::taxslot {

struct SlotColumns {
    QString enable;    // SalesTax01YN .. SalesTax07YN, SalesOtherCharges01YN .. 03YN
    QString percent;   // TaxPercentage01 .., OtherChargesPercentage01 ..
    QString vat;       // SalesTax01VAT .. SalesTax10VAT
    QString cst;       // SalesTax01CST ..
    QString sales;     // SalesTax01Sales ..
    QString purchase;  // SalesTax01Purchase ..
    QString formula;   // CalcWithSalesTax01 .., CalcWithSalesOC01 ..
};

// Slot 1 to 10.
SlotColumns columns(int slot);

// A flag or number column equals the value: a Null never does.
inline bool equals(const Field& field, double value) { return !field.isNull() && field.toDouble() == value; }

// The first slot (1..10) that the slot rule gives for the percentage, the kind flags chosen and the side,
// 0 when none. The row must hold the enable, percentage, chosen kind and chosen side columns.
int findSlot(const Recordset& row, double percent, bool vatFlags, bool salesSide);

// The columns the slot rule reads: enable flags, percentages, the kind flags asked for and both side flags.
QStringList slotRuleColumns(bool withVat, bool withCst);

QString selectFromControls(const QStringList& columns);

// A result that has left the range of a double is an overflow, as the system reports it.
double checked(double value);

}  // namespace kavrol::taxslot
