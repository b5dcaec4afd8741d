#include "platform/sound.h"

#include <QSoundEffect>
#include <QUrl>

#include "platform/soundcopy.h"

namespace platform {
namespace {
std::function<void(const QString&)> handler;
}

void setSoundHandler(std::function<void(const QString&)> h) {
    handler = std::move(h);
}

QString playedSoundCopy(const QString& path) {
    static SoundCopy copy;  // lives for the run; replaced when the fanfare changes
    return copy.of(path, kLargestSoundFile);
}

void playSound(const QString& path) {
    if (handler) {
        handler(path);
        return;
    }
    const QString copy = playedSoundCopy(path);
    if (copy.isEmpty()) {
        return;
    }
    static QSoundEffect* effect = nullptr;  // lives for the run; one fanfare at a time
    if (effect == nullptr) {
        effect = new QSoundEffect;
    }
    effect->stop();
    effect->setSource(QUrl::fromLocalFile(copy));
    effect->play();
}

}  // namespace platform
