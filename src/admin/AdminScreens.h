#pragma once
// The screens of settings, company, users and rights, and numbering, added to the registry of screens
// (core/Screens.h) by their form names.

namespace kavrol::admin {

void registerScreens();

}  // namespace kavrol::admin
