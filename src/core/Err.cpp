#include "core/Err.h"

#include <new>

namespace kavrol {

void ErrObject::setFrom(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const RuntimeError& e) {
        Number = e.number();
        Source = e.source();
        Description = e.description();
    } catch (const std::bad_alloc&) {
        Number = 7;
        Source = QStringLiteral("Kavrol");
        Description = QStringLiteral("Out of memory");
    } catch (const std::exception& e) {
        Number = 5;
        Source = QStringLiteral("Kavrol");
        Description = QString::fromLocal8Bit(e.what());
    } catch (...) {
        Number = 5;
        Source = QStringLiteral("Kavrol");
        Description = QStringLiteral("Invalid procedure call or argument");
    }
}

void ErrObject::Raise(long number, const QString& source, const QString& description) const {
    throw RuntimeError(number, source, description);
}

}  // namespace kavrol
