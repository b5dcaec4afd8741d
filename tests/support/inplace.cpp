/*
 * Puts pipes, links to a zero device, folders or oversized files where a test expects a data file,
 * and describes what stands at a path. Each zero device handed out is remembered with its
 * identity, so a later check can fail the test when it was written, replaced or removed through a
 * link. ReadWatch starts a thread that polls the creating thread's entries under /proc and ends
 * the process when that thread sleeps on a pipe, outlives the patient wait or reads past its
 * budget.
 */
#include "support/inplace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "support/abruptend.h"
#include "support/waits.h"

namespace {

// The name of the node made inside a test folder, used only where /dev is writable.
const QString kZeroDeviceName = QStringLiteral(".zero-device");

// What a device is, to tell it from whatever may take its name.
struct DeviceIdentity {
    // The node's own device and inode, its device numbers, mode and owner: a new node at the same
    // name differs in at least its inode.
    dev_t dev;
    ino_t ino;
    dev_t rdev;
    mode_t mode;
    uid_t uid;
    gid_t gid;
    bool operator==(const DeviceIdentity&) const = default;
};

std::optional<DeviceIdentity> deviceAt(const QString& path) {
    struct stat st {};
    // lstat does not follow a link, so a link at the name, even to a device, gives nullopt, as
    // does any failure or anything not a character device.
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISCHR(st.st_mode)) {
        return std::nullopt;
    }
    return DeviceIdentity{st.st_dev, st.st_ino, st.st_rdev, st.st_mode, st.st_uid, st.st_gid};
}

bool isZeroDevice(const std::optional<DeviceIdentity>& device) {
    // 1,5 are the numbers makeZeroDevice gives its nodes; an absent device is never a zero device.
    return device && device->rdev == makedev(1, 5);
}

// The zero devices handed out, as they were then.
std::map<QString, DeviceIdentity>& devicesHandedOut() {
    // Keyed by path; entries leave only through expectZeroDevicesIntact.
    static std::map<QString, DeviceIdentity> devices;
    return devices;
}

bool devWritable() {
    // AT_EACCESS checks with the effective ids, so a root process counts as able to write /dev.
    return ::faccessat(AT_FDCWD, "/dev", W_OK, AT_EACCESS) == 0;
}

bool makeZeroDevice(const QString& path) {
    // Fails when anything already stands at the name or the process may not make device nodes.
    return ::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, 5)) == 0;
}

// Whether a link to a zero device can be made safely in this process.
bool linksToZeroAreSafe() {
    // Decided once per process. Where /dev cannot be written, /dev/zero is linked to and needs no
    // node of our own. Otherwise a trial node in a throwaway folder shows whether nodes can be
    // made; errno is that of the failed step.
    static const bool safe = [] {
        if (!devWritable()) {
            return true;
        }
        const QTemporaryDir probe;
        if (probe.isValid() && makeZeroDevice(probe.filePath(kZeroDeviceName))) {
            return true;
        }
        std::fprintf(stderr,
                     "NOTE: /dev can be written here and no device of the tests' own can be made "
                     "(%s): the rows with a link to a device are left out\n",
                     std::strerror(errno));
        return false;
    }();
    return safe;
}

// What stands at a name, in words, without following a link or opening anything.
std::string kindAt(const QString& path) {
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) {
        return "nothing";
    }
    std::ostringstream kind;
    if (S_ISCHR(st.st_mode)) {
        kind << "a character device " << major(st.st_rdev) << "," << minor(st.st_rdev);
    } else if (S_ISREG(st.st_mode)) {
        kind << "a regular file of " << st.st_size << " bytes";
    } else if (S_ISLNK(st.st_mode)) {
        kind << "a link";
    } else {
        // A fifo, folder or socket lands here.
        kind << "no device (mode " << std::oct << st.st_mode << ")";
    }
    // The mode is printed in octal again, since the branch above may have left the stream in
    // decimal.
    kind << ", inode " << std::dec << st.st_ino << ", mode " << std::oct << (st.st_mode & 07777)
         << std::dec << ", owner " << st.st_uid << ":" << st.st_gid;
    return kind.str();
}

}  // namespace

const std::vector<InPlace>& everyThingInPlace() {
    // Built once, so the note about links is printed at most once.
    static const std::vector<InPlace> all = thingsInPlace(
        {InPlace::Pipe, InPlace::LinkToZero, InPlace::Folder, InPlace::OneByteTooLarge});
    return all;
}

