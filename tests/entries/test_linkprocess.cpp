// The optimiser window: its range checks, the entries it appends to the dated file of its date
// (byte for byte), its two questions, the game it counted for, the record limit, write failures,
// and its hand-back to a main window that stayed enabled.
#include <gtest/gtest.h>

#include <QTimer>

#include "entries/LinkProcess.h"
#include "platform/windows.h"
#include "shared/filefaults.h"
#include "shared/module1.h"
#include "stats_helpers.h"
#include "support/damagedfiles.h"
#include "support/waits.h"

using platform::MsgAnswer;
using platform::Windows;

namespace {

// The dated file of 5 March that the optimiser writes for the Lotto game.
const char* const kFile = "Lotto05Mar2012.lot";
const char* const kExisting =
    "You already have a date entry for this date, do you want to add the new optimised entry to "
    "the existing entry?";
const char* const kQuit =
    "You have not yet created an entry from the last initiation of Process Range. Do you still "
    "want to quit?";

// Entries the optimiser writes have the same layout as history draws, dated 5 March 2012, so
// draw() builds the bytes expected on disk.
QByteArray made(long count, std::initializer_list<int> balls, int extra) {
    return fixture::draw(count, 0, 5, 3, 2012, balls, extra);
}

// What the known history gives: 1 -> 2 -> 3; 4, 5 and 6 end on 1 and 2; 7 was never drawn.
// Extra 8 lies above the main pool.
QByteArray knownEntries(long count) {
    return made(count, {1, 2, 3}, 7) + made(0, {1, 2, 4}, 8) + made(0, {1, 2, 5}, 7) +
           made(0, {1, 2, 6}, 7);
}

}  // namespace

class LinkProcessTest : public StatsTest {
protected:
    // 3 of 7 with an extra from its own pool of 8.
    Form1& startLotto() {
        // Three balls from 1 to 7 and an extra from its own pool of 8; the history holds three
        // draws.
        Form1& main = startGame("Lotto", 3, 7, Extra::OwnPool, 8);
        writeFile("Lotto.rtl", history({{{1, 2, 3}, 7}, {{1, 2, 4}, 8}, {{2, 5, 6}, 7}}));
        return main;
    }
    static LinkProcess& open() {
        // Windows::show returns the base window, cast to LinkProcess.
        return *static_cast<LinkProcess*>(Windows::show(LinkProcess::kName));
    }
    // Types the range, queues the success box naming it, and runs Process Range.
    void process(LinkProcess& w, const char* n) {
        w.Text1->setText(QString::fromLatin1(n));
        messages().expect(QStringLiteral("Last %1 draws have been link processed").arg(n));
        w.Command1_Click();
    }
    // Queues the "Done" box with the number of entries added and runs the create command.
    void create(LinkProcess& w, int added) {
        messages().expect(QStringLiteral("Done - %1 entries added to draw 05/03/2012").arg(added));
        w.Command2_Click();
    }
};

TEST_F(LinkProcessTest, OpensForTheGameWithItsDrawCount) {
    startLotto();
    LinkProcess& w = open();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Optimizer for Lotto"));
    EXPECT_EQ(w.Frame1->title(), QStringLiteral("Enter number from 1 to 3"));
    EXPECT_FALSE(w.Command2->isEnabled());
    EXPECT_EQ(w.DTPicker1->Value(), QDate(2012, 3, 5));
    // The format is checked exactly as the window sets it.
    EXPECT_EQ(w.DTPicker1->customFormat(), QStringLiteral("dd MMMM yyy"));
    EXPECT_FALSE(m1().linkprocessed);
}

TEST_F(LinkProcessTest, ProcessRangeRefusesWhatItCannotCount) {
    startLotto();
    LinkProcess& w = open();
    process(w, "3");
    ASSERT_TRUE(w.Command2->isEnabled());
    w.Text1->clear();
    EXPECT_FALSE(w.Command2->isEnabled());  // any change
    messages().expect("Please enter a value");
    w.Command1_Click();
    // A non-number, zero, a value above the three draws and a negative value are each refused, and
    // none enables creating.
    for (const char* n : {"abc", "0", "4", "-1"}) {
        w.Text1->setText(QString::fromLatin1(n));
        messages().expect("Your entry is outside the permitted draw range");
        w.Command1_Click();
        EXPECT_FALSE(w.Command2->isEnabled()) << n;
    }
    // After the refusals, ball 1 has no best next number.
    EXPECT_EQ(w.GetBestFor(1, 0, 0, 0, 0, 0, 0), 0);  // the refusals left the tables reset
}

TEST_F(LinkProcessTest, AnEmptyHistoryCannotBeProcessed) {
    startGame("Lotto", 3, 7);
    LinkProcess& w = open();
    // With no draws the range reads 1 to 0, and even a value of 1 gets the empty-history box
    // rather than the range box.
    EXPECT_EQ(w.Frame1->title(), QStringLiteral("Enter number from 1 to 0"));
    w.Text1->setText("1");
    messages().expect("There are no draws in the history file, this process cannot be run.");
    w.Command1_Click();
}

