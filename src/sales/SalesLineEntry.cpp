#include "sales/SalesLineEntry.h"

#include "core/Err.h"

namespace kavrol {

SalesLineEntry::SalesLineEntry(SalesDocument& document, SalesLineScreen& screen) : doc_(document), screen_(screen) {}

SalesLineEntry::~SalesLineEntry() = default;

void SalesLineEntry::run(const char* procedure, const std::function<void()>& body) {
    const QByteArray form = doc_.controls().Name.toLatin1();
    guarded(form.constData(), procedure, body);
}

template <class T>
T SalesLineEntry::run(const char* procedure, T fallback, const std::function<T()>& body) {
    const QByteArray form = doc_.controls().Name.toLatin1();
    return guarded(form.constData(), procedure, fallback, body);
}
template bool SalesLineEntry::run<bool>(const char*, bool, const std::function<bool()>&);

}  // namespace kavrol
