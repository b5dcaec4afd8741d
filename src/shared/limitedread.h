#pragma once
// Opening any file the program reads, from its folder or from outside it: never waiting and never
// holding more than the largest file of its kind that can be valid. Only a regular file is opened
// (a link is followed only to one): a named pipe would block the open or the read for ever, and a
// device such as /dev/zero would never end. The name is looked at before it is opened, since
// opening a device can itself do something, and the opened file is looked at again, since the
// name can change in between. A size can also change or lie (a file still growing, a system
// file), so at most one byte past the limit is ever read.
#include <QByteArray>
#include <QFile>
#include <QString>

struct LimitedRead {
    enum class Outcome {
        Read,        // a regular file within the limit: open, or read into bytes
        Missing,     // nothing has the name
        NotAFile,    // a folder, pipe, device or socket has it, or a link to none or to nothing
        TooLarge,    // a regular file larger than the limit
        Unreadable,  // a regular file the system will not open or read
    };

    Outcome outcome = Outcome::Unreadable;
    QByteArray bytes;  // the whole file, for Read by readAtMost only
    QString error;     // the reason, for every outcome but Read

    bool read() const { return outcome == Outcome::Read; }
};

// What stands at a name, looked at without opening it.
enum class PathShape { Missing, File, NotAFile };
PathShape pathShape(const QString& path);
// What it is when it is not a file, for a player's message: "a folder", "a named pipe", ...
QString notAFileKind(const QString& path);

// Why a file read to be shown gives nothing at all: what has its name is no regular file, or one
// larger than any of its kind can be. Such a file is named to the player and never written onto.
enum class Unusable { No, NotAFile, TooLarge };
// Unusable::No for the other outcomes.
Unusable unusableOf(LimitedRead::Outcome outcome);

// The reasons of the outcomes, naming the path.
QString notAFileReason(const QString& path);
QString tooLargeReason(const QString& path);

// Reads the whole file when it is a regular file of at most `limit` bytes.
LimitedRead readAtMost(const QString& path, qint64 limit);

// Opens `file` on `path` (ReadOnly, or ReadWrite) when it is a regular file of at most `limit`
// bytes, for a caller that reads a piece at a time and stops once it has read more than `limit`
// bytes. `bytes` stays empty; `file` is open exactly when the outcome is Read, on a descriptor
// (its fileName() is empty). Nothing is created.
LimitedRead openAtMost(const QString& path, qint64 limit, QFile& file,
                       QIODevice::OpenMode mode = QIODevice::ReadOnly);

// Opens `file` on `path` for writing from its start, made empty, creating it when missing; only
// a regular file that the name itself holds: never through a link, never what is no file (a pipe
// would block the open). For a file the program receives under a temporary name.
LimitedRead openEmptied(const QString& path, QFile& file);

// Creates `path` empty and opens `file` on it for reading and writing, only where nothing has the
// name: never through a link, which could lead out of the folder. Missing when something took
// the name meanwhile (the caller then opens it with openAtMost).
LimitedRead createEmpty(const QString& path, QFile& file);
