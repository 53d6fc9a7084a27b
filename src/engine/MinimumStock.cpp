#include "engine/MinimumStock.h"

namespace kavrol {

bool IsMinimumStock(int&, SalesDocument&) { return true; }

}  // namespace kavrol
