#pragma once
// The layout step of the sales bill and the quick bill, run when the screen loads: which optional fields
// show, which discount boxes the user may use, and the captions, default percentages and marks of the ten
// tax and charge slots, all from the CONTROLS row as it stands now. And whether a bill has a sales return.
#include <QString>

namespace kavrol {

class SalesDocument;

// Shows and hides the optional fields, opens the discount boxes by the user's rights and lays out the
// slots. No position changes: a hidden field leaves its place empty. The discount boxes are shut first and
// opened only by a check that succeeded, so a failure part-way leaves them shut; it leaves every later
// control as the screen's design has it.
void Form_Control_Align(SalesDocument& frm);

// True when a sales return names the bill. A failed read also answers True, so that a bill whose returns
// could not be read is not saved again.
bool Get_SalesReturn(const QString& salesNo);

}  // namespace kavrol
