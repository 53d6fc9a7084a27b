#pragma once
// A trapped failure as the screens see it: a number, the component that raised it and a description.
#include <QString>
#include <stdexcept>

namespace kavrol {

class RuntimeError : public std::runtime_error {
  public:
    RuntimeError(long number, QString source, QString description)
        : std::runtime_error(description.toStdString()),
          number_(number),
          source_(std::move(source)),
          description_(std::move(description)) {}
    long number() const { return number_; }
    const QString& source() const { return source_; }
    const QString& description() const { return description_; }

  private:
    long number_;
    QString source_;
    QString description_;
};

// Numbers of the failures the platform layer raises itself.
enum RuntimeErrorNumber : long {
    kErrInvalidProcedureCall = 5,
    kErrTypeMismatch = 13,
    kErrInvalidUseOfNull = 94,
    kErrSubscriptOutOfRange = 9,
    kErrInvalidRowValue = 30009,
    kErrInvalidColValue = 30010,
    kErrFileNotFound = 53,
    kErrPathNotFound = 76,
};

[[noreturn]] inline void raiseError(long number, const QString& source, const QString& description) {
    throw RuntimeError(number, source, description);
}

// Where the platform layer reports a failure that it caught at an event boundary
// (a key or click handler of a form). The core installs the error log here.
using UnhandledErrorReporter = void (*)(const QString& object, const QString& procedure, const std::exception_ptr&);
void setUnhandledErrorReporter(UnhandledErrorReporter reporter);
void reportUnhandledError(const QString& object, const QString& procedure, const std::exception_ptr& error);

}  // namespace kavrol
