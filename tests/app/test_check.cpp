// The check of the listed entries against the shown draw, and the history check's refusals.
#include <gtest/gtest.h>

#include <QFile>

#include "entries_helpers.h"
#include "platform/windows.h"
#include "shared/module1.h"
#include "support/bytes.h"

namespace {

// One row of the CheckLevels table: the game's shape, which prize levels count, one listed entry
// and its extra, the draw and its extra, and what the check must show for that entry. An extra of
// 0 is printed and compared as no extra at all.
struct CheckCase {
    const char* name;
    int balls;
    int bonus;                // own extra pool; 0 = none
    bool extraFromMain;       // the extra ball is drawn from the main pool
    std::vector<int> levels;  // the counted levels; empty = all
    // Main numbers of the entry under test; they go to row 0 of List1 and, for a win, start its
    // List2 line.
    std::vector<int> entry;
    int entryExtra;
    // Main balls of the draw, written into drawnumbers from position 1 rather than passed through
    // showDraw.
    std::vector<int> draw;
    int drawExtra;
    const char* lead;  // "" = wins nothing
    // Whether the check must play tada.wav for this entry.
    bool fanfare;
};

// Prints only the name, so a failing row is reported by its case name instead of a dump of its
// fields.
std::ostream& operator<<(std::ostream& os, const CheckCase& c) {
    return os << c.name;
}

// Builds the List2 text the check is expected to write: each ball zero-padded to two digits and
// followed by a space, then "PB nn" only when the extra is above zero. For {1, 5} with extra 7
// this gives "01 05 PB 07"; with extra 0 it gives "01 05 ", trailing space kept.
QString line(const std::vector<int>& balls, int extra) {
    QString s;
    for (int b : balls) {
        s += QStringLiteral("%1 ").arg(b, 2, 10, QLatin1Char('0'));
    }
    if (extra > 0) {
        s += QStringLiteral("PB %1").arg(extra, 2, 10, QLatin1Char('0'));
    }
    return s;
}

// The six main balls most rows are checked against.
const std::vector<int> kDraw6 = {1, 5, 12, 23, 34, 45};
// None of these is in kDraw6 or in the seven-ball draw of Match7, so the second listed entry never
// matches a main ball and can win only the level shown as "(0)".
const std::vector<int> kNeverDrawn = {13, 14, 15, 16, 17, 18, 19};

// A 6-ball game with its own extra pool: m drawn numbers, the rest not drawn, with or without
// the drawn extra 7.
CheckCase ownPool6(const char* name, int m, bool hit, const char* lead, bool fanfare = false) {
    // Takes the first m drawn balls, then tops up to six with fillers. For m = 4 the entry is {1,
    // 5, 12, 23, 2, 3}; its extra is 7, the drawn one, when hit is true and 8 otherwise.
    std::vector<int> entry(kDraw6.begin(), kDraw6.begin() + m);
    // None of the fillers is in kDraw6, so exactly m main balls match.
    const int fillers[] = {2, 3, 4, 6, 8, 9};
    for (int i = 0; m + i < 6; ++i) {
        entry.push_back(fillers[i]);
    }
    // Every level counted ({}), an own extra pool of 26, and kDraw6 drawn with extra 7.
    return {name, 6, 26, false, {}, entry, hit ? 7 : 8, kDraw6, 7, lead, fanfare};
}

class CheckLevels : public EntriesTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(CheckLevels, ListsTheEntryWithItsFirstCountedLevel) {
    const CheckCase c = GetParam();
    Form1& form = startGame(c.balls, 49, c.bonus);
    // Sets one extra drawn and no pool of its own; in those rows the drawn extra (40) is then
    // matched against the entry's main numbers, so {1, 5, 12, 23, 34, 40} wins "(5+PB)".
    if (c.extraFromMain) {
        m1().bonusdrawn = 1;
        m1().bonuspool = 0;
    }
    // An explicit list first clears every level and then marks only the listed indexes. Index 3 is
    // the plain six here: PlusLevelOffFallsThrough counts only {3}, and its 6+PB entry still wins
    // "(6)".
    if (!c.levels.empty()) {
        m1().prizelevels = {};
        for (int k : c.levels) {
            m1().prizelevels[static_cast<std::size_t>(k)] = 1;
        }
    }
    // A second entry that matches nothing: with level 15 counted it wins "(0)".
    const std::vector<int> second(kNeverDrawn.begin(), kNeverDrawn.begin() + c.balls);
    // The second entry gets an extra only when the first has one, and 25 is never the drawn extra
    // in this table, so it cannot reach a plus level.
    const int secondExtra = c.entryExtra > 0 ? 25 : 0;
    listDated(form, {EntryRow{c.entry, c.entryExtra}, EntryRow{second, secondExtra}});
    showDraw(form, {}, c.drawExtra);
    // showDraw was given no main balls, so the row's own balls are copied in afterwards, starting
    // at position 1.
    std::copy(c.draw.begin(), c.draw.end(), m1().drawnumbers.begin() + 1);
    // Both rows start marked so that a losing row is seen to lose its mark.
    select(form, {0, 1});
    const bool wins = *c.lead != '\0';
    // Level 15 is the "(0)" level the never-matching second entry can win; it is read after the
    // setup above, so it follows whatever levels the row left counted.
    const bool secondWins = m1().prizelevels[15] == 1;
    if (!wins && !secondWins) {
        messages().expect("No wins this time!");
    }

