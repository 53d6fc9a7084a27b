#include "core/MainForm.h"

#include "core/Public_Dec.h"

namespace kavrol {

MainFormHooks* MainForm() { return dynamic_cast<MainFormHooks*>(gMainForm.data()); }

}  // namespace kavrol
