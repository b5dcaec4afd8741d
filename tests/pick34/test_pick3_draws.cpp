// The Pick window: opening on a game and draw time, the game switch, and the draw box.
#include <algorithm>

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include "app/Form1.h"
#include "pick34/p34history.h"
#include "pick3_helpers.h"
#include "platform/events.h"
#include "platform/windows.h"
#include "shared/module1.h"
#include "support/waits.h"

using namespace fixture;
using platform::MsgAnswer;

namespace {

class PickWindow : public Pick3Test {};

// With no draw time chosen before, the window opens on Evening and both pickers land on 5 March,
// so the box shows 407 from the second Evening record rather than 111 from the 4 March one.
TEST_F(PickWindow, FirstOpeningShowsTheEveningDrawAndEntriesOfToday) {
    writeFile("XWPick3Night.rtl",
              pick(2, 1, 4, 3, 2012, {1, 1, 1}) + pick(0, 2, 5, 3, 2012, {4, 0, 7}));
    writeFile("XWPick3Day.rtl", pick(1, 1, 5, 3, 2012, {9, 9, 9}));
    // Entry files are named by game, draw time and date as ddMMMyyyy, so only this file is listed
    // for the opening date, and the Day history written beside it must not show in the Evening
    // view.
    writeFile("Pick3Night05Mar2012.lot", entries({{1, 2, 3}, {0, 0, 7}}));
    Pick3& w = open(3);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Pick 3 Evening Draws"));
    EXPECT_TRUE(w.mnuEvening->isChecked());
    EXPECT_FALSE(w.MnuDay->isChecked());
    EXPECT_EQ(w.Label1->text(), QStringLiteral("Evening Draw"));
    EXPECT_EQ(w.Frame5->title(), QStringLiteral("My Entries for Pick 3 Evening"));
    EXPECT_EQ(w.Frame6->title(), QStringLiteral("Check Summary for Pick 3 Evening"));
    EXPECT_EQ(w.Command7->text(), QStringLiteral("Switch To Pick 4"));
    EXPECT_EQ(w.Text1->maxLength(), 3);
    // For Pick 3 the menu item that Pick 4 shows stays hidden, Command3 is hidden and the draw box
    // takes at most three characters.
    EXPECT_FALSE(w.mnusg4->isVisible());
    EXPECT_TRUE(w.Command3->isHidden());
    EXPECT_EQ(w.DTPicker1->Value(), QDate(2012, 3, 5));
    EXPECT_EQ(w.DTPicker2->Value(), QDate(2012, 3, 5));
    EXPECT_EQ(w.Text1->text(), QStringLiteral("407"));
    // The module state records which history record is shown (the second, 5 March) and how many
    // draws the history holds.
    EXPECT_EQ(m1().drawrecordno, 2);
    EXPECT_EQ(m1().pickdrawcount, 2);
    // Text2 counts the listed entries, and each entry is listed as its digits each followed by a
    // space, so {0, 0, 7} reads "0 0 7 " with a trailing space.
    EXPECT_EQ(w.Text2->text(), QStringLiteral("2"));
    ASSERT_EQ(w.List1->count(), 2);
    EXPECT_EQ(w.List1->item(1)->text(), QStringLiteral("0 0 7 "));
    EXPECT_TRUE(w.Label2->text().endsWith(QStringLiteral("Total draws = 2")));
}

TEST_F(PickWindow, DayShowsTheDayFiles) {
    writeFile("XWPick3Day.rtl", pick(1, 1, 5, 3, 2012, {9, 9, 9}));
    writeFile("Pick3Day05Mar2012.lot", entries({{5, 5, 5}}));
    Pick3& w = open(3);
    // Choosing Day changes the title, the menu checks, the draw box and the entry file together:
    // the box now shows 999 from XWPick3Day.rtl and the module state names the Day entry file for
    // 5 March.
    w.MnuDay_Click();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Pick 3 Day Draws"));
    EXPECT_TRUE(w.MnuDay->isChecked());
    EXPECT_FALSE(w.mnuEvening->isChecked());
    EXPECT_EQ(w.Text1->text(), QStringLiteral("999"));
    EXPECT_EQ(m1().pickentryfile, file("Pick3Day05Mar2012.lot"));
    EXPECT_EQ(w.List1->item(0)->text(), QStringLiteral("5 5 5 "));
}

// Switching to Pick 4 keeps Day as the draw time but resets both pickers to 5 March and reloads
// the box, so the 1 January dates and the half-typed "12" are dropped; the Pick 4 layout allows
// four digits and shows the extra menu item.
TEST_F(PickWindow, SwitchingGameKeepsTheDrawTimeAndGoesBackToToday) {
    writeFile("XWPick4Day.rtl", pick(1, 1, 5, 3, 2012, {1, 2, 3, 4}));
    writeFile("Pick4Day05Mar2012.lot", entries({{0, 0, 0, 1}}));
    Pick3& w = open(3);
    w.MnuDay_Click();
    w.DTPicker1->setValue(QDate(2012, 1, 1));
    w.DTPicker2->setValue(QDate(2012, 1, 1));
    w.Text1->setText("12");
    w.Command7_Click();
    EXPECT_EQ(m1().pickgame, 4);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Pick 4 Day Draws"));
    EXPECT_EQ(w.Command7->text(), QStringLiteral("Switch To Pick 3"));
    EXPECT_EQ(w.Text1->maxLength(), 4);
    EXPECT_TRUE(w.mnusg4->isVisible());
    EXPECT_EQ(w.DTPicker1->Value(), QDate(2012, 3, 5));
    EXPECT_EQ(w.Text1->text(), QStringLiteral("1234"));
    EXPECT_EQ(w.List1->item(0)->text(), QStringLiteral("0 0 0 1 "));
    // The kept draw time also holds for the next opening.
    w.Command6_Click();
    // Command6 closes the window, and the Pick 3 window opened again comes up on Day, so the
    // chosen draw time outlives the window.
    Pick3& again = open(3);
    EXPECT_EQ(again.windowTitle(), QStringLiteral("Pick 3 Day Draws"));
}

// 6 March has no stored draw, so the box is cleared while the check summary is left as it was;
// going back to 5 March refills the box with 407 and empties the summary.
TEST_F(PickWindow, ADateWithoutADrawEmptiesTheBoxAndKeepsTheSummary) {
    writeFile("XWPick3Night.rtl", pick(1, 1, 5, 3, 2012, {4, 0, 7}));
    Pick3& w = open(3);
    w.List2->addItem("kept");
    w.DTPicker1->setValue(QDate(2012, 3, 6));
    w.DTPicker1_Change();
    EXPECT_EQ(w.Text1->text(), QString());
    EXPECT_EQ(w.List2->count(), 1);
    w.DTPicker1->setValue(QDate(2012, 3, 5));
    w.DTPicker1_Change();
    EXPECT_EQ(w.Text1->text(), QStringLiteral("407"));
    EXPECT_EQ(w.List2->count(), 0);
}

// One refused input: the game to open, the text put in the draw box, and the exact message the
// save must show.
struct BadDraw {
    int game;
    const char* text;
    const char* message;
};

class PickDrawRefused : public Pick3Test, public ::testing::WithParamInterface<BadDraw> {};

TEST_P(PickDrawRefused, NothingIsStored) {
    Pick3& w = open(GetParam().game);
    // A line edit cuts text set on it to its maximum length, so without this "1234" would reach
    // the save as "123".
    w.Text1->setMaxLength(10);  // as if pasted past the limit
    w.Text1->setText(QString::fromLatin1(GetParam().text));
    messages().expect(QString::fromLatin1(GetParam().message));
    w.Command1_Click();
    // No history file of either game may be created by a refused save.
    EXPECT_FALSE(exists("XWPick3Night.rtl"));
    EXPECT_FALSE(exists("XWPick4Night.rtl"));
}

// Empty text has its own message; every other case is a wrong length, a space or a letter, all
// answered with "Invalid draw number". Pick 3 refuses four digits and Pick 4 refuses three.
INSTANTIATE_TEST_SUITE_P(Pick, PickDrawRefused,
                         ::testing::Values(BadDraw{3, "", "You have not entered a draw result"},
                                           BadDraw{3, "12", "Invalid draw number"},
                                           BadDraw{3, "1 2", "Invalid draw number"},
                                           BadDraw{3, "1234", "Invalid draw number"},
                                           BadDraw{4, "12a4", "Invalid draw number"},
                                           BadDraw{4, "123", "Invalid draw number"}));

// The history is kept in date order: a 5 March draw added in front of the stored 6 March draw is
// written as the first record, and the record that was first is rewritten as the second, as the
// expected bytes show.
TEST_F(PickWindow, AddingADrawStoresItInDateOrder) {
    writeFile("XWPick3Night.rtl", pick(1, 1, 6, 3, 2012, {1, 1, 1}));
    Pick3& w = open(3);
    w.Text1->setText("407");
    messages().expect("Done");
    w.Command1_Click();
    EXPECT_EQ(readFile("XWPick3Night.rtl"),
              pick(2, 1, 5, 3, 2012, {4, 0, 7}) + pick(1, 2, 6, 3, 2012, {1, 1, 1}));
    EXPECT_TRUE(w.Label2->text().endsWith(QStringLiteral("Total draws = 2")));
}

// Driven by real key and mouse events: after the add, focus goes back to the draw box with its
// text selected, so typing 512 replaces 407 instead of appending to it.
TEST_F(PickWindow, AfterAddingADrawTheNextIsTypedOverIt) {
    Pick3& w = open(3);
    ASSERT_TRUE(windowActive(&w));
    w.Text1->setFocus();
    QTest::keyClicks(w.Text1, QStringLiteral("407"));
    messages().expect("Done");
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), w.Text1);
    EXPECT_EQ(w.Text1->selectedText(), QStringLiteral("407"));
    QTest::keyClicks(w.Text1, QStringLiteral("512"));
    EXPECT_EQ(w.Text1->text(), QStringLiteral("512"));
}

