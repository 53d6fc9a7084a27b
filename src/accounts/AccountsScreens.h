#pragma once
// The ledger account screens (account groups, general accounts, journal vouchers, opening balances), added
// to the registry of screens (core/Screens.h) by their form names.

namespace kavrol::accounts {

void registerScreens();

}  // namespace kavrol::accounts
