#include "accounts/AccountsScreens.h"

#include "accounts/frmJournalVoucher.h"
#include "accounts/frmOpeningBalanceEntry.h"
#include "core/Screens.h"

namespace kavrol::accounts {

void registerScreens() {
    Screens::add<frmJournalVoucher>("frmJournalVoucher");
    Screens::add<frmOpeningBalanceEntry>("frmOpeningBalanceEntry");
}

}  // namespace kavrol::accounts
