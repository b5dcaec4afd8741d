// What readers show of a file of draw records: its sound counted records, and the record number
// behind each shown one.
#include <gtest/gtest.h>

#include "shared/soundrecords.h"
#include "support/bytes.h"

using namespace fixture;

namespace {

const QByteArray kJunkBalls = draw(0, 9, 9, 3, 2012, {-32359, 21422, -23753}, 0);
const QByteArray kNoDate = draw(0, 9, 31, 2, 2012, {1, 2, 3}, 0);

QByteArray dated(long count, int day, std::initializer_list<int> balls) {
    return draw(count, day, day, 3, 2012, balls, 0);
}

}  // namespace

TEST(SoundRecords, JunkIsLeftOutAndTheRestKeepTheirBytes) {
    struct Row {
        const char* what;
        DrawKind kind;
        QByteArray file;
        QByteArray shown;
        std::vector<int> leftOut;
    };
    const Row rows[] = {
        {"junk in the middle",
         DrawKind::Results,
         dated(4, 1, {1, 2, 3}) + kJunkBalls + dated(0, 3, {4, 5, 6}) + dated(0, 4, {7, 8, 9}),
         dated(3, 1, {1, 2, 3}) + dated(0, 3, {4, 5, 6}) + dated(0, 4, {7, 8, 9}),
         {2}},
        // The first shown record takes the count; its own count field was a leftover.
        {"junk first",
         DrawKind::Results,
         draw(3, 1, 31, 2, 2012, {1, 2, 3}, 0) + dated(7, 2, {4, 5, 6}) + kJunkBalls,
         dated(1, 2, {4, 5, 6}),
         {1, 3}},
        {"nothing but junk",
         DrawKind::Results,
         draw(2, 1, 31, 2, 2012, {1, 2, 3}, 0) + kJunkBalls,
         {},
         {1, 2}},
        {"a draw without three numbers",
         DrawKind::Results,
         dated(2, 1, {1, 2, 3}) + entry(0, {4, 5, 6}),
         dated(1, 1, {1, 2, 3}),
         {2}},
        {"entries keep 0/0/0 and lose -3",
         DrawKind::Entries,
         entry(3, {1, 2, 3, 4, 5, 6}) + entry(0, {1, 2, 3, 4, -3, 6}) + entry(0, {7, 8, 9}, 2),
         entry(2, {1, 2, 3, 4, 5, 6}) + entry(0, {7, 8, 9}, 2),
         {2}},
        // Behind the count lie a deletion's leftovers: junk there is no record.
        {"junk behind the count",
         DrawKind::Results,
         dated(2, 1, {1, 2, 3}) + kNoDate + dated(0, 3, {4, 5, 6}) + kJunkBalls,
         dated(1, 1, {1, 2, 3}),
         {2}},
    };
    for (const Row& row : rows) {
        const SoundRecords sound = soundRecords(DrawImage(row.file), row.kind);
        EXPECT_EQ(sound.image.bytes(), row.shown) << row.what;
        EXPECT_EQ(sound.numbers.leftOut(), row.leftOut) << row.what;
    }
}

// A file without junk is shown as it is, with its records behind the count and a count past the
// records it holds, and it is not copied: every reader at the record limit passes through here.
TEST(SoundRecords, AFileWithoutJunkIsShownAsItIs) {
    const QByteArray files[] = {
        {},
        dated(2, 1, {1, 2, 3}) + dated(0, 2, {4, 5, 6}) + kJunkBalls,
        dated(5, 1, {1, 2, 3}) + dated(0, 2, {4, 5, 6}),
        dated(2, 1, {1, 2, 59}) + dated(0, 2, {4, 5, 6, 7, 8, 9}),  // a pool since made smaller
        dated(1, 1, {1, 2, 3}) + QByteArray(10, '\x7f'),
    };
    for (const QByteArray& file : files) {
        const DrawImage image(file);
        const SoundRecords sound = soundRecords(image, DrawKind::Results);
        EXPECT_EQ(sound.image.bytes(), file);
        EXPECT_EQ(sound.image.bytes().constData(), image.bytes().constData());
        EXPECT_TRUE(sound.numbers.leftOut().empty());
    }
}

TEST(SoundRecords, EachShownRecordLeadsBackToItsRecordOfTheFile) {
    const ShownRecordNumbers none;
    const ShownRecordNumbers some({2, 3, 7});
    // Records 1..9 of the file, with 2, 3 and 7 left out; the last two rows were appended after
    // the listing.
    const int fileOfShown[] = {1, 4, 5, 6, 8, 9, 10, 11};
    for (int k = 1; k <= 8; ++k) {
        EXPECT_EQ(none.fileRecord(k), k);
        EXPECT_EQ(none.shownRecord(k), k);
        EXPECT_EQ(some.fileRecord(k), fileOfShown[k - 1]) << k;
        EXPECT_EQ(some.shownRecord(fileOfShown[k - 1]), k) << k;
    }
    for (int leftOut : {2, 3, 7}) {
        EXPECT_EQ(some.shownRecord(leftOut), 0) << leftOut;
    }
    EXPECT_EQ(ShownRecordNumbers({1}).fileRecord(1), 2);
}
