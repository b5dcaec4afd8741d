// Standing entries and the copy of a day's entries to the other draw time.
#include <gtest/gtest.h>

#include <QDir>

#include "pick3_helpers.h"
#include "shared/module1.h"

using namespace fixture;
using platform::MsgAnswer;

namespace {

// Adds nothing to Pick3Test; open(3) lists the night entries of 5 Mar 2012, so kDated is the file
// the window shows first.
class PickStanding : public Pick3Test {};

const QString kDated = QStringLiteral("Pick3Night05Mar2012.lot");
// The one standing entry file for Pick 3 night draws: saving copies the listed entries into it,
// and opening lists it in place of the dated file.
const QString kStanding = QStringLiteral("Pick3StandNight.lot");
// Asked only when a standing file already exists; No leaves that file as it was, and Yes lets the
// save go on to Done.
const QString kOverwrite = QStringLiteral(
    "You already have a standing for this game. Only one standing entry is allowed per game. Do "
    "you want to continue and overwrite your existing file?");
const QString kNoStanding = QStringLiteral(
    "You do not have a standing entry for this game. You need to save an entry as a standing "
    "entry first");

// The first save finds no standing file, so it copies the single entry {1,2,3} without asking.
TEST_F(PickStanding, SavingTwiceAsksTheSecondTime) {
    writeFile(kDated, entries({{1, 2, 3}}));
    Pick3& w = open(3);
    messages().expect("Done");
    w.mnuStandSave_Click();
    EXPECT_EQ(readFile(kStanding), entries({{1, 2, 3}}));
    writeFile(kDated, entries({{4, 5, 6}, {7, 8, 9}}));
    // The date is unchanged, but the change handler lists the rewritten dated file again, so the
    // later saves take its two entries.
    w.DTPicker2_Change();
    messages().expect(kOverwrite, MsgAnswer::No, platform::MsgDefault::No);
    w.mnuStandSave_Click();
    EXPECT_EQ(readFile(kStanding), entries({{1, 2, 3}}));
    messages().expect(kOverwrite, MsgAnswer::Yes);
    messages().expect("Done");
    w.mnuStandSave_Click();
    EXPECT_EQ(readFile(kStanding), entries({{4, 5, 6}, {7, 8, 9}}));
}

// With no dated file the window lists nothing, so the save stops at its message before any
// standing file is made.
TEST_F(PickStanding, SavingNeedsListedEntries) {
    Pick3& w = open(3);
    messages().expect("No entry displayed in My Entries to save as a standing entry");
    w.mnuStandSave_Click();
    EXPECT_FALSE(exists(kStanding));
}

TEST_F(PickStanding, OpeningListsTheStandingFileUntilDatedEntry) {
    writeFile(kStanding, entries({{1, 2, 3}, {4, 5, 6}}));
    writeFile(kDated, entries({{9, 9, 9}}));
    Pick3& w = open(3);
    // A stale summary line, so the test can see that opening the standing file clears List2.
    w.List2->addItem("old summary");
    w.mnuStandOpen_Click();
    EXPECT_FALSE(w.Command3->isHidden());
    EXPECT_EQ(m1().pickentryfile, file(kStanding));
    EXPECT_EQ(w.Text2->text(), QStringLiteral("2"));
    ASSERT_EQ(w.List1->count(), 2);
    EXPECT_EQ(w.List2->count(), 0);
    w.mnuStandOpen_Click();  // already listed: nothing changes
    EXPECT_EQ(w.List1->count(), 2);
    // Saving the listed standing file onto itself copies nothing, and says so.
    messages().expect("The standing entry is the file listed: there is nothing to save.");
    w.mnuStandSave_Click();
    messages().expect(
        "You can only save both when the source is day or night, you currently have a standing "
        "entry open");
    // Copying to the other draw time is refused while the standing file is the one listed.
    w.mnuBoth_Click();
    // Command3 leads back: it hides itself and lists the dated file's single entry again, with its
    // count 1 in Text2.
    w.Command3_Click();
    EXPECT_TRUE(w.Command3->isHidden());
    EXPECT_EQ(m1().pickentryfile, file(kDated));
    EXPECT_EQ(w.Text2->text(), QStringLiteral("1"));
}

// A missing standing file is only reported: the window keeps the dated entry, and Command3 stays
// hidden.
TEST_F(PickStanding, OpeningWithoutOneKeepsTheDatedListAndCreatesNothing) {
    writeFile(kDated, entries({{9, 9, 9}}));
    Pick3& w = open(3);
    messages().expect(kNoStanding);
    w.mnuStandOpen_Click();
    EXPECT_FALSE(exists(kStanding));
    EXPECT_TRUE(w.Command3->isHidden());
    EXPECT_EQ(w.List1->count(), 1);
}

// A standing file whose count cannot be read holds no entry to show, but it is not missing: it is
// opened, to be named, and nothing is saved over it.
TEST_F(PickStanding, ADamagedStandingFileIsOpenedNamedAndNotSavedOver) {
    // A count of -2 in record one marks the file damaged, even though two whole records follow.
    const QByteArray damaged = pickEntry(-2, {1, 2, 3}) + pickEntry(0, {4, 5, 6});
    writeFile(kStanding, damaged);
    writeFile(kDated, entries({{9, 9, 9}}));
    Pick3& w = open(3);
    messages().expect(
        QStringLiteral("The entries could not be copied. The entry file \"%1\" is damaged.")
            .arg(file(kStanding)));
    // Only the damaged-file message is expected, so no overwrite question comes first.
    w.mnuStandSave_Click();
    messages().expect(damagedBox(PickKind::Entries, kStanding, 2));
    // Opening still switches to the damaged file: Command3 shows, List1 and the count in Text2
    // stay empty, and its bytes are untouched.
    w.mnuStandOpen_Click();
    EXPECT_FALSE(w.Command3->isHidden());
    EXPECT_EQ(w.List1->count(), 0);
    EXPECT_EQ(w.Text2->text(), QStringLiteral("0"));
    EXPECT_EQ(readFile(kStanding), damaged);
}

// The dated file is a lone record with count 0 and holds no entries, so leaving it for the
// standing file deletes it.
TEST_F(PickStanding, OpeningLeavesNoEmptyDatedFileBehind) {
    writeFile(kStanding, entries({{1, 2, 3}}));
    writeFile(kDated, pickEntry(0, {9, 9, 9}));
    Pick3& w = open(3);
    w.mnuStandOpen_Click();
    EXPECT_FALSE(exists(kDated));
    EXPECT_TRUE(exists(kStanding));
}

TEST_F(PickStanding, AnotherEntryDateListsTheDatedFileAgain) {
    writeFile(kStanding, entries({{1, 2, 3}}));
    Pick3& w = open(3);
    w.mnuStandOpen_Click();
    // Picking 6 Mar leaves the standing file, and the window names that day's night file even
    // though none was written.
    w.DTPicker2->setValue(QDate(2012, 3, 6));
    w.DTPicker2_Change();
    EXPECT_TRUE(w.Command3->isHidden());
    EXPECT_EQ(m1().pickentryfile, file("Pick3Night06Mar2012.lot"));
}

class PickCopy : public Pick3Test {
protected:
    // A data folder whose own name holds both words the copy once looked for.
    void SetUp() override {
        Pick3Test::SetUp();
        // The window's data path becomes the nested folder, and folder() gives the same place
        // relative to dataPath() for writeFile and readFile.
        ASSERT_TRUE(QDir(dataPath()).mkpath("standish/Daylight"));
        m1().datapath = dataPath() + "/standish/Daylight";
    }
    QString folder(const QString& name) const { return "standish/Daylight/" + name; }
};

TEST_F(PickCopy, NightEntriesGoToTheDayFileOfTheSameDate) {
    writeFile(folder("Pick4Night05Mar2012.lot"), entries({{1, 2, 3, 4}}));
    // The window opens on the evening draws, so copying both ways writes the listed Pick 4 entry
    // into the day file of 5 Mar 2012.
    Pick3& w = open(4);
    messages().expect("Done");
    w.mnuBoth_Click();
    EXPECT_EQ(readFile(folder("Pick4Day05Mar2012.lot")), entries({{1, 2, 3, 4}}));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Pick 4 Evening Draws"));  // the display stays
}

TEST_F(PickCopy, DayEntriesReplaceNightEntriesOnlyWhenTheAnswerIsYes) {
    writeFile(folder("Pick3Day05Mar2012.lot"), entries({{1, 2, 3}}));
    writeFile(folder("Pick3Night05Mar2012.lot"), entries({{7, 7, 7}}));
    Pick3& w = open(3);
    // Switches the listing to the day file, whose entry {1,2,3} is the one copied.
    w.MnuDay_Click();
    const QString question = QStringLiteral(
        "A pick 3 night entry already exists, do you want to replace it with this entry?");
    // No keeps the night file's {7,7,7}; the Yes below replaces it with {1,2,3}.
    messages().expect(question, MsgAnswer::No, platform::MsgDefault::No);
    w.mnuBoth_Click();
    EXPECT_EQ(readFile(folder("Pick3Night05Mar2012.lot")), entries({{7, 7, 7}}));
    messages().expect(question, MsgAnswer::Yes);
    messages().expect("Done");
    w.mnuBoth_Click();
    EXPECT_EQ(readFile(folder("Pick3Night05Mar2012.lot")), entries({{1, 2, 3}}));
}

TEST_F(PickCopy, NothingListedNothingCopied) {
    Pick3& w = open(3);
    messages().expect("You have no entries diplayed to save.");
    w.mnuBoth_Click();
    EXPECT_FALSE(exists(folder("Pick3Day05Mar2012.lot")));
}

}  // namespace
