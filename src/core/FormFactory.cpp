#include "core/FormFactory.h"

#include "platform/FormBase.h"

namespace kavrol {

namespace {
FormFactory gFactory;
}

FormFactory setFormFactory(FormFactory factory) {
    FormFactory previous = std::move(gFactory);
    gFactory = std::move(factory);
    return previous;
}

KForm* createForm(const QString& formName) { return gFactory ? gFactory(formName) : nullptr; }

}  // namespace kavrol
