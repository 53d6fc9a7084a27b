#pragma once
// The tax and charge amounts of a sales bill for its layout's totals block: tax cells ("$" cells, whose
// expression names the bill's amounts by the markers "[0]" to "[11]"; Get_TaxTotal is declared with what
// the renderer calls, engine/FieldCatalogue.h) and the taxable value of one slot.
#include <QString>

#include "printing/engine/PrintState.h"

namespace kavrol {

// The SALES column that a tax-cell marker "[0]" ... "[11]" stands for: TotalPrice, PFCharges,
// SalesTax01 ... SalesTax07, SalesOtherCharges01 ... SalesOtherCharges03.
QString taxCellColumn(int cell);

// For a "SALES" run: the sum of the SALESITEMS column over the bill's lines whose TaxPercentage equals
// the CONTROLS column (a slot's default percentage), "0" when no line has it. Any other kind, and a
// failure, give "" (logged under "modPreFormat", "Get_SalesTaxSum").
QString Get_SalesTaxSum(PrintState& run, const QString& column, const QString& settingsColumn);

}  // namespace kavrol
