#pragma once
// The 22-byte record of every Pick 3 and Pick 4 file (results and entries), a whole file of such
// records in memory, changed there and written back in one go, and the rule that tells a damaged
// file, which is shown as far as it can be read and never written onto.
#include <array>
#include <optional>

#include <QByteArray>
#include <QString>

#include "shared/damagenotes.h"
#include "shared/limitedread.h"
#include "shared/recordfile.h"

using PickDigits = std::array<qint16, 4>;  // digit1..digit4; digit4 is 0 in Pick 3 files

struct PickRecord {
    static constexpr int kSize = 22;

    qint32 count = 0;  // meaningful in record 1 only
    qint16 ordinal = 0;
    qint16 day = 0;
    qint16 month = 0;
    qint16 year = 0;
    PickDigits digits{};
    qint16 bettype = 0;  // 0 none, 1 Exact, 2 Any, 3 Exact/Any, 4 Combo

    QByteArray toBytes() const;
    static PickRecord fromBytes(const QByteArray& bytes);
    bool operator==(const PickRecord&) const = default;
};

// The largest Pick file: every reader walks at most kMaxRecordCount records, and no writer stores
// more.
inline constexpr qint64 kLargestPickFile = qint64{kMaxRecordCount} * PickRecord::kSize;

// What a Pick file holds: draws, each on a calendar date, or entries, whose date most writers
// leave at 0/0/0.
enum class PickKind { Results, Entries };

// Whether a counted record holds what a Pick writer can have stored: every digit 0..9, a calendar
// date (an entry's 0/0/0 too), and a bet type that is none for a draw and none or one of the four
// bets for an entry.
bool pickRecordSound(const PickRecord& record, PickKind kind);

class PickImage {
public:
    explicit PickImage(QByteArray bytes = {}) : bytes_(std::move(bytes)) {}
    // What a file that cannot be used at all reads as: no record, and damaged.
    static PickImage of(Unusable why) {
        PickImage image;
        image.unusable_ = why;
        return image;
    }

    // Reads the whole file without creating it, never more than kLargestPickFile: a missing file
    // is an empty image, and one that cannot be used at all is of(why). Nullopt, with the reason,
    // when the file is there but cannot be read.
    static std::optional<PickImage> read(const QString& path, QString* error = nullptr);

    // Record r (from 1); records past the end read as zeros.
    PickRecord record(int r) const;
    // Writes record r, growing the image with zeros when needed.
    void put(int r, const PickRecord& record);

    // The count field of record 1 as stored.
    qint32 storedCount() const { return record(1).count; }
    // Whole records the image holds.
    int held() const { return static_cast<int>(bytes_.size() / PickRecord::kSize); }
    // The records in use as every reader walks them: never negative, never above 32767 and
    // never more than the file holds.
    int count() const;
    // Whether counted record r can be shown (pickRecordSound).
    bool sound(int r, PickKind kind) const { return pickRecordSound(record(r), kind); }
    // Counted records that can be shown.
    int soundCount(PickKind kind) const;
    // Whether a counted record holds junk, so that a reader must leave it out.
    bool holdsJunk(PickKind kind) const { return soundCount(kind) != count(); }
    // Whether counted record r is listed and counted: any record of a file without junk (no
    // record is looked at again), else the sound ones.
    bool shown(int r, PickKind kind) const { return !holdsJunk(kind) || sound(r, kind); }
    // Records the file should hold that cannot be shown: counted records that hold junk or lie
    // past the end, a part record, or every record held when the count is negative or above
    // kMaxRecordCount.
    int unreadable(PickKind kind) const;
    // Damaged as far as size and count tell (recordsDamaged) or by junk in a counted record: such
    // a file is shown as far as it can be read (its sound records) but never written onto. So is
    // one that cannot be used at all.
    bool damaged(PickKind kind) const;
    // Whether the file was read as nothing because it cannot be used at all.
    Unusable unusable() const { return unusable_; }

    const QByteArray& bytes() const { return bytes_; }

private:
    QByteArray bytes_;
    Unusable unusable_ = Unusable::No;
    // Per kind, worked out once: the damage rule and every reader of the image share one pass.
    mutable std::array<std::optional<int>, 2> soundCounts_{};
};

// Whether the Pick file at `path` is damaged (PickImage::damaged); one that cannot be read is not.
bool pickFileDamaged(const QString& path, PickKind kind);

// `failed`, then why: every refused or failed change of a Pick file says it so.
QString pickFailure(const QString& failed, const QString& reason);
// Why a change of a damaged Pick file is refused: which file it is, and why when it cannot be used
// at all.
QString pickDamageReason(const QString& path, PickKind kind, Unusable why = Unusable::No);

// A Pick file read whole to be changed, then written back or removed. Every writer of a Pick file
// reads it through forChange, which refuses a damaged file, so none can write onto one.
class PickFile {
public:
    // The file as it stands (a missing one is empty). Nullopt, with `failed` and the reason in
    // *message, when it cannot be read or is damaged.
    static std::optional<PickFile> forChange(const QString& path, PickKind kind,
                                             const QString& failed, QString* message);

    PickImage& image() { return image_; }
    const PickImage& image() const { return image_; }
    // Writes the image back whole; false, with `failed` and the system's reason in *message.
    bool write(QString* message) const;
    // Deletes the file, never one the player may only read; false as write.
    bool remove(QString* message) const;

private:
    PickFile(QString path, QString failed, PickImage image)
        : path_(std::move(path)), failed_(std::move(failed)), image_(std::move(image)) {}

    QString path_;
    QString failed_;
    PickImage image_;
};

// The refusal forChange would give, for a window that refuses before the player answers a
// question or types; empty when the file may be changed.
QString refusalToChange(const QString& path, PickKind kind, const QString& failed);

// The box to show for a file just read (damagedFileNote), once while the file is unchanged:
// empty when it is sound or was named already. A file read sound is forgotten, so that damage
// found again is named again.
QString noteDamageOnce(DamageNamed& named, const QString& path, PickKind kind,
                       const PickImage& image);
