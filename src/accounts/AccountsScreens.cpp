#include "accounts/AccountsScreens.h"

#include "accounts/frmAccGroup.h"
#include "accounts/frmGeneral.h"
#include "core/Screens.h"

namespace kavrol::accounts {

void registerScreens() {
    Screens::add<frmAccGroup>("frmAccGroup");
    Screens::add<frmGeneral>("frmGeneral");
}

}  // namespace kavrol::accounts