    form.Command14_Click();

    // Winners are expected in List1 order, each as the entry's text with its level in brackets
    // appended.
    QStringList expected;
    if (wins) {
        expected << line(c.entry, c.entryExtra) + QString::fromLatin1(c.lead);
    }
    if (secondWins) {
        expected << line(second, secondExtra) + "(0)";
    }
    EXPECT_EQ(lines(*form.List2), expected);
    // Text3 holds the winner count after a leading space, e.g. " 2" when both rows win.
    EXPECT_EQ(form.Text3->text(), QStringLiteral(" %1").arg(expected.size()));
    std::vector<int> winning;
    if (wins) {
        winning.push_back(0);
    }
    if (secondWins) {
        winning.push_back(1);
    }
    // After the check only the winning rows stay marked in List1.
    EXPECT_EQ(selectedRows(*form.List1), winning);
    // The fanfare is tada.wav; a row without it must play nothing at all.
    EXPECT_EQ(soundsPlayed, c.fanfare ? QStringList{file("tada.wav")} : QStringList{});
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Levels, CheckLevels,
    ::testing::Values(
        CheckCase{"Match7", 7, 0, false, {}, {1, 5, 12, 23, 34, 45, 49}, 0,
                  {1, 5, 12, 23, 34, 45, 49}, 0, "(7)", true},
        ownPool6("SixWithOwnExtra", 6, true, "(6+PB)", true),
        ownPool6("Six", 6, false, "(6)"),
        ownPool6("FiveWithExtra", 5, true, "(5+PB)"),
        ownPool6("Five", 5, false, "(5)"),
        ownPool6("FourWithExtra", 4, true, "(4+PB)"),
        ownPool6("Four", 4, false, "(4)"),
        ownPool6("ThreeWithExtra", 3, true, "(3+PB)"),
        ownPool6("Three", 3, false, "(3)"),
        ownPool6("TwoWithExtra", 2, true, "(2+PB)"),
        ownPool6("Two", 2, false, "(2)"),
        ownPool6("OneWithExtra", 1, true, "(1+PB)"),
        ownPool6("One", 1, false, "(1)"),
        ownPool6("ExtraOnly", 0, true, "(0+PB)"),
        ownPool6("Nothing", 0, false, "(0)"),
        CheckCase{"PlusLevelOffFallsThrough", 6, 26, false, {3}, kDraw6, 7, kDraw6, 7, "(6)", false},
        CheckCase{"ExtraOnlyWithoutLevel14WinsNothing", 6, 26, false, {13}, {2, 3, 4, 6, 8, 9}, 7,
                  kDraw6, 7, "", false},
        CheckCase{"BestLevelOffAndLowerNotMatched", 6, 26, false, {2, 9}, kDraw6, 8, kDraw6, 7, "",
                  false},
        CheckCase{"MainPoolFivePlusDrawnExtra", 6, 0, true, {}, {1, 5, 12, 23, 34, 40}, 0, kDraw6,
                  40, "(5+PB)", false},
        CheckCase{"MainPoolSixPlaysTheFanfare", 6, 0, true, {}, kDraw6, 0, kDraw6, 40, "(6)", true},
        CheckCase{"FivePlusOwnExtraPlaysTheFanfare", 5, 26, false, {}, {1, 5, 12, 23, 34}, 7,
                  {1, 5, 12, 23, 34}, 7, "(5+PB)", true},
        CheckCase{"FiveWithoutTheOwnExtraIsSilent", 5, 26, false, {}, {1, 5, 12, 23, 34}, 8,
                  {1, 5, 12, 23, 34}, 7, "(5)", false},
        CheckCase{"FourWithoutExtraBallPlaysTheFanfare", 4, 0, false, {}, {1, 5, 12, 23}, 0,
                  {1, 5, 12, 23}, 0, "(4)", true},
        CheckCase{"ThreePlusExtraPlaysTheFanfare", 3, 26, false, {}, {1, 5, 12}, 7, {1, 5, 12}, 7,
                  "(3+PB)", true},
        CheckCase{"NoExtraBallNeverHitsThePlusLevels", 6, 0, false, {}, {1, 5, 12, 23, 34, 2}, 0,
                  kDraw6, 2, "(5)", false}),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });
// clang-format on

class Check : public EntriesTest {};

// Only level 3 counts and neither entry has all six drawn balls (the first matches one, the second
// three), so the old List2 line goes, the count reads " 0", both marks are dropped and nothing
// plays.
TEST_F(Check, NoWinningEntryClearsTheMarksAndSaysSo) {
    Form1& form = startGame(6, 49, 26);
    m1().prizelevels = {};
    m1().prizelevels[3] = 1;
    listDated(form, {{{1, 2, 3, 4, 6, 8}, 9}, {{1, 5, 12, 2, 3, 4}, 7}});
    form.List2->addItem("old line");
    select(form, {0, 1});
    showDraw(form, {1, 5, 12, 23, 34, 45}, 7);
    messages().expect("No wins this time!");
    form.Command14_Click();
    EXPECT_EQ(form.List2->count(), 0);
    EXPECT_EQ(form.Text3->text(), QStringLiteral(" 0"));
    EXPECT_TRUE(selectedRows(*form.List1).empty());
    EXPECT_TRUE(soundsPlayed.isEmpty());
}

// Levels 2, 3 and 5 count. Rows 0 and 3 match six plus the extra and win "(6+PB)"; row 2 matches
// five plus the extra and, with level 4 off, falls to "(5)"; row 1 matches one plus the extra and
// wins nothing.
TEST_F(Check, CountsEveryWinnerAndSoundsForEachTopOne) {
    Form1& form = startGame(6, 49, 26);
    m1().prizelevels = {};
    for (int k : {2, 3, 5}) {
        m1().prizelevels[static_cast<std::size_t>(k)] = 1;
    }
    listDated(form, {{{1, 5, 12, 23, 34, 45}, 7},
                     {{1, 2, 3, 4, 6, 8}, 7},
                     {{1, 5, 12, 23, 34, 9}, 7},
                     {{1, 5, 12, 23, 34, 45}, 7}});
    showDraw(form, {1, 5, 12, 23, 34, 45}, 7);
    form.Command14_Click();
    EXPECT_EQ(lines(*form.List2),
              (QStringList{"01 05 12 23 34 45 PB 07(6+PB)", "01 05 12 23 34 09 PB 07(5)",
                           "01 05 12 23 34 45 PB 07(6+PB)"}));
    EXPECT_EQ(form.Text3->text(), QStringLiteral(" 3"));
    EXPECT_EQ(selectedRows(*form.List1), (std::vector<int>{0, 2, 3}));
    // One sound for each of the two "(6+PB)" rows; the "(5)" row plays none.
    EXPECT_EQ(soundsPlayed.size(), 2);
}