// Runs once for Evening and once for Day; at the end each draw time's history holds exactly one
// 407 draw for 5 March.
TEST_F(PickWindow, EnterInTheDrawBoxAddsTheDrawOfEitherTime) {
    Pick3& w = open(3);
    ASSERT_TRUE(windowActive(&w));
    for (const char* time : {"Evening", "Day"}) {
        if (QLatin1String(time) == QLatin1String("Day")) {
            w.MnuDay_Click();
        }
        ASSERT_EQ(w.Label1->text(), QStringLiteral("%1 Draw").arg(QLatin1String(time)));
        w.Text1->setFocus();
        // Selecting all makes the Day pass type over the 407 left from the Evening pass.
        w.Text1->selectAll();
        QTest::keyClicks(w.Text1, QStringLiteral("407"));
        messages().expect("Done");  // once: Enter adds the draw and clicks nothing else
        QTest::keyClick(w.Text1, Qt::Key_Return);
        EXPECT_TRUE(messages().allAnswered()) << time;
    }
    EXPECT_EQ(readFile("XWPick3Night.rtl"), pick(1, 1, 5, 3, 2012, {4, 0, 7}));
    EXPECT_EQ(readFile("XWPick3Day.rtl"), pick(1, 1, 5, 3, 2012, {4, 0, 7}));
}

