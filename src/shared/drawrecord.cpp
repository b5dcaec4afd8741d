/*
 * Encodes and decodes the 28-byte little-endian DrawRecord and decides whether a file of them is
 * damaged, so that nothing is written onto one that is. Checks run on a byte image: the count in
 * record 1 and the file size go to recordsDamaged, then each counted record goes to
 * drawRecordSound. damagedOnDisk reads only record 1 and the counted records, and drawFileDamaged,
 * drawFileRefusal, writeDrawFile and DrawFile all build on it. DrawFile works record by record on
 * an open RecordFile and checks the file once before its first write. DrawImage holds a whole file
 * in memory for edits such as removeRecords and is written back whole.
 */
#include "shared/drawrecord.h"

#include <algorithm>

#include <QDate>
#include <QFile>
#include <QFileInfo>

#include "shared/damagenotes.h"
#include "shared/littleendian.h"
#include "shared/safefile.h"

// Lays out count at byte 0 (4 bytes), then ordinal, day, month and year as 2-byte fields at 4..11,
// the seven balls at 12..25 and extra at 26. Every field is little-endian and goes into the
// zero-filled 28 bytes.
QByteArray DrawRecord::toBytes() const {
    QByteArray b(kSize, '\0');
    putInt32(b, 0, count);
    putInt16(b, 4, ordinal);
    putInt16(b, 6, day);
    putInt16(b, 8, month);
    putInt16(b, 10, year);
    for (int i = 0; i < 7; ++i) {
        putInt16(b, 12 + 2 * i, balls[i]);
    }
    putInt16(b, 26, extra);
    return b;
}

namespace {

// The fields of a whole record at p.
DrawRecord decode(const char* p) {
    // Reads the same offsets toBytes writes; the caller must have 28 readable bytes at p, which
    // fromBytes and DrawImage::read make sure of.
    DrawRecord r;
    r.count = qFromLittleEndian<qint32>(p);
    r.ordinal = qFromLittleEndian<qint16>(p + 4);
    r.day = qFromLittleEndian<qint16>(p + 6);
    r.month = qFromLittleEndian<qint16>(p + 8);
    r.year = qFromLittleEndian<qint16>(p + 10);
    for (int i = 0; i < 7; ++i) {
        r.balls[i] = qFromLittleEndian<qint16>(p + 12 + 2 * i);
    }
    r.extra = qFromLittleEndian<qint16>(p + 26);
    return r;
}

}  // namespace

bool drawRecordSound(const DrawRecord& record, DrawKind kind) {
    // Every ball and the extra must lie in 0..kHighestBall; a negative value or 66 fails before
    // anything else is looked at.
    const auto inRange = [](qint16 n) { return n >= 0 && n <= kHighestBall; };
    if (!std::all_of(record.balls.begin(), record.balls.end(), inRange) || !inRange(record.extra)) {
        return false;
    }
    // Every game draws three numbers or more; an entry holds at least one.
    const int due = kind == DrawKind::Results ? 3 : 1;
    // Only the first `due` balls must be non-zero: a results record with balls 5, 12, 0 fails,
    // while an entry with 7, 0, 0 passes this step.
    if (std::any_of(record.balls.begin(), record.balls.begin() + due,
                    [](qint16 n) { return n == 0; })) {
        return false;
    }
    // An entry with day, month and year all 0 is sound without a date; a results record with 0/0/0
    // falls through and fails QDate::isValid.
    const bool noDate = record.day == 0 && record.month == 0 && record.year == 0;
    if (kind == DrawKind::Entries && noDate) {
        return true;
    }
    // year >= 1 rules out the negative years QDate otherwise accepts.
    return record.year >= 1 && QDate::isValid(record.year, record.month, record.day);
}

DrawRecord DrawRecord::fromBytes(const QByteArray& bytes) {
    // Bytes past the first 28 are ignored.
    if (bytes.size() >= kSize) {
        return decode(bytes.constData());
    }
    // A short array is padded with zeros to 28 bytes, so from 10 bytes every field from byte 10 on
    // decodes as 0.
    QByteArray b = bytes;
    b.append(QByteArray(kSize - b.size(), '\0'));
    return decode(b.constData());
}

bool drawRecordsDamaged(qint64 fileSize, const QByteArray& head, DrawKind kind) {
    const DrawImage image(head);
    // The stored count is taken raw from record 1 of the head, before any bound is applied.
    const qint32 stored = image.read(1).count;
    if (recordsDamaged(fileSize, DrawRecord::kSize, stored)) {
        return true;
    }
    // Only records within both the stored count and the whole records the file size holds are
    // checked; one junk record makes the file damaged.
    const int n = narrowCount(stored, fileSize / DrawRecord::kSize);
    for (int r = 1; r <= n; ++r) {
        if (!image.sound(r, kind)) {
            return true;
        }
    }
    return false;
}

QString damagedFileReason(const QString& path, DrawKind kind) {
    return recordFileDamaged(path, kind == DrawKind::Results);
}

