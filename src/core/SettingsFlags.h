#pragma once
// The on/off switches of the CONTROLS row that the stock, outstanding and day-over routines ask for.
// They read the row at the moment of asking.
#include <QString>

namespace kavrol {

// On only when the column holds 1 (0, any other number and Null are off). The column name comes from
// the program's own code, never from input.
bool controlsFlag(const char* column);

}  // namespace kavrol
