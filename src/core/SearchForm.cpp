#include "core/SearchForm.h"

#include <QString>

#include "platform/RuntimeError.h"

namespace kavrol {
namespace {
SearchFormFactory gFactory;
}

SearchFormFactory setSearchFormFactory(SearchFormFactory factory) {
    auto previous = std::move(gFactory);
    gFactory = std::move(factory);
    return previous;
}

QWidget* newSearchForm() {
    QWidget* form = gFactory ? gFactory() : nullptr;
    if (!form)
        raiseError(91, QStringLiteral("Kavrol"), QStringLiteral("The pick-list form (frmSearch) is not available"));
    return form;
}

}  // namespace kavrol
