#pragma once
// Damaged copies of a sound file of 28-byte records, the ways a player meets them: a part record
// at the end, a count past the records held, a negative count, 1,000 random bytes, and the right
// size with 100 bytes of junk in the middle.
#include <vector>

#include <QByteArray>

namespace fixture {

struct DamagedFile {
    const char* name;
    QByteArray bytes;
    int unreadable;     // the records the damage box says could not be read
    bool keepsRecord1;  // record 1 is still whole and sound
};

// Ten sound entries of a game of six from 49 without an extra, k + 5i (i = 0..5) for k = 1..10,
// and ten sound draws of the same numbers on 5 to 14 March 2012.
QByteArray tenEntries();
QByteArray tenDraws();

// From `tenRecords`, a sound file of ten records whose record 1 carries the count 10.
std::vector<DamagedFile> damagedCopies(const QByteArray& tenRecords);

// `size` random bytes, the same each time for the same seed.
QByteArray randomBytes(int size, quint32 seed);

}  // namespace fixture
