// The 22-byte Pick record, whole-file images, the damage rule every writer passes, and the names
// of the Pick files.
#include <functional>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "pick34/logic/pickadding.h"
#include "pick34/logic/pickentries.h"
#include "pick34/logic/pickfiles.h"
#include "pick34/logic/pickhistory.h"
#include "pick34/logic/pickrecord.h"
#include "pickbytes.h"
#include "support/kestrovatest.h"

using namespace fixture;

// The record is built field by field and must match the fixture bytes both ways: toBytes gives
// exactly the 22 bytes of pick(), and fromBytes of those bytes gives back an equal record.
TEST(PickRecord, FieldsSitAtTheirOffsetsLittleEndian) {
    PickRecord r;
    r.count = 70000;  // needs the upper bytes of the 32-bit count
    // 258 is 0x0102, so both bytes of the ordinal are nonzero and in a known order. A reader or
    // writer that swapped them would store 01 02 instead of the little-endian 02 01, and the
    // comparison would fail.
    r.ordinal = 258;
    r.day = 5;
    r.month = 3;
    r.year = 2012;
    r.digits = {4, 0, 7, 9};
    r.bettype = 3;
    const QByteArray expected = pick(70000, 258, 5, 3, 2012, {4, 0, 7, 9}, 3);
    // This is fatal because, if the fixture were not 22 bytes, both comparisons below would be
    // checking against the wrong layout.
    ASSERT_EQ(expected.size(), 22);
    EXPECT_EQ(r.toBytes(), expected);
    EXPECT_EQ(PickRecord::fromBytes(expected), r);
}

// fromBytes never fails on short input. Missing bytes read as zero, so an empty array gives the
// default record. Cutting the bytes at 14 keeps the count, the ordinal and the first digit as the
// signed values -1, -2 and -1. The second digit, stored as 1, lies beyond the cut and reads as 0.
TEST(PickRecord, ShortBytesReadAsZerosAndNegativeValuesSurvive) {
    EXPECT_EQ(PickRecord::fromBytes(QByteArray()), PickRecord());
    const PickRecord r = PickRecord::fromBytes(pick(-1, -2, 1, 1, 2000, {-1, 1, 2}).left(14));
    EXPECT_EQ(r.count, -1);
    EXPECT_EQ(r.ordinal, -2);
    EXPECT_EQ(r.digits[0], -1);
    EXPECT_EQ(r.digits[1], 0);  // past the bytes given
}

// The count readers walk, whether the file is damaged, and the records the box says could not be
// read of it.
TEST(PickImage, CountDamageAndUnreadRecords) {
    struct Case {
        const char* what;
        QByteArray bytes;
        int count;  // records walked
        int sound;  // of them shown
        bool damaged;
        // The number of records the box reports as unread. It is separate from how many the reader
        // walks.
        int unreadable;
    };
    // Only the first record's count field holds the file's record count (3 here). The later
    // records carry a count of 0.
    const QByteArray three = pick(3, 1, 1, 1, 2012, {1, 2, 3}) + pick(0, 2, 2, 1, 2012, {4, 5, 6}) +
                             pick(0, 3, 3, 1, 2012, {7, 8, 9});
    // Digit 12 is outside 0 to 9, so this record fails the content rule that the next test checks.
    const QByteArray junk = pick(0, 2, 2, 1, 2012, {4, 12, 6});
    // The worked expectations are as follows. A count of 9 over three records walks 3 and leaves 6
    // unread. A negative count walks nothing, and its 71 bytes (three whole records and a 5-byte
    // tail) give 4 unread. A count of 70000 walks the 3 records present and reports those 3. A
    // 10-byte tail adds one unread record. Junk inside the count lowers the sound count but not
    // the walked count. Records or junk beyond a smaller count are not judged at all.
    const Case cases[] = {
        {"empty", {}, 0, 0, false, 0},
        {"sound", three, 3, 3, false, 0},
        {"a stale record past the count", pick(2, 1, 1, 1, 2012, {1}) + three.mid(22), 2, 2, false,
         0},
        {"junk past the count", pick(1, 1, 1, 1, 2012, {1}) + junk, 1, 1, false, 0},
        {"a count past the end", pick(9, 1, 1, 1, 2012, {1}) + three.mid(22), 3, 3, true, 6},
        {"a negative count", pick(-1, 1, 1, 1, 2012, {1}) + three.mid(22) + QByteArray(5, 'x'), 0,
         0, true, 4},
        // No writer stores it: the records it claims are no figure for the player.
        {"a count no reader takes", pick(70000, 1, 1, 1, 2012, {1}) + three.mid(22), 3, 3, true, 3},
        {"a torn last record", three + QByteArray(10, 'x'), 3, 3, true, 1},
        {"junk in the middle", three.left(22) + junk + three.mid(44), 3, 2, true, 1},
    };
    // Every case is judged as a results file. The case's description is streamed into each check
    // so that a failure names its row.
    for (const Case& c : cases) {
        const PickImage image(c.bytes);
        EXPECT_EQ(image.count(), c.count) << c.what;
        EXPECT_EQ(image.soundCount(PickKind::Results), c.sound) << c.what;
        EXPECT_EQ(image.damaged(PickKind::Results), c.damaged) << c.what;
        EXPECT_EQ(image.unreadable(PickKind::Results), c.unreadable) << c.what;
    }
}

