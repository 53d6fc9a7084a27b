#pragma once
// Helpers shared by the user screens: the user pick-list and the "focus left this box" hook.
#include <QObject>
#include <functional>

class QWidget;

namespace kavrol {

class KForm;

// The users offered by the pick-lists of the user screens: every user but the built-in administrator.
inline constexpr const char* kUserPickListSQL =
    "Select UserCode,UserName,LoginName from USERRIGHTS where UserCode<>100001 Order By UserName";

// Shows the master pick-list (frmSearch) modally over the users and returns the code chosen, 0 when
// nothing was chosen. gSearchActive is set while the list is open.
int showUserPickList();

// Runs the handler (under the form's error guard, with the procedure's name) each time the focus
// leaves the box for another control of the program; a message box or another window taking the
// focus does not count, nor does the form closing.
void onLostFocus(KForm* form, QWidget* box, const char* procedure, std::function<void()> handler);

}  // namespace kavrol
