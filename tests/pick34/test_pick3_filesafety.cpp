// Data safety of every save of the Pick window: a write, flush, commit or removal that fails, and
// a file the player may only read. Each failure leaves every file as it was and says what could
// not be done.
#include <map>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "pick34/AddEntriesP34.h"
#include "pick34/Deletepick34.h"
#include "pick3_helpers.h"
#include "platform/windows.h"
#include "shared/filefaults.h"
#include "shared/module1.h"
#include "support/playerfolder.h"

using namespace fixture;
using platform::MsgAnswer;
using Step = FileFaults::Step;

namespace {

// The Pick 3 Evening entry file for 5 March and the Pick 3 Evening history.
const QString kDated = QStringLiteral("Pick3Night05Mar2012.lot");
const QString kHistory = QStringLiteral("XWPick3Night.rtl");

// Evening draws 111 on 4 March and 407 on 5 March, so the window opens with 407 in the box.
QByteArray twoDraws() {
    return pick(2, 1, 4, 3, 2012, {1, 1, 1}) + pick(0, 2, 5, 3, 2012, {4, 0, 7});
}

class PickFileSafety : public Pick3Test, public ::testing::WithParamInterface<Step> {
protected:
    using Files = std::map<QString, QByteArray>;

    // Every file of the data folder with its bytes: a leftover temporary file shows here too.
    Files snapshot() const {
        Files all;
        // Hidden and system files are listed too, so a temporary file left by a failed save
        // differs from the snapshot.
        for (const QString& name :
             QDir(dataPath()).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
            all[name] = readFile(name);
        }
        return all;
    }
    // Opens the window on the files written, then arms the fault for the save that follows.
    Pick3& openArmed() {
        Pick3& w = open(3);
        // The snapshot is taken after opening so only the save under test is compared, and only
        // then is the parameter's step armed.
        before_ = snapshot();
        fileFaults().failAt(GetParam(), 1);
        return w;
    }
    // The expected refusal: what could not be done, a space, and the reason FileFaults gives for
    // the failed step.
    QString failure(const char* what) const {
        return QString::fromLatin1(what) + u' ' + FileFaults::reason(GetParam());
    }
    // Files must match the snapshot byte for byte, and no message shown may be "Done", which would
    // report a save that did not happen.
    void expectUnchanged() {
        EXPECT_EQ(snapshot(), before_);
        for (const QString& text : messages().shown()) {
            EXPECT_NE(text, QStringLiteral("Done"));
        }
    }

private:
    Files before_;
};

// 3 March has no stored draw, so 123 goes through the plain add with no question before the
// failure.
TEST_P(PickFileSafety, AddingADraw) {
    writeFile(kHistory, twoDraws());
    Pick3& w = openArmed();
    w.DTPicker1->setValue(QDate(2012, 3, 3));
    w.DTPicker1_Change();
    w.Text1->setText("123");
    messages().expect(failure("The draw could not be saved."));
    w.Command1_Click();
    expectUnchanged();
}

// 5 March already holds 407; the replace is accepted and its save fails.
TEST_P(PickFileSafety, ReplacingADraw) {
    writeFile(kHistory, twoDraws());
    Pick3& w = openArmed();
    w.Text1->setText("123");
    messages().expect(
        "There is already a draw in the history file for this date. Do you want to replace it?",
        MsgAnswer::Yes);
    messages().expect(failure("The draw could not be saved."));
    w.Command1_Click();
    expectUnchanged();
}

// The failed delete keeps 407 both in the file and in the box.
TEST_P(PickFileSafety, DeletingADraw) {
    writeFile(kHistory, twoDraws());
    Pick3& w = openArmed();
    messages().expect("Do you really want to delete this draw?", MsgAnswer::Yes);
    messages().expect(failure("The draw could not be deleted."));
    w.Command2_Click();
    expectUnchanged();
    EXPECT_EQ(w.Text1->text(), QStringLiteral("407"));
}

// The list and count keep all three entries after the failed rewrite.
TEST_P(PickFileSafety, DeletingEntries) {
    writeFile(kDated, entries({{1, 1, 1}, {2, 2, 2}, {3, 3, 3}}));
    Pick3& w = openArmed();
    select(*w.List1, {1});
    messages().expect("Are you sure you want to delete the selected entry?", MsgAnswer::Yes);
    messages().expect(failure("The entry file could not be changed."));
    w.Command5_Click();
    expectUnchanged();
    EXPECT_EQ(w.List1->count(), 3);
    EXPECT_EQ(w.Text2->text(), QStringLiteral("3"));
}

// An existing standing file makes the copy ask first; after Yes, the failed save must leave 999 in
// it.
TEST_P(PickFileSafety, SavingAStandingEntry) {
    writeFile(kDated, entries({{1, 1, 1}}));
    writeFile("Pick3StandNight.lot", entries({{9, 9, 9}}));
    Pick3& w = openArmed();
    messages().expect(
        "You already have a standing for this game. Only one standing entry is allowed per game. "
        "Do you want to continue and overwrite your existing file?",
        MsgAnswer::Yes);
    messages().expect(failure("The entries could not be copied."));
    w.mnuStandSave_Click();
    expectUnchanged();
}

// No Day entry file exists for 5 March, so the copy goes straight to the save with no question.
TEST_P(PickFileSafety, CopyingToTheOtherDrawTime) {
    writeFile(kDated, entries({{1, 1, 1}}));
    Pick3& w = openArmed();
    messages().expect(failure("The entries could not be copied."));
    w.mnuBoth_Click();
    expectUnchanged();
}

// The add runs through AddEntriesP34; after the failure its Text3 and the Pick window's list and
// count still show one entry.
TEST_P(PickFileSafety, AddingAnEntryByHand) {
    writeFile(kDated, entries({{1, 1, 1}}));
    Pick3& w = openArmed();
    w.Command4_Click();
    auto* add = platform::Windows::live<AddEntriesP34>(AddEntriesP34::kName);
    ASSERT_NE(add, nullptr);
    add->Text1->setText("407");
    messages().expect(failure("The entries could not be added."));
    add->Command1_Click();
    expectUnchanged();
    EXPECT_EQ(w.List1->count(), 1);
    EXPECT_EQ(w.Text2->text(), QStringLiteral("1"));
    EXPECT_EQ(add->Text3->text(), QStringLiteral("1"));
}

// Twenty suggested picks are asked for; none reach the file and the list keeps its one entry.
TEST_P(PickFileSafety, AddingSuggestedPicks) {
    writeFile(kDated, entries({{1, 1, 1}}));
    Pick3& w = openArmed();
    w.Command4_Click();
    auto* add = platform::Windows::live<AddEntriesP34>(AddEntriesP34::kName);
    ASSERT_NE(add, nullptr);
    add->Text2->setText("20");
    messages().expect(failure("The entries could not be added."));
    add->Command2_Click();
    expectUnchanged();
    EXPECT_EQ(w.List1->count(), 1);
    EXPECT_EQ(add->Text3->text(), QStringLiteral("1"));
}

// Write, Flush and Commit are each armed in turn; removal has its own cases below, and the lambda
// turns each step into the test name.
INSTANTIATE_TEST_SUITE_P(Pick, PickFileSafety,
                         ::testing::Values(Step::Write, Step::Flush, Step::Commit),
                         [](const auto& info) {
                             switch (info.param) {
                                 case Step::Write:
                                     return std::string("Write");
                                 case Step::Flush:
                                     return std::string("Flush");
                                 default:
                                     return std::string("Commit");
                             }
                         });

// Cases where a file cannot be removed or written: an armed Remove fault, or a file left
// read-only.
class PickFileRemoval : public Pick3Test {
protected:
    // Leaves only read permission for owner, group and others, so the saves below find the file
    // read-only or not writable.
    void makeReadOnly(const QString& name) const {
        ASSERT_TRUE(QFile::setPermissions(
            file(name), QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    }
};

// Deleting the only draw removes the whole file; when that removal fails, the draw stays in the
// file and in the box.
TEST_F(PickFileRemoval, TheOnlyDrawStaysWhenItsFileCannotBeRemoved) {
    writeFile(kHistory, pick(1, 1, 5, 3, 2012, {4, 0, 7}));
    Pick3& w = open(3);
    fileFaults().failAt(Step::Remove, 1);
    messages().expect("Do you really want to delete this draw?", MsgAnswer::Yes);
    messages().expect(QStringLiteral("The draw could not be deleted. ") +
                      FileFaults::reason(Step::Remove));
    w.Command2_Click();
    EXPECT_EQ(readFile(kHistory), pick(1, 1, 5, 3, 2012, {4, 0, 7}));
    EXPECT_EQ(w.Text1->text(), QStringLiteral("407"));
}

// The read-only history still opens and shows 407; its delete is refused with the file named as
// read-only.
TEST_F(PickFileRemoval, AHistoryThePlayerMayOnlyReadIsNeverDeleted) {
    writeFile(kHistory, pick(1, 1, 5, 3, 2012, {4, 0, 7}));
    makeReadOnly(kHistory);
    Pick3& w = open(3);
    EXPECT_EQ(w.Text1->text(), QStringLiteral("407"));
    messages().expect("Do you really want to delete this draw?", MsgAnswer::Yes);
    messages().expect("The draw could not be deleted. " + file(kHistory) + " is read-only");
    w.Command2_Click();
    EXPECT_EQ(readFile(kHistory), pick(1, 1, 5, 3, 2012, {4, 0, 7}));
}

// An empty entry file that may only be read is left in place when the window closes.
TEST_F(PickFileRemoval, AnEmptyEntryFileThePlayerMayOnlyReadStaysWhenLeft) {
    writeFile(kDated, pickEntry(0, {1, 2, 3}));
    makeReadOnly(kDated);
    Pick3& w = open(3);
    w.Command6_Click();
    EXPECT_TRUE(exists(kDated));
}

// Adding by hand is refused naming the file as not writable, and file and list keep their one
// entry.
TEST_F(PickFileRemoval, EntriesAreNotAddedToAFileThePlayerMayOnlyRead) {
    writeFile(kDated, entries({{1, 1, 1}}));
    makeReadOnly(kDated);
    Pick3& w = open(3);
    w.Command4_Click();
    auto* add = platform::Windows::live<AddEntriesP34>(AddEntriesP34::kName);
    ASSERT_NE(add, nullptr);
    add->Text1->setText("407");
    messages().expect("The entries could not be added. Existing file " + file(kDated) +
                      " is not writable");
    add->Command1_Click();
    EXPECT_EQ(readFile(kDated), entries({{1, 1, 1}}));
    EXPECT_EQ(w.List1->count(), 1);
}

// After Yes to overwriting, the read-only standing file is refused and keeps 999.
TEST_F(PickFileRemoval, AStandingFileThePlayerMayOnlyReadIsNotOverwritten) {
    writeFile(kDated, entries({{1, 1, 1}}));
    writeFile("Pick3StandNight.lot", entries({{9, 9, 9}}));
    makeReadOnly("Pick3StandNight.lot");
    Pick3& w = open(3);
    messages().expect(
        "You already have a standing for this game. Only one standing entry is allowed per game. "
        "Do you want to continue and overwrite your existing file?",
        MsgAnswer::Yes);
    messages().expect("The entries could not be copied. Existing file " +
                      file("Pick3StandNight.lot") + " is not writable");
    w.mnuStandSave_Click();
    EXPECT_EQ(readFile("Pick3StandNight.lot"), entries({{9, 9, 9}}));
}

// A folder the player may only read, tried as the player: every change of a Pick file is refused
// with the system's reason, and the folder stays as it was.
class PickPlayerFolder : public Pick3Test {
protected:
    // Opens the adding window through Command4 and returns it; qFatal ends the whole run if no
    // live window is found.
    static AddEntriesP34& openAdding(Pick3& w) {
        w.Command4_Click();
        auto* add = platform::Windows::live<AddEntriesP34>(AddEntriesP34::kName);
        if (add == nullptr) {
            qFatal("the adding window is still a stand-in");
        }
        return *add;
    }
};

// The folder is laid out here, then runAsPlayer runs the disabled case below as the player in it;
// a reason in run.skipped skips this case, the child's output is printed on failure, and every
// file must be as laid out.
TEST_F(PickPlayerFolder, EveryChangeSaysWhy) {
    writeFile(kHistory, twoDraws());
    writeFile("XWPick3Day.rtl", pick(1, 1, 5, 3, 2012, {9, 9, 9}));
    writeFile(kDated, entries({{1, 1, 1}, {2, 2, 2}}));
    writeFile("Pick3Night01Mar2012.lot", pickEntry(0, {1, 2, 3}));
    const Files before = dataFiles();
    const PlayerRun run =
        runAsPlayer(dataPath(), QStringLiteral("PickPlayerFolder.DISABLED_EveryChangeAsThePlayer"));
    if (!run.skipped.isEmpty()) {
        GTEST_SKIP() << run.skipped.toStdString();
    }
    EXPECT_TRUE(run.passed) << run.output.toStdString();
    EXPECT_EQ(dataFiles(), before);
}

// Run by the case above, as the player, in the folder it laid out.
TEST_F(PickPlayerFolder, DISABLED_EveryChangeAsThePlayer) {
    // Without a player folder this is not a run started by the case above, so nothing is tried.
    if (playerFolder().isEmpty()) {
        GTEST_SKIP();
    }
    const QString denied = QStringLiteral(" Permission denied");
    Pick3& w = open(3);
    // A new draw, a replaced one, a deleted one, and the only one of the Day history.
    w.DTPicker1->setValue(QDate(2012, 3, 6));
    w.DTPicker1_Change();
    w.Text1->setText("123");
    messages().expect(QStringLiteral("The draw could not be saved.") + denied);
    w.Command1_Click();
    w.DTPicker1->setValue(QDate(2012, 3, 5));
    w.DTPicker1_Change();
    w.Text1->setText("123");
    messages().expect(
        "There is already a draw in the history file for this date. Do you want to replace it?",
        MsgAnswer::Yes);
    messages().expect(QStringLiteral("The draw could not be saved.") + denied);
    w.Command1_Click();
    messages().expect("Do you really want to delete this draw?", MsgAnswer::Yes);
    messages().expect(QStringLiteral("The draw could not be deleted.") + denied);
    w.Command2_Click();
    w.MnuDay_Click();
    messages().expect("Do you really want to delete this draw?", MsgAnswer::Yes);
    messages().expect(QStringLiteral("The draw could not be deleted.") + denied);
    w.Command2_Click();
    w.mnuEvening_Click();

    // Entries deleted, added by hand and suggested, to the listed file and on a new date.
    select(*w.List1, {0});
    messages().expect("Are you sure you want to delete the selected entry?", MsgAnswer::Yes);
    messages().expect(QStringLiteral("The entry file could not be changed.") + denied);
    w.Command5_Click();
    // 5 March has an entry file and 6 March none, so adding is tried on an existing file and on a
    // new one, by hand and as twenty suggested picks.
    for (const QDate date : {QDate(2012, 3, 5), QDate(2012, 3, 6)}) {
        w.DTPicker2->setValue(date);
        w.DTPicker2_Change();
        AddEntriesP34& add = openAdding(w);
        add.Text1->setText("407");
        messages().expect(QStringLiteral("The entries could not be added.") + denied);
        add.Command1_Click();
        add.Text2->setText("20");
        messages().expect(QStringLiteral("The entries could not be added.") + denied);
        add.Command2_Click();
        add.Command3_Click();
    }

    // The listed entries copied to the standing file and to the other draw time.
    w.DTPicker2->setValue(QDate(2012, 3, 5));
    w.DTPicker2_Change();
    messages().expect(QStringLiteral("The entries could not be copied.") + denied);
    w.mnuStandSave_Click();
    messages().expect(QStringLiteral("The entries could not be copied.") + denied);
    w.mnuBoth_Click();

    // A file deleted in the file deletion window; an empty one left by the Pick window stays.
    w.mnuDelete_Click();
    auto* deletion = platform::Windows::live<Deletepick34>(Deletepick34::kName);
    ASSERT_NE(deletion, nullptr);
    deletion->File1->setFileName("Pick3Night01Mar2012.lot");
    deletion->File1_Click();
    messages().expect("Are you sure you want to delete this lottery selection file?",
                      MsgAnswer::Yes);
    messages().expect(QStringLiteral("The file could not be deleted.") + denied);
    deletion->Command3_Click();
    deletion->Command1_Click();
    // 1 March lists the file the deletion window could not delete, and the window is then closed
    // on it.
    w.DTPicker2->setValue(QDate(2012, 3, 1));
    w.DTPicker2_Change();
    w.Command6_Click();
    EXPECT_TRUE(messages().allAnswered());
}

}  // namespace
