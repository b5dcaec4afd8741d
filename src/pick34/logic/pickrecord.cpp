/*
 * Reads and writes the 22-byte Pick record in little-endian order: count at 0, ordinal at 4, day,
 * month and year at 6, 8 and 10, four digits from 12 to 19, and bet type at 20. PickImage holds a
 * whole file's bytes. It reads records in place, caches the sound count of each kind until put
 * clears it, and judges damage from size, count and junk. PickFile pairs an image with its path
 * and failure text, so a change is read through forChange and then written back or removed whole.
 */
#include "pick34/logic/pickrecord.h"

#include <algorithm>

#include <QDate>

#include "shared/limitedread.h"
#include "shared/littleendian.h"
#include "shared/recordfile.h"
#include "shared/safefile.h"

QByteArray PickRecord::toBytes() const {
    QByteArray b(kSize, '\0');
    putInt32(b, 0, count);
    putInt16(b, 4, ordinal);
    putInt16(b, 6, day);
    putInt16(b, 8, month);
    putInt16(b, 10, year);
    for (int i = 0; i < 4; ++i) {
        putInt16(b, 12 + 2 * i, digits[i]);
    }
    putInt16(b, 20, bettype);
    return b;
}

namespace {

PickRecord parse(const char* b) {
    PickRecord r;
    r.count = qFromLittleEndian<qint32>(b);
    r.ordinal = qFromLittleEndian<qint16>(b + 4);
    r.day = qFromLittleEndian<qint16>(b + 6);
    r.month = qFromLittleEndian<qint16>(b + 8);
    r.year = qFromLittleEndian<qint16>(b + 10);
    for (int i = 0; i < 4; ++i) {
        r.digits[static_cast<std::size_t>(i)] = qFromLittleEndian<qint16>(b + 12 + 2 * i);
    }
    r.bettype = qFromLittleEndian<qint16>(b + 20);
    return r;
}

}  // namespace

bool pickRecordSound(const PickRecord& record, PickKind kind) {
    // All four digits are checked, so a Pick 3 record also needs its unused fourth digit to be
    // within 0..9.
    if (!std::all_of(record.digits.begin(), record.digits.end(),
                     [](qint16 d) { return d >= 0 && d <= 9; })) {
        return false;
    }
    // The four bets an entry line names; a draw is stored without one.
    const qint16 highestBet = kind == PickKind::Entries ? 4 : 0;
    if (record.bettype < 0 || record.bettype > highestBet) {
        return false;
    }
    // 0/0/0 means no date, and only an entry may carry it.
    const bool noDate = record.day == 0 && record.month == 0 && record.year == 0;
    if (kind == PickKind::Entries && noDate) {
        return true;
    }
    // year >= 1 rejects the zero and negative years QDate would otherwise judge. For example,
    // 29/2/2023 fails and 29/2/2024 passes.
    return record.year >= 1 && QDate::isValid(record.year, record.month, record.day);
}

PickRecord PickRecord::fromBytes(const QByteArray& bytes) {
    // Short input is padded with zeros. For example, 10 bytes give count, ordinal, day and month,
    // while year, digits and bet type read as 0.
    if (bytes.size() >= kSize) {
        return parse(bytes.constData());
    }
    QByteArray b = bytes;
    b.append(QByteArray(kSize - b.size(), '\0'));
    return parse(b.constData());
}

std::optional<PickImage> PickImage::read(const QString& path, QString* error) {
    // Reading stops at kLargestPickFile; a longer file comes back as TooLarge rather than being
    // cut short.
    LimitedRead read = readAtMost(path, kLargestPickFile);
    switch (read.outcome) {
        case LimitedRead::Outcome::Read:
            return PickImage(std::move(read.bytes));
        case LimitedRead::Outcome::Missing:
            return PickImage();
        case LimitedRead::Outcome::NotAFile:
        case LimitedRead::Outcome::TooLarge:
            // A path that is not a file, or is too large, becomes an image with no records that is
            // marked unusable, and damaged() reports it.
            return of(unusableOf(read.outcome));
        case LimitedRead::Outcome::Unreadable:
            break;
    }
    // Only a file that exists but cannot be read gives nullopt.
    if (error != nullptr) {
        *error = read.error;
    }
    return std::nullopt;
}

PickRecord PickImage::record(int r) const {
    if (r < 1) {
        return {};
    }
    // Record r starts at (r - 1) * 22; for example, record 3 starts at byte 44.
    const qsizetype offset = qsizetype(r - 1) * PickRecord::kSize;
    // Read in place: a window lists tens of thousands of records at once.
    if (offset + PickRecord::kSize <= bytes_.size()) {
        return parse(bytes_.constData() + offset);
    }
    // A record cut off by the end of the bytes is padded by fromBytes; one lying wholly past the
    // end reads as all zeros.
    return PickRecord::fromBytes(offset < bytes_.size() ? bytes_.mid(offset, PickRecord::kSize)
                                                        : QByteArray());
}

