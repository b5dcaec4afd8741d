// The maintenance window's lines of lotto and Pick entry files, from byte-exact records.
#include <gtest/gtest.h>

#include "entries/logic/entrylisting.h"
#include "support/bytes.h"

namespace {

// A 22-byte Pick record: count, ordinal, day, month, year, four digits, bet type.
QByteArray pick(long count, int d1, int d2, int d3, int d4 = 0) {
    // Four bytes of count and then nine 16-bit little-endian fields make 22 bytes. Only the first
    // record's count decides how many records are listed, as the Pick cases below show.
    return fixture::le32(count) + fixture::le16(0) + fixture::le16(5) + fixture::le16(3) +
           fixture::le16(2012) + fixture::le16(d1) + fixture::le16(d2) + fixture::le16(d3) +
           fixture::le16(d4) + fixture::le16(1);
}

}  // namespace

TEST(EntryListing, LottoListsTheCountedRecordsOnly) {
    // The first record's count of 2 lists two records. The second record's own count of 0 is not
    // consulted, so only the third record is left out.
    const QByteArray bytes = fixture::entry(2, {1, 5, 12, 23, 34, 45}, 7) +
                             fixture::entry(0, {3, 9, 10, 22, 41}) +
                             fixture::entry(0, {4, 8, 15, 16, 23, 42}, 2);  // deleted entry
    // A five-number entry with no extra ends in a trailing blank and gets no BB part.
    EXPECT_EQ(entryFileLines("Lotto05Mar2012.lot", bytes),
              (QStringList{"01 05 12 23 34 45 BB 07", "03 09 10 22 41 "}));
}

TEST(EntryListing, LottoShowsThreeNumbersAlwaysAndBBWhateverTheGame) {
    // Zeros are printed in the first three positions, but the zero in the fourth position of the
    // second entry is skipped. The extra still shows as BB under a Powerball-like name.
    const QByteArray bytes = fixture::entry(2, {7, 0, 0}) + fixture::entry(0, {1, 2, 3, 0, 5}, 12);
    EXPECT_EQ(entryFileLines("StandPowerball.lot", bytes),
              (QStringList{"07 00 00 ", "01 02 03 05 BB 12"}));
}

TEST(EntryListing, WildCardFilesShowCardCodes) {
    const QByteArray bytes =
        fixture::entry(2, {1, 5, 12, 23, 34, 45}, 1) + fixture::entry(0, {1, 2, 3, 4, 5}, 16);
    // Only a name starting "WildCard" turns the extra into a card code after WC.
    EXPECT_EQ(entryFileLines("WildCard205Mar2012.lot", bytes),
              (QStringList{"01 05 12 23 34 45 WC AS", "01 02 03 04 05 WC JC"}));
    // Letter case as written: "wil" is no card game.
    EXPECT_EQ(entryFileLines("wildcard.lot", bytes).front(),
              QStringLiteral("01 05 12 23 34 45 BB 01"));
}

TEST(EntryListing, CountPastTheFileOrDamagedListsWhatIsThere) {
    // A count far past the bytes lists only the one whole record. A negative count, no bytes, or
    // bytes too short for one record list nothing.
    EXPECT_EQ(entryFileLines("a.lot", fixture::entry(40000, {1, 2, 3})).size(), 1);
    EXPECT_TRUE(entryFileLines("a.lot", fixture::entry(-3, {1, 2, 3})).isEmpty());
    EXPECT_TRUE(entryFileLines("a.lot", QByteArray()).isEmpty());
    EXPECT_TRUE(entryFileLines("a.lot", QByteArray(27, '\1')).isEmpty());  // no whole record
}

TEST(EntryListing, PickFilesShowTheirDigits) {
    const QByteArray three = pick(2, 1, 2, 3) + pick(0, 9, 0, 7) + pick(0, 5, 5, 5);
    EXPECT_EQ(entryFileLines("Pick3Day05Mar2012.lot", three), (QStringList{"1 2 3", "9 0 7"}));
    // A name with "Stand" between the digit count and "Day" is still read as Pick 3.
    EXPECT_EQ(entryFileLines("Pick3StandDay.lot", three).size(), 2);
    const QByteArray four = pick(1, 1, 2, 3, 4);
    EXPECT_EQ(entryFileLines("Pick4Night05Mar2012.lot", four), (QStringList{"1 2 3 4"}));
    // A count of 0 lists nothing even though a record is present.
    EXPECT_EQ(entryFileLines("Pick4.lot", pick(0, 1, 2, 3, 4)), QStringList{});
    EXPECT_EQ(entryFileLines("Pick4.lot", pick(3, 1, 2, 3, 4)).size(), 1);  // one record held
}
