#include "engine/RateLists.h"

namespace kavrol {

void Fill_Rate_New(int&, SalesDocument&, bool&) {}
void Fill_Rate(int&, SalesDocument&, bool&) {}

}  // namespace kavrol
