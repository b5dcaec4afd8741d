// The entries frame: dated, standing and wheel entry files, the view states, the wheel menus,
// and deleting entries.
#include <optional>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/module1routines.h"
#include "entries_helpers.h"
#include "platform/events.h"
#include "platform/messagebox.h"
#include "platform/windows.h"
#include "shared/gamefiles.h"
#include "shared/module1.h"
#include "support/bytes.h"
#include "support/damagedfiles.h"

using platform::MsgAnswer;

namespace {

const EntryRow kA{{1, 5, 12, 23, 34, 45}, 7};
const EntryRow kB{{2, 6, 13, 24, 35, 46}, 8};
const EntryRow kC{{3, 7, 14, 25, 36, 47}, 9};
const EntryRow kD{{4, 8, 15, 26, 37, 48}, 10};
const EntryRow kE{{9, 10, 11, 16, 17, 18}, 11};

class EntryFiles : public EntriesTest {
protected:
    void expectDatedView(Form1& form) {
        // The dated view every test expects after a dated file is listed: the selection file is
        // the picker date's file and no wheel is open (type 0). Command3, the way back, is hidden
        // and the date picker is shown.
        EXPECT_EQ(m1().selectionfile, file("Lotto05Mar2012.lot"));
        EXPECT_EQ(m1().openwheeltype, 0);
        EXPECT_TRUE(form.Command3->isHidden());
        EXPECT_FALSE(form.DTPicker2->isHidden());
    }
};

// Listing a dated file replaces the lines of List1 and puts the entry count in Text2. It also
// empties List2 and resets Text3 to "0", which held " 2" before.
TEST_F(EntryFiles, TheEntryDateListsItsDatedFile) {
    Form1& form = startGame(6, 49, 26);
    form.List2->addItem("old win");
    form.Text3->setText(" 2");
    // Each row is listed as its six numbers, two digits each, then "PB" and the row's final
    // number.
    listDated(form, {kA, kB});
    EXPECT_EQ(lines(*form.List1),
              (QStringList{"01 05 12 23 34 45 PB 07", "02 06 13 24 35 46 PB 08"}));
    EXPECT_EQ(form.Text2->text(), QStringLiteral("2"));
    EXPECT_EQ(form.List2->count(), 0);
    EXPECT_EQ(form.Text3->text(), QStringLiteral("0"));
    expectDatedView(form);
}

// A date with no entries still gets its dated file, listed with a count of 0. When the picker
// moves to another date, that empty file is removed and the new date's file becomes the selection
// file.
TEST_F(EntryFiles, ADateWithoutEntriesLeavesAnEmptyFileUntilTheViewMovesOn) {
    Form1& form = startGame(6, 49);
    form.DTPicker2_Change();
    EXPECT_EQ(form.List1->count(), 0);
    EXPECT_EQ(form.Text2->text(), QStringLiteral("0"));
    EXPECT_TRUE(exists("Lotto05Mar2012.lot"));
    form.DTPicker2->setValue(QDate(2012, 3, 6));
    form.DTPicker2_Change();
    EXPECT_FALSE(exists("Lotto05Mar2012.lot"));
    EXPECT_EQ(m1().selectionfile, file("Lotto06Mar2012.lot"));
}

// The date order decides where the day and month go in the file name, while the year keeps four
// digits. For 5 March 2012, "MMDDYY" gives LottoMar052012.lot.
TEST_F(EntryFiles, TheDatedFileNameFollowsTheDateOrder) {
    Form1& form = startGame(6, 49);
    const std::pair<const char*, const char*> orders[] = {{"DDMMYY", "Lotto05Mar2012.lot"},
                                                          {"MMDDYY", "LottoMar052012.lot"},
                                                          {"YYMMDD", "Lotto2012Mar05.lot"}};
    for (const auto& [order, name] : orders) {
        m1().dateorder = order;
        form.DTPicker2_Change();
        EXPECT_EQ(m1().selectionfile, file(name)) << order;
    }
}

// With every slot undefined, no selection file is set, and no dated file without a game name in
// front is made.
TEST_F(EntryFiles, WithoutAGameNothingIsListedAndNoFileIsMade) {
    Form1& form = start();  // every slot undefined
    form.DTPicker2_Change();
    EXPECT_TRUE(m1().selectionfile.isEmpty());
    EXPECT_FALSE(exists("05Mar2012.lot"));
}

// Switching to slot 2, which has no game here, disables Frame5. A date change then keeps the old
// selection file and its one line, and makes no file for the new date.
TEST_F(EntryFiles, AnUndefinedGameSlotLeavesTheEntryDateAlone) {
    Form1& form = startGame(6, 49, 26);
    listDated(form, {kA});
    m1().gamefile = slotFileName(2);
    m1().gamenumber = 2;
    form.setupgame();
    ASSERT_FALSE(form.Frame5->isEnabled());
    form.DTPicker2->setValue(QDate(2012, 3, 6));
    form.DTPicker2_Change();
    EXPECT_EQ(m1().selectionfile, file("Lotto05Mar2012.lot"));
    EXPECT_FALSE(exists("Lotto06Mar2012.lot"));
    EXPECT_EQ(form.List1->count(), 1);

    // A disabled window with its frame enabled is one that a child is handing back: it lists.
    form.Frame5->setEnabled(true);
    form.setEnabled(false);
    form.DTPicker2_Change();
    EXPECT_EQ(m1().selectionfile, file("Lotto06Mar2012.lot"));
    EXPECT_EQ(form.List1->count(), 0);
}

// Opening the standing entry lists StandLotto.lot and keeps the wheel type at 0. It shows Command3
// while the picker stays visible, and removes the empty dated file it leaves.
TEST_F(EntryFiles, OpenStandingEntryListsItAndOffersTheWayBack) {
    Form1& form = startGame(6, 49, 26);
    listDated(form, {});
    writeFile("StandLotto.lot", entryFile({kC}));
    form.mnuStandOpen_Click();
    EXPECT_EQ(m1().selectionfile, file("StandLotto.lot"));
    EXPECT_EQ(lines(*form.List1), QStringList{"03 07 14 25 36 47 PB 09"});
    EXPECT_EQ(form.Text2->text(), QStringLiteral("1"));
    EXPECT_EQ(m1().openwheeltype, 0);
    EXPECT_FALSE(form.Command3->isHidden());
    EXPECT_FALSE(form.DTPicker2->isHidden());
    EXPECT_FALSE(exists("Lotto05Mar2012.lot"));  // the empty dated file that was left

    // Going back lists the picker date's file anew. Its empty file was removed, so List1 ends
    // empty.
    form.Command3_Click();
    expectDatedView(form);
    EXPECT_EQ(form.List1->count(), 0);
}

// Without a standing file, only the message is shown: no file is made, and the dated view keeps
// its one line.
TEST_F(EntryFiles, AMissingStandingEntryChangesNothing) {
    Form1& form = startGame(6, 49, 26);
    listDated(form, {kA});
    messages().expect("You do not have a standing entry for this game!");
    form.mnuStandOpen_Click();
    EXPECT_FALSE(exists("StandLotto.lot"));
    EXPECT_EQ(form.List1->count(), 1);
    expectDatedView(form);
}

// The first save copies the shown dated file byte for byte. Once StandLotto.lot exists, each later
// save asks before overwriting, and that question defaults to No.
TEST_F(EntryFiles, SaveAsStandingEntryCopiesTheShownFileWhole) {
    Form1& form = startGame(6, 49, 26);
    listDated(form, {kA, kB});
    messages().expect("Done!");
    form.mnustandcreate_Click();
    EXPECT_EQ(readFile("StandLotto.lot"), entryFile({kA, kB}));
    EXPECT_EQ(m1().selectionfile, file("Lotto05Mar2012.lot"));

    // The dated file is changed behind the list. The answer No keeps the earlier copy; the answer
    // Yes below copies the file as it now is (kC), not the listed lines.
    writeFile("Lotto05Mar2012.lot", entryFile({kC}));
    messages().expect(
        "You already have a standing for this game. Only one standing entry is allowed per "
        "game. Do you want to continue and overwrite your existing file?",
        MsgAnswer::No, platform::MsgDefault::No);
    form.mnustandcreate_Click();
    EXPECT_EQ(readFile("StandLotto.lot"), entryFile({kA, kB}));

    messages().expect(
        "You already have a standing for this game. Only one standing entry is allowed per "
        "game. Do you want to continue and overwrite your existing file?",
        MsgAnswer::Yes);
    messages().expect("Done!");
    form.mnustandcreate_Click();
    EXPECT_EQ(readFile("StandLotto.lot"), entryFile({kC}));
}

// An empty list is refused before any file is made. With the standing file itself shown, saving
// says "Done." and leaves it as it was.
TEST_F(EntryFiles, SaveAsStandingEntryRefusesAnEmptyListAndTheStandingFileItself) {
    Form1& form = startGame(6, 49, 26);
    listDated(form, {});
    messages().expect("You do not have any entries displayed to save as a standing entry");
    form.mnustandcreate_Click();
    EXPECT_FALSE(exists("StandLotto.lot"));

    writeFile("StandLotto.lot", entryFile({kC}));
    form.mnuStandOpen_Click();
    messages().expect("Done.");
    form.mnustandcreate_Click();
    EXPECT_EQ(readFile("StandLotto.lot"), entryFile({kC}));
}

// A folder at the standing file's path makes the save fail with "is not a file", and the folder is
// left in place.
TEST_F(EntryFiles, AStandingEntryThatCannotBeWrittenIsReported) {
    Form1& form = startGame(6, 49, 26);
    listDated(form, {kA});
    ASSERT_TRUE(QDir().mkpath(file("StandLotto.lot")));  // a folder in the way of the file
    messages().expect("The standing entry could not be saved. The entry file \"" +
                      file("StandLotto.lot") + "\" is not a file.");
    form.mnustandcreate_Click();
    EXPECT_TRUE(QFileInfo(file("StandLotto.lot")).isDir());
}

TEST_F(EntryFiles, ADamagedStandingEntryIsNeverSavedOver) {
    Form1& form = startGame(6, 49, 26);
    // 40 bytes: one whole 28-byte record and part of the next, so the standing file is damaged
    // even though the shown dated file is sound.
    const QByteArray damaged = entryFile({kA, kB}).left(40);
    writeFile("StandLotto.lot", damaged);
    listDated(form, {kA});
    messages().expect(QStringLiteral("The standing entry could not be saved. The entry file \"%1\" "
                                     "is damaged.")
                          .arg(file("StandLotto.lot")));
    form.mnustandcreate_Click();
    // The damaged standing file keeps its bytes. The save refuses instead of overwriting it.
    EXPECT_EQ(readFile("StandLotto.lot"), damaged);
}

TEST_F(EntryFiles, TheKindIsToldFromTheFileNameNotTheFolder) {
    Form1& form = startGame(6, 49, 26);
    // The folder's name contains "Stand", the start of the standing file's name. The file kind
    // must still come from the file name alone.
    const QString folder = file("jean-luc-Standard");
    ASSERT_TRUE(QDir().mkpath(folder));
    m1().datapath = folder;
    form.DTPicker2_Change();
    ASSERT_EQ(m1().selectionfile, folder + "/Lotto05Mar2012.lot");
    // A dated file: saving it as the standing entry copies it, and deleting asks no wheel question.
    writeFile("jean-luc-Standard/Lotto05Mar2012.lot", entryFile({kA, kB}));
    // Listed again so that List1 holds the two entries just written.
    form.DTPicker2_Change();
    messages().expect("Done!");
    form.mnustandcreate_Click();
    EXPECT_EQ(readFile("jean-luc-Standard/StandLotto.lot"), entryFile({kA, kB}));
    select(form, {1});
    messages().expect("Are you sure you want to delete the selected entry?", MsgAnswer::Yes,
                      platform::MsgDefault::No);
    form.Command5_Click();
    // One entry is left after deleting one, and only the plain delete question was asked.
    EXPECT_EQ(form.Text2->text(), QStringLiteral("1"));
}

// One wheel menu item: its index in mnuWheelItem, its object name, the wheel file it opens, the
// ball count it belongs to, and the value openwheeltype takes.
struct WheelCase {
    int item;
    const char* name;
    const char* file;
    int balls;
    int type;
};
// Prints the menu name so that a failing case is named in the output.
std::ostream& operator<<(std::ostream& os, const WheelCase& c) {
    return os << c.name;
}

class WheelItems : public EntriesTest, public ::testing::WithParamInterface<WheelCase> {};

// The fourth character of each object name is a digit: "mnu665" has '6'. setwheelmenus shows
// exactly the items whose digit equals the ball count.
TEST_P(WheelItems, OpenTheirWheelFileAndShowOnlyForTheirBallCount) {
    const WheelCase c = GetParam();
    Form1& form = startGame(c.balls, 49);
    EXPECT_EQ(form.mnuWheelItem[c.item]->objectName(), QString::fromLatin1(c.name));
    setwheelmenus(form, static_cast<qint16>(c.balls));
    for (int i = 0; i < 24; ++i) {
        EXPECT_EQ(form.mnuWheelItem[i]->isVisible(),
                  form.mnuWheelItem[i]->objectName().at(3).digitValue() == c.balls)
            << i;
    }
    listDated(form, {});
    // Four-number rows with a final number of 0 are listed with a trailing space and no "PB" part.
    writeFile(c.file, entryFile({EntryRow{{1, 2, 3, 4}, 0}, EntryRow{{5, 6, 7, 8}, 0}}));
    form.mnuWheelItem_Click(c.item);
    EXPECT_EQ(m1().selectionfile, file(c.file));
    EXPECT_EQ(m1().openwheeltype, c.type);
    EXPECT_EQ(lines(*form.List1), (QStringList{"01 02 03 04 ", "05 06 07 08 "}));
    EXPECT_EQ(form.Text2->text(), QStringLiteral("2"));
    // A wheel view shows Command3 and hides the picker. The empty dated file it left is removed.
    EXPECT_FALSE(form.Command3->isHidden());
    EXPECT_TRUE(form.DTPicker2->isHidden());
    EXPECT_FALSE(exists("Lotto05Mar2012.lot"));
}

// 24 items grouped by ball count: five for 7 balls, ten for 6, six for 5 and three for 4. Within
// each group the type counts up from 1.
INSTANTIATE_TEST_SUITE_P(AllTwentyFour, WheelItems,
                         ::testing::Values(WheelCase{0, "mnu777", "Lotto-7-7-7.lot", 7, 1},
                                           WheelCase{1, "mnu776", "Lotto-7-7-6.lot", 7, 2},
                                           WheelCase{2, "mnu775", "Lotto-7-7-5.lot", 7, 3},
                                           WheelCase{3, "mnu774", "Lotto-7-7-4.lot", 7, 4},
                                           WheelCase{4, "mnu773", "Lotto-7-7-3.lot", 7, 5},
                                           WheelCase{5, "mnu666", "Lotto-6-6-6.lot", 6, 1},
                                           WheelCase{6, "mnu665", "Lotto-6-6-5.lot", 6, 2},
                                           WheelCase{7, "mnu664", "Lotto-6-6-4.lot", 6, 3},
                                           WheelCase{8, "mnu663", "Lotto-6-6-3.lot", 6, 4},
                                           WheelCase{9, "mnu655", "Lotto-6-5-5.lot", 6, 5},
                                           WheelCase{10, "mnu654", "Lotto-6-5-4.lot", 6, 6},
                                           WheelCase{11, "mnu653", "Lotto-6-5-3.lot", 6, 7},
                                           WheelCase{12, "mnu644", "Lotto-6-4-4.lot", 6, 8},
                                           WheelCase{13, "mnu643", "Lotto-6-4-3.lot", 6, 9},
                                           WheelCase{14, "mnu633", "Lotto-6-3-3.lot", 6, 10},
                                           WheelCase{15, "mnu555", "Lotto-5-5-5.lot", 5, 1},
                                           WheelCase{16, "mnu554", "Lotto-5-5-4.lot", 5, 2},
                                           WheelCase{17, "mnu553", "Lotto-5-5-3.lot", 5, 3},
                                           WheelCase{18, "mnu544", "Lotto-5-4-4.lot", 5, 4},
                                           WheelCase{19, "mnu543", "Lotto-5-4-3.lot", 5, 5},
                                           WheelCase{20, "mnu533", "Lotto-5-3-3.lot", 5, 6},
                                           WheelCase{21, "mnu444", "Lotto-4-4-4.lot", 4, 1},
                                           WheelCase{22, "mnu443", "Lotto-4-4-3.lot", 4, 2},
                                           WheelCase{23, "mnu442", "Lotto-4-4-2.lot", 4, 3}),
                         [](const ::testing::TestParamInfo<WheelCase>& info) {
                             // The menu object name becomes the test name.
                             return std::string(info.param.name);
                         });

// Ball count 3 has no items, so the second call leaves visible exactly the 5-ball items, 15 to 20,
// shown by the first call.
TEST_F(EntryFiles, OtherBallCountsLeaveTheWheelMenusAsTheyWere) {
    Form1& form = startGame(6, 49);
    setwheelmenus(form, 5);
    setwheelmenus(form, 3);
    for (int i = 0; i < 24; ++i) {
        EXPECT_EQ(form.mnuWheelItem[i]->isVisible(), i >= 15 && i <= 20) << i;
    }
}

// A wheel whose file does not exist is refused with a message. The open wheel's type, file and
// line stay, and no file is made. openwheel, given a path directly, behaves the same.
TEST_F(EntryFiles, AWheelNeverCreatedKeepsTheShownWheelAndItsType) {
    Form1& form = startGame(6, 49);
    writeFile("Lotto-6-6-5.lot", entryFile({EntryRow{{1, 2, 3, 4, 5, 6}, 0}}));
    form.mnuWheelItem_Click(6);
    ASSERT_EQ(m1().openwheeltype, 2);
    messages().expect("You have not yet created this wheel");
    form.mnuWheelItem_Click(7);
    EXPECT_EQ(m1().openwheeltype, 2);
    EXPECT_EQ(m1().selectionfile, file("Lotto-6-6-5.lot"));
    EXPECT_EQ(form.List1->count(), 1);
    EXPECT_FALSE(exists("Lotto-6-6-4.lot"));

    messages().expect("You have not yet created this wheel");
    form.openwheel(file("Lotto-6-3-3.lot"));
    EXPECT_EQ(m1().openwheeltype, 2);
}

// An empty wheel file is removed when Command3 goes back to the dated view, which lists the dated
// file's one entry.
TEST_F(EntryFiles, DatedEntryLeavesAWheelAndDeletesItWhenEmpty) {
    Form1& form = startGame(6, 49);
    writeFile("Lotto-6-6-6.lot", entryFile({}));
    form.mnuWheelItem_Click(5);
    writeFile("Lotto05Mar2012.lot", entryFile({kA}));
    form.Command3_Click();
    expectDatedView(form);
    EXPECT_EQ(form.List1->count(), 1);
    EXPECT_FALSE(exists("Lotto-6-6-6.lot"));
}

// A standing view opened from a wheel sets the type to 0 but keeps the picker hidden, and Command3
// stays shown.
TEST_F(EntryFiles, AStandingViewReachedFromAWheelKeepsThePickerHidden) {
    Form1& form = startGame(6, 49);
    writeFile("Lotto-6-6-6.lot", entryFile({kA}));
    writeFile("StandLotto.lot", entryFile({kB}));
    form.mnuWheelItem_Click(5);
    form.mnuStandOpen_Click();
    EXPECT_EQ(m1().openwheeltype, 0);
    EXPECT_TRUE(form.DTPicker2->isHidden());
    EXPECT_FALSE(form.Command3->isHidden());
}

class DeleteEntries : public EntriesTest {};

// Deleting record 1 of three shifts kB and kC down one record. The third record is no longer
// counted but stays: it holds kC's bytes with its 4-byte count field zeroed, so 84 bytes before
// and after.
TEST_F(DeleteEntries, TheFirstEntryMovesEveryLaterOneDown) {
    Form1& form = startGame(6, 49, 26);
    listDated(form, {kA, kB, kC});
    select(form, {0});
    messages().expect("Are you sure you want to delete the selected entry?", MsgAnswer::Yes);
    form.Command5_Click();
    // Record 1 holds the former second entry with the lowered count; the file keeps its length.
    EXPECT_EQ(readFile("Lotto05Mar2012.lot"),
              entryFile({kB, kC}) + entryFile({kC}).replace(0, 4, QByteArray(4, '\0')));
    EXPECT_EQ(lines(*form.List1),
              (QStringList{"02 06 13 24 35 46 PB 08", "03 07 14 25 36 47 PB 09"}));
    EXPECT_EQ(form.Text2->text(), QStringLiteral("2"));
}

// Deleting rows 1 and 3 of five leaves kA, kC and kE in records 1 to 3. Records 4 and 5 each
// become kE with its count field zeroed, keeping 140 bytes. List2 is emptied and no "Done"
// follows, since entries remain.
TEST_F(DeleteEntries, SeveralAtOnceKeepTheOthersInOrderWithoutAMessage) {
    Form1& form = startGame(6, 49, 26);
    listDated(form, {kA, kB, kC, kD, kE});
    form.List2->addItem("old win");
    select(form, {1, 3});
    messages().expect("Are you sure you want to delete the 2 selected entries?", MsgAnswer::Yes);
    form.Command5_Click();
    QByteArray e = entryFile({kE});
    e.replace(0, 4, QByteArray(4, '\0'));
    EXPECT_EQ(readFile("Lotto05Mar2012.lot"), entryFile({kA, kC, kE}) + e + e);
    EXPECT_EQ(form.List1->count(), 3);
    EXPECT_EQ(lines(*form.List1).value(1), QStringLiteral("03 07 14 25 36 47 PB 09"));
    EXPECT_EQ(form.Text2->text(), QStringLiteral("3"));
    EXPECT_EQ(form.List2->count(), 0);
}

// Deleting every entry zeroes the count field of record 1. The file keeps both 28-byte records, 56
// bytes, and "Done" is shown.
TEST_F(DeleteEntries, DeletingEveryEntryEmptiesTheListAndSaysDone) {
    Form1& form = startGame(6, 49, 26);
    listDated(form, {kA, kB});
    select(form, {0, 1});
    messages().expect("Are you sure you want to delete the 2 selected entries?", MsgAnswer::Yes);
    messages().expect("Done");
    form.Command5_Click();
    EXPECT_EQ(form.List1->count(), 0);
    EXPECT_EQ(form.Text2->text(), QStringLiteral("0"));
    EXPECT_EQ(readFile("Lotto05Mar2012.lot").left(4), QByteArray(4, '\0'));
    EXPECT_EQ(readFile("Lotto05Mar2012.lot").size(), 56);
}

// Lines past what the file holds have nothing to delete: they stay, marked, and move up; the
// current line, deleted, passes to the line above.
TEST_F(DeleteEntries, LinesPastTheFileKeepTheirMarksAndTheCurrentLineMovesUp) {
    Form1& form = startGame(6, 49, 26);
    listDated(form, {kA, kB, kC, kD, kE});
    // Another window has since taken the last entry out of the file.
    writeFile("Lotto05Mar2012.lot", entryFile({kA, kB, kC, kD}));
    // Traced: rows 1 and 2 hold kB and kC and go. Row 4 has no record, so it stays marked and ends
    // as row 2. The current row 2 passes to row 1, also deleted, and so to row 0. The file keeps
    // kA and kD in four records, and Text2 shows the file's count, 2, not the three lines.
    form.List1->setCurrentRow(2);
    select(form, {1, 2, 4});
    messages().expect("Are you sure you want to delete the 3 selected entries?", MsgAnswer::Yes);
    form.Command5_Click();
    QByteArray d = entryFile({kD});
    d.replace(0, 4, QByteArray(4, '\0'));
    EXPECT_EQ(readFile("Lotto05Mar2012.lot"), entryFile({kA, kD}) + d + d);
    EXPECT_EQ(lines(*form.List1), (QStringList{"01 05 12 23 34 45 PB 07", "04 08 15 26 37 48 PB 10",
                                               "09 10 11 16 17 18 PB 11"}));
    EXPECT_EQ(selectedRows(*form.List1), (std::vector<int>{2}));
    EXPECT_EQ(form.List1->currentRow(), 0);
    EXPECT_EQ(form.Text2->text(), QStringLiteral("2"));
}

// A folder in place of the dated file: the failure is told, and the list and count stay as they
// were.
TEST_F(DeleteEntries, AFileThatCannotBeChangedIsReportedAndTheListKept) {
    Form1& form = startGame(6, 49, 26);
    listDated(form, {kA, kB});
    ASSERT_TRUE(QFile::remove(file("Lotto05Mar2012.lot")));
    ASSERT_TRUE(QDir().mkpath(file("Lotto05Mar2012.lot")));
    select(form, {0});
    // Told before the question: nothing could come of a yes.
    messages().expect("The entries could not be deleted. The entry file \"" +
                      file("Lotto05Mar2012.lot") + "\" is not a file.");
    form.Command5_Click();
    EXPECT_EQ(form.List1->count(), 2);
    EXPECT_EQ(form.Text2->text(), QStringLiteral("2"));
}

// Three refusals: an empty list, no selected line, and No to the question. None of them changes
// the file or the list.
TEST_F(DeleteEntries, RefusalsAndNoLeaveTheFileUntouched) {
    Form1& form = startGame(6, 49, 26);
    listDated(form, {});
    messages().expect("There are no entries to delete");
    form.Command5_Click();

    listDated(form, {kA, kB});
    form.List1->clearSelection();
    messages().expect("You have not selected any entries for deletion.");
    form.Command5_Click();

    select(form, {1});
    messages().expect("Are you sure you want to delete the selected entry?", MsgAnswer::No);
    form.Command5_Click();
    EXPECT_EQ(readFile("Lotto05Mar2012.lot"), entryFile({kA, kB}));
    EXPECT_EQ(form.List1->count(), 2);
}

// In a wheel view the guarantee question comes first. The answer No ends the click before the
// delete question; the answer Yes leads on to it.
TEST_F(DeleteEntries, AWheelEntryAsksAboutTheGuaranteeFirst) {
    Form1& form = startGame(6, 49);
    writeFile("Lotto-6-6-5.lot", entryFile({kA, kB}));
    form.mnuWheelItem_Click(6);
    select(form, {0});
    messages().expect(
        "Modifying a wheel entry can change the guarantee of the wheel. Are you sure you want to "
        "continue?",
        MsgAnswer::No);
    form.Command5_Click();
    EXPECT_EQ(readFile("Lotto-6-6-5.lot"), entryFile({kA, kB}));

    messages().expect(
        "Modifying a wheel entry can change the guarantee of the wheel. Are you sure you want to "
        "continue?",
        MsgAnswer::Yes);
    messages().expect("Are you sure you want to delete the selected entry?", MsgAnswer::Yes);
    form.Command5_Click();
    EXPECT_EQ(form.Text2->text(), QStringLiteral("1"));
}

}  // namespace

