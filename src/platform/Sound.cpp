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

bool playSound(const QString& file) {
    gLast = file;
    if (!gEnabled || !QFileInfo(file).isFile()) return false;
    for (const char* player : {"paplay", "aplay"}) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(player));
        if (!path.isEmpty()) return QProcess::startDetached(path, {file});
    }
    return false;
}

}  // namespace kavrol
