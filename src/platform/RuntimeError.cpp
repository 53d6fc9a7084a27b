#include "platform/RuntimeError.h"

#include <QDebug>

namespace kavrol {
namespace {
UnhandledErrorReporter gReporter = nullptr;
}

void setUnhandledErrorReporter(UnhandledErrorReporter reporter) { gReporter = reporter; }

void reportUnhandledError(const QString& object, const QString& procedure, const std::exception_ptr& error) {
    if (gReporter) {
        gReporter(object, procedure, error);
        return;
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        qWarning() << object << procedure << e.what();
    } catch (...) {
        qWarning() << object << procedure << "unknown failure";
    }
}

}  // namespace kavrol
