#pragma once
// What can stand where a data file belongs (a named pipe, a link to /dev/zero, a folder, a file
// one byte larger than its kind can be), and a watch on the thread that reads it: a read that
// waits on the pipe or never ends on the device fails the test on its own, instead of hanging
// the suite or taking the machine's memory.
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <QString>

enum class InPlace { Pipe, LinkToZero, Folder, OneByteTooLarge };

// Every kind, for a table over them.
const std::vector<InPlace>& everyThingInPlace();
const char* inPlaceName(InPlace what);

// Puts `what` at `path` (whatever was there goes first); `largest` is the largest file the
// kind allows, for OneByteTooLarge, which is made sparse.
void putInPlace(const QString& path, InPlace what, qint64 largest);

// What the player is told of it, written out by hand: why a write is refused, and the box that
// names it. `restore` ends the box as given for a file too large; for the rest it follows "Once
// that is moved away, ".
QString unusableReasonText(const QString& noun, const QString& path, InPlace what);
QString unusableBoxText(const QString& noun, const QString& path, InPlace what,
                        const QString& restore);

// What stands at `path`, to compare before and after: its type, a link's target, a file's size
// and a hash of its bytes (never read past its first mebibyte).
QString thingAt(const QString& path);

// Watches the thread that makes it while it lives. Should that thread still be inside the watch
// after kPatientWait, or read more than `budget` bytes (by the system's count of what it read),
// the process prints why and ends with a failure: a read that blocks cannot return to let the
// test fail, and one that never ends would take all memory first.
class ReadWatch {
public:
    ReadWatch(std::string what, qint64 budget);
    ~ReadWatch();
    ReadWatch(const ReadWatch&) = delete;
    ReadWatch& operator=(const ReadWatch&) = delete;

    // What the watched thread has read so far; -1 where the system does not tell.
    qint64 bytesRead() const;

private:
    void watch();

    std::string what_;
    qint64 budget_;
    std::string ioPath_;
    qint64 start_;
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    std::thread watcher_;
};