std::vector<InPlace> thingsInPlace(std::initializer_list<InPlace> kinds) {
    std::vector<InPlace> safe;
    // Keeps the order of `kinds`; LinkToZero is dropped only when linksToZeroAreSafe says no.
    std::copy_if(kinds.begin(), kinds.end(), std::back_inserter(safe),
                 [](InPlace what) { return what != InPlace::LinkToZero || linksToZeroAreSafe(); });
    return safe;
}

QString zeroDeviceFor(const QString& folder) {
    const QString device = devWritable() ? QDir(folder).absoluteFilePath(kZeroDeviceName)
                                         : QStringLiteral("/dev/zero");
    auto& handedOut = devicesHandedOut();
    // A device handed out before is returned only while it is unchanged; otherwise the check below
    // reports it and removes it from the map, and the empty result fails the caller's assertion.
    if (const auto known = handedOut.find(device); known != handedOut.end()) {
        if (deviceAt(device) == known->second) {
            return device;
        }
        expectZeroDevicesIntact();
        return {};
    }
    std::optional<DeviceIdentity> found = deviceAt(device);
    // A node is made only where nothing stands at the name, and never at /dev/zero itself.
    if (!found && device != QStringLiteral("/dev/zero") && makeZeroDevice(device)) {
        found = deviceAt(device);
    }
    // A file, link or other device already at the name gives empty, so nothing is linked to it.
    if (!isZeroDevice(found)) {
        return {};
    }
    handedOut.emplace(device, *found);
    return device;
}

void expectZeroDevicesIntact() {
    auto& handedOut = devicesHandedOut();
    for (auto it = handedOut.begin(); it != handedOut.end();) {
        const QString& device = it->first;
        // The test's folder went with its device.
        if (!QFileInfo(device).dir().exists()) {
            // The map holds a folder's device only while the folder lives, so devices of earlier
            // tests are not checked against new folders.
            it = handedOut.erase(it);
            continue;
        }
        // Equal only when the name still holds a character device with every field as recorded.
        if (deviceAt(device) == it->second) {
            ++it;
            continue;
        }
        ADD_FAILURE() << "The zero device " << device.toStdString()
                      << " that the links to a device lead to is no longer that device: now "
                      << kindAt(device)
                      << ". Something was written, replaced or removed through a link to it.";
        it = handedOut.erase(it);  // said once
    }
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
    // Reached only for a value outside the four kinds.
    return "?";
}

void putInPlace(const QString& path, InPlace what, qint64 largest) {
    const QFileInfo info(path);
    // A link to a folder is removed as a link, so the folder it leads to is left untouched.
    if (info.isDir() && !info.isSymLink()) {
        QDir(path).removeRecursively();
    } else if (info.exists() || info.isSymLink()) {
        // isSymLink catches a dangling link, for which exists() is false.
        QFile::remove(path);
    }
    const QByteArray name = QFile::encodeName(path);
    switch (what) {
        case InPlace::Pipe:
            // An ASSERT here returns from putInPlace only; the calling test goes on unless it
            // checks for failure.
            ASSERT_EQ(::mkfifo(name.constData(), 0644), 0) << path.toStdString();
            break;
        case InPlace::LinkToZero: {
            // absolutePath is the folder holding `path`, so the node, when made, lies beside the
            // link.
            const QString device = zeroDeviceFor(info.absolutePath());
            ASSERT_FALSE(device.isEmpty())
                << "no zero device can be linked to safely beside " << path.toStdString();
            ASSERT_TRUE(QFile::link(device, path));
            break;
        }
        case InPlace::Folder:
            ASSERT_TRUE(QDir().mkpath(path));
            break;
        case InPlace::OneByteTooLarge: {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            // Extending an empty new file to largest + 1 writes no data, so even a huge limit
            // costs little disk.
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
        // For a file too large, `restore` follows the two sentences as written, first letter
        // unchanged.
        return QStringLiteral("%1 %2 %3").arg(unusableReasonText(noun, path, what), kept, restore);
    }
    const QString thing = what == InPlace::Pipe         ? QStringLiteral("a named pipe")
                          : what == InPlace::LinkToZero ? QStringLiteral("a link to a device")
                                                        : QStringLiteral("a folder");
    QString then = restore;
    // Here `restore` continues "Once that is moved away, ", so its first letter is lowered:
    // "Restore it" becomes "restore it".
    then[0] = then[0].toLower();
    return QStringLiteral("The %1 \"%2\" is not a file but %3. %4 Once that is moved away, %5")
        .arg(noun, path, thing, kept, then);
}

QString thingAt(const QString& path) {
    // A row that looks at what it put in place afterwards also looks at the devices.
    expectZeroDevicesIntact();
    const QByteArray name = QFile::encodeName(path);
    struct stat link {};
    // lstat, so a link is reported as a link and its target is never opened.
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
        // Lists only the folder's own entries, hidden ones included, joined by commas.
        return QStringLiteral("folder of %1")
            .arg(QDir(path)
                     .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
                     .join(u','));
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return QStringLiteral("unreadable file");
    }
    // At most 1 MiB is hashed while the size is the whole file's, so two files of equal size that
    // differ only past the first MiB look the same.
    const QByteArray head = file.read(1 << 20);
    return QStringLiteral("file of %1 bytes, %2")
        .arg(file.size())
        .arg(QString::fromLatin1(QCryptographicHash::hash(head, QCryptographicHash::Sha1).toHex()));
}

