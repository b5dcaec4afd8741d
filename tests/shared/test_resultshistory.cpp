// Inserting draws in date order into a results history and deleting them, byte for byte.
#include <gtest/gtest.h>

#include <QFile>

#include "shared/resultshistory.h"
#include "support/bytes.h"
#include "support/kestrovatest.h"

using namespace fixture;

namespace {

// count and ordinal are preset to 99, so any 99 in the result would show that insert stored the
// caller's values instead of its own.
DrawRecord newDraw(int day, int month, int year, std::array<qint16, 7> balls, qint16 extra) {
    DrawRecord d;
    d.day = static_cast<qint16>(day);
    d.month = static_cast<qint16>(month);
    d.year = static_cast<qint16>(year);
    d.balls = balls;
    d.extra = extra;
    // Whatever the caller leaves in these must not reach the file.
    d.count = 99;
    d.ordinal = 99;
    return d;
}

// Three draws: 1 Feb, 1 Mar (stray count 5 in its count field) and 1 Apr 2012.
QByteArray threeDraws() {
    // Only record 1's count of 3 is the history's count. Record 2's 5 must move unchanged with its
    // record when inserts and removals shift it.
    return draw(3, 1, 1, 2, 2012, {1, 2, 3, 4, 5}, 6) +
           draw(5, 2, 1, 3, 2012, {7, 8, 9, 10, 11}, 12) +
           draw(0, 3, 1, 4, 2012, {13, 14, 15, 16, 17}, 18);
}

}  // namespace

TEST(ResultsHistoryInsert, FirstDrawOfAnEmptyFileIsRecordOneWithCountAndOrdinalOne) {
    ResultsHistory h;
    // insert returns the new draw's position, numbered from 1.
    EXPECT_EQ(h.insert(newDraw(5, 3, 2012, {5, 12, 23, 34, 45}, 7)), 1);
    EXPECT_EQ(h.bytes(), draw(1, 1, 5, 3, 2012, {5, 12, 23, 34, 45}, 7));
}

TEST(ResultsHistoryInsert, StaleRecordsBehindACountOfZeroAreOverwritten) {
    // A count of 0 makes both stored records stale. The new draw is written over record 1, and
    // record 2's stale bytes stay because the file is not shortened.
    ResultsHistory h(draw(0, 1, 1, 1, 2000, {9, 9, 9}, 0) + draw(0, 2, 2, 1, 2000, {8, 8, 8}, 0));
    h.insert(newDraw(5, 3, 2012, {1, 2, 3}, 0));
    EXPECT_EQ(h.bytes(),
              draw(1, 1, 5, 3, 2012, {1, 2, 3}, 0) + draw(0, 2, 2, 1, 2000, {8, 8, 8}, 0));
}

TEST(ResultsHistoryInsert, DrawBeforeEveryStoredDrawBecomesRecordOne) {
    ResultsHistory h(threeDraws());
    // Every later record moves up one slot and gets its ordinal renumbered from 1 to 4. Record 1
    // now carries the count of 4.
    EXPECT_EQ(h.insert(newDraw(1, 1, 2012, {20, 21, 22, 23, 24}, 25)), 1);
    // The moved records carry their count fields along; only record 1's count counts.
    EXPECT_EQ(h.bytes(), draw(4, 1, 1, 1, 2012, {20, 21, 22, 23, 24}, 25) +
                             draw(3, 2, 1, 2, 2012, {1, 2, 3, 4, 5}, 6) +
                             draw(5, 3, 1, 3, 2012, {7, 8, 9, 10, 11}, 12) +
                             draw(0, 4, 1, 4, 2012, {13, 14, 15, 16, 17}, 18));
}

TEST(ResultsHistoryInsert, DrawBetweenTwoStoredDrawsGoesBeforeTheFirstLaterOne) {
    ResultsHistory h(threeDraws());
    // 15 February falls after 1 February and before 1 March, so the draw becomes record 2.
    EXPECT_EQ(h.insert(newDraw(15, 2, 2012, {20, 21, 22, 23, 24}, 25)), 2);
    EXPECT_EQ(h.bytes(), draw(4, 1, 1, 2, 2012, {1, 2, 3, 4, 5}, 6) +
                             draw(5, 2, 15, 2, 2012, {20, 21, 22, 23, 24}, 25) +
                             draw(5, 3, 1, 3, 2012, {7, 8, 9, 10, 11}, 12) +
                             draw(0, 4, 1, 4, 2012, {13, 14, 15, 16, 17}, 18));
}

TEST(ResultsHistoryInsert, DrawOnAStoredDateGoesAfterItAndLaterDrawsAreAppended) {
    ResultsHistory h(threeDraws());
    // The date matches stored record 2 (1 March), so the new draw goes after it at position 3. The
    // 1 April draw moves to position 4 with ordinal 4.
    EXPECT_EQ(h.insert(newDraw(1, 3, 2012, {30, 31, 32, 33, 34}, 1)), 3);
    EXPECT_EQ(h.record(3).day, 1);
    EXPECT_EQ(h.record(4).ordinal, 4);
    // 2 May is later than every stored draw, so it is appended at position 5 and the count becomes
    // 5.
    EXPECT_EQ(h.insert(newDraw(2, 5, 2012, {40, 41, 42, 43, 44}, 2)), 5);
    EXPECT_EQ(h.count(), 5);
    EXPECT_EQ(h.bytes().mid(4 * 28), draw(5, 5, 2, 5, 2012, {40, 41, 42, 43, 44}, 2));
}

