#pragma once
// Rights of the logged-in user on a screen, asked at the moment of the action.
#include <QString>

namespace kavrol {

// The action a screen asks about (CheckUserRightsAction).
enum CheckUserRightsAction : short {
    kRightSave = 1,    // save a new record; Process, Backup, ReStore, Execute
    kRightUpdate = 2,  // update a changed record; Update of settings screens
    kRightDelete = 3,  // delete; Export on report screens
    kRightPrint = 4,
};

// True when the current user may perform the action on the screen. The built-in administrator always
// may; anyone else needs a FORMRIGHTS row for the screen with the action's flag set. Shows nothing.
bool Check_UserRights(const QString& formName, short action);

}  // namespace kavrol
