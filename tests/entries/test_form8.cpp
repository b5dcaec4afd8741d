// Entry-file maintenance: the files of the data folder, their entries, and Delete, which never
// takes the file open in the main window nor one the player may only read.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "entries/Form8.h"
#include "entries/entrieswindows.h"
#include "entries_helpers.h"
#include "platform/windows.h"
#include "shared/filefaults.h"
#include "shared/module1.h"
#include "support/bytes.h"
#include "support/damagedfiles.h"
#include "support/inplace.h"

using platform::MsgAnswer;
using platform::Windows;

namespace {

// The question Delete asks before removing any file that is neither open in the main window nor
// read-only; each test answers it Yes or No.
const char* const kSure = "Are you sure you want to delete this lottery selection file?";
// The refusal shown when the chosen file is the main window's selection file; no question is asked
// before it.
const char* const kOpen =
    "You cannot delete this file, you currently have it opened in the main program";

// Builds one Pick record: a 32-bit little-endian count, then nine 16-bit little-endian fields,
// with d1 to d4 as the fifth to eighth. Only a file's first record carries the record count and
// later ones pass 0, so pick(2, 1, 2, 3) + pick(0, 4, 5, 6) lists as "1 2 3" and "4 5 6", while a
// count of -1 marks the file damaged.
QByteArray pick(long count, int d1, int d2, int d3, int d4 = 0) {
    return fixture::le32(count) + fixture::le16(0) + fixture::le16(5) + fixture::le16(3) +
           fixture::le16(2012) + fixture::le16(d1) + fixture::le16(d2) + fixture::le16(d3) +
           fixture::le16(d4) + fixture::le16(1);
}

}  // namespace

class MaintenanceTest : public EntriesTest {
protected:
    void SetUp() override {
        EntriesTest::SetUp();
        // Registering the entries windows is what lets Windows::get build Form8 by its kName.
        registerEntriesWindows();
    }
    // Writes four .lot files, one of them empty, and a .txt file. The listing expected in the
    // first test also holds Lotto05Mar2012.lot, which none of these writes makes, so listDated is
    // what puts it in the data folder.
    Form1& startWithFiles() {
        Form1& main = startGame(6, 49, 10);
        writeFile("Lotto-6-5-4.lot", fixture::entry(1, {1, 2, 3, 4, 5, 6}));
        writeFile("StandLotto.lot", fixture::entry(1, {7, 8, 9, 10, 11, 12}, 3));
        writeFile("Pick3StandDay.lot", pick(2, 1, 2, 3) + pick(0, 4, 5, 6));
        writeFile("temp.lot", QByteArray());
        writeFile("notes.txt", "1 2 3");
        listDated(main, {{{1, 5, 12, 23, 34, 45}, 7}});
        return main;
    }
    // Dereferences what Windows::get returns, so the window must be registered under Form8::kName.
    static Form8& maintenance() { return *Windows::get<Form8>(Form8::kName); }
    // Setting the name and then calling File1_Click stands for the player's click; List2 is filled
    // from the file chosen.
    static void choose(Form8& w, const QString& name) {
        w.File1->setFileName(name);
        w.File1_Click();
    }
};

TEST_F(MaintenanceTest, ListsEveryEntryFileAndTheEntriesOfTheOneClicked) {
    startWithFiles();
    Form8& w = maintenance();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("File Deletion"));
    // Only .lot names are listed, in sorted order, so notes.txt is absent and Lotto-6-5-4 sorts
    // before Lotto05Mar2012.
    EXPECT_EQ(lines(*w.File1), (QStringList{"Lotto-6-5-4.lot", "Lotto05Mar2012.lot",
                                            "Pick3StandDay.lot", "StandLotto.lot", "temp.lot"}));
    choose(w, "StandLotto.lot");
    // The entry written with an extra of 3 shows it after "BB", its digits padded to two places.
    EXPECT_EQ(lines(*w.List2), QStringList{"07 08 09 10 11 12 BB 03"});
    choose(w, "Pick3StandDay.lot");
    EXPECT_EQ(lines(*w.List2), (QStringList{"1 2 3", "4 5 6"}));
    choose(w, "temp.lot");
    // An empty file is listed without a mark and shows no entries, while List2 keeps its
    // fixed-width font.
    EXPECT_EQ(w.List2->count(), 0);
    EXPECT_EQ(w.List2->font().family(), QStringLiteral("Courier New"));
    // Moving up the list with the keys shows each file moved to.
    QTest::keyClick(w.File1, Qt::Key_Up);
    // In the sorted list StandLotto.lot is the name just above temp.lot, so the key alone fills
    // List2 with its entry.
    EXPECT_EQ(lines(*w.List2), QStringList{"07 08 09 10 11 12 BB 03"});
}