// What no Pick writer stores makes a record junk; what a writer stores never does.
TEST(PickRecordContent, OnlyWhatAPickWriterStoresIsSound) {
    // A row is judged twice: as a draw (PickKind::Results) and as an entry (PickKind::Entries). An
    // entry may carry no date or its file's date, but an entry is never a draw.
    struct Row {
        const char* what;
        QByteArray bytes;
        bool soundAsDraw;
        bool soundAsEntry;
    };
    // Both kinds reject a calendar date that does not exist. For example, 29 February is sound in
    // 2012 but not in 2011. A partly zero date, such as day 5 with month and year 0, is rejected
    // too. Bets 3 and 4 pass and bet 5 fails. The fourth digit is checked even in a three-digit
    // pick, so 21834 there makes the record unsound.
    const Row rows[] = {
        {"a Pick 3 draw", pick(1, 1, 5, 3, 2012, {4, 0, 7}), true, true},
        {"a Pick 4 draw of nines on a leap day", pick(0, 7, 29, 2, 2012, {9, 9, 9, 9}), true, true},
        {"an entry as the writers store it", pickEntry(1, {0, 0, 7}), false, true},
        {"an entry with its file's date and a bet", pick(0, 0, 5, 3, 2012, {1, 2, 3}, 4), false,
         true},
        {"an entry of every bet", pickEntry(0, {1, 2, 3}, 3), false, true},
        {"a bet past the four", pickEntry(0, {1, 2, 3}, 5), false, false},
        {"a negative bet", pick(0, 1, 5, 3, 2012, {1, 2, 3}, -1), false, false},
        {"a digit 10", pick(0, 1, 5, 3, 2012, {1, 10, 3}), false, false},
        {"a negative digit", pick(0, 1, 5, 3, 2012, {-1, 2, 3}), false, false},
        {"a fourth digit past 9", pick(0, 1, 5, 3, 2012, {1, 2, 3, 21834}), false, false},
        {"29 February of no leap year", pick(0, 1, 29, 2, 2011, {1, 2, 3}), false, false},
        {"month 13", pick(0, 1, 1, 13, 2012, {1, 2, 3}), false, false},
        {"year 0", pick(0, 1, 1, 1, 0, {1, 2, 3}), false, false},
        {"a negative year", pick(0, 1, 1, 1, -2012, {1, 2, 3}), false, false},
        {"only the day of 0/0/0", pick(0, 0, 5, 0, 0, {1, 2, 3}), false, false},
    };
    // Each row's bytes are read back through fromBytes, so the judgement applies to what a reader
    // would actually see.
    for (const Row& row : rows) {
        const PickRecord r = PickRecord::fromBytes(row.bytes);
        EXPECT_EQ(pickRecordSound(r, PickKind::Results), row.soundAsDraw) << row.what;
        EXPECT_EQ(pickRecordSound(r, PickKind::Entries), row.soundAsEntry) << row.what;
    }
}

