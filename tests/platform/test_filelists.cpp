// The file chooser's lists: the file list's patterns and its choice across refreshes, the folder
// list's Change only from the player, and the drive list's roots.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "platform/filelists.h"

namespace {

// The file is created empty. Because a fatal assertion in a void helper only returns from the
// helper, the calling test carries on.
void touch(const QString& path) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

// The row texts are returned in display order, including any note added to a name.
QStringList names(const QListWidget& list) {
    QStringList out;
    for (int i = 0; i < list.count(); ++i) {
        out << list.item(i)->text();
    }
    return out;
}

}  // namespace

// A list of a.lot and b.lot, nothing chosen.
class FileListOfTwo : public ::testing::Test {
protected:
    // Both files exist before setPath reads the folder, so the first listing holds them.
    void SetUp() override {
        touch(dir.filePath("a.lot"));
        touch(dir.filePath("b.lot"));
        files.setPattern("*.lot");
        files.setPath(dir.path());
    }
    QTemporaryDir dir;
    platform::FileListBox files;
};

// The pattern is split at ';' and matched without regard to letter case, so a.CSV is listed. The
// folder folder.txt is left out. Names ending in ~ are excluded too, and the remaining names
// appear sorted. pattern() returns the string exactly as it was set.
TEST(FileListBox, ListsTheFilesOfItsPatternsOnly) {
    QTemporaryDir dir;
    for (const char* name : {"b.txt", "a.CSV", "c.csv", "d.lot", "e.txt~"}) {
        touch(dir.filePath(name));
    }
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.txt"));
    platform::FileListBox files;
    files.setPattern("*.txt;*.csv");
    files.setPath(dir.path());
    // Patterns ignore letter case, as the player's other systems do.
    EXPECT_EQ(names(files), (QStringList{"a.CSV", "b.txt", "c.csv"}));
    EXPECT_EQ(files.pattern(), QStringLiteral("*.txt;*.csv"));
}

// .kestrova.lock is left out under every pattern, even ones that match it. Other hidden names are
// still listed: "*.lock" gives .hidden.lock. The loop's last pattern, ".kestrova*", therefore
// lists nothing.
TEST(FileListBox, NeverListsTheLockOfARunningCopy) {
    QTemporaryDir dir;
    for (const char* name : {".kestrova.lock", "Lotto.lot", ".hidden.lock"}) {
        touch(dir.filePath(name));
    }
    platform::FileListBox files;
    files.setPath(dir.path());
    for (const char* pattern : {"", "*", "*.*", "*.lock", ".kestrova*"}) {
        files.setPattern(pattern);
        EXPECT_FALSE(names(files).contains(".kestrova.lock")) << pattern;
    }
    EXPECT_TRUE(names(files).isEmpty());
    files.setPattern("*.lock");
    EXPECT_EQ(names(files), QStringList{".hidden.lock"});
}

// The note is asked for once per file, with the full path, in listing order, and is shown after
// the name. fileName() gives the bare name even across a refresh. A name that includes the note
// matches no file, so nothing is chosen.
TEST_F(FileListOfTwo, ANoteFollowsTheNameButIsNeverPartOfTheNameChosen) {
    QStringList asked;
    files.setNote([&asked](const QString& path) {
        asked << path;
        return path.endsWith("b.lot") ? QStringLiteral(" (damaged)") : QString();
    });
    EXPECT_EQ(names(files), (QStringList{"a.lot", "b.lot (damaged)"}));
    EXPECT_EQ(asked, (QStringList{dir.filePath("a.lot"), dir.filePath("b.lot")}));
    files.setFileName("b.lot");
    EXPECT_EQ(files.fileName(), QStringLiteral("b.lot"));
    files.refresh();
    EXPECT_EQ(files.fileName(), QStringLiteral("b.lot"));
    files.setFileName("b.lot (damaged)");
    EXPECT_TRUE(files.fileName().isEmpty());
}

// A refresh keeps the chosen name even when 0.lot is added ahead of it and shifts the rows. The
// choice is dropped once the file is gone. setPath clears the choice even when it names the same
// folder.
TEST_F(FileListOfTwo, KeepsTheChoiceOnRefreshButNotInANewFolder) {
    EXPECT_TRUE(files.fileName().isEmpty());
    files.setFileName("b.lot");
    EXPECT_EQ(files.fileName(), QStringLiteral("b.lot"));
    touch(dir.filePath("0.lot"));
    files.refresh();
    EXPECT_EQ(names(files), (QStringList{"0.lot", "a.lot", "b.lot"}));
    EXPECT_EQ(files.fileName(), QStringLiteral("b.lot"));
    QFile::remove(dir.filePath("b.lot"));
    files.refresh();
    EXPECT_TRUE(files.fileName().isEmpty());
    files.setFileName("a.lot");
    files.setPath(dir.path());
    EXPECT_TRUE(files.fileName().isEmpty());
}