// The check covers only the one row listed before the file grew: the two winning entries written
// later are neither counted nor added to List1.
TEST_F(Check, ChecksOnlyWhatIsListedWhenTheFileGrewSinceListing) {
    Form1& form = startGame(6, 49, 26);
    listDated(form, {{{1, 5, 12, 23, 34, 45}, 7}});
    // Another window appends two entries without listing them.
    writeFile("Lotto05Mar2012.lot",
              entryFile({{{1, 5, 12, 23, 34, 45}, 7}, {{1, 5, 12, 23, 34, 45}, 7}, {{1}, 7}}));
    showDraw(form, {1, 5, 12, 23, 34, 45}, 7);
    form.Command14_Click();
    EXPECT_EQ(form.List2->count(), 1);
    EXPECT_EQ(form.Text3->text(), QStringLiteral(" 1"));
    EXPECT_EQ(form.List1->count(), 1);
}

// Winners' marks are set together: runs of neighbours, lone ones, the last listed line; a
// mark on a losing line goes, and a line past what the file now holds keeps its mark.
TEST_F(Check, MarksEveryWinnerAndOnlyTheLinesItChecked) {
    // With only level 3 counted, rows 0, 1, 3, 4 and 6 win on six mains (their extra 8 is not the
    // drawn 7) and rows 2 and 5 lose.
    Form1& form = startGame(6, 49, 26);
    m1().prizelevels = {};
    m1().prizelevels[3] = 1;
    const EntryRow win{{1, 5, 12, 23, 34, 45}, 8};
    const EntryRow lose{{2, 3, 4, 6, 8, 9}, 8};
    listDated(form, {win, win, lose, win, win, lose, win});
    // Another window has since taken the last entry out of the file.
    writeFile("Lotto05Mar2012.lot", entryFile({win, win, lose, win, win, lose}));
    showDraw(form, {1, 5, 12, 23, 34, 45}, 7);
    // Row 2 is marked although it loses, and row 6 is marked although the file no longer holds it.
    select(form, {2, 6});
    form.Command14_Click();
    // Row 2's mark is gone and row 6's stays; the count is 4 because row 6 lies past the end of
    // the file and was not checked.
    EXPECT_EQ(selectedRows(*form.List1), (std::vector<int>{0, 1, 3, 4, 6}));
    EXPECT_EQ(form.Text3->text(), QStringLiteral(" 4"));

    // Checked again, the marks are the same and the winning lines are not doubled.
    form.Command14_Click();
    EXPECT_EQ(selectedRows(*form.List1), (std::vector<int>{0, 1, 3, 4, 6}));
    // List2 is refilled rather than appended to, so it holds four lines again, not eight.
    EXPECT_EQ(form.List2->count(), 4);
}

// A check refusal: the case name, which also picks the setup step left out, and the exact message
// expected.
struct Refusal {
    const char* name;
    const char* message;
};
std::ostream& operator<<(std::ostream& os, const Refusal& r) {
    return os << r.name;
}

class CheckRefusals : public EntriesTest, public ::testing::WithParamInterface<Refusal> {};

