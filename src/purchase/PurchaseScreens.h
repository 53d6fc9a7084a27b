#pragma once
// The purchase screens, added to the registry of screens (core/Screens.h) by their form names.

namespace kavrol::purchase {

void registerScreens();

}  // namespace kavrol::purchase
