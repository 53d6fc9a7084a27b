#include "core/MainForm.h"

namespace kavrol {
namespace {
std::function<MainFormHooks*()> gProvider;
}

MainFormHooks* MainForm() { return gProvider ? gProvider() : nullptr; }

void setMainFormProvider(std::function<MainFormHooks*()> provider) { gProvider = std::move(provider); }

}  // namespace kavrol
