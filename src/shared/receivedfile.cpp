/*
 * Writes a file that arrives in chunks under a temporary name. The constructor opens the path
 * emptied, after refusing a file the player may only read. append writes each chunk, and finish
 * flushes and closes. Once the open has failed, append and finish return false, and error_ holds
 * the last reason.
 */
#include "shared/receivedfile.h"

#include "shared/filefaults.h"
#include "shared/limitedread.h"
#include "shared/safefile.h"

// The temporary name is the final path plus ".part", so "x.dat" is received as "x.dat.part".
QString receivingPath(const QString& finalPath) {
    return finalPath + QStringLiteral(".part");
}

ReceivedFile::ReceivedFile(const QString& path) : file_(path) {
    // This is checked before opening, because openEmptied would empty a read-only file.
    if (mayOnlyRead(path)) {
        error_ = QStringLiteral("%1 is read-only").arg(path);
    } else if (const LimitedRead opened = openEmptied(path, file_); !opened.read()) {
        error_ = opened.error;
    }
}

bool ReceivedFile::append(const QByteArray& chunk) {
    if (!file_.isOpen()) {
        return false;
    }
    if (fileFaults().fails(FileFaults::Step::Write)) {
        error_ = FileFaults::reason(FileFaults::Step::Write);
        return false;
    }
    // A short write counts as a failure, the same as an error.
    const bool written = file_.write(chunk) == chunk.size();
    if (!written) {
        error_ = file_.errorString();
    }
    return written;
}

bool ReceivedFile::finish() {
    if (!file_.isOpen()) {
        return false;
    }
    const bool injected = fileFaults().fails(FileFaults::Step::Flush);
    const bool flushed = !injected && file_.flush();
    if (!flushed) {
        error_ = injected ? FileFaults::reason(FileFaults::Step::Flush) : file_.errorString();
    }
    // The file is closed even when the flush failed, so any later append or finish returns false.
    file_.close();
    return flushed;
}
