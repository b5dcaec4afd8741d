/*
 * Builds whole sound files of ten records and damaged copies of them for the damaged-file tests.
 * Each copy is cut from a ten-record file whose first 4 bytes hold the record count.
 */
#include "support/damagedfiles.h"

#include <QRandomGenerator>

#include "support/bytes.h"

namespace fixture {

namespace {

constexpr int kRecord = 28;

// The first `records` records, with `count` in record 1.
QByteArray firstRecords(const QByteArray& file, int records, long count) {
    // The count replaces the first 4 bytes of record 1. For records = 3 this keeps 84 bytes in
    // all: the new count, then bytes 4 to 83 of the file.
    return le32(count) + file.mid(4, records * kRecord - 4);
}

}  // namespace

QByteArray tenEntries() {
    QByteArray all;
    for (int k = 1; k <= 10; ++k) {
        // Only record 1 carries a count (10); the rest carry 0.
        all += entry(k == 1 ? 10 : 0, {k, k + 5, k + 10, k + 15, k + 20, k + 25});
    }
    return all;
}

QByteArray tenDraws() {
    QByteArray all;
    for (int k = 1; k <= 10; ++k) {
        all +=
            draw(k == 1 ? 10 : 0, k, 4 + k, 3, 2012, {k, k + 5, k + 10, k + 15, k + 20, k + 25}, 0);
    }
    return all;
}

QByteArray randomBytes(int size, quint32 seed) {
    QRandomGenerator random(seed);
    QByteArray bytes(size, '\0');
    for (char& b : bytes) {
        // bounded(256) gives 0 to 255, so every byte value can occur.
        b = static_cast<char>(random.bounded(256));
    }
    return bytes;
}

std::vector<DamagedFile> damagedCopies(const QByteArray& tenRecords) {
    QByteArray junkInTheMiddle = tenRecords;
    // Records 4 to 7 hold junk: a day, numbers and more far outside any game.
    junkInTheMiddle.replace(3 * kRecord, 100, QByteArray(100, '\x5a'));
    return {
        {"PartRecord", firstRecords(tenRecords, 3, 3) + QByteArray(10, '\x5a'), 1, true},
        {"CountPastTheEnd", firstRecords(tenRecords, 3, 10), 7, true},
        {"NegativeCount", firstRecords(tenRecords, 3, -2), 3, false},
        {"ThousandRandomBytes", randomBytes(1000, 39), 36, false},
        {"JunkInTheMiddle", junkInTheMiddle, 4, true},
    };
}

}  // namespace fixture