// A damaged entry file is named once while the program runs and the file is unchanged, and
// nothing writes onto it: Add Entries, Edit, Delete and Save as Standing refuse before a window
// or a question. A missing or empty file is no damage.
namespace {

// One entry file case. unreadable is the count passed to the damage message, and listsEntries is
// whether List1 gets any line.
struct EntryFileCase {
    std::string name;
    std::optional<QByteArray> bytes;  // none: no file
    int unreadable;                   // 0: sound
    bool listsEntries;
};

// Names the case in failure output.
void PrintTo(const EntryFileCase& c, std::ostream* os) {
    *os << c.name;
}

// The fixture's damaged copies of a ten-entry file, plus four more cases. The first has a record-1
// count of 0 followed by 5 stray bytes: one unreadable part and nothing listed. The others are the
// sound ten entries, an empty file and no file.
std::vector<EntryFileCase> entryFiles() {
    std::vector<EntryFileCase> cases;
    for (const fixture::DamagedFile& c : fixture::damagedCopies(fixture::tenEntries())) {
        cases.push_back({c.name, c.bytes, c.unreadable, c.keepsRecord1});
    }
    cases.push_back({"ZeroCountBeforeAPartRecord",
                     fixture::entry(0, {1, 2, 3, 4, 5, 6}) + QByteArray(5, '\x11'), 1, false});
    cases.push_back({"Sound", fixture::tenEntries(), 0, true});
    cases.push_back({"Empty", QByteArray(), 0, false});
    cases.push_back({"Missing", std::nullopt, 0, false});
    return cases;
}

}  // namespace

