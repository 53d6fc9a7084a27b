#pragma once
// The rate list (lvwRate) of the sales screens: one row per sale price at which the item has stock,
// with its quantity, MRP and dealer price. The stock of each price is what its lots hold less what the open
// bill takes of them, plus what a saved bill being edited gives back.
#include "engine/SalesDocument.h"

namespace kavrol {

// The sales bill and the quick bill. The caller gives lvwRate the focus afterwards when the list shows.
void Fill_Rate_New(int& itemCode, SalesDocument& form, bool& rateIncludesTax);
// The item transfer out.
void Fill_Rate(int& itemCode, SalesDocument& form, bool& rateIncludesTax);

}  // namespace kavrol
