#pragma once
// A document line's tax in the slot totals at the foot of the document.
//
// The slot rule: of the ten slots of CONTROLS, taken in the order tax slot 01..07 then other-charge slot
// 01..03, the first that carries exactly the line's percentage, is switched on (flag exactly 1), serves the
// document's kind (VAT or CST flag 1) and serves its side (Sales or Purchase flag 1) takes the line's tax.
// A Null column never matches. The settings are read afresh on every call; nothing is kept between calls.
// Every routine logs its failures under "Public_Dec" and its own name and leaves the boxes as they were.
#include "engine/DocumentControls.h"

namespace kavrol {

// Counts a new line's tax into its slot box. A percentage of 0 or below counts nothing; a tax amount of 0
// or below takes the amount from the form's txtTaxValue. itemCode is not used.
void AddTax(double taxPercent, int itemCode, DocumentControls& frm, bool isVAT, double taxAmount);

// Takes a removed line's tax out of its slot box, only while that box is above 0. A percentage of 0 or
// below takes nothing out. itemCode is not used.
void RemoveTax(double taxPercent, double taxAmount, int itemCode, DocumentControls& frm, bool isVAT);

// Moves a changed line's tax: the old tax out of the old percentage's slot, then the new tax into the new
// percentage's slot, both of the document's kind.
void EditTax(double newPercent, double oldPercent, double newAmount, double oldAmount, DocumentControls& frm,
             bool isVAT);

// The two halves of EditTax, one per kind. The VAT reducer lowers its box only while the box is above 0;
// the CST reducer always does. The adders add the amount whatever its sign.
void Reduce_OldTaxVat(double taxPercent, double amount, DocumentControls& frm);
void Reduce_OldTaxCST(double taxPercent, double amount, DocumentControls& frm);
void Add_NewTaxVat(double taxPercent, double amount, DocumentControls& frm);
void Add_NewTaxCST(double taxPercent, double amount, DocumentControls& frm);

// Whether a switched-on slot of the kind carries exactly this percentage (either side). False when none
// does, when CONTROLS has no row and on a failure, which is logged under "Public_Dec" and
// "Get_CustStateCode" as it always has been.
bool Is_TaxPercentageExist(double taxPercent, bool isVAT);

}  // namespace kavrol
