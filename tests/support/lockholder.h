#pragma once
// Another process holding the flock of a file or folder until it goes: an older copy of the
// program, or an installer, as far as the program and the installer can tell.
#include <QProcess>
#include <QString>

class LockHolder {
public:
    // Returns once the lock is held; the case fails when it cannot be taken.
    explicit LockHolder(const QString& path);
    ~LockHolder();
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

private:
    QProcess p_;
};
