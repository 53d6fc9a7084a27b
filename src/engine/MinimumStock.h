#pragma once
#include "engine/SalesDocument.h"

namespace kavrol {

// True when the line in the entry boxes may be added without a warning; false when the stock left would
// fall to or below the item's minimum stock level, or when the item has no row that keeps stock.
bool IsMinimumStock(int& itemCode, SalesDocument& form);

}  // namespace kavrol