// Each kind of damage the tests lay, as a file of draws and of entries.
TEST(PickImage, EveryDamagedFixtureIsDamagedWithItsUnreadRecords) {
    // Both kinds run the same damage fixtures. A ten-record sound file is first checked as
    // undamaged, so any damage found afterwards comes from the fixture's own change.
    for (const bool entries : {false, true}) {
        const PickKind kind = entries ? PickKind::Entries : PickKind::Results;
        EXPECT_FALSE(PickImage(tenSound(entries)).damaged(kind));
        for (const DamagedPick& d : damagedPickFiles(entries)) {
            const PickImage image(d.bytes);
            EXPECT_TRUE(image.damaged(kind)) << d.name;
            EXPECT_EQ(image.unreadable(kind), d.unreadable) << d.name;
        }
    }
    // Entries with no date are no draws.
    EXPECT_TRUE(PickImage(tenSound(true)).damaged(PickKind::Results));
}

// put(3, r) on an empty image writes at offset (3-1)*22 = 44. Records 1 and 2 become 44 zero
// bytes. Reading record 4, beyond the end, or record 0, before the first, gives the default record
// rather than failing.
TEST(PickImage, PutGrowsTheImageWithZeros) {
    PickImage image;
    PickRecord r;
    r.digits = {1, 2, 3, 0};
    image.put(3, r);
    EXPECT_EQ(image.bytes(), QByteArray(44, '\0') + pick(0, 0, 0, 0, 0, {1, 2, 3}));
    EXPECT_EQ(image.record(4), PickRecord());
    EXPECT_EQ(image.record(0), PickRecord());
}

// Damage is not fixed when the image is made. Putting digit 55 into record 2 makes the file
// damaged, leaving 1 of its 2 counted records sound. Putting the good record back clears the
// damage again.
TEST(PickImage, ARecordPutIsJudgedAfresh) {
    PickImage image(pick(2, 1, 1, 3, 2012, {1, 2, 3}) + pick(0, 2, 2, 3, 2012, {4, 5, 6}));
    EXPECT_FALSE(image.damaged(PickKind::Results));
    image.put(2, PickRecord::fromBytes(pick(0, 2, 2, 3, 2012, {4, 55, 6})));
    EXPECT_TRUE(image.damaged(PickKind::Results));
    EXPECT_EQ(image.soundCount(PickKind::Results), 1);
    image.put(2, PickRecord::fromBytes(pick(0, 2, 2, 3, 2012, {4, 5, 6})));
    EXPECT_FALSE(image.damaged(PickKind::Results));
}

// record(n) reads the 22 bytes at offset (n-1)*22 without judging them, so digits -1 and 300 come
// back as stored. Record 3 has only the first 14 bytes of the second record. It keeps count -7 and
// first digit -1, and the rest reads as zero.
TEST(PickImage, RecordsReadInPlaceAndATornLastOneWithZeros) {
    const QByteArray first = pick(2, 1, 5, 3, 2012, {1, 2, 3, 4}, 2);
    const QByteArray second = pick(-7, 2, 6, 3, 2012, {-1, 9, 300, 0}, 4);
    const PickImage image(first + second + second.left(14));
    EXPECT_EQ(image.record(1), PickRecord::fromBytes(first));
    EXPECT_EQ(image.record(2), PickRecord::fromBytes(second));
    EXPECT_EQ(image.record(2).digits, (PickDigits{-1, 9, 300, 0}));
    const PickRecord torn = image.record(3);
    EXPECT_EQ(torn.count, -7);
    EXPECT_EQ(torn.digits[0], -1);
    EXPECT_EQ(torn.digits[1], 0);
    EXPECT_EQ(torn.bettype, 0);
}

class PickImageFile : public KestrovaTest {};

// Reading a name that does not exist gives an empty image, not std::nullopt. The read also leaves
// no file behind.
TEST_F(PickImageFile, MissingFileReadsEmptyAndIsNotCreated) {
    const std::optional<PickImage> image = PickImage::read(file(QStringLiteral("none.lot")));
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->count(), 0);
    EXPECT_FALSE(exists(QStringLiteral("none.lot")));
}

// A folder carrying a Pick file's name still reads as a value. It is marked NotAFile, has 0
// records, and counts as damaged, so it is not mistaken for an empty file.
TEST_F(PickImageFile, AFolderReadsAsNothingThatCannotBeUsed) {
    QDir(dataPath()).mkdir(QStringLiteral("Pick3Day05Mar2012.lot"));
    const std::optional<PickImage> image =
        PickImage::read(file(QStringLiteral("Pick3Day05Mar2012.lot")));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->unusable(), Unusable::NotAFile);
    EXPECT_EQ(image->count(), 0);
    EXPECT_TRUE(image->damaged(PickKind::Entries));
}

