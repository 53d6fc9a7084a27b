#include "platform/Program.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <cstdlib>
#include <vector>

namespace kavrol {
namespace {
EndHandler gEndHandler;
std::vector<std::function<void()>> gEndSteps;
}  // namespace

EndHandler setEndHandler(EndHandler handler) {
    auto previous = std::move(gEndHandler);
    gEndHandler = std::move(handler);
    return previous;
}

void atProgramEnd(std::function<void()> step) { gEndSteps.push_back(std::move(step)); }

void End(int exitCode) {
    if (gEndHandler) {
        gEndHandler(exitCode);
        return;
    }
    for (auto& step : gEndSteps) {
        try {
            step();
        } catch (...) {
        }
    }
    std::exit(exitCode);
}

bool programExists(const QString& program) {
    if (program.trimmed().isEmpty()) return false;
    if (program.contains(QLatin1Char('/'))) return QFileInfo(program).isExecutable();
    return !QStandardPaths::findExecutable(program).isEmpty();
}

bool startProgram(const QString& program, const QStringList& arguments) {
    if (!programExists(program)) return false;
    return QProcess::startDetached(program, arguments);
}

}  // namespace kavrol
