#pragma once
// The charges at the foot of a document: packing and forwarding, the seven tax slots and the three
// other-charge slots, each a percentage of its slot's rate formula.
#include <QList>
#include <QString>

#include "engine/DocumentControls.h"

namespace kavrol {

// Recomputes the foot in one pass: packing and forwarding (its percentage of the item total), then tax
// slots 01..07 and other-charge slots 01..03, each seeing what the earlier ones wrote. With CONTROLS.TaxType
// on only the slots of neither kind are recomputed; with it off the slots of the document's kind and of
// neither kind, and a slot marked as a deduction lowers txtItemTotalValue by its amount. The caller
// recomputes the item total from the lines before every call. Failures are logged under "Public_Dec" and
// "Cal_Charges"; the boxes written before keep their text.
void Cal_Charges(DocumentControls& frm, bool isVAT);

// The slots (1 to 10) that Cal_Charges, called now with the same VAT flag, takes off the item total: none
// with CONTROLS.TaxType on. Callers that deduct "-" slots themselves leave these to Cal_Charges, so that a
// slot is taken off once per recomputation. Reads CONTROLS afresh; a failed read throws.
QList<int> slotsDeductedByCharges(DocumentControls& frm, bool isVAT);

// The value of a slot's rate formula against the form's boxes as they stand: "[0]" the item total, "[1]"
// packing and forwarding, "[2]".."[8]" tax slots 01..07, "[9]".."[11]" other-charge slots 01..03; any
// other two-character placeholder drops out. The rest must be plain arithmetic. An empty formula gives 0;
// a malformed one shows " Formula Not Correct , Please Check the Formula" (titled with the form's name)
// and gives 0; a formula without a value (a division by zero, a placeholder that is no number) is logged
// under "modGenRoutines" and "Get_FormulaRate" and gives 0.
double Get_FormulaRate(DocumentControls& frm, const QString& formula);

}  // namespace kavrol
