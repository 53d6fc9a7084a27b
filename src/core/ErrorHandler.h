#pragma once
// The error log: every trapped failure is written once per working date, object and description into
// ERRENTRY. Nothing is shown while logging works; only a failure of the logging itself is shown.
#include <QString>

namespace kavrol {

// Logs the failure held in Err under the object's and the procedure's names, then clears Err.
void ErrorHandler(const QString& objectName, const QString& procedureName);
// Failures caught at the event boundary of a form go to the error log too.
void installErrorReporting();

}  // namespace kavrol
