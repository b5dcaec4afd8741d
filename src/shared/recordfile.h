#pragma once
// Files of fixed-length records numbered from 1, without header. A file is opened for one
// operation and closed when the object goes out of scope.
#include <QByteArray>
#include <QFile>
#include <QString>

class RecordFile {
public:
    // Opens for reading and writing; a missing file is created empty, never through a link. A file
    // the player may only read (see mayOnlyRead) is opened for reading. Anything but a regular
    // file (a folder, a pipe, a device, a link to none) is never opened: it reads as empty and
    // every write fails with the reason.
    RecordFile(const QString& path, int recordLength);

    bool isOpen() const { return file_.isOpen(); }
    QString fileName() const { return path_; }
    // Whole records in the file.
    qint64 recordsHeld() const;
    qint64 byteSize() const { return file_.isOpen() ? file_.size() : 0; }
    // Cuts the file back to `bytes`; false when that failed.
    bool truncate(qint64 bytes);

    // Record n (from 1); bytes past the end of the file read as zeros.
    QByteArray read(qint64 recordNo);
    // Writes record n, extending the file with zeros when needed. False when the write failed.
    bool write(qint64 recordNo, const QByteArray& bytes);
    // The system's reason the last write failed, or the file could not be opened for writing.
    QString error() const { return error_; }

private:
    QString path_;
    QFile file_;
    int length_;
    QString error_;
};

// Record counts are stored as 32-bit numbers but every reader walks them as 16-bit integers.
inline constexpr qint32 kMaxRecordCount = 32767;
// The count as a reader walks it: never negative, never above kMaxRecordCount.
qint16 narrowCount(qint32 count);
// The count as a reader walks it in a file that holds `held` whole records: never more than that,
// so a damaged count never shows records the file does not have.
qint16 narrowCount(qint32 count, qint64 held);
// Whether a file of records is damaged as far as its size and stored count tell: a size that is
// no whole number of records, a count below 0 or above kMaxRecordCount (no writer stores one), or
// more records counted than the file holds. A missing or empty file is not damaged.
bool recordsDamaged(qint64 byteSize, int recordLength, qint32 storedCount);
// The records a file should hold that cannot be shown, `junk` being its counted records that hold
// junk: those and the counted ones past the end, and a part record; every record held when the
// count is one no writer stores (random bytes give one of millions, no number to tell a player).
int unreadableRecords(qint64 byteSize, int recordLength, qint32 storedCount, int junk);
// The message shown when a write would take a file past kMaxRecordCount records.
QString recordLimitMessage();