TEST_F(LinkProcessTest, ANumberOutsideTheBallRangeIsNoDrawOfTheRange) {
    startLotto();
    // The second draw holds 99, outside 1 to 7, so only the first draw is counted and the range
    // offers one draw.
    writeFile("Lotto.rtl", history({{{1, 2, 3}, 7}, {{1, 2, 99}, 8}}));
    LinkProcess& w = open();
    EXPECT_EQ(w.Frame1->title(), QStringLiteral("Enter number from 1 to 1"));
    w.Text1->setText("2");
    messages().expect("Your entry is outside the permitted draw range");
    w.Command1_Click();
    EXPECT_FALSE(w.Command2->isEnabled());
    process(w, "1");
    // The one draw counted gives 1 -> 2 and then 3 after 2 and 1.
    EXPECT_EQ(w.GetBestFor(1, 0, 0, 0, 0, 0, 0), 2);
    EXPECT_EQ(w.GetBestFor(2, 1, 0, 0, 0, 0, 0), 3);
}

TEST_F(LinkProcessTest, CreatesTheChainedEntriesInTheDatedFile) {
    startLotto();
    LinkProcess& w = open();
    process(w, "3");
    EXPECT_EQ(w.GetBestFor(1, 0, 0, 0, 0, 0, 0), 2);
    EXPECT_EQ(w.GetBestFor(2, 1, 0, 0, 0, 0, 0), 3);
    // Four entries follow from the three draws processed.
    create(w, 4);
    EXPECT_EQ(readFile(kFile), knownEntries(4));
    EXPECT_TRUE(m1().linkentriesmade);
    // linkfilechanged is set because the main window is showing the date that was written.
    EXPECT_TRUE(m1().linkfilechanged);  // the main window shows this date's entries
    // Closes without asking once entries were made.
    w.Command3_Click();
    EXPECT_EQ(Windows::find(LinkProcess::kName), nullptr);
    EXPECT_TRUE(m1().linkclosed);
}

TEST_F(LinkProcessTest, TheLatestDrawAloneGivesOneEntry) {
    startLotto();
    LinkProcess& w = open();
    process(w, "1");
    create(w, 1);
    // The latest draw alone yields one entry with the same balls and extra.
    EXPECT_EQ(readFile(kFile), made(1, {2, 5, 6}, 7));
}

TEST_F(LinkProcessTest, AnExistingFileIsAskedAboutAndAppendedTo) {
    Form1& main = startLotto();
    // Because the main window shows 6 March, the file of 5 March is not the one it shows.
    main.DTPicker2->setValue(QDate(2012, 3, 6));  // the main window shows another date
    const QByteArray before = made(1, {4, 5, 6}, 1);
    writeFile(kFile, before);
    LinkProcess& w = open();
    process(w, "3");
    messages().expect(kExisting, MsgAnswer::No);
    w.Command2_Click();
    // No leaves the file unchanged and sets neither flag.
    EXPECT_EQ(readFile(kFile), before);
    EXPECT_FALSE(m1().linkentriesmade);
    EXPECT_FALSE(m1().linkfilechanged);

    messages().expect(kExisting, MsgAnswer::Yes);
    create(w, 4);
    // Appending rewrites the first record's count from 1 to 5 and adds the four entries with a
    // count of 0.
    EXPECT_EQ(readFile(kFile), made(5, {4, 5, 6}, 1) + knownEntries(0));
    // Again: the same entries once more, the duplicate test looks at this run only.
    messages().expect(kExisting, MsgAnswer::Yes);
    create(w, 4);
    // 9 is the earlier 5 plus the same four entries again.
    EXPECT_EQ(readFile(kFile), made(9, {4, 5, 6}, 1) + knownEntries(0) + knownEntries(0));
}

TEST_F(LinkProcessTest, ARunThatAddsNothingLeavesACountOfZero) {
    startLotto();
    // A draw of an old, larger pool: none of its numbers is in the game's pool now.
    writeFile("Lotto.rtl", history({{{8, 9, 10}, 1}}));
    LinkProcess& w = open();
    process(w, "1");
    create(w, 0);
    // None of 8, 9 or 10 is in the pool of 7, so the file holds one record with a count of 0, no
    // date and no balls.
    EXPECT_EQ(readFile(kFile), fixture::draw(0, 0, 0, 0, 0, {}, 0));
}

TEST_F(LinkProcessTest, TablesOfAnotherGameAreNotWrittenIntoThisOne) {
    Form1& main = startLotto();
    LinkProcess& w = open();
    process(w, "3");
    // Game 2 is written and chosen while the optimiser is open with tables from the Lotto game.
    writeGame(2, game("Other", 3, 7, 8));
    main.Option2_Click();  // the main window stayed usable
    messages().expect(
        "The game has changed since the range was processed. Please process the range again.");
    w.Command2_Click();
    // The refusal also disables creating until the range is processed again.
    EXPECT_FALSE(w.Command2->isEnabled());
    EXPECT_TRUE(readFile("Other05Mar2012.lot").isEmpty());
    EXPECT_FALSE(m1().linkentriesmade);
    // Processed again, the window names and writes the game now chosen.
    writeFile("Other.rtl", history({{{4, 5, 6}, 2}}));
    process(w, "1");
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Optimizer for Other"));
    messages().expect("Done - 1 entries added to draw 05/03/2012");
    w.Command2_Click();
    EXPECT_EQ(readFile("Other05Mar2012.lot"), made(1, {4, 5, 6}, 2));
}

