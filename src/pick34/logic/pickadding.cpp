/*
 * Converts between entry numbers and digit arrays, tracks which numbers a file uses, and appends
 * entries to it. Both adders open the file through PickFile::forChange and edit its image in
 * memory. They put the new total into record 1's count and only then write the file. A refusal
 * returns before any write, with the message and the count as it stood. For suggestions,
 * PickNumberTable first marks the file's numbers; each getrandomentry call then hands out an
 * unmarked one and marks it, so suggestions repeat neither each other nor the file.
 */
#include "pick34/logic/pickadding.h"

#include <algorithm>
#include <cmath>

#include "pick34/logic/pickcheck.h"
#include "pick34/logic/pickentries.h"
#include "pick34/logic/pickfiles.h"

// Fills digits from the right, dropping digits above the game's width. Example: 47 in Pick 3 gives
// 0,4,7; 1234 in Pick 3 gives 2,3,4.
PickDigits converteto34numbers(int number, int game) {
    PickDigits digits{};
    const int k = pickDigitCount(game);
    for (int i = k - 1; i >= 0; --i) {
        digits[static_cast<std::size_t>(i)] = static_cast<qint16>(number % 10);
        number /= 10;
    }
    return digits;
}

// Example: 0,4,7 gives 47. The -1 for a bad digit falls outside the table, so mark ignores it.
int pickNumberOf(const PickDigits& digits, int game) {
    int number = 0;
    for (int i = 0; i < pickDigitCount(game); ++i) {
        const int d = digits[static_cast<std::size_t>(i)];
        if (d < 0 || d > 9) {
            return -1;
        }
        number = number * 10 + d;
    }
    return number;
}

// One flag per number of the game, all false at first; the number is the index.
PickNumberTable::PickNumberTable(int game)
    : used_(static_cast<std::size_t>(pickEntryLimit(game))), game_(game) {}

void PickNumberTable::markEntries(const PickImage& entries) {
    const int n = entries.count();
    for (int r = 1; r <= n; ++r) {
        mark(pickNumberOf(entries.record(r).digits, game_));
    }
}

void PickNumberTable::mark(int number) {
    if (number >= 0 && number < static_cast<int>(used_.size())) {
        used_[static_cast<std::size_t>(number)] = true;
    }
}

bool PickNumberTable::used(int number) const {
    return number >= 0 && number < static_cast<int>(used_.size()) &&
           used_[static_cast<std::size_t>(number)];
}

// The retry loop rejects a start outside 0..size-1, such as random() returning 1.0. Example: size
// 1000 and u 0.9995 give start 999; if 999 is used, 0 is tried next.
int PickNumberTable::getrandomentry(const std::function<double()>& random) {
    const int size = static_cast<int>(used_.size());
    int start = size;
    while (start >= size || start < 0) {
        start = static_cast<int>(random() * size);
    }
    for (int i = 0; i < size; ++i) {
        const int number = (start + i) % size;
        if (!used_[static_cast<std::size_t>(number)]) {
            used_[static_cast<std::size_t>(number)] = true;
            return number;
        }
    }
    return 0;
}

namespace {

PickAddResult refused(const QString& message, int count) {
    return {message, {}, count};
}

const QString kNotAdded = QStringLiteral("The entries could not be added.");

std::optional<PickFile> readForAdding(const QString& path, QString* message) {
    return PickFile::forChange(path, PickKind::Entries, kNotAdded, message);
}

}  // namespace

// Empty text is refused before the file is opened, and a full file before the text is checked. A
// number already in the file is not refused.
PickAddResult addManualEntry(const QString& path, const QString& typed, int game) {
    if (typed.isEmpty()) {
        return refused(QStringLiteral("No number entered"), pickEntryCount(path));
    }
    QString message;
    std::optional<PickFile> file = readForAdding(path, &message);
    if (!file) {
        return refused(message, pickEntryCount(path));
    }
    PickImage& entries = file->image();
    const int n = entries.count();
    const int limit = pickEntryLimit(game);
    if (n >= limit) {
        return refused(QStringLiteral("Only %1 entries allowed").arg(limit), n);
    }
    const int k = pickDigitCount(game);
    if (!isPickNumber(typed, k)) {
        return refused(QStringLiteral("Invalid entry number"), n);
    }
    // The new record is a copy of record 1 after its count is set. Example: with n 5, record 1
    // gets count 6 and record 6 is that copy with the typed digits. When n is 0, record 1 itself
    // is replaced.
    PickRecord buffer = entries.record(1);
    buffer.count = n + 1;
    entries.put(1, buffer);
    const PickDigits digits = pickDigitsOf(typed, k);
    std::copy_n(digits.begin(), k, buffer.digits.begin());
    entries.put(n + 1, buffer);
    if (!file->write(&message)) {
        return refused(message, n);
    }
    return {{}, {pickentryline(buffer, game)}, n + 1};
}

PickAddResult addSuggestedEntries(const QString& path, double wanted, int game,
                                  const std::function<double()>& random) {
    QString message;
    std::optional<PickFile> file = readForAdding(path, &message);
    if (!file) {
        return refused(message, pickEntryCount(path));
    }
    PickImage& entries = file->image();
    const int n = entries.count();
    const int limit = pickEntryLimit(game);
    // wanted counts the total entries, not the additions.
    if (n >= limit || wanted > limit) {
        return refused(
            QStringLiteral("It is not sensible to have more than %1 entries!").arg(limit), n);
    }
    // Example: n 3 and wanted 7.4 give 4 new records, 4..7. Halves round by the current rounding
    // mode, to even by default, so 2.5 gives 2.
    const double more = std::nearbyint(wanted - n);
    if (more <= 0) {
        return refused(QStringLiteral("You already have this number of entries or more"), n);
    }
    const int m = static_cast<int>(more);
    PickNumberTable table(game);
    table.markEntries(entries);
    PickRecord buffer = entries.record(std::max(n, 1));
    buffer.bettype = 0;
    PickAddResult added;
    added.lines.reserve(m);
    for (int r = n + 1; r <= n + m; ++r) {
        const PickDigits digits = converteto34numbers(table.getrandomentry(random), game);
        std::copy_n(digits.begin(), pickDigitCount(game), buffer.digits.begin());
        entries.put(r, buffer);
        added.lines << pickentryline(buffer, game);
    }
    // Record 1 is read after the loop because with n 0 the loop has just written record 1.
    PickRecord first = entries.record(1);
    first.count = n + m;
    entries.put(1, first);
    if (!file->write(&message)) {
        return refused(message, n);
    }
    added.count = n + m;
    return added;
}

// Sound records only; an unreadable file counts 0.
int pickEntryCount(const QString& path) {
    const std::optional<PickImage> entries = PickImage::read(path);
    return entries ? entries->soundCount(PickKind::Entries) : 0;
}
