// The adding window: its boxes, Auto Tab, typed entries appended, suggested runs with their
// refusals, cap, Cancel and close box.
#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QTest>
#include <QTimer>

#include "app/module1routines.h"
#include "entries/Form5.h"
#include "entrywindow_helpers.h"
#include "platform/twips.h"
#include "platform/windows.h"
#include "shared/drawrecord.h"
#include "shared/filefaults.h"
#include "shared/module1.h"
#include "support/bytes.h"
#include "support/damagedfiles.h"
#include "support/waits.h"

using platform::Windows;

namespace {

const char* kFile = "Lotto05Mar2012.lot";

// Fixture for the adding window (Form5), which the main window opens; the helpers below open it,
// fill its boxes, read back the stored entries and start suggested runs.
class AddingWindow : public EntryWindowTest {
protected:
    // Returns the live window, or null once it has been unloaded; the close tests use the null to
    // check the window was really closed.
    Form5* window() { return Windows::live<Form5>(Form5::kName); }

    // Opens the window the way the main window's button does. EXPECT_NE is used because gtest's
    // ASSERT macros cannot be used in a function that returns a reference; a null window would
    // still be dereferenced on the next line.
    Form5& open(Form1& form) {
        form.Command4_Click();
        Form5* w = window();
        EXPECT_NE(w, nullptr);
        return *w;
    }

    // Puts the i-th text into Text1[i] in order. A shorter list leaves the later boxes as they
    // were, which the three-number cases rely on.
    static void type(Form5& w, std::initializer_list<const char*> texts) {
        std::size_t i = 0;
        for (const char* t : texts) {
            w.Text1[i++]->setText(QString::fromLatin1(t));
        }
    }

    // Reads the current selection file through DrawFile, with records numbered 1 to count(). A
    // file with no entries gives an empty vector, so tests can compare sizes directly.
    std::vector<DrawRecord> stored() {
        std::vector<DrawRecord> out;
        DrawFile file(m1().selectionfile);
        for (int r = 1; r <= file.count(); ++r) {
            out.push_back(file.read(r));
        }
        return out;
    }

