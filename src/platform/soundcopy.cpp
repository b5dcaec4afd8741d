#include "platform/soundcopy.h"

#include <QDir>
#include <QFileInfo>

#include "shared/filefaults.h"
#include "shared/limitedread.h"

namespace platform {

QString SoundCopy::of(const QString& path, qint64 limit) {
    LimitedRead read = readAtMost(path, limit);
    if (!read.read()) {
        return {};
    }
    // A cleaner of the temporary folder may have taken the copy.
    if (file_ && read.bytes == bytes_ && QFileInfo::exists(file_->fileName())) {
        return file_->fileName();
    }
    // Made only readable to this user; a new name for new bytes, since the effect keeps what it
    // loaded under a name.
    auto copy = std::make_unique<QTemporaryFile>(QDir::tempPath() +
                                                 QStringLiteral("/kestrova-fanfare-XXXXXX.wav"));
    if (!copy->open() || fileFaults().fails(FileFaults::Step::Write) ||
        copy->write(read.bytes) != read.bytes.size() ||
        fileFaults().fails(FileFaults::Step::Flush) || !copy->flush()) {
        return {};
    }
    copy->close();
    file_ = std::move(copy);
    bytes_ = std::move(read.bytes);
    return file_->fileName();
}

}  // namespace platform
