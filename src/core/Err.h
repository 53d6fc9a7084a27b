#pragma once
// The error state of a trapped failure (number, source, description) and the guard every procedure
// runs under: a failure is handed to ErrorHandler (the error log) with the object's and the procedure's
// names, and the procedure ends with its default result.
#include <QString>
#include <exception>
#include <type_traits>

#include "core/ErrorHandler.h"
#include "platform/RuntimeError.h"

namespace kavrol {

struct ErrObject {
    long Number = 0;
    QString Source;
    QString Description;

    void Clear() {
        Number = 0;
        Source.clear();
        Description.clear();
    }
    // Fills the state from a caught exception.
    void setFrom(const std::exception_ptr& error);
    [[noreturn]] void Raise(long number, const QString& source, const QString& description) const;
};

// The one error state of the program (the user-interface thread only).
inline ErrObject Err;

// A failure of the data layer; driver failures carry negative numbers.
class DbError : public RuntimeError {
  public:
    using RuntimeError::RuntimeError;
};

template <class F>
void guarded(const char* object, const char* procedure, F&& body) noexcept {
    try {
        body();
    } catch (...) {
        Err.setFrom(std::current_exception());
        ErrorHandler(QString::fromLatin1(object), QString::fromLatin1(procedure));
    }
}

template <class T, class F>
T guarded(const char* object, const char* procedure, T fallback, F&& body) noexcept {
    try {
        return body();
    } catch (...) {
        Err.setFrom(std::current_exception());
        ErrorHandler(QString::fromLatin1(object), QString::fromLatin1(procedure));
        return fallback;
    }
}

}  // namespace kavrol
