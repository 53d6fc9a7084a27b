#pragma once
// The basis the tax of a document rests on, looked up where every area can reach it: the company's own
// state (VAT within it, CST outside) and whether an item's rates already include tax. The engine's tax
// look-ups (engine/TaxLookups.h) build on these.
namespace kavrol {

// StateCode of the first COMPANY row; 0 when there is no row or no state.
int Get_CoStateCode();

// True when the item's rates include tax on the given side (purchase side, else sales side).
bool IsRateTax(int itemCode, bool purchaseSide);

}  // namespace kavrol
