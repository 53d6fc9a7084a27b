#pragma once
// The backup and restore screens, added to the registry of screens (core/Screens.h) by their form names.

namespace kavrol::maintenance {

void registerScreens();

}  // namespace kavrol::maintenance
