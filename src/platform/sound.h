#pragma once
// Plays a sound file once; silent when the file or the audio device is missing, and when what
// has the name is no regular file or larger than a short sound can be.
#include <functional>

#include <QString>

namespace platform {

// A fanfare of a few seconds is far smaller.
inline constexpr qint64 kLargestSoundFile = 16 * 1024 * 1024;

void playSound(const QString& path);
// What playSound hands the effect for `path`: the name of this run's private copy of its bytes,
// read once through the bounded open (see SoundCopy); empty when nothing would play.
QString playedSoundCopy(const QString& path);
// Tests record the sounds instead of playing them; empty restores playing.
void setSoundHandler(std::function<void(const QString&)> handler);

}  // namespace platform
