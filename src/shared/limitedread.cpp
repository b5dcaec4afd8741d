#include "shared/limitedread.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <limits>

namespace {

using Outcome = LimitedRead::Outcome;

LimitedRead outcome(Outcome o, QString error = {}) {
    return {o, {}, std::move(error)};
}

// The system's reason, as QFile words it.
LimitedRead systemError(int error) {
    return outcome(Outcome::Unreadable, qt_error_string(error));
}

// The outcome a look at a name's target gives before anything is read; Read for a regular file
// within the limit.
LimitedRead shapeOf(const QString& path, const struct stat& st, qint64 limit) {
    if (!S_ISREG(st.st_mode)) {
        return outcome(Outcome::NotAFile, notAFileReason(path));
    }
    if (st.st_size > limit) {
        return outcome(Outcome::TooLarge, tooLargeReason(path));
    }
    return outcome(Outcome::Read);
}

// Looks at the name, following a link: Missing only when nothing at all has the name, so a
// dangling link is NotAFile.
LimitedRead look(const QString& path, const QByteArray& name, qint64 limit) {
    struct stat st {};
    if (::stat(name.constData(), &st) == 0) {
        return shapeOf(path, st, limit);
    }
    const int error = errno;
    if (error == ENOENT || error == ENOTDIR) {
        struct stat link {};
        if (::lstat(name.constData(), &link) == 0) {
            return outcome(Outcome::NotAFile, notAFileReason(path));
        }
        return outcome(Outcome::Missing, QStringLiteral("%1 does not exist").arg(path));
    }
    if (error == ELOOP) {
        return outcome(Outcome::NotAFile, notAFileReason(path));
    }
    return systemError(error);
}

int openRetrying(const QByteArray& name, int flags, mode_t mode = 0) {
    int fd = -1;
    do {
        fd = ::open(name.constData(), flags, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// Hands an open descriptor to `file`, which closes it from then on.
LimitedRead adopt(int fd, QFile& file, QIODevice::OpenMode mode) {
    // Regular files never block: the flag only kept the open from waiting.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) {
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    }
    // The file keeps no name: opened on a descriptor, it answers for the file that was looked at.
    file.close();
    if (!file.open(fd, mode, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return outcome(Outcome::Unreadable, file.errorString());
    }
    return outcome(Outcome::Read);
}

}  // namespace

PathShape pathShape(const QString& path) {
    switch (look(path, QFile::encodeName(path), std::numeric_limits<qint64>::max()).outcome) {
        case Outcome::Missing:
            return PathShape::Missing;
        case Outcome::NotAFile:
            return PathShape::NotAFile;
        default:
            // A reason it cannot be looked at is the open's to tell.
            return PathShape::File;
    }
}

QString notAFileKind(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::stat(name.constData(), &st) != 0) {
        return QStringLiteral("a link that leads to no file");
    }
    const QString what = S_ISDIR(st.st_mode)    ? QStringLiteral("a folder")
                         : S_ISFIFO(st.st_mode) ? QStringLiteral("a named pipe")
                         : S_ISSOCK(st.st_mode) ? QStringLiteral("a socket")
                         : S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode) ? QStringLiteral("a device")
                                                                      : QStringLiteral("a file");
    struct stat link {};
    const bool linked = ::lstat(name.constData(), &link) == 0 && S_ISLNK(link.st_mode);
    return linked ? QStringLiteral("a link to ") + what : what;
}

Unusable unusableOf(LimitedRead::Outcome o) {
    switch (o) {
        case Outcome::NotAFile:
            return Unusable::NotAFile;
        case Outcome::TooLarge:
            return Unusable::TooLarge;
        default:
            return Unusable::No;
    }
}

QString notAFileReason(const QString& path) {
    return QStringLiteral("%1 is not a file").arg(path);
}

QString tooLargeReason(const QString& path) {
    return QStringLiteral("%1 is larger than a file of its kind can be").arg(path);
}

LimitedRead openAtMost(const QString& path, qint64 limit, QFile& file, QIODevice::OpenMode mode) {
    const QByteArray name = QFile::encodeName(path);
    if (LimitedRead looked = look(path, name, limit); !looked.read()) {
        return looked;
    }
    const bool writing = mode.testFlag(QIODevice::WriteOnly);
    const int fd =
        openRetrying(name, (writing ? O_RDWR : O_RDONLY) | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        // Something else took the name after the look.
        if (error == EISDIR || error == ENXIO || error == ELOOP) {
            return outcome(Outcome::NotAFile, notAFileReason(path));
        }
        if (error == ENOENT) {
            return outcome(Outcome::Missing, QStringLiteral("%1 does not exist").arg(path));
        }
        return systemError(error);
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int error = errno;
        ::close(fd);
        return systemError(error);
    }
    if (LimitedRead opened = shapeOf(path, st, limit); !opened.read()) {
        ::close(fd);
        return opened;
    }
    return adopt(fd, file, mode);
}

LimitedRead readAtMost(const QString& path, qint64 limit) {
    QFile file;
    LimitedRead opened = openAtMost(path, limit, file);
    if (!opened.read()) {
        return opened;
    }
    QByteArray bytes = file.read(limit + 1);
    if (file.error() != QFileDevice::NoError) {
        return outcome(Outcome::Unreadable, file.errorString());
    }
    if (bytes.size() > limit) {
        return outcome(Outcome::TooLarge, tooLargeReason(path));
    }
    return {Outcome::Read, std::move(bytes), {}};
}

LimitedRead openEmptied(const QString& path, QFile& file) {
    const int fd =
        openRetrying(QFile::encodeName(path),
                     O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0) {
        const int error = errno;
        // A link (ELOOP), a folder, or a pipe nobody reads (ENXIO).
        if (error == ELOOP || error == EISDIR || error == ENXIO) {
            return outcome(Outcome::NotAFile, notAFileReason(path));
        }
        return systemError(error);
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return outcome(Outcome::NotAFile, notAFileReason(path));
    }
    // Emptied only once it is known to be a file of its own.
    if (::ftruncate(fd, 0) != 0) {
        const int error = errno;
        ::close(fd);
        return systemError(error);
    }
    return adopt(fd, file, QIODevice::WriteOnly);
}

LimitedRead createEmpty(const QString& path, QFile& file) {
    // O_EXCL refuses any name that exists, a dangling link too.
    const int fd = openRetrying(QFile::encodeName(path),
                                O_RDWR | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0) {
        const int error = errno;
        if (error == EEXIST) {
            return outcome(Outcome::Missing);
        }
        return systemError(error);
    }
    return adopt(fd, file, QIODevice::ReadWrite);
}