// Every writer of a Pick file, each kind of damage: refused with a message that names the file,
// and the data folder byte for byte as it was.
namespace {

// name becomes part of the test name. entries picks the kind of file that is damaged. failed is
// the first sentence that the refusal message must begin with.
struct PickWriter {
    const char* name;
    bool entries;
    const char* failed;
    // Changes the file at the path as the window would; gives the message shown.
    std::function<QString(const QString& path)> change;
};

// This is the other file in both copy writers. It is written sound in every test, so a refusal can
// only come from the damaged file.
const QString kCopyTarget = QStringLiteral("Pick3StandDay.lot");

// Each lambda calls one logic function with fixed arguments and returns the message that function
// gives. The number source passed to addSuggestedEntries always returns 0.5.
const PickWriter kPickWriters[] = {
    {"StoreADrawOnANewDate", false, "The draw could not be saved.",
     [](const QString& path) {
         return storeDraw(path, QDate(2012, 3, 20), {4, 0, 7, 0}, 3);
     }},
    {"ReplaceADraw", false, "The draw could not be saved.",
     [](const QString& path) {
         return storeDraw(path, QDate(2012, 3, 1), {4, 0, 7, 0}, 3);
     }},
    {"DeleteADraw", false, "The draw could not be deleted.",
     [](const QString& path) { return deleteDraw(path, QDate(2012, 3, 1)); }},
    {"AddAnEntryByHand", true, "The entries could not be added.",
     [](const QString& path) { return addManualEntry(path, "407", 3).message; }},
    {"AddSuggestedPicks", true, "The entries could not be added.",
     [](const QString& path) {
         return addSuggestedEntries(path, 20, 3, [] { return 0.5; }).message;
     }},
    {"DeleteSelectedEntries", true, "The entry file could not be changed.",
     [](const QString& path) {
         return deleteSelectedEntries(path, {true, true}, nullptr);
     }},
    {"CopyOverIt", true, "The entries could not be copied.",
     [](const QString& path) {
         // Copies the sound standing file onto the damaged one. CopyFromIt below goes the other
         // way, and both directions must refuse.
         const QString source = QFileInfo(path).dir().filePath(kCopyTarget);
         return copyEntryFile(source, path);
     }},
    {"CopyFromIt", true, "The entries could not be copied.",
     [](const QString& path) {
         return copyEntryFile(path, QFileInfo(path).dir().filePath(kCopyTarget));
     }},
};

class DamagedPickFile : public KestrovaTest,
                        public ::testing::WithParamInterface<std::tuple<int, int>> {
protected:
    // The first parameter indexes kPickWriters. The second parameter indexes the damage fixtures
    // of that writer's kind. Its range comes from the draw fixtures' count, so the entry fixtures
    // must number at least as many.
    const PickWriter& writer() const { return kPickWriters[std::get<0>(GetParam())]; }
    DamagedPick damage() const {
        return damagedPickFiles(
            writer().entries)[static_cast<std::size_t>(std::get<1>(GetParam()))];
    }
};

// Draw writers damage the results history, and entry writers damage a dated entry file. The
// expected message is failed, a space, the file's title, the quoted full path, and "is damaged.".
// For example: The draw could not be saved. The results history "…/XWPick3Day.rtl" is damaged.
TEST_P(DamagedPickFile, IsRefusedNamedAndLeftByteForByte) {
    const PickKind kind = writer().entries ? PickKind::Entries : PickKind::Results;
    const QString name = writer().entries ? QStringLiteral("Pick3Day05Mar2012.lot")
                                          : QStringLiteral("XWPick3Day.rtl");
    writeFile(name, damage().bytes);
    // The other file of a copy, sound.
    writeFile(kCopyTarget, pickEntry(1, {9, 9, 9}));
    // A snapshot of the whole data folder, taken after both files are laid down. Any file written,
    // created or removed by the refused change would make the later comparison fail.
    const Files before = dataFiles();
    EXPECT_EQ(writer().change(file(name)),
              QStringLiteral("%1 %2 \"%3\" is damaged.")
                  .arg(QLatin1String(writer().failed),
                       kind == PickKind::Results ? QStringLiteral("The results history")
                                                 : QStringLiteral("The entry file"),
                       file(name)));
    EXPECT_EQ(dataFiles(), before);
}

// Combine pairs each of the 8 writers with each damage fixture. Each test's name joins the
// writer's name to a draw fixture's name at the same index, even for entry writers.
INSTANTIATE_TEST_SUITE_P(
    Pick, DamagedPickFile,
    ::testing::Combine(::testing::Range(0, static_cast<int>(std::size(kPickWriters))),
                       ::testing::Range(0, static_cast<int>(damagedPickFiles(false).size()))),
    [](const auto& info) {
        return std::string(kPickWriters[std::get<0>(info.param)].name) +
               damagedPickFiles(false)[static_cast<std::size_t>(std::get<1>(info.param))].name;
    });

}  // namespace