namespace {

// Scans "key: value" pairs for rchar, the count of bytes the thread passed through read calls,
// from any file, pipe or device; -1 when the file cannot be read or has no such key.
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

std::string taskOfThisThread() {
    // The thread's own id, so the paths name the calling thread, not the whole process.
    return "/proc/self/task/" + std::to_string(::syscall(SYS_gettid)) + "/";
}

std::string ioOfThisThread() {
    return taskOfThisThread() + "io";
}

// Whether the thread is asleep in a pipe: opening a named pipe nobody writes, or reading one.
bool waitsOnAPipe(const std::string& wchanPath) {
    // wchan holds the name of the kernel function the thread sleeps in; a thread that is running
    // shows no such name.
    std::ifstream in(wchanPath);
    std::string where;
    in >> where;
    return where == "wait_for_partner" || where.find("pipe") != std::string::npos;
}

}  // namespace

qint64 threadBytesRead() {
    return readCharsOf(ioOfThisThread());
}

// Members start in declaration order: the paths and start_ are taken on the constructing thread,
// and watcher_, declared last, starts only once they, the mutex and the flag exist.
ReadWatch::ReadWatch(std::string what, qint64 budget)
    : what_(std::move(what)),
      budget_(budget),
      ioPath_(ioOfThisThread()),
      wchanPath_(taskOfThisThread() + "wchan"),
      start_(readCharsOf(ioPath_)),
      watcher_([this] { watch(); }) {}

// The flag is set under the lock and the watcher woken at once; join waits for its last poll to
// finish.
ReadWatch::~ReadWatch() {
    {
        const std::lock_guard lock(mutex_);
        finished_ = true;
    }
    done_.notify_all();
    watcher_.join();
}

qint64 ReadWatch::bytesRead() const {
    // -1 when the count could not be read at construction or now; otherwise the bytes read since
    // the watch began.
    if (start_ < 0) {
        return -1;
    }
    const qint64 now = readCharsOf(ioPath_);
    return now < 0 ? -1 : now - start_;
}

void ReadWatch::watch() {
    using Clock = std::chrono::steady_clock;
    // The deadline counts from construction, however long each poll takes.
    const auto deadline = Clock::now() + kPatientWait;
    // A moment in a pipe can be a read that is served at once; a tenth of a second is a wait.
    constexpr auto kPipeWait = std::chrono::milliseconds(100);
    std::optional<Clock::time_point> inPipeSince;
    std::unique_lock lock(mutex_);
    while (!finished_) {
        const auto now = Clock::now();
        if (now >= deadline) {
            // endTestProcess never returns, so holding the lock here blocks nothing that matters.
            endTestProcess(what_ + " did not return within " +
                           std::to_string(kPatientWait.count()) + " ms: a read waited");
        }
        // A pipe wait must last over two polls at least 100 ms apart; any poll outside a pipe
        // restarts it.
        if (!waitsOnAPipe(wchanPath_)) {
            inPipeSince.reset();
        } else if (!inPipeSince) {
            inPipeSince = now;
        } else if (now - *inPipeSince >= kPipeWait) {
            endTestProcess(what_ + " waits on a pipe");
        }
        if (const qint64 read = bytesRead(); read > budget_) {
            endTestProcess(what_ + " read " + std::to_string(read) + " bytes, more than " +
                           std::to_string(budget_));
        }
        // Polls every 5 ms; the wait releases the lock, and the destructor's notify cuts it short.
        done_.wait_for(lock, std::chrono::milliseconds(5));
    }
}