    // Starts a suggested run. Text8 holds the number asked for. Option1 makes the file's total up
    // to that number, and Option2 adds that many more (see TotalMakesUpTheDifference). The run has
    // finished when Command4_Click returns, because the tests read the file straight after.
    void suggest(Form5& w, const char* number, bool additional = false) {
        w.Text8->setText(QString::fromLatin1(number));
        (additional ? w.Option2 : w.Option1)->setChecked(true);
        w.Command4_Click();
    }
};

// One game shape: how many main numbers, the extra's pool (0 for no extra), how many boxes should
// show, and the PB label's left edge.
struct BoxCase {
    int mains;
    int bonus;
    int boxes;
    int labelLeft;  // twips; 0 = no label
};
// Names each case in test output: BoxCase{6, 26, ...} prints as "6+1", and BoxCase{6, 0, ...}
// prints as "6".
std::ostream& operator<<(std::ostream& os, const BoxCase& c) {
    return os << c.mains << (c.bonus > 0 ? "+1" : "");
}

class AddingBoxes : public AddingWindow, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(AddingBoxes, ShowTheBoxesTheGameNeeds) {
    const BoxCase c = GetParam();
    Form1& form = startGame(c.mains, 49, c.bonus);
    Form5& w = open(form);
    int shown = 0;
    // Every box, hidden or shown, is limited to two characters.
    for (QLineEdit* box : w.Text1) {
        shown += box->isHidden() ? 0 : 1;
        EXPECT_EQ(box->maxLength(), 2);
    }
    // Expected boxes are the main count plus one when the game has an extra, e.g. 3 mains with an
    // extra gives 4.
    EXPECT_EQ(shown, c.boxes);
    EXPECT_EQ(w.Label2->isHidden(), c.labelLeft == 0);
    if (c.labelLeft != 0) {
        EXPECT_EQ(w.Label2->text(), QStringLiteral("PB"));
        // The label position is given in twips and compared after the same twips-to-pixels
        // conversion the window uses.
        EXPECT_EQ(w.Label2->x(), platform::twipsToPixels(c.labelLeft));
    }
    EXPECT_TRUE(w.Option1->isChecked());
    EXPECT_TRUE(w.Check1->isChecked());
    EXPECT_EQ(w.Text8->maxLength(), 4);
    // The main window stays disabled while the adding window is open; CloseClearsTheWinningLines
    // checks it is enabled again.
    EXPECT_FALSE(form.isEnabled());
}

// With an extra, the label moves 600 twips right for each additional main number: 2160, 2760,
// 3360, 3960. Games without an extra hide the label.
INSTANTIATE_TEST_SUITE_P(Games, AddingBoxes,
                         ::testing::Values(BoxCase{3, 26, 4, 2160}, BoxCase{4, 26, 5, 2760},
                                           BoxCase{5, 26, 6, 3360}, BoxCase{6, 26, 7, 3960},
                                           BoxCase{6, 0, 6, 0}, BoxCase{7, 0, 7, 0}));

TEST_F(AddingWindow, AutoTabMovesOnAfterTwoCharactersAndEndsOnAdd) {
    Form1& form = startGame(7, 49);
    Form5& w = open(form);
    // One character is not enough for Auto Tab (Check1, on by default) to move the focus.
    w.Text1[0]->setText("1");
    EXPECT_EQ(w.focusWidget(), w.Text1[0]);
    w.Text1[0]->setText("12");
    EXPECT_EQ(w.focusWidget(), w.Text1[1]);
    w.Text1[6]->setText("40");  // the seventh box has no successor
    EXPECT_EQ(w.focusWidget(), w.Command6);
    // With Auto Tab off, a full box keeps the focus.
    w.Check1->setChecked(false);
    w.Text1[2]->setFocus();
    w.Text1[2]->setText("33");
    EXPECT_EQ(w.focusWidget(), w.Text1[2]);
}

TEST_F(AddingWindow, AutoTabFromTheLastBoxOfAShortGameGoesToAdd) {
    Form1& form = startGame(4, 49);
    Form5& w = open(form);
    w.Text1[3]->setText("07");
    EXPECT_EQ(w.focusWidget(), w.Command6);
    // While a suggested run keeps Add disabled the focus stays in the box.
    w.Command6->setEnabled(false);
    w.Text1[3]->setFocus();
    w.Text1[3]->setText("08");
    EXPECT_EQ(w.focusWidget(), w.Text1[3]);
}

TEST_F(AddingWindow, ClearEmptiesTheBoxesAndPutsTheFocusInTheFirst) {
    Form1& form = startGame(4, 49);
    Form5& w = open(form);
    ASSERT_TRUE(windowActive(&w));
    // Each two-digit number fills a box and Auto Tab carries the next keys on, so three numbers
    // land in Text1[0..2].
    for (const char* number : {"40", "07", "12"}) {
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(number));
    }
    w.Command5->setFocus();
    QTest::keyClick(w.Command5, Qt::Key_Space);
    EXPECT_EQ(QApplication::focusWidget(), w.Text1[0]);
    for (const QLineEdit* box : w.Text1) {
        EXPECT_TRUE(box->text().isEmpty()) << box->objectName().toStdString();
    }
}

TEST_F(AddingWindow, TypingTheEntryThenEnterOnAddAppendsIt) {
    Form1& form = startGame(4, 49);
    Form5& w = open(form);
    ASSERT_TRUE(windowActive(&w));
    // Four numbers fill all four boxes, and Auto Tab leaves the focus on Add (Command6).
    for (const char* number : {"40", "07", "12", "05"}) {
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(number));
    }
    ASSERT_EQ(QApplication::focusWidget(), w.Command6);
    QTest::keyClick(w.Command6, Qt::Key_Return);
    ASSERT_EQ(stored().size(), 1U);
    // The listed line is sorted ascending, zero-padded to two digits and ends in a space, with no
    // PB part because this game has no extra.
    EXPECT_EQ(lines(*form.List1).last(), QStringLiteral("05 07 12 40 "));
}