class DamagedEntryFile : public EntriesTest, public ::testing::WithParamInterface<EntryFileCase> {};

TEST_P(DamagedEntryFile, IsNamedOnceWhileUnchangedAndNeverWrittenOnto) {
    const EntryFileCase& c = GetParam();
    const bool damaged = c.unreadable > 0;
    const QString name = QStringLiteral("Lotto05Mar2012.lot");
    if (c.bytes) {
        writeFile(name, *c.bytes);
    }
    if (damaged) {
        messages().expect(damagedEntryFileBox(name, c.unreadable));
    }
    // A second game in slot 2 gives Option2 a game to switch to and back from.
    writeGame(2, game("Keno", 6, 49));
    Form1& form = startGame(6, 49);
    // Pending events are processed so that any message from start-up has been shown before the
    // answers are checked.
    platform::doEvents();
    EXPECT_TRUE(messages().allAnswered());
    EXPECT_EQ(form.List1->count() > 0, c.listsEntries);

    // Away and back, and to another game and back: not named again, and not taken for an empty
    // file on the way.
    for (const QDate day : {QDate(2012, 3, 6), QDate(2012, 3, 5)}) {
        form.DTPicker2->setValue(day);
        form.DTPicker2_Change();
    }
    form.Option2_Click();
    form.Option1_Click();
    EXPECT_TRUE(messages().allAnswered());
    if (!damaged) {
        // A missing file is compared with an empty byte array.
        EXPECT_EQ(readFile(name), c.bytes.value_or(QByteArray()));
        return;
    }

    // Nothing is written onto it: each writer refuses before its window or its question.
    const QString reason = QStringLiteral("The entry file \"%1\" is damaged.").arg(file(name));
    // Add Entries refuses before Form5 opens. Delete, Edit and Save as Standing need a listed line
    // to choose, so they are tried only when one is listed.
    messages().expect("No entries can be added. " + reason);
    form.Command4_Click();
    EXPECT_EQ(platform::Windows::live<platform::Form>(windownames::Form5), nullptr);
    if (c.listsEntries) {
        select(form, {0});
        messages().expect("The entries could not be deleted. " + reason);
        form.Command5_Click();
        messages().expect("The entry cannot be edited. " + reason);
        form.Command6_Click();
        EXPECT_EQ(platform::Windows::live<platform::Form>(windownames::editEntry), nullptr);
        messages().expect("The standing entry could not be saved. " + reason);
        form.mnustandcreate_Click();
        EXPECT_FALSE(exists("StandLotto.lot"));
    }
    EXPECT_TRUE(messages().allAnswered());
    EXPECT_TRUE(form.isEnabled());
    EXPECT_EQ(readFile(name), *c.bytes);

    // Damaged again since, in another way: named again when it is next listed, and once only.
    const QByteArray again = fixture::le32(-1) + fixture::tenEntries().mid(4);
    writeFile(name, again);
    messages().expect(damagedEntryFileBox(name, 10));
    form.DTPicker2_Change();
    form.DTPicker2_Change();
    EXPECT_TRUE(messages().allAnswered());
}