// Each refusal still clears the winning lines in List2 but leaves the total in Text3, here " 4",
// and plays nothing.
TEST_P(CheckRefusals, ClearTheWinningLinesAndKeepTheTotal) {
    const std::string name = GetParam().name;
    Form1& form = startGame(6, 49, 26);
    // NoEntries lists nothing, NoDraw shows no draw and NoLevels clears every prize level; the
    // other steps run as usual.
    if (name != "NoEntries") {
        listDated(form, {{{1, 5, 12, 23, 34, 45}, 7}});
    }
    if (name != "NoDraw") {
        showDraw(form, {1, 5, 12, 23, 34, 45}, 7);
    }
    if (name == "NoLevels") {
        m1().prizelevels = {};
    }
    form.List2->addItem("old line");
    form.Text3->setText(" 4");
    messages().expect(GetParam().message);
    form.Command14_Click();
    EXPECT_EQ(form.List2->count(), 0);
    EXPECT_EQ(form.Text3->text(), QStringLiteral(" 4"));
    EXPECT_TRUE(soundsPlayed.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, CheckRefusals,
    ::testing::Values(
        Refusal{"NoEntries", "You do not have any entries listed to check!"},
        Refusal{"NoDraw", "You do not have any draw result listed to check against!"},
        Refusal{"NoLevels", "You cannot do a check you have no winning entries defined for Lotto"}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

class History : public EntriesTest {};

// The history check refuses in this order: no counted level comes first even though nothing is
// listed either, and one counted level (15) is enough to get past it; then listed entries, then
// results.
TEST_F(History, RefusesWithoutLevelsEntriesOrResults) {
    Form1& form = startGame(6, 49, 26);
    m1().prizelevels = {};
    messages().expect(
        "You cannot do a history check you have no winning entries defined for Lotto");
    form.Command12_Click();

    m1().prizelevels[15] = 1;
    messages().expect("You do not have any entries listed to check against the draw history!");
    form.Command12_Click();

    listDated(form, {{{1, 5, 12, 23, 34, 45}, 7}});
    messages().expect("There are no results in the results file - you cannot do a history check!");
    form.Command12_Click();
    // After the three refusals the main window stays enabled and no Form6 exists.
    EXPECT_TRUE(form.isEnabled());
    EXPECT_EQ(platform::Windows::find("Form6"), nullptr);
}

// With one draw in Lotto.rtl the history check opens Form6 and disables the main window until
// Form6 is closed through its close box.
TEST_F(History, OpensTheHistoryCheckWhichHandsTheMainWindowBack) {
    Form1& form = startGame(6, 49, 26);
    listDated(form, {{{1, 5, 12, 23, 34, 45}, 7}});
    writeFile("Lotto.rtl", fixture::draw(1, 1, 3, 3, 2012, {1, 5, 12, 23, 34, 45}, 7));
    form.Command12_Click();
    platform::Form* history = platform::Windows::find("Form6");
    ASSERT_NE(history, nullptr);
    EXPECT_TRUE(history->isVisible());
    EXPECT_FALSE(form.isEnabled());
    history->closeBox();
    EXPECT_TRUE(form.isEnabled());
}

// Reads the fixed fields of the 44-byte RIFF/WAVE header: format code at byte 20, channels at 22,
// bits per sample at 34, the data tag at 36 and its size at 40.
TEST(Fanfare, IsAShortMonoSixteenBitPcmWave) {
    QFile wav(QStringLiteral(KESTROVA_DATA "/tada.wav"));
    ASSERT_TRUE(wav.open(QIODevice::ReadOnly));
    const QByteArray b = wav.readAll();
    // A file shorter than the header would put the fixed offsets below past its end.
    ASSERT_GE(b.size(), 44);
    // Both readers are little-endian, as WAVE fields are: u32 joins two u16 halves, low one first.
    auto u16 = [&b](int at) { return quint8(b[at]) | quint8(b[at + 1]) << 8; };
    auto u32 = [&](int at) { return quint32(u16(at)) | quint32(u16(at + 2)) << 16; };
    EXPECT_EQ(b.left(4), "RIFF");
    EXPECT_EQ(b.mid(8, 8), "WAVEfmt ");
    EXPECT_EQ(u16(20), 1);  // PCM
    EXPECT_EQ(u16(22), 1);  // mono
    EXPECT_EQ(u16(34), 16);
    EXPECT_EQ(b.mid(36, 4), "data");
    // The data chunk must run to the end of the file, so nothing follows the samples.
    EXPECT_EQ(u32(40), quint32(b.size() - 44));
    // Data bytes divided by the byte rate at offset 28 give the length; 66150 bytes at 44100 bytes
    // per second is 1.5 s, inside the allowed 0.8 to 2.5.
    const double seconds = double(u32(40)) / u32(28);
    EXPECT_GE(seconds, 0.8);
    EXPECT_LE(seconds, 2.5);
}

}  // namespace
