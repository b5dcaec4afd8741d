// Loading downloaded result files: the folder's "XWQ*.rtl" files listed, each of the two games'
// files checked and put in place or refused, and what became of each told.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTimer>

#include "app/Form1.h"
#include "platform/windows.h"
#include "shared/filefaults.h"
#include "shared/module1.h"
#include "support/inplace.h"
#include "updates/logic/resultscheck.h"
#include "updates_helpers.h"

using platform::Windows;

namespace {

// Each case starts with an empty "fetched" folder under the data path and both local histories
// written, so any change a load makes shows as a difference from kPowerball or kMegaMillions.
class Loader : public UpdatesTest {
protected:
    void SetUp() override {
        UpdatesTest::SetUp();
        // mkdir returns false when the folder already exists, so the case stops rather than list
        // files it did not write.
        ASSERT_TRUE(QDir(dataPath()).mkdir(QStringLiteral("fetched")));
        writeFile("Powerball.rtl", kPowerball);
        writeFile("MegaMillions.rtl", kMegaMillions);
    }
    // Opens the loader and points its file list at `folder`, as a player choosing that folder
    // would.
    Form10& openOn(const QString& folder) {
        Form10& w = openForm10();
        w.showFolder(folder);
        return w;
    }
    // Reads File1's entries in the order the window shows them, so comparisons also check the
    // sort.
    QStringList listed(const Form10& w) const {
        QStringList names;
        for (int i = 0; i < w.File1->count(); ++i) {
            names << w.File1->item(i)->text();
        }
        return names;
    }
    // The hand-back every finished path must make: the window gone, m1().windowdone set and the
    // main window enabled again. Cases that open the loader a second time clear windowdone first,
    // so a later check cannot pass on an earlier close.
    void expectClosedAndHandedBack() {
        EXPECT_EQ(Windows::find(Form10::kName), nullptr);
        EXPECT_TRUE(m1().windowdone);
        EXPECT_TRUE(Windows::find(Form1::kName)->isEnabled());
    }

