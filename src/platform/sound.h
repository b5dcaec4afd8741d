#pragma once
// Plays a sound file once; silent when the file or the audio device is missing, and when what
// has the name is no regular file or larger than a short sound can be.
#include <functional>

#include <QString>

namespace platform {

// A fanfare of a few seconds is far smaller.
inline constexpr qint64 kLargestSoundFile = 16 * 1024 * 1024;

void playSound(const QString& path);
// Whether playSound would play the file: a regular file (a link followed to one) of at most
// kLargestSoundFile bytes.
bool playableSoundFile(const QString& path);
// Tests record the sounds instead of playing them; empty restores playing.
void setSoundHandler(std::function<void(const QString&)> handler);

}  // namespace platform