// A draw already stored for the date needs confirming: No, which is also the default button,
// leaves the Pick 4 history untouched, and Yes rewrites the record as 9876 and reports Done.
TEST_F(PickWindow, ReplacingADrawAsksFirst) {
    writeFile("XWPick4Night.rtl", pick(1, 1, 5, 3, 2012, {1, 2, 3, 4}));
    Pick3& w = open(4);
    w.Text1->setText("9876");
    const QString question = QStringLiteral(
        "There is already a draw in the history file for this date. Do you want to replace it?");
    messages().expect(question, MsgAnswer::No, platform::MsgDefault::No);
    w.Command1_Click();
    EXPECT_EQ(readFile("XWPick4Night.rtl"), pick(1, 1, 5, 3, 2012, {1, 2, 3, 4}));
    messages().expect(question, MsgAnswer::Yes);
    messages().expect("Done");
    w.Command1_Click();
    EXPECT_EQ(readFile("XWPick4Night.rtl"), pick(1, 1, 5, 3, 2012, {9, 8, 7, 6}));
}

// First answered No, which keeps the file and the box; then Yes removes XWPick3Night.rtl outright
// rather than leaving an empty history, and clears the box, the summary and the total.
TEST_F(PickWindow, DeletingTheOnlyDrawDeletesTheHistory) {
    writeFile("XWPick3Night.rtl", pick(1, 1, 5, 3, 2012, {4, 0, 7}));
    Pick3& w = open(3);
    w.List2->addItem("old summary");
    const QString question = QStringLiteral("Do you really want to delete this draw?");
    messages().expect(question, MsgAnswer::No, platform::MsgDefault::No);
    w.Command2_Click();
    EXPECT_TRUE(exists("XWPick3Night.rtl"));
    EXPECT_EQ(w.Text1->text(), QStringLiteral("407"));
    messages().expect(question, MsgAnswer::Yes);
    w.Command2_Click();
    EXPECT_FALSE(exists("XWPick3Night.rtl"));
    EXPECT_EQ(w.Text1->text(), QString());
    EXPECT_EQ(w.List2->count(), 0);
    EXPECT_TRUE(w.Label2->text().endsWith(QStringLiteral("Total draws = 0")));
    // Nothing stored for the date: the box is emptied without a word.
    w.Text1->setText("555");
    w.Command2_Click();
    EXPECT_EQ(w.Text1->text(), QString());
}

