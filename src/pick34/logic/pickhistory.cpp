/*
 * Keeps a Pick results history in a PickImage and changes it by date. storeDraw replaces the
 * digits of the draw already on a date, or inserts a new dated draw. deleteDraw removes one draw
 * and deletes the file when its last draw goes. Both read the file through PickFile::forChange,
 * work on a PickHistory built from its image, and write the image back whole.
 */
#include "pick34/logic/pickhistory.h"

#include <algorithm>

#include "shared/datedrecords.h"
#include "shared/recordfile.h"
#include "shared/textforms.h"

// Linear scan from record 1: the first shown draw with that date is returned, and 0 when there is
// none.
int PickHistory::find(int day, int month, int year) const {
    // A junk record is no draw, whatever date it holds.
    const int n = count();
    for (int r = 1; r <= n; ++r) {
        const PickRecord d = record(r);
        if (d.day == day && d.month == month && d.year == year &&
            image_.shown(r, PickKind::Results)) {
            return r;
        }
    }
    return 0;
}

int PickHistory::insert(const PickRecord& draw) {
    // Placing the draw is left to insertDrawByDate, which gets the count and reads and writes
    // records through these two lambdas.
    return insertDrawByDate(
        count(), draw, [this](int r) { return record(r); },
        [this](int r, const PickRecord& d) { image_.put(r, d); });
}

void PickHistory::setDigits(int r, const PickDigits& digits, int k) {
    PickRecord d = record(r);
    // Only the first k digits are replaced; the rest keep what was stored.
    std::copy_n(digits.begin(), k, d.digits.begin());
    image_.put(r, d);
}

bool PickHistory::remove(int r) {
    const int n = count();
    if (r < 1 || r > n) {
        return false;
    }
    // For the last draw the image is left unchanged and emptied_ is set, so the caller deletes the
    // file instead of writing it back.
    if (n == 1) {
        emptied_ = true;
        return true;
    }
    removeDrawAt(
        r, n, [this](int k) { return record(k); },
        [this](int k, const PickRecord& d) { image_.put(k, d); });
    return true;
}

QString storeDraw(const QString& path, const QDate& date, const PickDigits& digits, int k) {
    QString message;
    std::optional<PickFile> file = PickFile::forChange(
        path, PickKind::Results, QStringLiteral("The draw could not be saved."), &message);
    if (!file) {
        return message;
    }
    PickHistory history(std::move(file->image()));
    // A draw already on that date gets the new digits instead of a second record for the same day.
    if (const int r = history.find(date.day(), date.month(), date.year()); r != 0) {
        history.setDigits(r, digits, k);
    } else {
        // The record limit is checked only when a record would be added, not when digits are
        // replaced.
        if (history.count() >= kMaxRecordCount) {
            return recordLimitMessage();
        }
        PickRecord draw;
        draw.day = static_cast<qint16>(date.day());
        draw.month = static_cast<qint16>(date.month());
        draw.year = static_cast<qint16>(date.year());
        std::copy_n(digits.begin(), k, draw.digits.begin());
        history.insert(draw);
    }
    file->image() = history.image();
    return file->write(&message) ? QString() : message;
}

QString deleteDraw(const QString& path, const QDate& date) {
    QString message;
    std::optional<PickFile> file = PickFile::forChange(
        path, PickKind::Results, QStringLiteral("The draw could not be deleted."), &message);
    if (!file) {
        return message;
    }
    PickHistory history(file->image());
    const int r = history.find(date.day(), date.month(), date.year());
    // A date with no draw is not a failure: the message is empty and the file is untouched.
    if (r == 0 || !history.remove(r)) {
        return {};
    }
    // A history the player may only read is never deleted (removeFile refuses it).
    if (history.isEmptied()) {
        return file->remove(&message) ? QString() : message;
    }
    file->image() = history.image();
    return file->write(&message) ? QString() : message;
}
