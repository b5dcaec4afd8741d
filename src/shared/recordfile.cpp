#include "shared/recordfile.h"

#include <algorithm>
#include <limits>

#include "shared/filefaults.h"
#include "shared/limitedread.h"
#include "shared/safefile.h"

RecordFile::RecordFile(const QString& path, int recordLength) : path_(path), length_(recordLength) {
    // Records are read one at a time, so no size is too large to open; what is no regular file
    // is never opened, and a missing name is never created through a link.
    constexpr qint64 kAnySize = std::numeric_limits<qint64>::max();
    // A file the player may only read is still read; writes to it then fail and are reported.
    // Its permission bits decide, since the system would let root write it.
    if (pathShape(path) == PathShape::File && mayOnlyRead(path)) {
        error_ = readOnlyReason(path);
        openAtMost(path, kAnySize, file_);
        return;
    }
    LimitedRead opened = openAtMost(path, kAnySize, file_, QIODevice::ReadWrite);
    if (opened.outcome == LimitedRead::Outcome::Missing) {
        opened = createEmpty(path, file_);
        if (opened.outcome == LimitedRead::Outcome::Missing) {
            opened = openAtMost(path, kAnySize, file_, QIODevice::ReadWrite);
        }
    }
    switch (opened.outcome) {
        case LimitedRead::Outcome::Read:
            return;
        case LimitedRead::Outcome::Unreadable:
            error_ = opened.error;
            // Perhaps it may be read at least.
            openAtMost(path, kAnySize, file_);
            return;
        default:
            error_ = opened.error;
            return;
    }
}

qint64 RecordFile::recordsHeld() const {
    return file_.isOpen() ? file_.size() / length_ : 0;
}

QByteArray RecordFile::read(qint64 recordNo) {
    QByteArray bytes(length_, '\0');
    if (!file_.isOpen() || recordNo < 1 || !file_.seek((recordNo - 1) * length_)) {
        return bytes;
    }
    const QByteArray got = file_.read(length_);
    std::copy(got.begin(), got.end(), bytes.begin());
    return bytes;
}

bool RecordFile::write(qint64 recordNo, const QByteArray& bytes) {
    if (!file_.isOpen() || !file_.isWritable() || recordNo < 1) {
        return false;
    }
    QByteArray record = bytes.left(length_);
    record.append(QByteArray(length_ - record.size(), '\0'));
    const qint64 offset = (recordNo - 1) * length_;
    // The fault seam is asked before anything reaches the file, so a failed step leaves the file
    // as it was, as a full disk does when the record would extend it.
    FileFaults& faults = fileFaults();
    for (const FileFaults::Step step : {FileFaults::Step::Write, FileFaults::Step::Flush}) {
        if (faults.fails(step)) {
            error_ = FileFaults::reason(step);
            return false;
        }
    }
    // Seeking past the end leaves a gap that the file system fills with zeros.
    if (!file_.seek(offset) || file_.write(record) != length_ || !file_.flush()) {
        error_ = file_.errorString();
        return false;
    }
    return true;
}

bool RecordFile::truncate(qint64 bytes) {
    return file_.isOpen() && file_.isWritable() && file_.resize(bytes);
}

qint16 narrowCount(qint32 count) {
    return static_cast<qint16>(std::clamp<qint32>(count, 0, kMaxRecordCount));
}

qint16 narrowCount(qint32 count, qint64 held) {
    return static_cast<qint16>(std::min<qint64>(narrowCount(count), std::max<qint64>(held, 0)));
}

bool recordsDamaged(qint64 byteSize, int recordLength, qint32 storedCount) {
    if (byteSize % recordLength != 0) {
        return true;
    }
    return storedCount < 0 || storedCount > kMaxRecordCount ||
           storedCount > byteSize / recordLength;
}

int unreadableRecords(qint64 byteSize, int recordLength, qint32 storedCount, int junk) {
    const qint64 held = byteSize / recordLength;
    const int part = byteSize % recordLength != 0 ? 1 : 0;
    if (storedCount < 0 || storedCount > kMaxRecordCount) {
        return static_cast<int>(held) + part;
    }
    return junk + static_cast<int>(std::max<qint64>(storedCount - held, 0)) + part;
}

QString recordLimitMessage() {
    return QStringLiteral("This file cannot hold more than %1 records. Nothing was added.")
        .arg(kMaxRecordCount);
}
