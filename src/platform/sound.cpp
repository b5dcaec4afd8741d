#include "platform/sound.h"

#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

namespace platform {
namespace {
std::function<void(const QString&)> handler;
}

void setSoundHandler(std::function<void(const QString&)> h) {
    handler = std::move(h);
}

bool playableSoundFile(const QString& path) {
    // The effect reads the whole file on a thread of its own: a pipe would hold it for ever and
    // a device or a huge file would fill the memory.
    const QFileInfo info(path);
    return info.isFile() && info.size() <= kLargestSoundFile;
}

void playSound(const QString& path) {
    if (handler) {
        handler(path);
        return;
    }
    if (!playableSoundFile(path)) {
        return;
    }
    static QSoundEffect* effect = nullptr;  // lives for the run; one fanfare at a time
    if (effect == nullptr) {
        effect = new QSoundEffect;
    }
    effect->stop();
    effect->setSource(QUrl::fromLocalFile(path));
    effect->play();
}

}  // namespace platform
