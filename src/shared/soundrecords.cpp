/*
 * Builds what readers show of a DrawImage. soundRecords collects the unsound counted records in an
 * ascending leftOut list. It copies the other records into a new image whose record 1 carries the
 * kept count. ShownRecordNumbers maps between shown and file numbers through that list by binary
 * search.
 */
#include "shared/soundrecords.h"

#include <algorithm>
#include <ranges>

int ShownRecordNumbers::pastLeftOut(int shown) const {
    // Before leftOut_[i] stand leftOut_[i] - i - 1 shown records, a count that never falls: shown
    // record k lies past every record left out with fewer than k shown records before it.
    const auto indices = std::views::iota(std::size_t{0}, leftOut_.size());
    // With leftOut {2, 5} the values are 1 and 3. shown 2 passes one of them and gives file record
    // 3. shown 4 passes both and gives file record 6.
    const auto past = std::ranges::partition_point(
        indices, [&](std::size_t i) { return leftOut_[i] - static_cast<int>(i) - 1 < shown; });
    return shown + static_cast<int>(past - indices.begin());
}

int ShownRecordNumbers::shownRecord(int fileRecord) const {
    const auto at = std::lower_bound(leftOut_.begin(), leftOut_.end(), fileRecord);
    // With leftOut {2, 5}, file record 6 has two left out before it, so it is shown as 4.
    if (at != leftOut_.end() && *at == fileRecord) {
        return 0;
    }
    return fileRecord - static_cast<int>(at - leftOut_.begin());
}

SoundRecords soundRecords(const DrawImage& file, DrawKind kind) {
    const int n = file.count();
    std::vector<int> leftOut;
    for (int r = 1; r <= n; ++r) {
        if (!file.sound(r, kind)) {
            leftOut.push_back(r);
        }
    }
    // The image is returned as it is, without a copy.
    if (leftOut.empty()) {
        return {file, {}};
    }
    const int kept = n - static_cast<int>(leftOut.size());
    QByteArray bytes;
    bytes.reserve(qsizetype(kept) * DrawRecord::kSize);
    auto next = leftOut.begin();
    for (int r = 1; r <= n; ++r) {
        if (next != leftOut.end() && *next == r) {
            ++next;
            continue;
        }
        // The raw bytes are copied. When record 1 is left out, the next kept record becomes record
        // 1, and its count is overwritten below.
        bytes.append(file.bytes().constData() + qsizetype(r - 1) * DrawRecord::kSize,
                     DrawRecord::kSize);
    }
    DrawImage shown(std::move(bytes));
    // When every counted record is junk the image is empty, and there is no record 1 to carry a
    // count.
    if (kept > 0) {
        DrawRecord first = shown.read(1);
        first.count = kept;
        shown.write(1, first);
    }
    return {std::move(shown), ShownRecordNumbers(std::move(leftOut))};
}

DrawImage readSoundRecords(const QString& path, DrawKind kind) {
    return soundRecords(readDrawImage(path), kind).image;
}