// A damaged history of each kind: named once while the program runs and the file keeps its
// bytes, its junk shown as no draw and counted in no figure, and nothing written onto it.
class DamagedPickHistory : public Pick3Test, public ::testing::WithParamInterface<DamagedPick> {
protected:
    // The history file every case writes, named relative to the data folder.
    const QString name = QStringLiteral("XWPick3Night.rtl");

    // What the draw box shows for each day of tenSound's March.
    QStringList drawBoxes(Pick3& w) const {
        QStringList shown;
        // Setting each date and calling the change handler reloads the box as picking the date
        // would; the window is left on 10 March.
        for (int day = 1; day <= 10; ++day) {
            w.DTPicker1->setValue(QDate(2012, 3, day));
            w.DTPicker1_Change();
            shown << w.Text1->text();
        }
        return shown;
    }
};

// Each parameter gives damaged bytes, the days whose draws stay readable and the count of
// unreadable records the damage box reports; the box is shown once on opening, checked after
// pending events run.
TEST_P(DamagedPickHistory, IsNamedOnceShowsNoJunkAndIsNeverWritten) {
    const DamagedPick& d = GetParam();
    writeFile(name, d.bytes);
    messages().expect(damagedBox(PickKind::Results, name, d.unreadable));
    Pick3& w = open(3);
    platform::doEvents();
    ASSERT_TRUE(messages().allAnswered());

    QStringList expected;
    for (int day = 1; day <= 10; ++day) {
        // Day 3 gives x = 3 and 300 + 60 + 3 = 363, shown as "363"; day 10 gives x = 0 and 90,
        // padded to "090". A day missing from d.shown must show an empty box.
        const int x = day % 10;
        const bool shown = std::ranges::find(d.shown, day) != d.shown.end();
        expected << (shown ? QString::number(x * 100 + (9 - x) * 10 + x).rightJustified(3, u'0')
                           : QString());
    }
    EXPECT_EQ(drawBoxes(w), expected);
    // Only readable draws count, both in the total and in the history window's list.
    const auto draws = static_cast<int>(d.shown.size());
    EXPECT_TRUE(w.Label2->text().endsWith(QStringLiteral("Total draws = %1").arg(draws)));
    w.mnuHistory_Click();
    auto* history = platform::Windows::live<p34history>(p34history::kName);
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(history->List1->count(), draws);

    // Another draw time, the other game and back, and another opening: it is not named again.
    w.MnuDay_Click();
    w.mnuEvening_Click();
    w.Command7_Click();
    w.Command7_Click();
    w.Command6_Click();
    Pick3& again = open(3);
    platform::doEvents();

    // Both changes are refused before the question they would ask.
    const QString damaged =
        QStringLiteral(" The results history \"%1\" is damaged.").arg(file(name));
    again.DTPicker1->setValue(QDate(2012, 3, 1));
    again.DTPicker1_Change();
    // Whether 1 March's draw is readable depends on the parameter; the delete refusal is expected
    // only when one is shown, since with an empty box delete just clears it without asking.
    const bool firstShown = !expected[0].isEmpty();
    again.Text1->setText("407");
    messages().expect(QStringLiteral("The draw could not be saved.") + damaged);
    again.Command1_Click();
    // Reloading 1 March puts the stored draw, or nothing, back in place of the typed 407 before
    // delete is tried.
    again.DTPicker1_Change();
    if (firstShown) {
        messages().expect(QStringLiteral("The draw could not be deleted.") + damaged);
    }
    again.Command2_Click();
    EXPECT_TRUE(messages().allAnswered());
    // Every refused change leaves the damaged bytes exactly as written.
    EXPECT_EQ(readFile(name), d.bytes);

    // Mended, it is forgotten: damaged again, even copied back with its old time, it is named
    // again; so is other damage.
    const QDateTime changed = QFileInfo(file(name)).lastModified();
    writeFile(name, tenSound(false));
    // Reading the mended tenSound history is what makes the window forget the damage; the damaged
    // bytes go back only afterwards.
    again.DTPicker1_Change();
    writeFile(name, d.bytes);
    {
        QFile copied(file(name));
        ASSERT_TRUE(copied.open(QIODevice::ReadWrite));
        // The scoped QFile is closed when the block ends, before the next change handler reads the
        // file.
        ASSERT_TRUE(copied.setFileTime(changed, QFileDevice::FileModificationTime));
    }
    messages().expect(damagedBox(PickKind::Results, name, d.unreadable));
    again.DTPicker1_Change();
    EXPECT_TRUE(messages().allAnswered());
    // A new kind of damage: the second record holds a -7 digit, so exactly one record is
    // unreadable and the box is expected again with that count.
    writeFile(name, pick(2, 1, 1, 3, 2012, {1, 8, 1}) + pick(0, 2, 2, 3, 2012, {2, -7, 2}));
    messages().expect(damagedBox(PickKind::Results, name, 1));
    again.DTPicker1_Change();
    EXPECT_TRUE(messages().allAnswered());
    // The junk draw's date is a real one: it shows no draw all the same.
    EXPECT_EQ(drawBoxes(again).mid(0, 2), QStringList({"181", ""}));
}

