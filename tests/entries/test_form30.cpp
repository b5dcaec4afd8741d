// The text import: choosing a file, the checks and their messages, the dated file written, the
// count handed to the main window, and nothing written on any refusal or failure.
#include <map>
#include <random>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTimer>

#include "entries/Form30.h"
#include "entries/entrieswindows.h"
#include "entries_helpers.h"
#include "platform/windows.h"
#include "shared/filefaults.h"
#include "shared/module1.h"
#include "support/bytes.h"
#include "support/damagedfiles.h"
#include "support/inplace.h"

using platform::Windows;
using Step = FileFaults::Step;

namespace {

const char* const kDone = "Entry imported successfully";
const char* const kRange =
    "One or more of your numbers are out of range - or your file is not in the correct format";
const char* const kSame = "One or more of the balls are the same!";
const char* const kHasEntries =
    "You already have a date entry for this date, please choose another date";

}  // namespace

class ImportTest : public EntriesTest {
protected:
    void SetUp() override {
        EntriesTest::SetUp();
        registerEntriesWindows();
        // The folder is made here so that each test's chosen text files sit in "texts", apart from
        // the data folder the game's files are written to; if it cannot be made, the test stops
        // before any choosing.
        ASSERT_TRUE(QDir(dataPath()).mkdir("texts"));
    }
    // Windows::get is used rather than live, so it can return a window that has not been loaded
    // yet; after Windows::unload this gives a freshly loaded importer, which the load test relies
    // on.
    static Form30& importer() { return *Windows::get<Form30>(Form30::kName); }
    // Writes the text file into the folder "texts" and chooses it there.
    void choose(Form30& w, const QString& name, const QByteArray& text) {
        // Steps in the order a user takes them: folder first, then its change event, then the
        // file. Reversed, Dir1_Change would forget the chosen file, as the raw-lines test shows.
        writeFile("texts/" + name, text);
        w.Dir1->setPath(file("texts"));
        w.Dir1_Change();
        w.File1->setFileName(name);
        w.File1_Click();
    }
    // Imports expecting exactly these messages.
    void import(Form30& w, std::initializer_list<QString> expected) {
        // Each message is expected before the click because it is shown during Command3_Click;
        // allAnswered then fails the test if one of them never came.
        for (const QString& text : expected) {
            messages().expect(text);
        }
        w.Command3_Click();
        EXPECT_TRUE(messages().allAnswered());
    }
};

TEST_F(ImportTest, LoadShowsTheDataFolderAndToday) {
    startGame(6, 49, 10);
    // The .txt and .csv files are listed by name order and Lotto.rtl is not, so the list takes
    // only the text kinds.
    writeFile("old.txt", "1 2 3 4 5 6 7\n");
    writeFile("more.csv", "1,2,3,4,5,6,7\n");
    writeFile("Lotto.rtl", QByteArray());
    // Unloading makes the next importer() load the window after these files exist, so its list
    // sees them.
    Windows::unload(Form30::kName);
    Form30& w = importer();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Import TXT Entry for Lotto"));
    EXPECT_EQ(w.File1->path(), dataPath());
    EXPECT_EQ(w.Dir1->path(), dataPath());
    EXPECT_EQ(lines(*w.File1), (QStringList{"more.csv", "old.txt"}));
    // The picker starts on 5 March 2012, the harness's today; the same day names the dated files
    // of later tests, such as Lotto05Mar2012.lot.
    EXPECT_EQ(w.DTPicker1->Value(), QDate(2012, 3, 5));
    EXPECT_TRUE(w.Command3->isEnabled());
    EXPECT_FALSE(m1().entriesimported);
}

TEST_F(ImportTest, ShowsTheRawLinesOfTheChosenFile) {
    startGame(6, 49, 10);
    Form30& w = importer();
    // The list shows the lines as they stand, the heading line included and the CRLF ends
    // stripped.
    choose(w, "mine.txt", "My picks\r\n3,11,25,40,47,49 PB 5\r\n");
    EXPECT_EQ(lines(*w.List2), (QStringList{"My picks", "3,11,25,40,47,49 PB 5"}));
    EXPECT_EQ(w.importfile, file("texts/mine.txt"));
    w.Dir1_Change();  // another folder forgets the file
    EXPECT_TRUE(w.importfile.isEmpty());
    EXPECT_EQ(w.List2->count(), 0);
    messages().expect("You have not selected a file");
    w.view();
}

