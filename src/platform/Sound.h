#pragma once
// Plays a sound file through the system's player; silent when sounds are off (tests).
#include <QString>

namespace kavrol {

void setSoundEnabled(bool enabled);
bool soundEnabled();
// Returns whether a player was started; the last file asked for is kept for inspection.
bool playSound(const QString& file);
QString lastSoundRequested();

}  // namespace kavrol