INSTANTIATE_TEST_SUITE_P(EntryFiles, DamagedEntryFile, ::testing::ValuesIn(entryFiles()),
                         [](const auto& info) { return info.param.name; });

// A list made while the file held junk leaves it out; once the file is mended from a backup, its
// lines no longer stand for the records of their rows: Delete and Edit list it again first.
TEST_F(EntryFiles, AListMadeWhileDamagedIsMadeAgainOnceTheFileIsMended) {
    // JunkInTheMiddle lists 10 minus its unreadable count of lines, which the assert below checks.
    const QString name = QStringLiteral("Lotto05Mar2012.lot");
    const auto copies = fixture::damagedCopies(fixture::tenEntries());
    const auto junk = std::find_if(copies.begin(), copies.end(), [](const auto& c) {
        return std::string(c.name) == "JunkInTheMiddle";
    });
    ASSERT_NE(junk, copies.end());
    writeFile(name, junk->bytes);
    messages().expect(damagedEntryFileBox(name, junk->unreadable));
    Form1& form = startGame(6, 49);
    platform::doEvents();
    ASSERT_EQ(form.List1->count(), 10 - junk->unreadable);

    writeFile(name, fixture::tenEntries());
    const QString changedLine = QStringLiteral(
                                    "The entry file \"%1\" has changed since it was listed. It "
                                    "is listed again: choose the entries again.")
                                    .arg(file(name));
    // For Delete and then Edit: list the junk copy, mend the file, and choose the last line. The
    // action then lists the file again and tells why instead of acting. Ten lines result, the file
    // is unchanged and no edit window opens.
    for (const auto action : {&Form1::Command5_Click, &Form1::Command6_Click}) {
        writeFile(name, junk->bytes);
        messages().expect(damagedEntryFileBox(name, junk->unreadable));
        form.DTPicker2_Change();
        writeFile(name, fixture::tenEntries());
        select(form, {form.List1->count() - 1});
        messages().expect(changedLine);
        (form.*action)();
        EXPECT_TRUE(messages().allAnswered());
        EXPECT_EQ(form.List1->count(), 10);
        EXPECT_EQ(readFile(name), fixture::tenEntries());
        EXPECT_EQ(platform::Windows::live<platform::Form>(windownames::editEntry), nullptr);
    }
    // Chosen again, the last line is the last record.
    select(form, {9});
    messages().expect("Are you sure you want to delete the selected entry?", MsgAnswer::Yes);
    form.Command5_Click();
    // Deleting record 10 of ten sets the count to 9. The other bytes of records 1 to 9 (bytes 4 to
    // 251) stay, and the tenth record's 28 bytes stay in place, past the count: 280 bytes.
    EXPECT_EQ(readFile(name), fixture::le32(9) + fixture::tenEntries().mid(4, 8 * 28 + 24) +
                                  fixture::tenEntries().mid(9 * 28, 28));
}
