#pragma once
// The messaging screens (modem and gateway settings, Send SMS, bulk SMS, e-mail settings), added to the
// registry of screens (core/Screens.h) by their form names.

namespace kavrol::messaging {

void registerScreens();

}  // namespace kavrol::messaging