TEST_F(AddingWindow, EachLineTypedAfterAnAddIsTypedOverTheLastAndAdded) {
    Form1& form = startGame(6, 49, 26);
    Form5& w = open(form);
    ASSERT_TRUE(windowActive(&w));
    // Types each number into whatever has the focus, so the line only reaches the right boxes
    // through Auto Tab.
    const auto typeLine = [](const QString& line) {
        for (const QString& number : line.split(u' ')) {
            QTest::keyClicks(QApplication::focusWidget(), number);
        }
    };
    // By Enter on Add, where Auto Tab leaves the focus; by the button; by Enter in a box.
    typeLine(QStringLiteral("01 02 03 04 05 06 07"));
    ASSERT_EQ(QApplication::focusWidget(), w.Command6);
    QTest::keyClick(w.Command6, Qt::Key_Return);
    // After an add, the focus goes back to the first box with its text selected, so the next
    // typing replaces it.
    EXPECT_EQ(QApplication::focusWidget(), w.Text1[0]);
    EXPECT_EQ(w.Text1[0]->selectedText(), QStringLiteral("01"));
    typeLine(QStringLiteral("11 12 13 14 15 16 17"));
    QTest::mouseClick(w.Command6, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), w.Text1[0]);
    w.Check1->setChecked(false);
    // With Auto Tab off only the first box changes. The others keep 12 to 16 and the extra 17, and
    // the sort gives the third line: 21,12..16 becomes 12 13 14 15 16 21 PB 17.
    QTest::keyClicks(w.Text1[0], QStringLiteral("21"));
    QTest::keyClick(w.Text1[0], Qt::Key_Return);
    EXPECT_EQ(lines(*form.List1), (QStringList{QStringLiteral("01 02 03 04 05 06 PB 07"),
                                               QStringLiteral("11 12 13 14 15 16 PB 17"),
                                               QStringLiteral("12 13 14 15 16 21 PB 17")}));
    EXPECT_EQ(stored().size(), 3U);
}

TEST_F(AddingWindow, ATypedEntryIsAppendedSortedAndListed) {
    Form1& form = startGame(6, 49, 26);
    listDated(form, {{{1, 2, 3, 4, 5, 6}, 7}});
    Form5& w = open(form);
    // The numbers are unsorted and one or two digits long; the stored record and listed line show
    // them sorted and padded.
    type(w, {"30", "4", "17", "9", "44", "21", "12"});
    w.Command6_Click();
    // The file becomes the first record with its leading value raised to 2, then the new record
    // sorted as 4 9 17 21 30 44 with extra 12.
    EXPECT_EQ(readFile(kFile), fixture::entry(2, {1, 2, 3, 4, 5, 6}, 7) +
                                   fixture::entry(1, {4, 9, 17, 21, 30, 44}, 12));
    // After an add the count is shown with a leading space (" 2"), while a refused add leaves the
    // listing's "1" (see AFailedWrite).
    EXPECT_EQ(form.Text2->text(), QStringLiteral(" 2"));
    EXPECT_EQ(lines(*form.List1).last(), QStringLiteral("04 09 17 21 30 44 PB 12"));
    EXPECT_EQ(w.Text1[0]->text(), QStringLiteral("30"));  // the boxes keep their text
    w.Command5_Click();
    for (QLineEdit* box : w.Text1) {
        EXPECT_TRUE(box->text().isEmpty());
    }
}

struct Typed {
    const char* name;
    std::vector<const char*> boxes;  // three main numbers and the extra
    const char* message;             // "" = appended
};
std::ostream& operator<<(std::ostream& os, const Typed& t) {
    return os << t.name;
}

class TypedEntries : public AddingWindow, public ::testing::WithParamInterface<Typed> {};

const char* kSame = "One or more of your numbers are the same!";
const char* kNotANumber = "One or more of your entries is not a number!";
const char* kOutOfRange = "One or more of your numbers are out of range for the game!";

// A game of three numbers from 49 with an extra from its own pool of 26.
TEST_P(TypedEntries, RefuseWithOneMessageOrAppend) {
    // An empty message marks a case that must be appended. Any other case expects exactly that
    // message and no change to the file or list.
    const Typed t = GetParam();
    Form1& form = startGame(3, 49, 26);
    listDated(form, {{{10, 20, 30}, 5}});
    const QByteArray before = readFile(kFile);
    Form5& w = open(form);
    for (std::size_t i = 0; i < t.boxes.size(); ++i) {
        w.Text1[i]->setText(QString::fromLatin1(t.boxes[i]));
    }
    // The expected message is queued before the click, so the message box that the refusal raises
    // is answered.
    if (*t.message != '\0') {
        messages().expect(QString::fromLatin1(t.message));
    }
    w.Command6_Click();
    if (*t.message != '\0') {
        EXPECT_EQ(readFile(kFile), before);
        EXPECT_EQ(form.List1->count(), 1);
    } else {
        EXPECT_EQ(stored().size(), 2U);
        EXPECT_EQ(form.Text2->text(), QStringLiteral(" 2"));
    }
}