namespace {

// Whether the file at `path` is damaged, reading record 1 and the counted records only; nullopt,
// with the reason, when it is there but cannot be read or used. A missing file is sound.
std::optional<bool> damagedOnDisk(const QString& path, DrawKind kind, QString& error,
                                  Unusable* why = nullptr) {
    QFile file;
    // openAtMost refuses anything that is not a regular file or is over kLargestDrawFile before a
    // byte is read.
    const LimitedRead opened = openAtMost(path, kLargestDrawFile, file);
    switch (opened.outcome) {
        case LimitedRead::Outcome::Read:
            break;
        // Missing is not damaged: false, and error stays empty.
        case LimitedRead::Outcome::Missing:
            return false;
        case LimitedRead::Outcome::NotAFile:
        // These two outcomes fill error and, when asked, *why; an Unreadable file leaves *why
        // untouched, so callers can tell the cases apart.
        case LimitedRead::Outcome::TooLarge:
            error = recordFileUnusable(path, kind == DrawKind::Results, unusableOf(opened.outcome));
            if (why != nullptr) {
                *why = unusableOf(opened.outcome);
            }
            return std::nullopt;
        case LimitedRead::Outcome::Unreadable:
            error = opened.error;
            return std::nullopt;
    }
    const qint64 size = file.size();
    // Record 1 alone is read first, since its count decides how much more to read.
    QByteArray head = file.read(DrawRecord::kSize);
    const qint32 stored = DrawRecord::fromBytes(head).count;
    // When size and count already mark the file damaged, nothing more is read; drawRecordsDamaged
    // then reports it from the same check.
    if (!recordsDamaged(size, DrawRecord::kSize, stored)) {
        // Only the counted records can hold junk; the rest of a large file is never read.
        const qint64 counted = narrowCount(stored, size / DrawRecord::kSize);
        // Example: a 280-byte file with count 4 reads 28 bytes, then 3 * 28 = 84 more, 112 in all;
        // a count of 0 reads nothing more.
        head += file.read(std::max<qint64>(counted - 1, 0) * DrawRecord::kSize);
        // A short read gives nullopt with the file's error text rather than a judgement of damage.
        if (head.size() < counted * DrawRecord::kSize) {
            error = file.errorString();
            return std::nullopt;
        }
    }
    return drawRecordsDamaged(size, head, kind);
}

}  // namespace

bool drawFileDamaged(const QString& path, DrawKind kind) {
    QString error;
    Unusable why = Unusable::No;
    // With value_or, an unreadable file counts as not damaged, since why stays No, while one that
    // is not a file or is too large counts as damaged.
    return damagedOnDisk(path, kind, error, &why).value_or(why != Unusable::No);
}

QString drawFileRefusal(const QString& path, DrawKind kind) {
    QString error;
    const std::optional<bool> damaged = damagedOnDisk(path, kind, error);
    if (!damaged) {
        return error;
    }
    // A sound or missing file gives an empty string, which writers take as leave to write.
    return *damaged ? damagedFileReason(path, kind) : QString();
}

bool writeDrawFile(const QString& path, const QByteArray& bytes, DrawKind kind, QString* error) {
    // The file on disk is checked first; a refusal from it stands even when the new bytes are
    // sound.
    QString refusal = drawFileRefusal(path, kind);
    // Nor are damaged records written: a copy read while the file was damaged must not replace
    // the file mended since.
    if (refusal.isEmpty() && DrawImage(bytes).damaged(kind)) {
        refusal = damagedFileReason(path, kind);
    }
    if (!refusal.isEmpty()) {
        if (error != nullptr) {
            *error = refusal;
        }
        return false;
    }
    return writeWholeFile(path, bytes, error);
}

DrawFile::DrawFile(const QString& path, DrawKind kind)
    : file_(path, DrawRecord::kSize), kind_(kind) {}

bool DrawFile::mayWrite() {
    if (!refusal_) {
        // What cannot be opened at all fails the write with the system's reason anyway; what is
        // no file is named.
        refusal_ = file_.isOpen() || pathShape(file_.fileName()) == PathShape::NotAFile
                       ? drawFileRefusal(file_.fileName(), kind_)
                       : QString();
    }
    // error_ is reset to the cached refusal on every call, so an empty refusal clears the reason
    // of an earlier failed write.
    error_ = *refusal_;
    return refusal_->isEmpty();
}

bool DrawFile::isOpen() const {
    return file_.isOpen();
}

DrawRecord DrawFile::read(int recordNo) {
    return DrawRecord::fromBytes(file_.read(recordNo));
}

bool DrawFile::write(int recordNo, const DrawRecord& record) {
    if (!mayWrite()) {
        return false;
    }
    if (!file_.write(recordNo, record.toBytes())) {
        error_ = file_.error();
        return false;
    }
    return true;
}

qint16 DrawFile::count() {
    // Nothing of a file larger than any of its kind is shown, its count neither.
    if (file_.byteSize() > kLargestDrawFile) {
        return 0;
    }
    return narrowCount(read(1).count, file_.recordsHeld());
}

bool DrawFile::setCount(qint32 count) {
    // The rest of record 1 is read back and rewritten, so setCount goes through write and its
    // once-only check.
    DrawRecord first = read(1);
    first.count = count;
    return write(1, first);
}

