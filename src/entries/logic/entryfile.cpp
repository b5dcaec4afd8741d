/*
 * Reads the counted draw records of a file into a vector, and appends one entry to an open
 * DrawFile, reporting the file's count afterwards. appendFailureMessage turns an append that did
 * not happen into the player's message.
 */
#include "entries/logic/entryfile.h"

#include <algorithm>

#include "shared/recordfile.h"
#include "shared/soundrecords.h"

namespace entries {

// Records 1..n of the image that readSoundRecords returns, copied in order; an empty image gives
// an empty vector.
std::vector<DrawRecord> readCounted(const QString& path, DrawKind kind) {
    // One read of the whole file: a check over thousands of draws must not reread it per draw.
    const DrawImage image = readSoundRecords(path, kind);
    const int n = image.count();
    std::vector<DrawRecord> records;
    records.reserve(static_cast<std::size_t>(n));
    for (int r = 1; r <= n; ++r) {
        records.push_back(image.read(r));
    }
    return records;
}

Appended appendEntry(DrawFile& file, const Entry& entry) {
    // Record 1 supplies both the count before the append and every field other than the numbers
    // that the new record carries.
    DrawRecord record = file.read(1);
    const qint32 before = record.count;
    record.balls = entry.balls;
    record.extra = entry.extra;
    const DrawFile::Append result = file.append(record);
    // After a Done append the count is one more than before: a file counting 12 reports 13.
    // Otherwise the count is unchanged, a negative count is reported as 0, and a reason is taken
    // only for Failed.
    if (result == DrawFile::Append::Done) {
        return {result, before + 1, {}};
    }
    return {result, std::max(before, 0),
            result == DrawFile::Append::Failed ? file.error() : QString()};
}

// Done gives an empty string; trimming drops the trailing space when Failed comes without a
// reason.
QString appendFailureMessage(DrawFile::Append result, const QString& reason) {
    switch (result) {
        case DrawFile::Append::Done:
            return {};
        case DrawFile::Append::Full:
            return recordLimitMessage();
        case DrawFile::Append::Failed:
            break;
    }
    return QStringLiteral("The entry could not be added to the entry file. Nothing was added. %1")
        .arg(reason)
        .trimmed();
}

}  // namespace entries
