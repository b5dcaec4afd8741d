/*
 * Loads a results history whole into a DrawImage and changes it only there. read first opens the
 * path as a RecordFile, so a missing history is created empty. It then reads the file up to
 * kLargestDrawFile. find, insert and remove walk the counted records through record and put. The
 * caller writes the image back.
 */
#include "shared/resultshistory.h"

#include "shared/datedrecords.h"
#include "shared/limitedread.h"
#include "shared/recordfile.h"
#include "shared/safefile.h"
#include "shared/textforms.h"

std::optional<ResultsHistory> ResultsHistory::read(const QString& path, QString* error) {
    // A history the player may only read is still shown; saving into it then fails and is told.
    // The opening only creates a missing file.
    const RecordFile opened(path, DrawRecord::kSize);
    // The read runs after the opening, so a file just created comes back as Read with no bytes: an
    // empty history.
    LimitedRead read = readAtMost(path, kLargestDrawFile);
    switch (read.outcome) {
        case LimitedRead::Outcome::Read:
            return ResultsHistory(std::move(read.bytes));
        case LimitedRead::Outcome::NotAFile:
        case LimitedRead::Outcome::TooLarge:
            // A folder or an oversized file becomes an empty image marked unusable, which is shown
            // as damaged.
            return ResultsHistory(DrawImage::of(unusableOf(read.outcome)));
        case LimitedRead::Outcome::Missing:
        // Missing here means the creation failed. Unreadable means the file could not be read.
        // Both give nullopt with a reason.
        case LimitedRead::Outcome::Unreadable:
            break;
    }
    if (error != nullptr) {
        // Missing only when it could not be created: the opening knows why.
        *error = read.outcome == LimitedRead::Outcome::Missing && !opened.error().isEmpty()
                     ? opened.error()
                     : read.error;
    }
    return std::nullopt;
}

DrawRecord ResultsHistory::record(int r) const {
    return image_.read(r);
}

qint16 ResultsHistory::count() const {
    return image_.count();
}

int ResultsHistory::find(int day, int month, int year) const {
    const int n = count();
    for (int r = 1; r <= n; ++r) {
        const DrawRecord d = record(r);
        if (d.day == day && d.month == month && d.year == year &&
            drawRecordSound(d, DrawKind::Results)) {
            return r;
        }
    }
    return 0;
}

int ResultsHistory::insert(const DrawRecord& draw) {
    // Records are moved through callbacks on image_, so nothing reaches the file until the caller
    // writes the image.
    return insertDrawByDate(
        count(), draw, [this](int r) { return record(r); },
        [this](int r, const DrawRecord& d) { put(r, d); });
}

bool ResultsHistory::remove(int r) {
    const int n = count();
    // With a count of 3, r = 0 or r = 4 returns false and leaves the image as it was.
    if (r < 1 || r > n) {
        return false;
    }
    // The image stays untouched, and record 1 keeps its count. Only isEmptied tells the caller to
    // delete the file.
    if (n == 1) {
        emptied_ = true;
        return true;
    }
    removeDrawAt(
        r, n, [this](int k) { return record(k); },
        [this](int k, const DrawRecord& d) { put(k, d); });
    return true;
}