TEST_F(LinkProcessTest, TheRecordLimitOfTheEntryFileHolds) {
    startLotto();
    // The file holds kMaxRecordCount - 3 records: the first carries that count and kMaxRecordCount
    // - 4 follow. Four more would reach kMaxRecordCount + 1, so the whole write is refused after
    // the Yes and the file stays byte for byte.
    QByteArray full = made(kMaxRecordCount - 3, {4, 5, 6}, 1);
    full += made(0, {4, 5, 6}, 1).repeated(kMaxRecordCount - 4);
    writeFile(kFile, full);
    LinkProcess& w = open();
    process(w, "3");
    messages().expect(kExisting, MsgAnswer::Yes);
    messages().expect(recordLimitMessage());
    w.Command2_Click();
    EXPECT_EQ(readFile(kFile), full);
    EXPECT_FALSE(m1().linkentriesmade);
}

// A damaged file of the date is refused before the question, named, and kept byte for byte.
TEST_F(LinkProcessTest, ADamagedFileOfTheDateIsNeverWrittenOnto) {
    startLotto();
    LinkProcess& w = open();
    process(w, "3");
    for (const fixture::DamagedFile& c : fixture::damagedCopies(fixture::tenEntries())) {
        SCOPED_TRACE(c.name);
        writeFile(kFile, c.bytes);
        // No kExisting question is queued, so the damaged file must be refused before it is asked,
        // and the box names the file's full path.
        messages().expect(
            QStringLiteral("The entries could not be saved. The entry file \"%1\" is damaged.")
                .arg(file(kFile)));
        w.Command2_Click();
        EXPECT_TRUE(messages().allAnswered());
        EXPECT_EQ(readFile(kFile), c.bytes);
        EXPECT_FALSE(m1().linkentriesmade);
    }
}

TEST_F(LinkProcessTest, AFailedWriteIsReportedAndLeavesTheFileAsItWas) {
    startLotto();
    const QByteArray before = made(1, {4, 5, 6}, 1);
    for (FileFaults::Step step :
         {FileFaults::Step::Write, FileFaults::Step::Flush, FileFaults::Step::Commit}) {
        writeFile(kFile, before);
        LinkProcess& w = open();
        process(w, "3");
        fileFaults().failAt(step, 1);
        messages().expect(kExisting, MsgAnswer::Yes);
        messages().expect(QStringLiteral("The entries could not be saved. ") +
                          FileFaults::reason(step));
        w.Command2_Click();
        EXPECT_EQ(readFile(kFile), before);
        EXPECT_FALSE(m1().linkentriesmade);
        // The fault is cleared before closing; the quit question comes because no entry was made.
        fileFaults().reset();
        messages().expect(kQuit, MsgAnswer::Yes);
        w.Command3_Click();
    }
}

TEST_F(LinkProcessTest, CloseAsksAfterAnUnusedProcessRangeAndTheCloseBoxToo) {
    startLotto();
    LinkProcess& w = open();
    process(w, "3");
    messages().expect(kQuit, MsgAnswer::No);
    // Answering No keeps the window open and leaves linkclosed false.
    w.Command3_Click();
    EXPECT_EQ(Windows::find(LinkProcess::kName), &w);
    EXPECT_FALSE(m1().linkclosed);
    messages().expect(kQuit, MsgAnswer::No);
    // The close box asks the same question; only the Yes closes the window.
    w.close();
    EXPECT_EQ(Windows::find(LinkProcess::kName), &w);
    messages().expect(kQuit, MsgAnswer::Yes);
    w.close();
    EXPECT_EQ(Windows::find(LinkProcess::kName), nullptr);
    EXPECT_TRUE(m1().linkclosed);
}

TEST_F(LinkProcessTest, TheMainWindowStaysUsableAndRelistsItsDateAfterwards) {
    Form1& main = startLotto();
    // A zero-delay timer fires only once an event loop runs, so the lambda drives the optimiser
    // while mnuOptCreate_Click is still running, and the checks after that call see its result.
    QTimer::singleShot(0, &main, [&] {
        EXPECT_TRUE(main.isEnabled());
        auto* w = Windows::live<LinkProcess>(LinkProcess::kName);
        ASSERT_NE(w, nullptr);
        process(*w, "3");
        create(*w, 4);
        w->Command3_Click();
    });
    main.mnuOptCreate_Click();
    EXPECT_TRUE(main.isEnabled());
    // The main window relists 5 March, now holding the four new entries.
    EXPECT_EQ(main.Text2->text(), QStringLiteral("4"));
    EXPECT_EQ(main.List1->count(), 4);
}