// The results name is XW, then Pick, the game and the time, with .rtl. The dated entry name ends
// in .lot, and its format string only orders the parts. For 5 March 2012, DDMMYY gives 05Mar2012,
// MMDDYY gives Mar052012, and YYMMDD gives 2012Mar05. In every order the year has four digits and
// the month is an abbreviation.
TEST(PickFiles, NamesOfEveryGameAndDrawTime) {
    const QDate march5(2012, 3, 5);
    struct Case {
        int game;
        PickTime time;
        const char* results;
        const char* dated;
        const char* standing;
    };
    const Case cases[] = {
        {3, PickTime::Day, "XWPick3Day.rtl", "Pick3Day05Mar2012.lot", "Pick3StandDay.lot"},
        {3, PickTime::Night, "XWPick3Night.rtl", "Pick3Night05Mar2012.lot", "Pick3StandNight.lot"},
        {4, PickTime::Day, "XWPick4Day.rtl", "Pick4Day05Mar2012.lot", "Pick4StandDay.lot"},
        {4, PickTime::Night, "XWPick4Night.rtl", "Pick4Night05Mar2012.lot", "Pick4StandNight.lot"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pickResultsFileName(c.game, c.time), QLatin1String(c.results));
        EXPECT_EQ(pickDatedEntryFileName(c.game, c.time, march5, QStringLiteral("DDMMYY")),
                  QLatin1String(c.dated));
        EXPECT_EQ(pickStandingFileName(c.game, c.time), QLatin1String(c.standing));
    }
    EXPECT_EQ(pickDatedEntryFileName(4, PickTime::Night, march5, QStringLiteral("MMDDYY")),
              QStringLiteral("Pick4NightMar052012.lot"));
    EXPECT_EQ(pickDatedEntryFileName(3, PickTime::Day, march5, QStringLiteral("YYMMDD")),
              QStringLiteral("Pick3Day2012Mar05.lot"));
}

// The night draw's word is "Evening", while its file names use "Night".
TEST(PickFiles, WordsAndTitles) {
    EXPECT_EQ(pickdrawtimeWord(PickTime::Day), QStringLiteral("Day"));
    EXPECT_EQ(pickdrawtimeWord(PickTime::Night), QStringLiteral("Evening"));
    EXPECT_EQ(pickgametitle(3), QStringLiteral("Pick 3"));
    EXPECT_EQ(pickgametitle(4), QStringLiteral("Pick 4"));
    EXPECT_EQ(otherTime(PickTime::Day), PickTime::Night);
}

// Month and day are padded to two digits, so every key has eight digits. Their numeric order then
// follows the calendar, for example 20111231 < 20120101 and 20120229 < 20121001.
TEST(PickFiles, DateKeysPadMonthAndDayAndCompareAsNumbers) {
    EXPECT_EQ(getstringdate(2012, 3, 5), QStringLiteral("20120305"));
    EXPECT_EQ(getstringdate(2012, 12, 31), QStringLiteral("20121231"));
    EXPECT_LT(getstringdate(2011, 12, 31).toLongLong(), getstringdate(2012, 1, 1).toLongLong());
    EXPECT_LT(getstringdate(2012, 2, 29).toLongLong(), getstringdate(2012, 10, 1).toLongLong());
}

// Only an existing folder counts. A plain file, a missing path and an empty string all give false.
TEST_F(PickImageFile, DirExistsOnlyForFolders) {
    writeFile(QStringLiteral("plain.txt"), "x");
    EXPECT_TRUE(DirExists(dataPath()));
    EXPECT_FALSE(DirExists(file(QStringLiteral("plain.txt"))));
    EXPECT_FALSE(DirExists(file(QStringLiteral("missing"))));
    EXPECT_FALSE(DirExists(QString()));
}
