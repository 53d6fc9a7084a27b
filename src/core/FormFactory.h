#pragma once
// Screens that core opens but does not own (the pick-list, the data refresh, the estimate transfer, ...)
// are made through one factory that the program sets when it starts: it knows every screen by its
// form name. Without a factory, or for a name it does not know, nothing is made.
#include <QString>
#include <functional>

namespace kavrol {

class KForm;

using FormFactory = std::function<KForm*(const QString& formName)>;

// Installs the factory; returns the one installed before.
FormFactory setFormFactory(FormFactory factory);
// A new instance of the screen with that form name, or nullptr.
KForm* createForm(const QString& formName);

}  // namespace kavrol