DrawFile::Append DrawFile::append(const DrawRecord& record) {
    // On a damaged file the count would put the new entry over a record or past a part one.
    if (!mayWrite()) {
        return Append::Failed;
    }
    // Counted after mayWrite, so a damaged file never gets this far.
    const qint32 n = count();
    if (n >= kMaxRecordCount) {
        return Append::Full;
    }
    const qint32 next = n + 1;
    DrawRecord written = record;
    // The first record of an empty file carries the count itself, so it is written with 1 there
    // already.
    if (next == 1) {
        written.count = 1;
    }
    // The size and the bytes at the target place are taken before the write so that they can be
    // put back.
    const qint64 sizeBefore = file_.byteSize();
    const QByteArray overwritten = file_.read(next);
    if (!write(next, written)) {
        return Append::Failed;
    }
    if (!setCount(next)) {
        // The count could not follow the record: take the record back, so that a failed append
        // leaves the file as it was.
        file_.write(next, overwritten);
        // Example: with 3 records in 84 bytes, the new record 4 spans bytes 84..111, past
        // sizeBefore, so the file is cut back to 84. Inside a longer file, only the old bytes are
        // restored.
        if (qint64(next) * DrawRecord::kSize > sizeBefore) {
            file_.truncate(sizeBefore);
        }
        return Append::Failed;
    }
    return Append::Done;
}

qint16 drawFileCount(const QString& path) {
    return DrawFile(path).count();
}

DrawImage readDrawImage(const QString& path) {
    const DrawFile opened(path);  // leaves a missing file behind empty, as every opening does
    // readAtMost gives empty bytes for a missing or unreadable file, which read as no records.
    LimitedRead read = readAtMost(path, kLargestDrawFile);
    if (const Unusable why = unusableOf(read.outcome); why != Unusable::No) {
        return DrawImage::of(why);
    }
    return DrawImage(std::move(read.bytes));
}

DrawRecord DrawImage::read(int recordNo) const {
    // Record numbers below 1 read as an all-zero record.
    if (recordNo < 1) {
        return {};
    }
    const qsizetype offset = qsizetype(recordNo - 1) * DrawRecord::kSize;
    // A whole record inside the image is decoded in place. A part one at the end is padded by
    // fromBytes, so with 40 bytes record 2 takes bytes 28..39 and 16 zeros.
    if (offset + DrawRecord::kSize <= bytes_.size()) {
        return decode(bytes_.constData() + offset);
    }
    return DrawRecord::fromBytes(offset < bytes_.size() ? bytes_.mid(offset, DrawRecord::kSize)
                                                        : QByteArray());
}

void DrawImage::write(int recordNo, const DrawRecord& record) {
    const qsizetype offset = qsizetype(recordNo - 1) * DrawRecord::kSize;
    // Writing past the end first fills the gap with zero bytes, so writing record 3 into an empty
    // image makes it 84 bytes.
    if (bytes_.size() < offset + DrawRecord::kSize) {
        bytes_.append(QByteArray(offset + DrawRecord::kSize - bytes_.size(), '\0'));
    }
    bytes_.replace(offset, DrawRecord::kSize, record.toBytes());
}

int DrawImage::unreadable(DrawKind kind) const {
    const int n = count();
    int junk = 0;
    // Only counted records are checked for junk; the rest is left to unreadableRecords with the
    // size and the raw count.
    for (int r = 1; r <= n; ++r) {
        junk += sound(r, kind) ? 0 : 1;
    }
    return unreadableRecords(bytes_.size(), DrawRecord::kSize, read(1).count, junk);
}

bool DrawImage::damaged(DrawKind kind) const {
    // The whole image serves as the head, so every counted record is checked.
    return unusable_ != Unusable::No || drawRecordsDamaged(bytes_.size(), bytes_, kind);
}

int removeRecords(DrawImage& image, const std::vector<int>& recordNos) {
    // recordNos is walked once alongside the records, so it must be ascending with each number
    // once; numbers above the count are passed over.
    const int count = image.count();
    auto next = recordNos.begin();
    int kept = 0;
    for (int from = 1; from <= count; ++from) {
        if (next != recordNos.end() && *next == from) {
            ++next;
            continue;
        }
        ++kept;
        // Records move down only once a gap has opened; until then kept equals from and nothing is
        // written.
        if (kept != from) {
            image.write(kept, image.read(from));
        }
    }
    const int removed = count - kept;
    if (removed == 0) {
        return 0;
    }
    // The last counted record is still intact here, since every move writes to kept, which stays
    // below count once anything was removed.
    const DrawRecord last = image.read(count);
    // Places kept+1..count-1 take the last record and place count already holds it: removing 2 and
    // 4 of 5 leaves 1, 3, 5, 5, 5.
    for (int r = kept + 1; r < count; ++r) {
        image.write(r, last);
    }
    // The count is set last, after record 1 itself may have been replaced by a moved record.
    DrawRecord first = image.read(1);
    first.count = kept;
    image.write(1, first);
    return removed;
}