    // Built with the fixture, before SetUp writes them; the two differ in draw count, so a history
    // put in the wrong game's file would show.
    const QByteArray kPowerball = history(3);
    const QByteArray kMegaMillions = history(4, 20);
};

// Of the five names, "Powerball.rtl" lacks the XWQ prefix and "XWQnotes.txt" the extension, so
// neither is listed, while "xwqold.RTL" is: the match ignores case. The data folder holds only the
// two histories, so showing it lists nothing.
TEST_F(Loader, ListsTheFolderTheResultsFilesOfTheFolderShown) {
    for (const char* name : {"XWQPowerball.rtl", "XWQMegaMillions.rtl", "Powerball.rtl",
                             "XWQnotes.txt", "xwqold.RTL"}) {
        writeFile(QStringLiteral("fetched/") + QString::fromLatin1(name), "x");
    }
    Form10& w = openOn(file("fetched"));
    EXPECT_EQ(w.folder(), file("fetched"));
    // Sorted regardless of case, as a file list is.
    EXPECT_EQ(listed(w), (QStringList{"XWQMegaMillions.rtl", "xwqold.RTL", "XWQPowerball.rtl"}));
    w.showFolder(dataPath());
    EXPECT_EQ(listed(w), QStringList{});
}

TEST_F(Loader, OkWithNothingListedSaysSoAndStaysOpen) {
    Form10& w = openOn(file("fetched"));
    messages().expect("You have not displayed the results files you downloaded");
    w.Command1_Click();
    EXPECT_EQ(Windows::find(Form10::kName), &w);
    EXPECT_FALSE(m1().windowdone);
}

TEST_F(Loader, AFolderWithOnlyPowerballReplacesOnlyPowerball) {
    // Draws from history() fall two days apart from 1/3/2012, so five draws end on day 1 + 2 × 4 =
    // 9 March.
    const QByteArray fetched = history(5, 7);
    writeFile("fetched/XWQPowerball.rtl", fetched);
    Form10& w = openOn(file("fetched"));
    messages().expect("Powerball results loaded: 5 draws, up to 9/3/2012.");
    w.Command1_Click();
    EXPECT_EQ(readFile("Powerball.rtl"), fetched);
    EXPECT_EQ(readFile("MegaMillions.rtl"), kMegaMillions);
    // The downloaded file is copied, not moved: it is still in the fetched folder, and no backup
    // (temp.rtl) is left.
    EXPECT_EQ(readFile("fetched/XWQPowerball.rtl"), fetched);
    EXPECT_FALSE(exists("temp.rtl"));
    expectClosedAndHandedBack();
}

TEST_F(Loader, ADamagedFileIsRefusedAndItsHistoryKeptByteForByte) {
    // history(5) is 140 bytes; cutting at 100 ends the file part-way through its fourth 28-byte
    // block.
    writeFile("fetched/XWQMegaMillions.rtl", history(5).left(100));
    writeFile("fetched/XWQPowerball.rtl", "<!DOCTYPE html><html></html>");
    Form10& w = openOn(file("fetched"));
    // Both refusals come in a single message, one line per game, MegaMillions first.
    messages().expect(
        "XWQMegaMillions.rtl is not a valid results file; the MegaMillions results were not "
        "changed.\nXWQPowerball.rtl is not a valid results file; the Powerball results were not "
        "changed.");
    w.Command1_Click();
    EXPECT_EQ(readFile("Powerball.rtl"), kPowerball);
    EXPECT_EQ(readFile("MegaMillions.rtl"), kMegaMillions);
    expectClosedAndHandedBack();
}

TEST_F(Loader, AFailedWriteIsReportedAndTheHistoryKept) {
    writeFile("fetched/XWQPowerball.rtl", history(5));
    Form10& w = openOn(file("fetched"));
    fileFaults().failAt(FileFaults::Step::Flush, 2);  // the new history, after its backup
    messages().expect(QStringLiteral("The Powerball results could not be replaced (%1); they were "
                                     "not changed.")
                          .arg(FileFaults::reason(FileFaults::Step::Flush)));
    w.Command1_Click();
    // The failure comes after the backup was flushed, yet the history reads as before and no
    // backup file remains.
    EXPECT_EQ(readFile("Powerball.rtl"), kPowerball);
    EXPECT_FALSE(exists("temp.rtl"));
}

TEST_F(Loader, OtherResultsFilesAloneLoadNothingAndSaySo) {
    // XWQLotto.rtl matches the listing pattern but is neither game's file, so nothing is loaded
    // and the message names the two files looked for.
    writeFile("fetched/XWQLotto.rtl", history(5));
    Form10& w = openOn(file("fetched"));
    messages().expect(
        "This folder holds none of XWQMegaMillions.rtl, XWQPowerball.rtl. Nothing was loaded.");
    w.Command1_Click();
    EXPECT_EQ(readFile("Powerball.rtl"), kPowerball);
    EXPECT_EQ(readFile("MegaMillions.rtl"), kMegaMillions);
    expectClosedAndHandedBack();
}

TEST_F(Loader, CancelAndTheCloseBoxChangeNothing) {
    writeFile("fetched/XWQPowerball.rtl", history(5));
    // Cancel first, then the close box on a fresh window; windowdone is cleared between them so
    // each path's hand-back is checked on its own.
    openOn(file("fetched")).Command2_Click();
    expectClosedAndHandedBack();
    m1().windowdone = false;
    openOn(file("fetched")).close();
    expectClosedAndHandedBack();
    EXPECT_EQ(readFile("Powerball.rtl"), kPowerball);
}

TEST_F(Loader, TheMainWindowsMenuWaitsForItAndShowsTheNewHistory) {
    writeFile("fetched/XWQPowerball.rtl", history(5, 7));
    Form1& main = *Windows::get<Form1>(Form1::kName);
    // mnuLoadRTLs_Click returns only once the loader is done, so the loader's part is queued on
    // the main window as a zero-delay shot that runs inside that wait; ASSERT_NE there leaves only
    // the lambda.
    QTimer::singleShot(0, &main, [this] {
        auto* w = Windows::live<Form10>(Form10::kName);
        ASSERT_NE(w, nullptr);
        w->showFolder(file("fetched"));
        messages().expect("Powerball results loaded: 5 draws, up to 9/3/2012.");
        w->Command1_Click();
    });
    main.mnuLoadRTLs_Click();
    EXPECT_TRUE(main.isEnabled());
    EXPECT_EQ(readFile("Powerball.rtl"), history(5, 7));
}

TEST_F(Loader, TheDriveListOffersTheRootAndShowsIt) {
    Form10& w = openOn(file("fetched"));
    // The drive list's first entry is the filesystem root; choosing it and firing Drive1_Change
    // moves the folder there.
    ASSERT_GE(w.Drive1->count(), 1);
    EXPECT_EQ(w.Drive1->itemText(0), QDir::rootPath());
    w.Drive1->setCurrentIndex(0);
    w.Drive1_Change();
    EXPECT_EQ(w.folder(), QDir::rootPath());
}

const char* const kPowerballRefused =
    "XWQPowerball.rtl is not a valid results file; the Powerball results were not changed.";

// A file larger than any history is refused as a damaged one, without being read: sparse, so the
// largest take no room on disk.
TEST_F(Loader, AFileLargerThanAnyHistoryIsRefusedUnread) {
    // The per-thread read counter must give a real count for the difference taken below to mean
    // anything.
    ASSERT_GE(threadBytesRead(), 0);
    // One byte over the limit, one whole 28-byte record over, 1 GiB, and 4 GiB, which is beyond
    // what 32 bits can hold.
    for (const qint64 size :
         {kLargestResultsFile + 1, kLargestResultsFile + 28, qint64{1} << 30, qint64{4} << 30}) {
        SCOPED_TRACE(size);
        QFile big(file("fetched/XWQPowerball.rtl"));
        ASSERT_TRUE(big.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Five real draws first, 5 × 28 = 140 bytes, so the file starts like a history; resize
        // then grows it to `size` without writing the rest.
        ASSERT_EQ(big.write(history(5)), 5 * 28);
        big.close();
        ASSERT_TRUE(QFile::resize(big.fileName(), size));
        Form10& w = openOn(file("fetched"));
        messages().expect(kPowerballRefused);
        const qint64 before = threadBytesRead();
        w.Command1_Click();
        // Fewer bytes read than even the largest valid history shows the size alone decided the
        // refusal.
        EXPECT_LT(threadBytesRead() - before, kLargestResultsFile);
        EXPECT_EQ(readFile("Powerball.rtl"), kPowerball);
        EXPECT_FALSE(exists("temp.rtl"));
        expectClosedAndHandedBack();
        m1().windowdone = false;
    }
}

TEST_F(Loader, AHistoryOfTheMostDrawsIsLoadedOneRecordMoreIsRefused) {
    // 32767 draws make a file of exactly kLargestResultsFile bytes, the most a history may hold.
    const QByteArray most = history(32767);
    ASSERT_EQ(most.size(), kLargestResultsFile);
    writeFile("fetched/XWQPowerball.rtl", most);
    Form10& w = openOn(file("fetched"));
    // The last of n draws falls 2 × (n − 1) days after 1/3/2012, here 2 × 32766 days.
    const QDate last = QDate(2012, 3, 1).addDays(2 * 32766);
    messages().expect(QStringLiteral("Powerball results loaded: 32767 draws, up to %1/%2/%3.")
                          .arg(last.day())
                          .arg(last.month())
                          .arg(last.year()));
    w.Command1_Click();
    EXPECT_EQ(readFile("Powerball.rtl"), most);

    // A whole, plausible draw after the most a history can count is still one record too many.
    writeFile("Powerball.rtl", kPowerball);
    // After the history is reset, mid(28, 28), the second 28-byte block and a real draw, is
    // appended, so the file is exactly one record over the limit.
    writeFile("fetched/XWQPowerball.rtl", most + most.mid(28, 28));
    m1().windowdone = false;
    Form10& again = openOn(file("fetched"));
    messages().expect(kPowerballRefused);
    again.Command1_Click();
    EXPECT_EQ(readFile("Powerball.rtl"), kPowerball);
}

// A history or a backup the player may only read is neither replaced nor deleted.
TEST_F(Loader, AFileThePlayerMayOnlyReadIsKept) {
    // Powerball.rtl is the history itself and temp.rtl the backup; each in turn is made
    // owner-read-only, with the reason text its refusal must quote.
    struct Case {
        const char* name;
        const char* reason;  // %1: its path
    };
    writeFile("fetched/XWQPowerball.rtl", history(5, 7));
    for (const Case& c : {Case{"Powerball.rtl", "%1 is read-only"},
                          Case{"temp.rtl", "Existing file %1 is not writable"}}) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromLatin1(c.name);
        // The backup gets history(2), distinct from the history, so an overwrite of either would
        // show.
        const QByteArray kept = name == u"temp.rtl" ? history(2) : kPowerball;
        writeFile(name, kept);
        ASSERT_TRUE(QFile::setPermissions(file(name), QFileDevice::ReadOwner));
        Form10& w = openOn(file("fetched"));
        messages().expect(
            QStringLiteral("The Powerball results could not be replaced (%1); they were not "
                           "changed.")
                .arg(QString::fromLatin1(c.reason).arg(file(name))));
        w.Command1_Click();
        EXPECT_EQ(readFile(name), kept);
        EXPECT_EQ(readFile("Powerball.rtl"), kPowerball);
        // The load must not have made the file writable to get past it.
        EXPECT_FALSE(QFile::permissions(file(name)).testFlag(QFileDevice::WriteOwner));
        // Write access is given back so the data folder can be cleared, and the backup removed so
        // nothing of this pass stays in place.
        ASSERT_TRUE(
            QFile::setPermissions(file(name), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        if (name == u"temp.rtl") {
            ASSERT_TRUE(QFile::remove(file(name)));
        }
        m1().windowdone = false;
    }
}

// A pipe under the file's name would hold the window for ever if it were opened.
TEST_F(Loader, WhatIsNoFileIsToldAsUnreadableWithoutWaitingOnIt) {
    // Opening a FIFO for reading blocks until some writer opens it, and none ever will here, so a
    // load that opened it would never return.
    const QString pipe = file("fetched/XWQPowerball.rtl");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    writeFile("fetched/XWQMegaMillions.rtl", history(5, 7));
    Form10& w = openOn(file("fetched"));
    // MegaMillions loads normally beside it; the pipe's line names its full path as not a file.
    messages().expect(
        QStringLiteral("MegaMillions results loaded: 5 draws, up to 9/3/2012.\nXWQPowerball.rtl "
                       "could not be read (%1 is not a file); the Powerball results were not "
                       "changed.")
            .arg(pipe));
    w.Command1_Click();
    EXPECT_EQ(readFile("Powerball.rtl"), kPowerball);
    EXPECT_EQ(readFile("MegaMillions.rtl"), history(5, 7));
}

}  // namespace