// Each instance is named after its parameter so a failure shows which kind of damage broke.
INSTANTIATE_TEST_SUITE_P(Pick, DamagedPickHistory, ::testing::ValuesIn(damagedPickFiles(false)),
                         [](const auto& info) { return info.param.name; });

// With no Evening draws stored, more stats refuses with a message and opens no p34stats window.
TEST_F(PickWindow, MoreStatsNeedsDraws) {
    Pick3& w = open(3);
    messages().expect("There are no draws in this history file to show more stats");
    w.mnup34morestats_Click();
    EXPECT_EQ(platform::Windows::find("p34stats"), nullptr);
}

// The main window is disabled while the Pick window is open; closing through the close box enables
// it again, removes the Pick window and removes the entry file whose only record is pickEntry(0,
// …).
TEST_F(PickWindow, CloseBoxClosesAsCloseDoes) {
    writeFile("Pick3Night05Mar2012.lot", pickEntry(0, {1, 2, 3}));
    Pick3& w = open(3);
    Form1* main = platform::Windows::live<Form1>(Form1::kName);
    ASSERT_NE(main, nullptr);
    EXPECT_FALSE(main->isEnabled());
    w.close();
    EXPECT_TRUE(main->isEnabled());
    EXPECT_FALSE(exists("Pick3Night05Mar2012.lot"));
    EXPECT_EQ(platform::Windows::find(Pick3::kName), nullptr);
}

}  // namespace
