#include "core/FormHooks.h"

#include "platform/RuntimeError.h"

namespace kavrol {

QWidget* newForm(const FormFactory& factory, const char* formName) {
    QWidget* form = factory ? factory() : nullptr;
    if (!form)
        raiseError(91, QStringLiteral("Kavrol"),
                   QStringLiteral("The screen %1 is not available").arg(QString::fromLatin1(formName)));
    return form;
}

}  // namespace kavrol