// Choosing a file from code raises no Click. A mouse click on the row raises exactly one.
TEST(FileListBox, ClickComesFromThePlayer) {
    QTemporaryDir dir;
    touch(dir.filePath("a.lot"));
    platform::FileListBox files;
    files.setPattern("*.lot");
    files.setPath(dir.path());
    QSignalSpy clicks(&files, &platform::FileListBox::Click);
    files.setFileName("a.lot");
    EXPECT_EQ(clicks.count(), 0);
    files.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&files));
    const QRect row = files.visualItemRect(files.item(0));
    QTest::mouseClick(files.viewport(), Qt::LeftButton, {}, row.center());
    EXPECT_EQ(clicks.count(), 1);
}

// Moving with the arrow keys chooses each file passed, as a click does; a key that moves nowhere
// chooses nothing.
TEST_F(FileListOfTwo, TheArrowKeysChooseTheFileMovedTo) {
    files.setFileName("a.lot");
    QSignalSpy clicks(&files, &platform::FileListBox::Click);
    // Down from a.lot moves to b.lot and raises one Click. Down on the last row moves nowhere and
    // raises none. Up back to a.lot raises the second.
    QTest::keyClick(&files, Qt::Key_Down);
    EXPECT_EQ(files.fileName(), QStringLiteral("b.lot"));
    EXPECT_EQ(clicks.count(), 1);
    QTest::keyClick(&files, Qt::Key_Down);
    EXPECT_EQ(clicks.count(), 1);
    QTest::keyClick(&files, Qt::Key_Up);
    EXPECT_EQ(files.fileName(), QStringLiteral("a.lot"));
    EXPECT_EQ(clicks.count(), 2);
}

TEST_F(FileListOfTwo, AFileCurrentButNotSelectedIsNotChosen) {
    files.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&files));
    // The keyboard's focus makes a file current without choosing it.
    files.setCurrentRow(1, QItemSelectionModel::NoUpdate);
    EXPECT_TRUE(files.fileName().isEmpty());
    files.setFileName("a.lot");
    const QRect row = files.visualItemRect(files.item(0));
    QTest::mouseClick(files.viewport(), Qt::LeftButton, Qt::ControlModifier, row.center());
    EXPECT_EQ(files.currentRow(), 0);
    EXPECT_TRUE(files.fileName().isEmpty());
}

// Folders reported by the background read must not raise Change or move the path, which is why
// events are processed before checking.
TEST(DirListBox, SetPathRaisesNoChange) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));
    platform::DirListBox folders;
    QSignalSpy changes(&folders, &platform::DirListBox::Change);
    folders.setPath(dir.filePath("sub"));
    EXPECT_EQ(folders.path(), dir.filePath("sub"));
    QCoreApplication::processEvents();  // folders the background reading reported so far
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(folders.path(), dir.filePath("sub"));
}

// The first root is the file system root. setDriveOf chooses a root that begins the temp folder's
// path, and raises no Change.
TEST(DriveListBox, OffersTheRootFirstAndFindsTheDriveOfAFolder) {
    const QStringList roots = platform::driveRoots();
    ASSERT_FALSE(roots.isEmpty());
    EXPECT_EQ(roots.front(), QDir::rootPath());
    platform::DriveListBox drives;
    QSignalSpy changes(&drives, &platform::DriveListBox::Change);
    drives.setDriveOf(QDir::tempPath());
    EXPECT_TRUE(QDir::tempPath().startsWith(drives.drive()));
    EXPECT_EQ(changes.count(), 0);
}

// Roots are matched by whole folders, not by text. /mnt/xy is not inside /mnt/x, and /mnt/x/../q
// resolves outside it, so both fall to /. A trailing slash still matches /media/usb.
TEST(DriveListBox, TheDeepestRootThatHoldsTheFolderIsItsDrive) {
    platform::DriveListBox drives;
    drives.setRoots({"/", "/mnt/x", "/mnt/x/y/z", "/media/usb"});
    EXPECT_EQ(drives.count(), 4);
    QSignalSpy changes(&drives, &platform::DriveListBox::Change);
    const struct {
        const char* folder;
        const char* drive;
    } cases[] = {
        {"/mnt/x/y", "/mnt/x"}, {"/mnt/x", "/mnt/x"}, {"/mnt/x/y/z/w", "/mnt/x/y/z"},
        {"/mnt/xy", "/"},       {"/mnt/x/../q", "/"}, {"/media/usb/", "/media/usb"},
        {"/home/player", "/"},  {"/", "/"},
    };
    for (const auto& c : cases) {
        drives.setDriveOf(QString::fromLatin1(c.folder));
        EXPECT_EQ(drives.drive(), QString::fromLatin1(c.drive)) << c.folder;
    }
    EXPECT_EQ(changes.count(), 0);
}
