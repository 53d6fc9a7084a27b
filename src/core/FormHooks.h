#pragma once
// Screens that core screens open but that are built elsewhere. The program sets each factory at
// start-up; a factory returns a new form, not yet shown. An unset factory means the screen is not part
// of this build, and opening it is reported as a failure.
#include <QWidget>
#include <functional>

namespace kavrol {

using FormFactory = std::function<QWidget*()>;

// The administrator password prompt ("Enter Admin Password"); after a correct password it opens the
// screen that gPassPromptTarget names.
inline FormFactory gNewPassPrompt;
// The reward points master.
inline FormFactory gNewRewardPoints;

// Builds the form with the factory; raises when the factory is not set.
QWidget* newForm(const FormFactory& factory, const char* formName);

}  // namespace kavrol