TEST_F(MaintenanceTest, NothingChosenIsSaid) {
    startWithFiles();
    Form8& w = maintenance();
    // Each expected box is queued before the call that shows it: viewing and deleting each have
    // their own wording when nothing is chosen.
    messages().expect("You have not selected a file");
    w.viewandcreate();
    messages().expect("You have not selected a file for deletion");
    w.Command3_Click();
}

TEST_F(MaintenanceTest, TheOpenFileIsRefusedHoweverItsPathIsWritten) {
    startWithFiles();
    Form8& w = maintenance();
    choose(w, "Lotto05Mar2012.lot");
    // The first path is the selection file exactly as startWithFiles left it; the other two add a
    // "." segment and a doubled slash to the same name, and each must still be refused.
    for (const QString& path : {m1().selectionfile, dataPath() + "/./Lotto05Mar2012.lot",
                                dataPath() + "//Lotto05Mar2012.lot"}) {
        m1().selectionfile = path;
        messages().expect(kOpen);
        w.Command3_Click();
        EXPECT_TRUE(exists("Lotto05Mar2012.lot"));
    }
    // Through a link to the data folder as well, from a folder of the test's own.
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    const QString link = elsewhere.filePath(QStringLiteral("link"));
    // QFile::link makes a symbolic link here; the ASSERT stops the test if the link cannot be
    // made, since then the refusal through it would go unchecked.
    ASSERT_TRUE(QFile::link(dataPath(), link));
    m1().selectionfile = link + "/Lotto05Mar2012.lot";
    messages().expect(kOpen);
    w.Command3_Click();
    EXPECT_TRUE(exists("Lotto05Mar2012.lot"));
}

TEST_F(MaintenanceTest, DeletesAnyOtherFileAfterTheQuestion) {
    startWithFiles();
    Form8& w = maintenance();
    choose(w, "StandLotto.lot");
    // Answering No, with No as the default button, keeps both the file and the one entry List2
    // shows.
    messages().expect(kSure, MsgAnswer::No, platform::MsgDefault::No);
    w.Command3_Click();
    EXPECT_TRUE(exists("StandLotto.lot"));
    EXPECT_EQ(w.List2->count(), 1);

    // StandLotto.lot comes first again after the earlier No. Each Yes removes the file from the
    // disk and from File1 and empties List2.
    for (const char* name : {"StandLotto.lot", "Lotto-6-5-4.lot", "temp.lot"}) {
        choose(w, name);
        messages().expect(kSure, MsgAnswer::Yes);
        w.Command3_Click();
        EXPECT_FALSE(exists(name)) << name;
        EXPECT_FALSE(lines(*w.File1).contains(name));
        EXPECT_EQ(w.List2->count(), 0);
    }
    // A file named in another letter case is another file.
    writeFile("lotto05mar2012.lot", fixture::entry(1, {1, 2, 3}));
    // refresh re-reads the folder so that the file just written is in File1 before it is chosen.
    w.File1->refresh();
    choose(w, "lotto05mar2012.lot");
    messages().expect(kSure, MsgAnswer::Yes);
    w.Command3_Click();
    EXPECT_FALSE(exists("lotto05mar2012.lot"));
    // Deleting the lower-case name leaves the main window's open file in place.
    EXPECT_TRUE(exists("Lotto05Mar2012.lot"));
}

// The player told of a damaged file finds it marked here; it is still chosen by its name, shown
// as far as it can be read, and deleted.
TEST_F(MaintenanceTest, ADamagedFileIsMarkedAndStillChosenByItsName) {
    startWithFiles();
    // Each named damaged copy of the ten-entry file is written as Damaged<name>.lot, and the
    // expected listing names all five.
    for (const fixture::DamagedFile& c : fixture::damagedCopies(fixture::tenEntries())) {
        writeFile(QStringLiteral("Damaged%1.lot").arg(c.name), c.bytes);
    }
    // A negative record count is enough for a Pick file to be marked.
    writeFile("Pick4Damaged.lot", pick(-1, 1, 2, 3, 4));
    Form8& w = maintenance();
    EXPECT_EQ(
        lines(*w.File1),
        (QStringList{"DamagedCountPastTheEnd.lot (damaged)", "DamagedJunkInTheMiddle.lot (damaged)",
                     "DamagedNegativeCount.lot (damaged)", "DamagedPartRecord.lot (damaged)",
                     "DamagedThousandRandomBytes.lot (damaged)", "Lotto-6-5-4.lot",
                     "Lotto05Mar2012.lot", "Pick3StandDay.lot", "Pick4Damaged.lot (damaged)",
                     "StandLotto.lot", "temp.lot"}));
    choose(w, "DamagedPartRecord.lot");
    // Choosing by the bare name still selects the row whose text carries the " (damaged)" mark.
    EXPECT_EQ(w.File1->currentItem()->text(), QStringLiteral("DamagedPartRecord.lot (damaged)"));
    EXPECT_EQ(w.List2->count(), 3);
    messages().expect(kSure, MsgAnswer::Yes);
    w.Command3_Click();
    EXPECT_FALSE(exists("DamagedPartRecord.lot"));
    EXPECT_FALSE(lines(*w.File1).contains("DamagedPartRecord.lot (damaged)"));
}

