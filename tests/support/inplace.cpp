#include "support/inplace.h"

#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "support/waits.h"

const std::vector<InPlace>& everyThingInPlace() {
    static const std::vector<InPlace> all{InPlace::Pipe, InPlace::LinkToZero, InPlace::Folder,
                                          InPlace::OneByteTooLarge};
    return all;
}

const char* inPlaceName(InPlace what) {
    switch (what) {
        case InPlace::Pipe:
            return "Pipe";
        case InPlace::LinkToZero:
            return "LinkToZero";
        case InPlace::Folder:
            return "Folder";
        case InPlace::OneByteTooLarge:
            return "OneByteTooLarge";
    }
    return "?";
}

void putInPlace(const QString& path, InPlace what, qint64 largest) {
    const QFileInfo info(path);
    if (info.isDir() && !info.isSymLink()) {
        QDir(path).removeRecursively();
    } else if (info.exists() || info.isSymLink()) {
        QFile::remove(path);
    }
    const QByteArray name = QFile::encodeName(path);
    switch (what) {
        case InPlace::Pipe:
            ASSERT_EQ(::mkfifo(name.constData(), 0644), 0) << path.toStdString();
            break;
        case InPlace::LinkToZero:
            ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path));
            break;
        case InPlace::Folder:
            ASSERT_TRUE(QDir().mkpath(path));
            break;
        case InPlace::OneByteTooLarge: {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            ASSERT_TRUE(file.resize(largest + 1));
            break;
        }
    }
}

QString unusableReasonText(const QString& noun, const QString& path, InPlace what) {
    return what == InPlace::OneByteTooLarge
               ? QStringLiteral("The %1 \"%2\" is larger than any %1 can be.").arg(noun, path)
               : QStringLiteral("The %1 \"%2\" is not a file.").arg(noun, path);
}

QString unusableBoxText(const QString& noun, const QString& path, InPlace what,
                        const QString& restore) {
    const QString kept = QStringLiteral(
        "It is left as it is: nothing is read of it, and nothing is written onto it.");
    if (what == InPlace::OneByteTooLarge) {
        return QStringLiteral("%1 %2 %3").arg(unusableReasonText(noun, path, what), kept, restore);
    }
    const QString thing = what == InPlace::Pipe         ? QStringLiteral("a named pipe")
                          : what == InPlace::LinkToZero ? QStringLiteral("a link to a device")
                                                        : QStringLiteral("a folder");
    QString then = restore;
    then[0] = then[0].toLower();
    return QStringLiteral("The %1 \"%2\" is not a file but %3. %4 Once that is moved away, %5")
        .arg(noun, path, thing, kept, then);
}

QString thingAt(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat link {};
    if (::lstat(name.constData(), &link) != 0) {
        return QStringLiteral("nothing");
    }
    if (S_ISLNK(link.st_mode)) {
        return QStringLiteral("link to ") + QFileInfo(path).symLinkTarget();
    }
    if (S_ISFIFO(link.st_mode)) {
        return QStringLiteral("pipe");
    }
    if (S_ISDIR(link.st_mode)) {
        return QStringLiteral("folder of %1")
            .arg(QDir(path)
                     .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
                     .join(u','));
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return QStringLiteral("unreadable file");
    }
    const QByteArray head = file.read(1 << 20);
    return QStringLiteral("file of %1 bytes, %2")
        .arg(file.size())
        .arg(QString::fromLatin1(QCryptographicHash::hash(head, QCryptographicHash::Sha1).toHex()));
}

namespace {

qint64 readCharsOf(const std::string& ioPath) {
    std::ifstream io(ioPath);
    std::string key;
    qint64 value = 0;
    while (io >> key >> value) {
        if (key == "rchar:") {
            return value;
        }
    }
    return -1;
}

}  // namespace

ReadWatch::ReadWatch(std::string what, qint64 budget)
    : what_(std::move(what)),
      budget_(budget),
      ioPath_("/proc/self/task/" + std::to_string(::syscall(SYS_gettid)) + "/io"),
      start_(readCharsOf(ioPath_)),
      watcher_([this] { watch(); }) {}

ReadWatch::~ReadWatch() {
    {
        const std::lock_guard lock(mutex_);
        finished_ = true;
    }
    done_.notify_all();
    watcher_.join();
}

qint64 ReadWatch::bytesRead() const {
    if (start_ < 0) {
        return -1;
    }
    const qint64 now = readCharsOf(ioPath_);
    return now < 0 ? -1 : now - start_;
}

void ReadWatch::watch() {
    const auto deadline = std::chrono::steady_clock::now() + kPatientWait;
    std::unique_lock lock(mutex_);
    while (!finished_) {
        if (std::chrono::steady_clock::now() >= deadline) {
            std::fprintf(stderr, "FAILED: %s did not return within %lld ms: a read waited\n",
                         what_.c_str(), static_cast<long long>(kPatientWait.count()));
            std::fflush(stderr);
            std::_Exit(1);
        }
        if (const qint64 read = bytesRead(); read > budget_) {
            std::fprintf(stderr, "FAILED: %s read %lld bytes, more than %lld\n", what_.c_str(),
                         static_cast<long long>(read), static_cast<long long>(budget_));
            std::fflush(stderr);
            std::_Exit(1);
        }
        done_.wait_for(lock, std::chrono::milliseconds(5));
    }
}
