#pragma once
// Pick records written out by hand for fixtures, independent of the program's own writer.
#include <initializer_list>
#include <string>
#include <vector>

#include <QByteArray>

#include "support/bytes.h"
#include "support/damagedfiles.h"

namespace fixture {

// count, ordinal, day, month, year, up to four digits, bet type: 22 bytes.
inline QByteArray pick(long count, int ordinal, int day, int month, int year,
                       std::initializer_list<int> digits, int bettype = 0) {
    QByteArray b = le32(count) + le16(ordinal) + le16(day) + le16(month) + le16(year);
    int n = 0;
    for (int d : digits) {
        b += le16(d);
        ++n;
    }
    for (; n < 4; ++n) {
        b += le16(0);
    }
    return b + le16(bettype);
}

// An entry record: only the count (in record 1), the digits and the bet type matter.
inline QByteArray pickEntry(long count, std::initializer_list<int> digits, int bettype = 0) {
    return pick(count, 0, 0, 0, 0, digits, bettype);
}

// Ten sound records of a kind, the first counting them: draws of 1 to 10 March 2012 with their
// ordinals, or entries as the writers store them (0/0/0 as their date).
inline QByteArray tenSound(bool entries) {
    QByteArray all;
    for (int r = 1; r <= 10; ++r) {
        const int d = r % 10;
        all += entries ? pickEntry(r == 1 ? 10 : 0, {d, 9 - d, d})
                       : pick(r == 1 ? 10 : 0, r, r, 3, 2012, {d, 9 - d, d});
    }
    return all;
}

// A Pick file of each kind of damage, with the records that could not be read of it and the
// records of tenSound still shown.
struct DamagedPick {
    std::string name;
    QByteArray bytes;
    int unreadable;
    std::vector<int> shown;
};

inline void PrintTo(const DamagedPick& d, std::ostream* os) {
    *os << d.name;
}

inline std::vector<DamagedPick> damagedPickFiles(bool entries) {
    const QByteArray ten = tenSound(entries);
    QByteArray three = ten.left(3 * 22);
    three.replace(0, 4, le32(3));
    QByteArray middle = ten;
    // Records 4 to 8 take the junk; record 1 and its count stay.
    middle.replace(66, 100, randomBytes(100, 7));
    return {
        {"PartRecord", three + QByteArray(10, '\x5a'), 1, {1, 2, 3}},
        {"CountPastTheEnd", ten.left(3 * 22), 7, {1, 2, 3}},
        // 45 whole records and a part; the count read from the first four bytes is negative.
        {"RandomBytes", randomBytes(1000, 39), 46, {}},
        {"JunkInTheMiddle", middle, 5, {1, 2, 3, 9, 10}},
    };
}

}  // namespace fixture
