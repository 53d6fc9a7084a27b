#pragma once
// The sales screens, added to the registry of screens (core/Screens.h) by their form names.

namespace kavrol::sales {

void registerScreens();

}  // namespace kavrol::sales
