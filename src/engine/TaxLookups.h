#pragma once
// The small tax questions of the document forms: an item's tax percentage, whether its rates include tax,
// the rate before tax, the default charge percentages of a new document, and the state codes by which a
// form chooses VAT (the party is in the company's state) or CST. Each reads the database afresh, shows
// nothing and logs its failures.
#include "core/TaxBasis.h"  // Get_CoStateCode, IsRateTax
#include "engine/DocumentControls.h"

namespace kavrol {

// The percentage of the item's commodity (tax category); 0 when the item or its commodity is missing,
// or on a failure.
double Get_TaxPercentage(int itemCode);

// The rate before tax of a rate that includes the tax percentage. At -100 % there is no such rate: the rate
// comes back unchanged.
double Get_TaxRate(double rate, double taxPercent);

// Fills the percentage boxes and txtPFChargesPercent with the defaults of CONTROLS, "0.00", whether each
// slot is switched on or not.
void Load_Default_ChargesPercentage(DocumentControls& frm);

// State codes of a party; 0 when no state is known (no row) or on a failure. A supplier or customer row
// whose StateCode is Null is a failure (logged).
int Get_SupStateCode(int suppCode);
int Get_CustStateCode(int custCode);

}  // namespace kavrol
