#pragma once
// One program per data folder: a lock on the folder itself, held as long as the program runs.
// The system releases it when the process ends, however it ends (a crash or kill -9 included), so
// a lock is never stale. Nothing is made in the folder for it, so it works in a folder the player
// may only read, and nothing placed in the folder can block or defeat it.
//
// Copies built before the folder lock flock() the file .kestrova.lock instead, and so does the
// installer while it writes: a regular file of that name held by another process keeps this
// program out too, and this program holds it for as long as it runs. The name is never followed
// and never waited on. Where the folder cannot be locked because the file system carries flock
// out as a POSIX lock (NFS), a write lock on that file, made when it is missing, stands in.
#include <QString>

namespace platform {

// The lock file of copies built before the folder lock, and the stand-in for a folder that
// takes no lock. No file list shows it and nothing copies it.
inline constexpr char16_t kFolderLockName[] = u".kestrova.lock";
bool isFolderLockFile(const QString& name);

class FolderLock {
public:
    enum class State {
        Held,           // this process holds the folder
        HeldElsewhere,  // another process holds it, or its lock file
        Failed,         // the folder could not be locked: see reason()
    };

    explicit FolderLock(const QString& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    State state() const { return state_; }
    bool held() const { return state_ == State::Held; }
    bool heldElsewhere() const { return state_ == State::HeldElsewhere; }
    bool failed() const { return state_ == State::Failed; }
    // Why the lock failed, in the system's words; empty unless failed().
    const QString& reason() const { return reason_; }

private:
    void holdOldLockFile(const QString& folder);
    void lockFileInstead(const QString& folder);
    void keptOut();

    int folderFd_ = -1;
    int fileFd_ = -1;  // .kestrova.lock, flock()ed beside the folder or write-locked alone
    bool fileLockOnly_ = false;  // the write lock on the file is the lock: see lockFileInstead
    State state_ = State::Failed;
    QString reason_;
};

// Tests make the lock on the folder itself fail with this system error from now on, as a file
// system without locks (ENOLCK) or with POSIX locks only (EBADF) does; 0 disarms it.
void setFolderLockFault(int error);

}  // namespace platform
