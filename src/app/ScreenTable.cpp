// Every screen that is built, by its form name. A screen is added here by the work that builds it;
// the menus, tool bars and short-cuts reach it only through this table.
#include "app/Screens.h"
#include "maintenance/frmBackUp.h"
#include "maintenance/frmBackupControls.h"
#include "maintenance/frmRestore.h"

namespace kavrol::Screens {

void registerBuiltScreens() {
    add(QStringLiteral("frmBackUp"), [] { return new frmBackUp; });
    add(QStringLiteral("frmRestore"), [] { return new frmRestore; });
    add(QStringLiteral("frmBackupControls"), [] { return new frmBackupControls; });
}

}  // namespace kavrol::Screens
