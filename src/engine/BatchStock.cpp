#include "engine/BatchStock.h"

namespace kavrol {

void Find_Restore_BatchStock(int, const QString&, SalesDocument&, bool, int) {}

}  // namespace kavrol