void PickImage::put(int r, const PickRecord& record) {
    // Any write can change whether a record is sound, or change the count in record 1, so the
    // cached counts of both kinds are dropped.
    soundCounts_ = {};
    const qsizetype offset = qsizetype(r - 1) * PickRecord::kSize;
    if (bytes_.size() < offset + PickRecord::kSize) {
        // Writing past the end fills the gap with zero bytes; for example, put(3) on a 22-byte
        // image appends 44 bytes.
        bytes_.append(QByteArray(offset + PickRecord::kSize - bytes_.size(), '\0'));
    }
    bytes_.replace(offset, PickRecord::kSize, record.toBytes());
}

int PickImage::count() const {
    // Combines the count stored in record 1 with the number of whole records the bytes hold.
    return narrowCount(storedCount(), held());
}

int PickImage::soundCount(PickKind kind) const {
    // One cache slot per kind, indexed by the enum value. It is filled on the first call and
    // cleared by put.
    std::optional<int>& known = soundCounts_[static_cast<std::size_t>(kind)];
    if (!known) {
        const int n = count();
        int shown = 0;
        for (int r = 1; r <= n; ++r) {
            shown += sound(r, kind) ? 1 : 0;
        }
        known = shown;
    }
    return *known;
}

int PickImage::unreadable(PickKind kind) const {
    return unreadableRecords(bytes_.size(), PickRecord::kSize, storedCount(),
                             count() - soundCount(kind));
}

bool PickImage::damaged(PickKind kind) const {
    // Any one of these is enough: a file that cannot be used, size and count that do not agree, or
    // junk in a counted record.
    return unusable_ != Unusable::No ||
           recordsDamaged(bytes_.size(), PickRecord::kSize, storedCount()) || holdsJunk(kind);
}

bool pickFileDamaged(const QString& path, PickKind kind) {
    const std::optional<PickImage> image = PickImage::read(path);
    // A file that cannot be read gives nullopt here and so counts as not damaged.
    return image && image->damaged(kind);
}

QString pickFailure(const QString& failed, const QString& reason) {
    // trimmed so that an empty `failed` or reason leaves no stray blank.
    return (failed + u' ' + reason).trimmed();
}

QString pickDamageReason(const QString& path, PickKind kind, Unusable why) {
    return why != Unusable::No ? recordFileUnusable(path, kind == PickKind::Results, why)
                               : recordFileDamaged(path, kind == PickKind::Results);
}

std::optional<PickFile> PickFile::forChange(const QString& path, PickKind kind,
                                            const QString& failed, QString* message) {
    QString error;
    std::optional<PickImage> image = PickImage::read(path, &error);
    // message is written without a check, so callers must pass a non-null pointer.
    if (!image) {
        *message = pickFailure(failed, error);
        return std::nullopt;
    }
    // Written back, a damaged file would lose what a backup could still restore: its count or
    // its records would be taken for what they are not.
    if (image->damaged(kind)) {
        *message = pickFailure(failed, pickDamageReason(path, kind, image->unusable()));
        return std::nullopt;
    }
    return PickFile(path, failed, std::move(*image));
}

bool PickFile::write(QString* message) const {
    QString error;
    if (writeWholeFile(path_, image_.bytes(), &error)) {
        return true;
    }
    *message = pickFailure(failed_, error);
    return false;
}

bool PickFile::remove(QString* message) const {
    QString error;
    if (removeFile(path_, &error)) {
        return true;
    }
    *message = pickFailure(failed_, error);
    return false;
}

QString refusalToChange(const QString& path, PickKind kind, const QString& failed) {
    QString message;
    // The PickFile is dropped; message stays empty when forChange succeeds.
    PickFile::forChange(path, kind, failed, &message);
    return message;
}

QString noteDamageOnce(DamageNamed& named, const QString& path, PickKind kind,
                       const PickImage& image) {
    // Returns empty unless nameNow, given the path, the bytes and whether they are damaged, says
    // the damage is to be named now.
    if (!named.nameNow(path, image.bytes(), image.damaged(kind))) {
        return {};
    }
    // No server offers the Pick histories: only a backup can restore one.
    const bool history = kind == PickKind::Results;
    return image.unusable() != Unusable::No
               ? unusableFileNote(path, history, image.unusable(), false)
               : damagedFileNote(path, history, image.unreadable(kind), false);
}
