#include "maintenance/MaintenanceScreens.h"

#include "core/Screens.h"
#include "maintenance/frmBackUp.h"
#include "maintenance/frmBackupControls.h"
#include "maintenance/frmRestore.h"

namespace kavrol::maintenance {

void registerScreens() {
    Screens::add<frmBackUp>("frmBackUp");
    Screens::add<frmRestore>("frmRestore");
    Screens::add<frmBackupControls>("frmBackupControls");
}

}  // namespace kavrol::maintenance