// A file larger than any entry file is marked, named once when clicked and never read; what is no
// file at all is not listed.
TEST_F(MaintenanceTest, AFileTooLargeIsNamedOnceAndWhatIsNoFileIsNotListed) {
    startWithFiles();
    // Each place is made relative to kLargestDrawFile: a file one byte above it, a pipe and a
    // folder, all with .lot names.
    putInPlace(file("Huge.lot"), InPlace::OneByteTooLarge, kLargestDrawFile);
    putInPlace(file("Pipe.lot"), InPlace::Pipe, kLargestDrawFile);
    putInPlace(file("Folder.lot"), InPlace::Folder, kLargestDrawFile);
    Form8& w = maintenance();
    const QStringList listed = lines(*w.File1);
    EXPECT_TRUE(listed.contains("Huge.lot (damaged)"));
    EXPECT_FALSE(listed.contains("Pipe.lot"));
    EXPECT_FALSE(listed.contains("Folder.lot"));
    // Only one box is queued for two clicks, and allAnswered is checked after the loop, so the
    // second click must show nothing.
    messages().expect(unusableBoxText("entry file", file("Huge.lot"), InPlace::OneByteTooLarge,
                                      "A backup of the file can restore it."));
    for (int click = 0; click < 2; ++click) {
        const ReadWatch watch("viewing Huge.lot", kLargestDrawFile);
        choose(w, "Huge.lot");
        EXPECT_EQ(w.List2->count(), 0);
    }
    EXPECT_TRUE(messages().allAnswered());
}

// A Pick entry file's junk (a digit past 9) is marked and never listed as an entry.
TEST_F(MaintenanceTest, APickFilesJunkIsNotListed) {
    startWithFiles();
    // The second record's middle digit is the junk; List2 skips that record alone and still shows
    // the record after it.
    writeFile("Pick3Junk.lot", pick(3, 1, 2, 3) + pick(0, 4, 21834, 6) + pick(0, 7, 8, 9));
    Form8& w = maintenance();
    EXPECT_TRUE(lines(*w.File1).contains("Pick3Junk.lot (damaged)"));
    choose(w, "Pick3Junk.lot");
    EXPECT_EQ(lines(*w.List2), (QStringList{"1 2 3", "7 8 9"}));
}

TEST_F(MaintenanceTest, AReadOnlyFileIsNeverDeleted) {
    startWithFiles();
    // With the owner allowed only to read, no kSure box is queued, so the refusal must come
    // without the question.
    ASSERT_TRUE(QFile::setPermissions(file("StandLotto.lot"), QFileDevice::ReadOwner));
    Form8& w = maintenance();
    choose(w, "StandLotto.lot");
    messages().expect("StandLotto.lot is read-only and was not deleted.");
    w.Command3_Click();
    EXPECT_TRUE(exists("StandLotto.lot"));
}

TEST_F(MaintenanceTest, AFailedRemovalIsReportedAndTheFileStaysListed) {
    startWithFiles();
    Form8& w = maintenance();
    choose(w, "StandLotto.lot");
    // Only the first removal fails; its box carries the reason text FileFaults gives for the
    // Remove step, after the Yes.
    fileFaults().failAt(FileFaults::Step::Remove, 1);
    messages().expect(kSure, MsgAnswer::Yes);
    messages().expect(QStringLiteral("StandLotto.lot could not be deleted (%1).")
                          .arg(FileFaults::reason(FileFaults::Step::Remove)));
    w.Command3_Click();
    EXPECT_TRUE(exists("StandLotto.lot"));
    EXPECT_TRUE(lines(*w.File1).contains("StandLotto.lot"));
}

TEST_F(MaintenanceTest, CloseHandsTheMainWindowBack) {
    Form1& main = startWithFiles();
    // Opening the window from the menu disables the main window until it is closed.
    main.mnuDelete_Click();
    EXPECT_FALSE(main.isEnabled());
    Windows::live<Form8>(Form8::kName)->close();  // the title bar's close box
    EXPECT_TRUE(main.isEnabled());
    // After the close the window is no longer registered under its name.
    EXPECT_EQ(Windows::find(Form8::kName), nullptr);
}
