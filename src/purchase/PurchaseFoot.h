#pragma once
// The foot of the purchase bill: the item total from the lines less the bill discount, packing and
// forwarding, the tax and other-charge slots, the net amount with its round-off, the paid amount and the
// balance, and what leaving or entering a foot box does.
#include <QString>
#include <QStringList>

#include "purchase/PurchaseDocument.h"

namespace kavrol {

class PurchaseLineScreen;

// Sums the lines into the total row (quantity and value) and the item total, less the bill discount: a
// percentage above 0 works the discount value out afresh, otherwise a typed value stands.
void Cal_Total(PurchaseDocument& doc);
// The whole foot: Cal_Total, the charges of the first series (the second carries none), hidden slots
// emptied, every slot added or taken off by its operator ("+" adds, anything else takes off, once), the
// net amount rounded half to even when CONTROLS.RoundYN is on, the round-off difference and the balance.
void Cal_NetAmount(PurchaseDocument& doc);

// The foot boxes that take digits and the point only (Check_Numeric).
const QStringList& footNumericBoxes();
// Leaving a foot box: the limits of its percentage or value, then the foot worked out again; a box
// without a rule of its own does nothing.
void footBox_LostFocus(PurchaseDocument& doc, PurchaseLineScreen& screen, const QString& box);
// Entering the paid box: the balance shown, a paid amount above the net amount told.
void txtPaidAmount_GotFocus(PurchaseDocument& doc, PurchaseLineScreen& screen);

}  // namespace kavrol