// Run once with each line end: LF, CRLF and a bare CR.
class LineEnds : public ImportTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(LineEnds, EveryLineIsImportedIntoTheDatedFile) {
    startGame(6, 49, 10);
    Form30& w = importer();
    const QByteArray end(GetParam());
    // The second line is split by semicolons and unsorted; the file holds it sorted as 2 7 12 19
    // 33 41 with 10 after them. The first record carries 2, the count of entries, and the later
    // one 0, as in every expected file here.
    choose(w, "e.txt", "1 5 12 23 34 45 7" + end + "12;7;33;2;41;19;10" + end);
    w.DTPicker1->setValue(QDate(2012, 3, 9));
    import(w, {kDone});
    EXPECT_EQ(readFile("Lotto09Mar2012.lot"),
              fixture::draw(2, 0, 9, 3, 2012, {1, 5, 12, 23, 34, 45}, 7) +
                  fixture::draw(0, 0, 9, 3, 2012, {2, 7, 12, 19, 33, 41}, 10));
    // After a success the button stays off until the date changes; see the date test below.
    EXPECT_FALSE(w.Command3->isEnabled());
    EXPECT_FALSE(m1().entriesimported);  // not the main window's entry date
}

// gtest names cannot hold "\r" or "\n", so the index picks a readable name.
INSTANTIATE_TEST_SUITE_P(
    Files, LineEnds, ::testing::Values("\n", "\r\n", "\r"), [](const auto& info) {
        return std::string(info.index == 0 ? "lf" : info.index == 1 ? "crlf" : "cr");
    });

namespace {

// label names the case in test output, text is the file's content and message the one refusal
// expected.
struct Refusal {
    const char* label;
    const char* text;
    const char* message;
};

// Lets gtest print a case as its label rather than the bytes of the struct.
void PrintTo(const Refusal& r, std::ostream* os) {
    *os << r.label;
}

}  // namespace

