#include "platform/Sound.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace kavrol {
namespace {
bool gEnabled = true;
QString gLast;
}  // namespace

void setSoundEnabled(bool enabled) { gEnabled = enabled; }
bool soundEnabled() { return gEnabled; }
QString lastSoundRequested() { return gLast; }

bool playSound(const QString& file, SoundWait wait) {
    gLast = file;
    if (!gEnabled || !QFileInfo(file).isFile()) return false;
    for (const char* player : {"paplay", "aplay"}) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(player));
        if (path.isEmpty()) continue;
        if (wait == SoundWait::No) return QProcess::startDetached(path, {file});
        QProcess process;
        process.start(path, {file});
        if (!process.waitForStarted()) return false;
        process.waitForFinished(30000);
        return true;
    }
    return false;
}

}  // namespace kavrol
