#pragma once
// The fanfare as the effect is handed it: a private copy of the bytes read once through the
// bounded open. The effect opens what it is given by name on a thread of its own, with a plain
// blocking open; given the folder's name, anyone who can write the folder could swap it for a
// named pipe after the look, and that thread would wait on the pipe for ever.
#include <memory>

#include <QByteArray>
#include <QString>
#include <QTemporaryFile>

namespace platform {

class SoundCopy {
public:
    // The name of a copy of the file at `path`, made in the temporary folder, the same one for
    // as long as the bytes stay the same; empty, and nothing copied, when it is no regular file
    // of at most `limit` bytes or the copy cannot be written.
    QString of(const QString& path, qint64 limit);

private:
    QByteArray bytes_;
    std::unique_ptr<QTemporaryFile> file_;
};

}  // namespace platform
