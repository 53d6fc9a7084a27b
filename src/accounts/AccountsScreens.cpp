#include "accounts/AccountsScreens.h"

#include "accounts/frmAccGroup.h"
#include "accounts/frmGeneral.h"
#include "accounts/frmJournalVoucher.h"
#include "accounts/frmOpeningBalanceEntry.h"
#include "core/Screens.h"

namespace kavrol::accounts {

void registerScreens() {
    Screens::add<frmAccGroup>("frmAccGroup");
    Screens::add<frmGeneral>("frmGeneral");
    Screens::add<frmJournalVoucher>("frmJournalVoucher");
    Screens::add<frmOpeningBalanceEntry>("frmOpeningBalanceEntry");
}

}  // namespace kavrol::accounts
