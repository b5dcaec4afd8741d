#pragma once
// What can stand where a data file belongs (a named pipe, a link to the zero device, a folder, a
// file one byte larger than its kind can be), and a watch on the thread that reads it: a read that
// waits on the pipe or never ends on the device fails the test on its own, instead of hanging
// the suite or taking the machine's memory.
#include <atomic>
#include <condition_variable>
#include <initializer_list>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <QString>

enum class InPlace { Pipe, LinkToZero, Folder, OneByteTooLarge };

// Every kind, for a table over them; and those of `kinds`. LinkToZero is left out (once said on
// the error output) where no zero device can be linked to safely: see zeroDeviceFor.
const std::vector<InPlace>& everyThingInPlace();
std::vector<InPlace> thingsInPlace(std::initializer_list<InPlace> kinds);
const char* inPlaceName(InPlace what);

// Puts `what` at `path` (whatever was there goes first); `largest` is the largest file the
// kind allows, for OneByteTooLarge, which is made sparse. LinkToZero links to zeroDeviceFor the
// path's folder.
void putInPlace(const QString& path, InPlace what, qint64 largest);

// The zero device that a link made in `folder` leads to. A program that wrongly writes through
// such a link can replace what it leads to, so where this process may write /dev (as root) the
// link leads to a node of the zero device made in `folder` itself, the test's own; elsewhere to
// /dev/zero, which the process cannot replace. Empty where neither is safe (/dev writable, but
// no node can be made).
QString zeroDeviceFor(const QString& folder);
// Fails the running test, saying so, when a zero device handed out above is no longer the same
// character device with the same mode and owner. Run by thingAt, which each row calls after its
// work, and by the fixture's tear-down; a device whose folder is gone is forgotten.
void expectZeroDevicesIntact();

// What the player is told of it, written out by hand: why a write is refused, and the box that
// names it. `restore` ends the box as given for a file too large; for the rest it follows "Once
// that is moved away, ".
QString unusableReasonText(const QString& noun, const QString& path, InPlace what);
QString unusableBoxText(const QString& noun, const QString& path, InPlace what,
                        const QString& restore);

// What stands at `path`, to compare before and after: its type, a link's target, a file's size
// and a hash of its bytes (never read past its first mebibyte).
QString thingAt(const QString& path);

// What the calling thread has read so far, from any file, by the system's count; -1 where the
// system does not tell.
qint64 threadBytesRead();

// Watches the thread that makes it while it lives. Should that thread wait on a pipe (the
// system names where a thread sleeps), stay inside the watch past kPatientWait, or read more than
// `budget` bytes (by the system's count of what it read), the process prints why and ends with a
// failure: a read that blocks cannot return to let the test fail, and one that never ends would
// take all memory first.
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
    std::string wchanPath_;
    qint64 start_;
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    std::thread watcher_;
};
