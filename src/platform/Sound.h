#pragma once
// Plays a sound file through the system's player; silent when sounds are off (tests).
#include <QString>

namespace kavrol {

void setSoundEnabled(bool enabled);
bool soundEnabled();
// Whether the caller waits until the sound has played (warnings that come before a message box).
enum class SoundWait { No, UntilEnd };

// Returns whether a player was started; the last file asked for is kept for inspection.
bool playSound(const QString& file, SoundWait wait = SoundWait::No);
QString lastSoundRequested();

}  // namespace kavrol
