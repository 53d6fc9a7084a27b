#pragma once
// Every screen that is built, by its form name: each business area's registerScreens() fills the
// registry (core/Screens.h). The menus, tool bars and short-cuts reach a screen only through it, and so
// does core through its form factory.
#include "core/Screens.h"

namespace kavrol::Screens {

// Registers the screens of every business area (tests start from them again).
void registerBuiltScreens();

}  // namespace kavrol::Screens