class Refusals : public ImportTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(Refusals, SayWhyAndWriteNothing) {
    startGame(6, 49, 10);
    Form30& w = importer();
    // Taken before choosing, so the comparison after the import covers anything the import alone
    // wrote.
    const auto before = dataFiles();
    choose(w, "bad.txt", GetParam().text);
    import(w, {QString::fromUtf8(GetParam().message)});
    EXPECT_EQ(dataFiles(), before);
    // The button stays on after a refusal so the user can choose again.
    EXPECT_TRUE(w.Command3->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Files, Refusals,
    ::testing::Values(Refusal{"out_of_range", "1 2 3 4 5 6 7\n1 2 3 4 5 50 7\n", kRange},
                      Refusal{"too_few_numbers", "1 2 3 4 5\n", kRange},
                      Refusal{"long_digit_run", "1 2 3 4 5 6 7\n123 5 6 7 8 9 1\n", kRange},
                      Refusal{"same_balls", "1 2 3 4 5 6 7\n05 5 12 23 34 45 7\n", kSame},
                      Refusal{"no_digits", "just words\n\n",
                              "No entries were found in this file. Nothing "
                              "was imported."}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(ImportTest, NoFileChosenAndAFileThatCannotBeRead) {
    startGame(6, 49, 10);
    Form30& w = importer();
    const auto before = dataFiles();
    import(w, {"You have not selected a file"});
    choose(w, "gone.txt", "1 2 3 4 5 6 7\n");
    // The file is removed after it was chosen, so the import reads it again rather than using what
    // was listed.
    QFile::remove(file("texts/gone.txt"));
    import(w, {"Your txt file is not valid"});
    EXPECT_EQ(dataFiles(), before);
}

namespace {

// An entry line, then lines of blanks up to `size` bytes, ending in `end`.
QByteArray paddedText(qint64 size, const QByteArray& end) {
    // One valid entry of 14 bytes comes first, then only blank lines. With size 16 MiB and end
    // "\n", the loop adds 255 lines of 65536 bytes (14 + 255 × 65536 = 16711694), and the last
    // line gets 65521 spaces before "\n".
    QByteArray text = "1 2 3 4 5 6 7\n";
    text.reserve(size);
    // 65535 spaces and a newline make each blank line exactly 64 KiB.
    const QByteArray blanks = QByteArray(64 * 1024 - 1, ' ') + '\n';
    // A whole blank line is added only while it still leaves room for the end, so the total never
    // passes size.
    while (text.size() + blanks.size() + end.size() <= size) {
        text += blanks;
    }
    text += QByteArray(size - text.size() - end.size(), ' ') + end;
    return text;
}

}  // namespace

TEST_F(ImportTest, AFileOfSixteenMebibytesImportsAndOneOrTwoBytesMoreAreRefused) {
    // 16 MiB, the largest text file the importer accepts.
    constexpr qint64 kLimit = 16 * 1024 * 1024;
    struct Case {
        qint64 size;
        const char* end;
    };
    startGame(6, 49, 10);
    Form30& w = importer();
    int day = 5;
    // The ends without a line end, and each at the limit, are the reader's own test.
    for (const Case& c : {Case{kLimit, "\n"}, Case{kLimit + 1, "\n"}, Case{kLimit + 1, ""},
                          Case{kLimit + 2, "\r\n"}}) {
        SCOPED_TRACE(c.size - kLimit);
        SCOPED_TRACE(c.end);
        const QByteArray text = paddedText(c.size, c.end);
        ASSERT_EQ(text.size(), c.size);
        // Each case moves on a day (6, 7, 8 and 9 March), so a success never meets a dated file
        // left by an earlier case.
        w.DTPicker1->setValue(QDate(2012, 3, ++day));
        const auto before = dataFiles();
        if (c.size > kLimit) {
            // An oversize file is refused once when chosen, leaving the list empty, and again at
            // import.
            messages().expect("Your txt file is not valid");  // when it is chosen
            choose(w, "big.txt", text);
            EXPECT_EQ(w.List2->count(), 0);
            import(w, {"Your txt file is not valid"});
            EXPECT_EQ(dataFiles(), before);
        } else {
            choose(w, "big.txt", text);
            // At the limit every line is listed, blanks included, and the one entry is imported.
            EXPECT_EQ(w.List2->count(), textFileLines(text).size());
            import(w, {kDone});
            // The day is padded to two digits, so day 6 names Lotto06Mar2012.lot.
            EXPECT_EQ(readFile(QStringLiteral("Lotto%1Mar2012.lot").arg(day, 2, 10, QChar(u'0'))),
                      fixture::draw(1, 0, day, 3, 2012, {1, 2, 3, 4, 5, 6}, 7));
        }
        EXPECT_TRUE(messages().allAnswered());
    }
}

TEST_F(ImportTest, AFileThatBecameAPipeIsRefusedWithoutWaitingOnIt) {
    startGame(6, 49, 10);
    Form30& w = importer();
    // Listed as a file, then made a pipe before it is read: a read would wait for a writer.
    writeFile("texts/pipe.txt", "1 2 3 4 5 6 7\n");
    w.Dir1->setPath(file("texts"));
    w.Dir1_Change();
    w.File1->setFileName("pipe.txt");
    ASSERT_TRUE(QFile::remove(file("texts/pipe.txt")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(file("texts/pipe.txt")).constData(), 0600), 0);
    const auto before = dataFiles();
    // Refused on choosing, then again on import.
    messages().expect("Your txt file is not valid");
    w.File1_Click();
    import(w, {"Your txt file is not valid"});
    EXPECT_EQ(dataFiles(), before);
}

TEST_F(ImportTest, TooManyEntriesAreRefusedBeforeAnythingIsWritten) {
    startGame(6, 49, 10);
    Form30& w = importer();
    QByteArray text;
    // The loop writes 32768 entries, one more than an entry file holds, followed by a line of
    // words.
    for (int i = 0; i <= 32767; ++i) {
        text += "1 2 3 4 5 6 7\n";
    }
    choose(w, "big.txt", text + "and more lines\n");
    // The list stops where the entries an entry file can hold end.
    EXPECT_EQ(w.List2->count(), 32767);
    const auto before = dataFiles();
    import(w, {"This file holds more than 32767 entries, more than an entry file can hold. "
               "Nothing was imported."});
    EXPECT_EQ(dataFiles(), before);
}

TEST_F(ImportTest, ADateWithEntriesIsRefusedAndAnEmptyOneIsReplaced) {
    startGame(6, 49, 10);
    Form30& w = importer();
    // The 6 March file counts one entry; the 7 March file has two records, but its count field is
    // 0, so it counts none.
    const QByteArray taken = fixture::entry(1, {9, 10, 11, 12, 13, 14}, 1);
    writeFile("Lotto06Mar2012.lot", taken);
    writeFile("Lotto07Mar2012.lot", fixture::entry(0, {9, 10, 11, 12, 13, 14}, 1) +
                                        fixture::entry(0, {9, 10, 11, 12, 13, 15}, 1));
    choose(w, "e.txt", "1 2 3 4 5 6 7\n");
    w.DTPicker1->setValue(QDate(2012, 3, 6));
    import(w, {kHasEntries});
    EXPECT_EQ(readFile("Lotto06Mar2012.lot"), taken);
    w.DTPicker1->setValue(QDate(2012, 3, 7));
    import(w, {kDone});
    EXPECT_EQ(readFile("Lotto07Mar2012.lot"),
              fixture::draw(1, 0, 7, 3, 2012, {1, 2, 3, 4, 5, 6}, 7));
    // The button waits for another date; the same date again is refused.
    w.DTPicker1->setValue(QDate(2012, 3, 8));
    // Moving to 8 March and back fires the change event twice, turning the button on again; 7
    // March now holds the imported entry and is refused.
    w.DTPicker1_Change();
    w.DTPicker1->setValue(QDate(2012, 3, 7));
    w.DTPicker1_Change();
    EXPECT_TRUE(w.Command3->isEnabled());
    import(w, {kHasEntries});
}

// A damaged file of the date is never replaced, not even one that counts no entries.
TEST_F(ImportTest, ADamagedFileOfTheDateIsNamedAndKeptByteForByte) {
    startGame(6, 49, 10);
    Form30& w = importer();
    choose(w, "e.txt", "1 2 3 4 5 6 7\n");
    // Besides the damaged copies of ten entries, one file counts 0 entries and is followed by five
    // stray bytes of a part record; even that is refused, unlike the empty file of the date test.
    std::vector<fixture::DamagedFile> cases = fixture::damagedCopies(fixture::tenEntries());
    cases.push_back({"ZeroCountBeforeAPartRecord",
                     fixture::entry(0, {1, 2, 3, 4, 5, 6}) + QByteArray(5, '\x11'), 1, false});
    for (const fixture::DamagedFile& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile("Lotto05Mar2012.lot", c.bytes);
        import(w, {QStringLiteral("Nothing was imported. The entry file \"%1\" is damaged.")
                       .arg(file("Lotto05Mar2012.lot"))});
        EXPECT_EQ(readFile("Lotto05Mar2012.lot"), c.bytes);
        // The button stays on, since nothing was imported.
        EXPECT_TRUE(w.Command3->isEnabled());
    }
}

// Nor is whatever stands in that file's place: it is named, never read or written onto.
TEST_F(ImportTest, WhatStandsInTheDatesFilesPlaceIsNamedAndLeftAsItIs) {
    startGame(6, 49, 10);
    Form30& w = importer();
    choose(w, "e.txt", "1 2 3 4 5 6 7\n");
    const QString target = file("Lotto05Mar2012.lot");
    for (const InPlace what : everyThingInPlace()) {
        SCOPED_TRACE(inPlaceName(what));
        // Each kind of thing is put at the dated file's path in turn; its state is read before and
        // after the import to show it was left alone.
        putInPlace(target, what, kLargestDrawFile);
        const QString before = thingAt(target);
        {
            // The watch is scoped to the import alone, so the setup and the check afterwards fall
            // outside it.
            const ReadWatch watch("importing over the date's file", kLargestDrawFile);
            import(w, {"Nothing was imported. " + unusableReasonText("entry file", target, what)});
        }
        EXPECT_EQ(thingAt(target), before);
    }
}

TEST_F(ImportTest, ExtrasFromTheMainPoolAndCardCodesImport) {
    startGame(5, 39);
    // With the extra from the main pool, 39 stays the extra and the five main numbers are sorted.
    m1().bonusperentry = 1;  // the extra is drawn from the main pool
    Form30& w = importer();
    choose(w, "e.txt", "5 4 3 2 1 39\n");
    import(w, {kDone});
    EXPECT_EQ(readFile("Lotto05Mar2012.lot"), fixture::draw(1, 0, 5, 3, 2012, {1, 2, 3, 4, 5}, 39));
    // Unloaded so the card game below gets a window loaded with its own name and pools.
    Windows::unload(Form30::kName);

    m1().gamename = QStringLiteral("WildCard2");
    m1().mainpool = 40;
    m1().bonuspool = 16;
    Form30& cards = importer();
    // The second line uses commas and a lowercase "as", imported as card 1; QH on the first line
    // is imported as 7.
    choose(cards, "c.txt", "1 2 3 4 5 WC QH\r\n6,7,8,9,10,as\r\n");
    import(cards, {kDone});
    EXPECT_EQ(readFile("WildCard205Mar2012.lot"),
              fixture::draw(2, 0, 5, 3, 2012, {1, 2, 3, 4, 5}, 7) +
                  fixture::draw(0, 0, 5, 3, 2012, {6, 7, 8, 9, 10}, 1));
}

class ImportFaults : public ImportTest, public ::testing::WithParamInterface<Step> {};

TEST_P(ImportFaults, AFailedWriteIsReportedAndLeavesNoFile) {
    startGame(6, 49, 10);
    Form30& w = importer();
    choose(w, "e.txt", "1 2 3 4 5 6 7\n");
    const auto before = dataFiles();
    // Only the chosen step of writing the file fails; the message ends with that step's reason.
    fileFaults().failAt(GetParam(), 1);
    import(w, {QStringLiteral("The entries could not be written to Lotto05Mar2012.lot. Nothing "
                              "was imported. %1")
                   .arg(FileFaults::reason(GetParam()))});
    EXPECT_EQ(dataFiles(), before);
    // A failed write does not report entries to the main window.
    EXPECT_FALSE(m1().entriesimported);
    EXPECT_TRUE(w.Command3->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Steps, ImportFaults,
                         ::testing::Values(Step::Write, Step::Flush, Step::Commit));

TEST_F(ImportTest, AReadOnlyEmptyDatedFileIsNotReplaced) {
    startGame(6, 49, 10);
    // An empty file of the date would be replaced, but this one is made read-only: the import is
    // refused with the file's path, and the file stays empty.
    writeFile("Lotto05Mar2012.lot", QByteArray());
    ASSERT_TRUE(QFile::setPermissions(file("Lotto05Mar2012.lot"), QFileDevice::ReadOwner));
    Form30& w = importer();
    choose(w, "e.txt", "1 2 3 4 5 6 7\n");
    import(w, {QStringLiteral("The entries could not be written to Lotto05Mar2012.lot. Nothing "
                              "was imported. Existing file %1 is not writable")
                   .arg(file("Lotto05Mar2012.lot"))});
    EXPECT_TRUE(readFile("Lotto05Mar2012.lot").isEmpty());
}

TEST_F(ImportTest, ImportingTheMainWindowsDateListsTheEntriesAfterClose) {
    Form1& main = startGame(6, 49, 10);
    bool played = false;
    // The timer fires inside the import window's own loop, after mnuImport_Click has opened it and
    // before that call returns. A failed ASSERT here leaves only the lambda, so played stays false
    // and the check after the call catches it.
    QTimer::singleShot(0, &main, [&] {
        auto* w = Windows::live<Form30>(Form30::kName);
        ASSERT_NE(w, nullptr);
        EXPECT_FALSE(main.isEnabled());
        choose(*w, "e.txt", "1 5 12 23 34 45 7\n2 6 13 24 35 46 8\n");
        import(*w, {kDone});
        // 5 March is the main window's date, so the count of 2 is passed to its Text2.
        EXPECT_TRUE(m1().entriesimported);
        EXPECT_EQ(main.Text2->text(), QStringLiteral("2"));
        w->close();  // the title bar's close box
        played = true;
    });
    main.mnuImport_Click();
    ASSERT_TRUE(played);
    EXPECT_TRUE(main.isEnabled());
    EXPECT_TRUE(m1().dialogdone);
    // After the close, the main window lists the entries two digits per ball with PB before the
    // extra.
    EXPECT_EQ(lines(*main.List1),
              (QStringList{"01 05 12 23 34 45 PB 07", "02 06 13 24 35 46 PB 08"}));
}

TEST_F(ImportTest, AGameNameNeverLeadsTheEntryFileOutOfTheDataFolder) {
    startGame(6, 49, 10);
    // The name climbs out of the data folder through "texts"; the import refuses before writing,
    // and the folder above holds no file.
    m1().gamename = QStringLiteral("texts/../../Lotto");
    Form30& w = importer();
    choose(w, "e.txt", "1 2 3 4 5 6 7\n");
    const auto before = dataFiles();
    import(w, {"The entry file of this game would lie outside the program's folder. Nothing was "
               "imported."});
    EXPECT_EQ(dataFiles(), before);
    EXPECT_FALSE(QFile::exists(dataPath() + "/../Lotto05Mar2012.lot"));
}

TEST_F(ImportTest, RandomFilesAreRefusedWithoutWritingAnything) {
    startGame(6, 49, 10);
    Form30& w = importer();
    // A fixed seed gives the same bytes on every run. Round 0 is 300000 bytes and the rest 2000.
    std::mt19937 random(30);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 20; ++round) {
        QByteArray text(round == 0 ? 300000 : 2000, '\0');
        for (char& c : text) {
            c = static_cast<char>(byte(random));
        }
        choose(w, "random.txt", text);
        const auto before = dataFiles();
        // validate() is asked first so that the expected message is the one for the code it
        // returns; any code but Ok is a refusal.
        const ImportCode code = w.validate();
        ASSERT_NE(code, ImportCode::Ok) << round;
        import(w, {importMessage(code)});
        EXPECT_EQ(dataFiles(), before);
    }
}
