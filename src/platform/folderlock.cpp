#include "platform/folderlock.h"

#include <algorithm>
#include <cerrno>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>

namespace platform {

namespace {

int lockFault = 0;

// The lock files this process holds a write lock on. Such a lock belongs to the process, not to
// a descriptor: a second descriptor of the file would be granted it again, and closing that one
// would drop it.
struct WriteLocked {
    dev_t device;
    ino_t node;
    int fd;
};
std::vector<WriteLocked> writeLocked;

bool writeLockedHere(const struct stat& s) {
    return std::any_of(writeLocked.begin(), writeLocked.end(), [&](const WriteLocked& w) {
        return w.device == s.st_dev && w.node == s.st_ino;
    });
}

int openRetrying(const QByteArray& path, int flags) {
    int fd = -1;
    do {
        fd = ::open(path.constData(), flags, 0666);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

int flockExclusive(int fd) {
    int locked = -1;
    do {
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    return locked;
}

int lockFolder(int fd) {
    if (lockFault != 0) {
        errno = lockFault;
        return -1;
    }
    return flockExclusive(fd);
}

bool writeLockedElsewhere(int fd) {
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    return ::fcntl(fd, F_GETLK, &whole) == 0 && whole.l_type != F_UNLCK;
}

bool isRegularFile(int fd) {
    struct stat s {};
    return ::fstat(fd, &s) == 0 && S_ISREG(s.st_mode);
}

QByteArray lockFilePath(const QString& folder) {
    return QFile::encodeName(folder + u'/' + QString::fromUtf16(kFolderLockName));
}

QString lockFileReason(const QString& why) {
    return QString::fromUtf16(kFolderLockName) + QStringLiteral(": ") + why;
}

}  // namespace

bool isFolderLockFile(const QString& name) {
    return name == QStringView(kFolderLockName);
}

void setFolderLockFault(int error) {
    lockFault = error;
}

FolderLock::FolderLock(const QString& folder) {
    // The folder's own descriptor: reading a folder needs no write permission, and close-on-exec
    // keeps a program started from this one from holding the folder.
    const int fd = openRetrying(QFile::encodeName(folder), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        reason_ = qt_error_string(errno);
        return;
    }
    if (lockFolder(fd) != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) {
            state_ = State::HeldElsewhere;
        } else if (error == EBADF) {
            // flock carried out as a POSIX lock, which an exclusive lock needs a descriptor open
            // for writing for, and a folder's never is.
            lockFileInstead(folder);
        } else {
            reason_ = qt_error_string(error);
        }
        return;
    }
    folderFd_ = fd;
    state_ = State::Held;
    holdOldLockFile(folder);
}

// A copy built before the folder lock, or an installer, holds the lock file. Only a regular file
// can be such a lock: the name is opened without following a link or waiting on a FIFO, and never
// made. Held from now on, it keeps such a copy out of the folder while this one runs.
void FolderLock::holdOldLockFile(const QString& folder) {
    const int fd =
        openRetrying(lockFilePath(folder), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return;
    }
    if (!isRegularFile(fd)) {
        ::close(fd);
        return;
    }
    // Another process's write lock is a copy whose folder took no lock; no flock sees it.
    if (writeLockedElsewhere(fd)) {
        ::close(fd);
        keptOut();
        return;
    }
    if (flockExclusive(fd) == 0) {
        fileFd_ = fd;
        return;
    }
    const int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK) {
        keptOut();
    }
}

void FolderLock::keptOut() {
    ::close(folderFd_);
    folderFd_ = -1;
    state_ = State::HeldElsewhere;
}

// A write lock on the lock file, which this program makes for it when it is missing. Its only
// descriptor is the one that holds the lock: closing any other would drop it.
void FolderLock::lockFileInstead(const QString& folder) {
    const QByteArray path = lockFilePath(folder);
    struct stat s {};
    if (::lstat(path.constData(), &s) == 0 && writeLockedHere(s)) {
        state_ = State::HeldElsewhere;
        return;
    }
    const int fd = openRetrying(path, O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        reason_ = lockFileReason(qt_error_string(errno));
        return;
    }
    if (::fstat(fd, &s) != 0 || !S_ISREG(s.st_mode)) {
        ::close(fd);
        reason_ = lockFileReason(QStringLiteral("not a regular file"));
        return;
    }
    // An old copy's or an installer's flock. Let go of it before the write lock: where flock is
    // carried out as a POSIX lock, its owner is not this process, and it would refuse ours.
    if (flockExclusive(fd) == 0) {
        ::flock(fd, LOCK_UN);
    } else if (errno == EWOULDBLOCK) {
        ::close(fd);
        state_ = State::HeldElsewhere;
        return;
    }
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    if (::fcntl(fd, F_SETLK, &whole) != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EAGAIN || error == EACCES) {
            state_ = State::HeldElsewhere;
        } else {
            reason_ = lockFileReason(qt_error_string(error));
        }
        return;
    }
    fileFd_ = fd;
    fileLockOnly_ = true;
    writeLocked.push_back({s.st_dev, s.st_ino, fd});
    state_ = State::Held;
}

FolderLock::~FolderLock() {
    if (fileFd_ >= 0) {
        if (fileLockOnly_) {
            std::erase_if(writeLocked, [this](const WriteLocked& w) { return w.fd == fileFd_; });
        }
        ::close(fileFd_);
    }
    if (folderFd_ >= 0) {
        ::close(folderFd_);
    }
}

}  // namespace platform