// Boxes are three main numbers from 1..49 and then the extra from 1..26. "x" in the extra box is
// reported as out of range, not as "not a number", and 49, 1 and 26 are accepted as the edges of
// the pools.
INSTANTIATE_TEST_SUITE_P(
    Boxes, TypedEntries,
    ::testing::Values(
        // The last failing test decides: box 2's range test comes after the pairs of box 0 and 1.
        Typed{"SameThenOutOfRange", {"05", "05", "70", "1"}, kOutOfRange},
        Typed{"OutOfRangeThenSame", {"70", "05", "05", "1"}, kSame},
        Typed{"LettersInAMainBox", {"ab", "5", "9", "1"}, kNotANumber},
        Typed{"LettersInTheExtraBox", {"3", "5", "9", "x"}, kOutOfRange},
        Typed{"ExtraPastItsPool", {"3", "5", "9", "27"}, kOutOfRange},
        Typed{"MainPastThePool", {"3", "5", "50", "26"}, kOutOfRange},
        Typed{"EdgesOfThePools", {"49", "1", "07", "26"}, ""}),
    [](const ::testing::TestParamInfo<Typed>& info) { return std::string(info.param.name); });

TEST_F(AddingWindow, AnExtraFromTheMainPoolMustDifferFromTheMainNumbers) {
    GameRecord g = game("Lotto", 6, 49);
    g.bonusdrawn = 1;
    // The extra is drawn from the main pool, so it must differ from all six main numbers.
    g.bonusfrommain = 1;
    g.bonusperentry = 1;
    writeGame(1, g);
    Form1& form = start();
    Form5& w = open(form);
    // An extra of 6 repeats a main number, so it is refused as "the same" and nothing is stored.
    type(w, {"1", "2", "3", "4", "5", "6", "6"});
    messages().expect(kSame);
    w.Command6_Click();
    EXPECT_TRUE(stored().empty());
    // Changing only the extra box to 7 makes the same entry acceptable.
    w.Text1[6]->setText("7");
    w.Command6_Click();
    ASSERT_EQ(stored().size(), 1U);
    EXPECT_EQ(stored()[0].extra, 7);
}

TEST_F(AddingWindow, SuggestionsInAGameWithItsExtraFromTheMainPoolGetAValidExtra) {
    GameRecord g = game("Lotto", 6, 49);
    g.bonusdrawn = 1;
    g.bonusfrommain = 1;
    g.bonusperentry = 1;
    writeGame(1, g);
    Form1& form = start();
    Form5& w = open(form);
    suggest(w, "30", true);
    ASSERT_EQ(stored().size(), 30U);
    for (const DrawRecord& r : stored()) {
        EXPECT_GE(r.extra, 1);
        EXPECT_LE(r.extra, 49);
        // Each suggested extra lies in 1..49 and appears nowhere among that entry's main numbers.
        EXPECT_EQ(std::count(r.balls.begin(), r.balls.end(), r.extra), 0);
    }
}

TEST_F(AddingWindow, AFailedWriteIsReportedAndTheFileKeptAsItWas) {
    Form1& form = startGame(6, 49, 26);
    listDated(form, {{{1, 2, 3, 4, 5, 6}, 7}});
    const QByteArray before = readFile(kFile);
    Form5& w = open(form);
    type(w, {"30", "4", "17", "9", "44", "21", "12"});
    // Four rounds: Write and Flush each fail once on the record and once on the count. Each round
    // must leave the file, the list and the count as they were.
    for (FileFaults::Step step : {FileFaults::Step::Write, FileFaults::Step::Flush}) {
        for (int n : {1, 2}) {  // the record, then the count
            fileFaults().failAt(step, n);
            messages().expect(
                "The entry could not be added to the entry file. Nothing was added. " +
                FileFaults::reason(step));
            w.Command6_Click();
            // Resets the fault so the next round starts with only its own fault set.
            fileFaults().reset();
            EXPECT_EQ(readFile(kFile), before);
            EXPECT_EQ(form.List1->count(), 1);
            EXPECT_EQ(form.Text2->text(), QStringLiteral("1"));
        }
    }
}

