#pragma once
// The 28-byte record of results histories and lotto entry files.
#include <array>
#include <optional>
#include <vector>

#include <QByteArray>
#include <QString>

#include "shared/limitedread.h"
#include "shared/recordfile.h"

struct DrawRecord {
    static constexpr int kSize = 28;

    qint32 count = 0;  // meaningful in record 1 only
    qint16 ordinal = 0;
    qint16 day = 0;
    qint16 month = 0;
    qint16 year = 0;
    std::array<qint16, 7> balls{};  // 0 = unused position
    qint16 extra = 0;               // 0 = none

    QByteArray toBytes() const;
    static DrawRecord fromBytes(const QByteArray& bytes);
    bool operator==(const DrawRecord&) const = default;
};

// The largest file of DrawRecords: every reader walks at most kMaxRecordCount records, and no
// writer stores more.
inline constexpr qint64 kLargestDrawFile = qint64{kMaxRecordCount} * DrawRecord::kSize;

// What a file of DrawRecords holds. A results draw always has a date and at least three main
// numbers (every game draws three or more); an entry keeps 0/0/0 as its date from most writers.
enum class DrawKind { Results, Entries };

// The largest number any game's pools can hold.
inline constexpr qint16 kHighestBall = 65;

// Whether a counted record holds what this program can have written: every ball and the extra
// within 0..65 (0 is "no number"), a number in its first ball (in each of the first three for a
// draw), and a calendar date (an entry's 0/0/0 too). A ball above the game's current pool is sound:
// a lottery that changed its matrix leaves old draws with numbers the new pool no longer has.
bool drawRecordSound(const DrawRecord& record, DrawKind kind);

// Damaged as far as the size of a file and its first records tell: recordsDamaged, or junk in
// a counted record. `head` holds at least record 1 and every counted record of the file.
bool drawRecordsDamaged(qint64 fileSize, const QByteArray& head, DrawKind kind);

// What a refusal to write onto a damaged file says, naming it.
QString damagedFileReason(const QString& path, DrawKind kind);
// Whether the file at `path` is damaged (DrawImage::damaged), reading no more than record 1 and
// the counted records; so is what cannot be used at all (Unusable). A missing file, or one that
// cannot be read, is not.
bool drawFileDamaged(const QString& path, DrawKind kind);
// Why nothing may be written onto the file at `path`: it is there but cannot be read, it cannot
// be used at all (recordFileUnusable), or it is damaged (damagedFileReason). Empty for a sound file
// and for a missing one. Reads no more than record 1 and the counted records.
QString drawFileRefusal(const QString& path, DrawKind kind);
// Replaces the file with `bytes` in one go (writeWholeFile) unless drawFileRefusal refuses it,
// so a damaged file stays byte for byte, or `bytes` are damaged themselves. False, with the
// reason in *error when given, when nothing was written.
bool writeDrawFile(const QString& path, const QByteArray& bytes, DrawKind kind,
                   QString* error = nullptr);

// A file of DrawRecords, open for the lifetime of the object. Before its first write it checks
// the file once (drawFileRefusal) and then refuses every write onto a damaged file.
class DrawFile {
public:
    explicit DrawFile(const QString& path, DrawKind kind = DrawKind::Entries);

    bool isOpen() const;
    DrawRecord read(int recordNo);
    bool write(int recordNo, const DrawRecord& record);
    // Why the last write or append did not happen: the file is damaged, or the system's reason.
    QString error() const { return error_; }
    // The count of record 1 as readers walk it: 0..32767 and never more records than the file
    // holds; 0 for a file larger than kLargestDrawFile, which is shown as nothing.
    qint16 count();
    // Stores a new count in record 1, keeping the rest of that record.
    bool setCount(qint32 count);

    enum class Append { Done, Full, Failed };
    // Writes the record after the last one counted and raises the count; refuses (Full) when
    // the file already holds kMaxRecordCount records, so a count never passes what readers walk;
    // a damaged file is Failed and nothing is written. A failed append leaves the file as it
    // was, also when only the count could not be raised.
    Append append(const DrawRecord& record);

private:
    bool mayWrite();

    RecordFile file_;
    DrawKind kind_;
    std::optional<QString> refusal_;  // once the file was checked
    QString error_;
};

// A whole file of DrawRecords in memory, changed record by record and then written back in one
// go (writeWholeFile), so a failure never leaves records half moved.
class DrawImage {
public:
    explicit DrawImage(QByteArray bytes = {}) : bytes_(std::move(bytes)) {}
    // What a file that cannot be used at all reads as: no record, and damaged.
    static DrawImage of(Unusable why) {
        DrawImage image;
        image.unusable_ = why;
        return image;
    }

    // Record r (from 1); records past the end read as zeros.
    DrawRecord read(int recordNo) const;
    // Writes record r, growing the image with zeros when needed.
    void write(int recordNo, const DrawRecord& record);
    // The count of record 1 as readers walk it: 0..32767 and never more records than the image
    // holds.
    qint16 count() const { return narrowCount(read(1).count, bytes_.size() / DrawRecord::kSize); }
    // Whether counted record r can be shown (drawRecordSound).
    bool sound(int recordNo, DrawKind kind) const { return drawRecordSound(read(recordNo), kind); }
    // Records the file should hold that cannot be shown: counted records that hold junk or lie
    // past the end, a part record, or every record when the count is negative or above
    // kMaxRecordCount.
    int unreadable(DrawKind kind) const;
    // Damaged as far as size and count tell (recordsDamaged) or by junk in a counted record: such
    // a file is shown as far as it can be read (its sound records) but never written onto. So is
    // one that cannot be used at all.
    bool damaged(DrawKind kind) const;
    // Whether the file was read as nothing because it cannot be used at all.
    Unusable unusable() const { return unusable_; }
    const QByteArray& bytes() const { return bytes_; }

private:
    QByteArray bytes_;
    Unusable unusable_ = Unusable::No;
};

// Count of a drawrecord file on disk (0 for a missing file, which is left behind empty).
qint16 drawFileCount(const QString& path);
// A whole drawrecord file read at once, never more than kLargestDrawFile (empty when it cannot be
// read, and DrawImage::of(why) when it cannot be used at all; a missing file is left behind
// empty).
DrawImage readDrawImage(const QString& path);

// Deletes the counted records `recordNos` (ascending, from 1) in one pass: the later records
// move down, record 1's count drops by the number deleted, and the places freed at the end
// keep the last record, as moving one record at a time leaves them; the file keeps its length.
// Record numbers past the count are not deleted. Gives the number deleted.
int removeRecords(DrawImage& image, const std::vector<int>& recordNos);
