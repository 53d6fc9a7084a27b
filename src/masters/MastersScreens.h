#pragma once
// The master screens (items, parties, the one-screen masters), added to the registry of screens
// (core/Screens.h) by their form names.

namespace kavrol::masters {

void registerScreens();

}  // namespace kavrol::masters