TEST_F(AddingWindow, AFailedWriteEndsASuggestedRunWithTheEntriesSoFar) {
    Form1& form = startGame(6, 49, 26);
    Form5& w = open(form);
    // Each entry takes two writes, its record and then the count, so entries 1 and 2 use writes 1
    // to 4 and write 5 is the third entry's record.
    fileFaults().failAt(FileFaults::Step::Write, 5);  // the third entry's record
    messages().expect("The entry could not be added to the entry file. Entries added: 2. " +
                      FileFaults::reason(FileFaults::Step::Write));
    suggest(w, "10", true);
    EXPECT_EQ(stored().size(), 2U);
    // Each record takes 28 bytes: a 4-byte count, 8 zero bytes, seven 2-byte numbers and a 2-byte
    // extra, as rec in the filter tests builds them.
    EXPECT_EQ(readFile(kFile).size(), 2 * 28);
    EXPECT_EQ(form.List1->count(), 2);
    // Close is enabled again once the failed run has ended.
    EXPECT_TRUE(w.Command3->isEnabled());
}

// The main window refuses Add Entries on a damaged file; one damaged while this window is open
// is refused by both ways of adding, named, and kept byte for byte.
TEST_F(AddingWindow, AFileDamagedWhileTheWindowIsOpenIsNeverWrittenOnto) {
    Form1& form = startGame(6, 49);
    Form5& w = open(form);
    for (const fixture::DamagedFile& c : fixture::damagedCopies(fixture::tenEntries())) {
        SCOPED_TRACE(c.name);
        // The damaged copy replaces the file while the window stays open, so only the adding paths
        // themselves can notice it.
        writeFile(kFile, c.bytes);
        const QString reason = QStringLiteral("The entry file \"%1\" is damaged.").arg(file(kFile));
        type(w, {"30", "4", "17", "9", "44", "21"});
        messages().expect("The entry could not be added to the entry file. Nothing was added. " +
                          reason);
        w.Command6_Click();
        messages().expect("The entry could not be added to the entry file. Entries added: 0. " +
                          reason);
        // A suggested run on the same damaged file reports "Entries added: 0" with the same
        // reason.
        suggest(w, "5", true);
        // Both queued messages must have been shown, one for each way of adding.
        EXPECT_TRUE(messages().allAnswered());
        EXPECT_EQ(readFile(kFile), c.bytes);
    }
}

TEST_F(AddingWindow, AFullFileIsRefusedAndLeftAsItWas) {
    Form1& form = startGame(3, 49, 26);
    // 32767 records in total: the first carries 32767 as its count, followed by 32766 copies
    // carrying 0.
    QByteArray full = fixture::entry(32767, {1, 2, 3}, 4);
    full += fixture::entry(0, {4, 5, 6}, 7).repeated(32766);
    writeFile(kFile, full);
    // Makes the main window list the file just written; the list count of 32767 below depends on
    // it.
    form.DTPicker2_Change();
    Form5& w = open(form);
    type(w, {"7", "8", "9", "1"});
    messages().expect("This file cannot hold more than 32767 records. Nothing was added.");
    w.Command6_Click();
    EXPECT_EQ(readFile(kFile), full);
    EXPECT_EQ(form.List1->count(), 32767);
}

TEST_F(AddingWindow, WithNoFileShownAddListsTheEntryDatesFileFirst) {
    Form1& form = startGame(6, 49, 26);
    listDated(form, {{{1, 2, 3, 4, 5, 6}, 7}});
    cleardisplay(form);  // as a wheel window leaves the main window
    ASSERT_TRUE(m1().selectionfile.isEmpty());
    Form5& w = open(form);
    // Opening the window with no file shown sets the selection file to the dated entry file and
    // lists its one entry.
    EXPECT_EQ(m1().selectionfile, file(kFile));
    EXPECT_EQ(form.List1->count(), 1);
    type(w, {"9", "8", "7", "6", "5", "4", "3"});
    w.Command6_Click();
    EXPECT_EQ(stored().size(), 2U);
    EXPECT_EQ(lines(*form.List1),
              (QStringList{"01 02 03 04 05 06 PB 07", "04 05 06 07 08 09 PB 03"}));
}

TEST_F(AddingWindow, TheCardGameStoresTheTypedCard) {
    Form1& form = startGame(5, 49, 16, "WildCard2");
    Form5& w = open(form);
    // The mains are typed in descending order and the card as lower-case letters. The stored entry
    // keeps the card as a number, and the listing shows it in capitals.
    type(w, {"5", "4", "3", "2", "1", "qh"});
    w.Command6_Click();
    ASSERT_EQ(stored().size(), 1U);
    EXPECT_EQ(stored()[0].extra, 7);
    EXPECT_EQ(lines(*form.List1).last(), QStringLiteral("01 02 03 04 05 PB QH"));
}

