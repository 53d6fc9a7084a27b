#pragma once
// Facts about the machine the program runs on.
#include <QString>

namespace kavrol {

// This computer's name on the network, as counters are told apart by it.
QString computerName();

}  // namespace kavrol
