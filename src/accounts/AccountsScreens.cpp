#include "accounts/AccountsScreens.h"

#include "accounts/frmJournalVoucher.h"
#include "core/Screens.h"

namespace kavrol::accounts {

void registerScreens() { Screens::add<frmJournalVoucher>("frmJournalVoucher"); }

}  // namespace kavrol::accounts