TEST_F(AddingWindow, CloseClearsTheWinningLinesAndHandsBack) {
    Form1& form = startGame(6, 49, 26);
    form.List2->addItem("01 02 03 04 05 06 PB 07(6+PB)");
    form.Text3->setText(" 1");
    Form5& w = open(form);
    // Command3 (Close) unloads the window, enables the main window again, empties the winning
    // lines in List2 and resets Text3 to "0".
    w.Command3_Click();
    EXPECT_EQ(window(), nullptr);
    EXPECT_TRUE(form.isEnabled());
    EXPECT_EQ(form.List2->count(), 0);
    EXPECT_EQ(form.Text3->text(), QStringLiteral("0"));
}

// One refused request: case name, Text8 text, Option2 or Option1, how many entries the file
// already holds, and the expected message.
struct SuggestRefusal {
    const char* name;
    const char* number;
    bool additional;
    int listed;
    const char* message;
};
std::ostream& operator<<(std::ostream& os, const SuggestRefusal& r) {
    return os << r.name;
}

class SuggestRefusals : public AddingWindow,
                        public ::testing::WithParamInterface<SuggestRefusal> {};

TEST_P(SuggestRefusals, ShowOneMessageAndWriteNothing) {
    const SuggestRefusal r = GetParam();
    Form1& form = startGame(6, 49, 26);
    std::vector<EntryRow> rows;
    for (int i = 0; i < r.listed; ++i) {
        // The first number cycles through 1..40 with the rest fixed, so up to 40 listed entries
        // are all different.
        rows.push_back({{1 + i % 40, 41, 42, 43, 44, 45}, 1});
    }
    QByteArray bytes;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Only the first record carries the total; the rest carry 0, the same layout as the
        // full-file test.
        bytes += fixture::entry(i == 0 ? static_cast<long>(rows.size()) : 0,
                                {rows[i].balls[0], 41, 42, 43, 44, 45}, 1);
    }
    writeFile(kFile, bytes);
    form.DTPicker2_Change();
    const QByteArray before = readFile(kFile);
    Form5& w = open(form);
    messages().expect(QString::fromLatin1(r.message));
    suggest(w, r.number, r.additional);
    EXPECT_EQ(readFile(kFile), before);
    // Suggest (Command4) stays enabled after a refusal.
    EXPECT_TRUE(w.Command4->isEnabled());
}

// TotalAlreadyReached asks for a total of 10 with 10 already listed. AdditionalPastTheCap asks for
// 2491 more on 10, which makes 2501, over the 2500 cap.
INSTANTIATE_TEST_SUITE_P(
    Requests, SuggestRefusals,
    ::testing::Values(
        SuggestRefusal{"NoNumber", "", false, 0,
                       "You have not specified a number to add. Please enter a number in: Enter "
                       "No box"},
        SuggestRefusal{"TotalAlreadyReached", "10", false, 10,
                       "You already have this number of entries or more."},
        SuggestRefusal{"AdditionalPastTheCap", "2491", true, 10,
                       "You are limited to a maximum of 2500 entries"}),
    [](const ::testing::TestParamInfo<SuggestRefusal>& info) {
        return std::string(info.param.name);
    });

TEST_F(AddingWindow, TotalMakesUpTheDifferenceAndAdditionalAddsTheNumber) {
    Form1& form = startGame(6, 49, 26);
    listDated(form, {{{1, 2, 3, 4, 5, 6}, 7}, {{7, 8, 9, 10, 11, 12}, 7}});
    Form5& w = open(form);
    // Asking for a total of 12 with 2 listed adds 10.
    suggest(w, "12");
    EXPECT_EQ(stored().size(), 12U);
    EXPECT_EQ(form.Text2->text(), QStringLiteral(" 12"));
    EXPECT_EQ(form.List1->count(), 12);
    // Asking for 3 additional entries adds 3 more, for 15.
    suggest(w, "3", true);
    EXPECT_EQ(stored().size(), 15U);
    EXPECT_EQ(form.List1->count(), 15);
    for (const DrawRecord& r : stored()) {
        EXPECT_GE(r.extra, 1);
        EXPECT_LE(r.extra, 26);
    }
    EXPECT_TRUE(w.Command3->isEnabled());
    EXPECT_TRUE(w.Command6->isEnabled());
}