TEST(ResultsHistoryInsert, OrderIsByYearThenMonthThenDay) {
    // The year decides before month and day, so 1 January 2012 follows 31 December 2011 and 30
    // December 2011 comes first.
    ResultsHistory h(draw(1, 1, 31, 12, 2011, {1, 2, 3}, 0));
    EXPECT_EQ(h.insert(newDraw(1, 1, 2012, {4, 5, 6}, 0)), 2);
    EXPECT_EQ(h.insert(newDraw(30, 12, 2011, {7, 8, 9}, 0)), 1);
}

TEST(ResultsHistoryFind, FirstRecordOfTheDateAmongTheCountedOnes) {
    const QByteArray twice =
        draw(3, 1, 1, 2, 2012, {1, 2, 3}, 0) + draw(0, 2, 5, 3, 2012, {4, 5, 6}, 0) +
        draw(0, 3, 5, 3, 2012, {7, 8, 9}, 0) + draw(0, 4, 9, 9, 2012, {1, 1, 1}, 0);
    const ResultsHistory h(twice);
    // find returns the first counted record with the date, 1-based, and 0 when there is none. 9
    // September sits in record 4, behind the count of 3, so it is not found.
    EXPECT_EQ(h.find(5, 3, 2012), 2);
    EXPECT_EQ(h.find(9, 9, 2012), 0);  // behind the count
    EXPECT_EQ(h.find(6, 3, 2012), 0);
    EXPECT_EQ(ResultsHistory().find(5, 3, 2012), 0);
}

// A junk record with the date is no draw of that date: the ball row never shows its numbers.
TEST(ResultsHistoryFind, JunkOfTheDateIsNoDraw) {
    const QByteArray history =
        draw(4, 1, 5, 3, 2012, {1, 2, 21834}, 0) + draw(0, 2, 5, 3, 2012, {4, 5, 6}, 0) +
        draw(0, 3, 6, 3, 2012, {0, 0, 0}, 0) + draw(0, 4, 7, 3, 2012, {1, 2, 59}, 0);
    const ResultsHistory h(history);
    EXPECT_EQ(h.find(5, 3, 2012), 2);
    EXPECT_EQ(h.find(6, 3, 2012), 0);
    EXPECT_EQ(h.find(7, 3, 2012), 4);  // a number of an old, larger pool
}

TEST(ResultsHistoryRemove, OnlyDrawEmptiesTheHistory) {
    ResultsHistory h(draw(1, 1, 5, 3, 2012, {1, 2, 3}, 0));
    ASSERT_TRUE(h.remove(1));
    EXPECT_TRUE(h.isEmptied());
}

TEST(ResultsHistoryRemove, LastDrawOnlyLowersTheCount) {
    ResultsHistory h(threeDraws());
    // Removing the last counted record only lowers the count to 2, and that record's bytes stay in
    // the file.
    ASSERT_TRUE(h.remove(3));
    QByteArray expected = threeDraws();
    expected.replace(0, 4, le32(2));
    EXPECT_EQ(h.bytes(), expected);
    EXPECT_FALSE(h.isEmptied());
}

TEST(ResultsHistoryRemove, FirstDrawMovesTheLaterOnesDownAndKeepsTheFileLength) {
    ResultsHistory h(threeDraws());
    // Records 2 and 3 move down and are renumbered, and the new record 1 carries count 2. Slot 3
    // keeps its old bytes, so the file length stays at three records.
    ASSERT_TRUE(h.remove(1));
    EXPECT_EQ(h.bytes(), draw(2, 1, 1, 3, 2012, {7, 8, 9, 10, 11}, 12) +
                             draw(0, 2, 1, 4, 2012, {13, 14, 15, 16, 17}, 18) +
                             draw(0, 3, 1, 4, 2012, {13, 14, 15, 16, 17}, 18));
}

TEST(ResultsHistoryRemove, RecordOutsideTheCountIsRefusedAndNothingChanges) {
    ResultsHistory h(threeDraws());
    // Valid positions run from 1 to the count, so 0 and 4 are both refused with the bytes
    // unchanged.
    EXPECT_FALSE(h.remove(0));
    EXPECT_FALSE(h.remove(4));
    EXPECT_EQ(h.bytes(), threeDraws());
}

class ResultsHistoryRead : public KestrovaTest {};

TEST_F(ResultsHistoryRead, MissingFileIsCreatedEmpty) {
    // read returns an optional. A missing file is created empty and yields a history with a count
    // of 0.
    const auto h = ResultsHistory::read(file("Lotto.rtl"));
    ASSERT_TRUE(h.has_value());
    EXPECT_EQ(h->count(), 0);
    EXPECT_TRUE(exists("Lotto.rtl"));
}

TEST_F(ResultsHistoryRead, ReadOnlyFileIsStillRead) {
    writeFile("Lotto.rtl", threeDraws());
    // The file is readable by its owner only, and reading needs nothing more, so read still
    // succeeds with the same bytes.
    QFile::setPermissions(file("Lotto.rtl"), QFileDevice::ReadOwner);
    const auto h = ResultsHistory::read(file("Lotto.rtl"));
    ASSERT_TRUE(h.has_value());
    EXPECT_EQ(h->bytes(), threeDraws());
}
