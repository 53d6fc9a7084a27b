#pragma once
// The pick-list of masters (frmSearch), reached through a factory so that any screen can show it
// without knowing where it is built. The program installs the factory at start-up.
#include <functional>

class QWidget;

namespace kavrol {

using SearchFormFactory = std::function<QWidget*()>;
// Returns the previous factory.
SearchFormFactory setSearchFormFactory(SearchFormFactory factory);

// A new pick-list form, to be shown with showModal(): it lists the rows of gSearchSQL (code, name and
// reference) and leaves the chosen code in gLookupCode, 0 when the user cancels. Raises an error when
// no pick-list is installed.
QWidget* newSearchForm();

}  // namespace kavrol