// Two runs of five, separated by emptying the file and reopening the window, must list the same
// lines.
TEST_F(AddingWindow, TheSameClockGivesTheSameSuggestions) {
    Form1& form = startGame(6, 49, 26);
    Form5& w = open(form);
    suggest(w, "5", true);
    const QStringList first = lines(*form.List1);
    w.Command3_Click();
    // Empties the file and relists it, so the second run starts from the same empty state as the
    // first.
    writeFile(kFile, {});
    form.DTPicker2_Change();
    Form5& again = open(form);
    suggest(again, "5", true);
    EXPECT_EQ(lines(*form.List1), first);
}

TEST_F(AddingWindow, FromTwentyDrawsTheSuggestionsComeFromPastDraws) {
    Form1& form = startGame(6, 49);
    std::vector<Draw> history;
    for (int d = 1; d <= 20; ++d) {
        // Position p of every draw holds 10 p + 1 or 10 p + 2.
        history.push_back({d, 1, 2011, {1 + d % 2, 11 + d % 2, 21, 31, 41, 42}});
    }
    writeHistory(history);
    // Reloads the draw history just written, so the suggestion can be taken from it.
    form.DTPicker1_Change();
    Form5& w = open(form);
    suggest(w, "1", true);
    ASSERT_EQ(stored().size(), 1U);
    const DrawRecord r = stored()[0];
    EXPECT_TRUE(r.balls[0] == 1 || r.balls[0] == 2);
    EXPECT_TRUE(r.balls[1] == 11 || r.balls[1] == 12);
    // Every past draw has 21 in the third place, so the suggested entry must have it too.
    EXPECT_EQ(r.balls[2], 21);
}

TEST_F(AddingWindow, AGameWithFewerEntriesThanAskedForStopsAndSaysSo) {
    Form1& form = startGame(3, 10, 1);  // 120 different entries of three numbers
    Form5& w = open(form);
    messages().expect(
        "No further entry could be found that differs enough from the entries in the file. "
        "Entries added: 120");
    // The run asks for 200 but can only reach the 120 possible entries, then reports that count
    // and stops.
    suggest(w, "200", true);
    EXPECT_EQ(stored().size(), 120U);
    EXPECT_TRUE(w.Command4->isEnabled());
}

TEST_F(AddingWindow, CancelStopsARunAfterTheEntryBeingWritten) {
    Form1& form = startGame(6, 49, 26);
    Form5& w = open(form);
    w.Command1_Click();  // pressed while nothing runs: not heard by the next run
    // The earlier Cancel does not stop this run: all 3 entries are written.
    suggest(w, "3", true);
    EXPECT_EQ(stored().size(), 3U);

    // The zero-delay timer fires while the run handles events. At that point Close and Add must be
    // disabled, and Cancel is clicked.
    QTimer::singleShot(0, &w, [&w] {
        EXPECT_FALSE(w.Command3->isEnabled());
        EXPECT_FALSE(w.Command6->isEnabled());
        w.Command1->click();
    });
    suggest(w, "100", true);
    // Three entries from before plus the one being written when Cancel came: 4.
    EXPECT_EQ(stored().size(), 4U);
    EXPECT_EQ(form.List1->count(), 4);
    EXPECT_TRUE(w.Command3->isEnabled());
    // The cancel flag is cleared once the run has stopped, so a later run is not cut short.
    EXPECT_FALSE(m1().cancelflag);
}

TEST_F(AddingWindow, TheCloseBoxCancelsARunThenCloses) {
    Form1& form = startGame(6, 49, 26);
    Form5& w = open(form);
    // The close box is pressed during a run of 100: the run stops after one entry and the window
    // then unloads.
    QTimer::singleShot(0, &w, [&w] { w.close(); });
    suggest(w, "100", true);
    EXPECT_EQ(window(), nullptr);
    EXPECT_TRUE(form.isEnabled());
    EXPECT_EQ(stored().size(), 1U);

    Form5& again = open(form);
    // Closing when no run is going also unloads the window and hands back to the main window.
    again.close();
    EXPECT_EQ(window(), nullptr);
    EXPECT_TRUE(form.isEnabled());
}

}  // namespace
