#pragma once
// Ending the program at once (no window runs its closing steps), and starting outside programs.
#include <QString>
#include <QStringList>
#include <functional>

namespace kavrol {

using EndHandler = std::function<void(int exitCode)>;
// Tests take the end over; nullptr restores the real one. Returns the previous handler.
EndHandler setEndHandler(EndHandler handler);
// Runs the clean-up steps registered with atProgramEnd, then ends the process. Callers write
// "End(); return;" so that a test's handler, which returns, leaves nothing half done.
void End(int exitCode = 0);
// A step that must run before the process ends (closing the shared connection).
void atProgramEnd(std::function<void()> step);

// Starts a program beside this one and does not wait for it; the arguments are handed over as they
// are, never through a shell. Returns false when it cannot be started.
bool startProgram(const QString& program, const QStringList& arguments = {});
// Whether a program of that name (or path) can be found.
bool programExists(const QString& program);

}  // namespace kavrol
