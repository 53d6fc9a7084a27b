#pragma once
// The money of a sales bill: the value and tax of the line being keyed in, the item total and the net
// amount of the foot, the offer-card discount and the reward points that the bill earns. Every routine
// works on the bill's model and logs its failures under "modSales".
#include "engine/SalesDocument.h"

namespace kavrol {

// The line being keyed in: its discount, value and tax from quantity, rate, discount and tax percentage,
// with the line's rate-includes-tax flag and tax-inclusive rate and the current item's unit as the model
// holds them. Every value is worked out before any box is written: a failure (an empty or non-numeric
// quantity of an item with sub-units) is logged and leaves every box as it was.
void Cal_ItemValue(SalesDocument& doc);
// True when the customer buys at dealer prices (CUSTOMER.CustomerType 1).
bool Is_Dealer(int customerCode);

// The item total from the lines, less the bill discount, the offer-card discount and the "-" slots that
// the charges step of the same recomputation does not take off itself; the status bar's quantity and
// value. The offer sales amount and discount are worked out afresh from the lines whose item allows a
// discount. Charges and deductions follow the bill's series and VAT flag as the model holds them.
void Cal_ItemTotalValue(SalesDocument& doc);
// The whole foot: item total, reward points, charges (series 1; the estimate series carries none), the
// net amount with its round-off, the amount received and the balance. While the model's
// ReceivedFollowsNet is on, the amount received is the net less the advance, never below 0; otherwise the
// amount in the box stands. Sets gNetAmountBeforeRound.
void Cal_NetAmount(SalesDocument& doc, bool isVAT, int billMode);

// The offer-card discount on the lines that allow it, followed by the foot, so that calling it again
// takes the discount off once.
void Calculate_OfferAmount(SalesDocument& doc);
// True when the item allows the offer-card discount (ITEM.ItemDiscountAvailable 1).
bool Is_DiscountRequired(int itemCode);

// One point for every full RewardAmountPerPoint of the item total, rounded down; "0" for a scheme whose
// amount per point is 0 or empty; the box keeps its text when there is no scheme.
void Cal_EarnedPoints(SalesDocument& doc);

}  // namespace kavrol
