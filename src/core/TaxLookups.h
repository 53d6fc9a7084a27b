#pragma once
// Two small look-ups the tax side of the documents rests on: the company's own state (VAT within it,
// CST outside) and whether an item's rates already include tax.
namespace kavrol {

// StateCode of the first COMPANY row; 0 when there is no row or no state.
int Get_CoStateCode();

// True when the item's rates include tax on the given side (purchase side, else sales side).
bool IsRateTax(int itemCode, bool purchaseSide);

}  // namespace kavrol
