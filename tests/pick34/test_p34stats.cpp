// The Pick statistics window: the range it opens on, the three counting modes, the sum chart and
// its rows, the range refusal, and closing beside the Pick window.
#include <numeric>

#include <gtest/gtest.h>

#include "pick34/p34stats.h"
#include "pick3_helpers.h"
#include "platform/events.h"
#include "platform/windows.h"
#include "shared/module1.h"

using namespace fixture;
using platform::Windows;

namespace {

// Pick 3 Evening: 123 on 1 and 3 March, 321 on 2 March, 000 on 4 March, 999 on 6 March 2012.
QByteArray fiveDraws() {
    // The first argument is 5 on the first record and 0 on the rest. The second runs from 1 to 5
    // while the day skips 5 March.
    return pick(5, 1, 1, 3, 2012, {1, 2, 3}) + pick(0, 2, 2, 3, 2012, {3, 2, 1}) +
           pick(0, 3, 3, 3, 2012, {1, 2, 3}) + pick(0, 4, 4, 3, 2012, {0, 0, 0}) +
           pick(0, 5, 6, 3, 2012, {9, 9, 9});
}

class PickStatsWindow : public Pick3Test {
protected:
    // Opened from the Pick window's statistics menu item. qFatal stops the run if the window is
    // not live.
    p34stats& openStats(Pick3& w) {
        w.mnup34morestats_Click();
        auto* s = Windows::live<p34stats>(p34stats::kName);
        if (s == nullptr) {
            qFatal("the statistics window is still a stand-in");
        }
        return *s;
    }
    p34stats& openOn(const QByteArray& draws, int game = 3) {
        // Writes the evening results file for the chosen game, then opens the Pick window on that
        // game and the statistics window over it.
        writeFile(game == 4 ? "XWPick4Night.rtl" : "XWPick3Night.rtl", draws);
        return openStats(open(game));
    }
    // The chart's rows in order: values holds the bar heights and labels holds the row names.
    static std::vector<double> values(p34stats& s) {
        std::vector<double> v;
        for (const platform::ChartRow& row : s.MSChart1->chartData()) {
            v.push_back(row.value);
        }
        return v;
    }
    static QStringList labels(p34stats& s) {
        QStringList all;
        for (const platform::ChartRow& row : s.MSChart1->chartData()) {
            all << row.label;
        }
        return all;
    }
    static double total(p34stats& s) {
        const std::vector<double> v = values(s);
        return std::accumulate(v.begin(), v.end(), 0.0);
    }
    // Each picker's Change handler is run by hand after its value is set, as a user's edit would
    // trigger it.
    static void setRange(p34stats& s, const QDate& from, const QDate& to) {
        s.DTPicker1->setValue(from);
        s.DTPicker1_Change();
        s.DTPicker2->setValue(to);
        s.DTPicker2_Change();
    }
    static QString line(p34stats& s, int row) { return s.List1->item(row)->text(); }
};

// The range opens from the first draw (1 March) to the last (6 March). Row n of the list is number
// n.
TEST_F(PickStatsWindow, OpensOnTheWholeHistoryListingEveryNumber) {
    p34stats& s = openOn(fiveDraws());
    EXPECT_EQ(s.windowTitle(), QStringLiteral("Stats for Pick 3 Evening"));
    EXPECT_EQ(s.DTPicker1->Value(), QDate(2012, 3, 1));
    EXPECT_EQ(s.DTPicker2->Value(), QDate(2012, 3, 6));
    EXPECT_EQ(s.DTPicker1->customFormat(), QStringLiteral("dd MMMM yyy"));
    EXPECT_TRUE(s.Option1->isChecked());
    ASSERT_EQ(s.List1->count(), 1000);
    EXPECT_EQ(line(s, 0), QStringLiteral("000 Drawn 1 Times"));
    EXPECT_EQ(line(s, 12), QStringLiteral("012 Drawn 0 Times"));
    EXPECT_EQ(line(s, 123), QStringLiteral("123 Drawn 2 Times"));
    // Every row of the sums, 0 to 27, each labelled; the bars add up to the draws counted.
    ASSERT_EQ(values(s).size(), 28u);
    EXPECT_EQ(s.MSChart1->rowCount(), 28);
    EXPECT_EQ(labels(s).first(), QStringLiteral(" 0"));
    EXPECT_EQ(labels(s).last(), QStringLiteral(" 27"));
    EXPECT_EQ(total(s), 5);
    EXPECT_EQ(values(s)[6], 3);
    EXPECT_EQ(values(s)[27], 1);
}

TEST_F(PickStatsWindow, SpecifiedListsNumbersDrawnAtLeastTheThreshold) {
    p34stats& s = openOn(fiveDraws());
    // With a threshold of 2 only 123 qualifies, and the chart counts just its two draws at sum 6.
    s.Option2->setChecked(true);
    s.Text1->setText("2");
    s.Command2_Click();
    EXPECT_EQ(s.List1->count(), 1);
    EXPECT_EQ(line(s, 0), QStringLiteral("123 Drawn 2 Times"));
    EXPECT_EQ(total(s), 2);
    EXPECT_EQ(values(s)[6], 2);

    // A threshold of 0 or an empty box lists all 1000 numbers again.
    for (const char* all : {"0", ""}) {
        s.Text1->setText(QString::fromLatin1(all));
        s.Command2_Click();
        EXPECT_EQ(s.List1->count(), 1000) << all;
        EXPECT_EQ(total(s), 5);
    }
    // No number was drawn three times. The list shows "No Matches", and the chart keeps all 28
    // rows at 0.
    s.Text1->setText("3");
    s.Command2_Click();
    EXPECT_EQ(s.List1->count(), 1);
    EXPECT_EQ(line(s, 0), QStringLiteral("No Matches"));
    EXPECT_EQ(total(s), 0);
    EXPECT_EQ(values(s).size(), 28u);
}

TEST_F(PickStatsWindow, ZeroListsTheNumbersNeverDrawnAndChartsHowManyPerSum) {
    p34stats& s = openOn(fiveDraws());
    // 123, 321, 000 and 999 were drawn, leaving 996 never drawn. Here the chart counts numbers per
    // sum: sum 1 has 001, 010 and 100, giving 3. Sums 0 and 27 each have only a drawn number,
    // giving 0.
    s.Option3->setChecked(true);
    s.Command2_Click();
    EXPECT_EQ(s.List1->count(), 996);
    EXPECT_EQ(line(s, 0), QStringLiteral("001 Drawn 0 Times"));
    EXPECT_EQ(total(s), 996);
    EXPECT_EQ(values(s)[0], 0);
    EXPECT_EQ(values(s)[27], 0);
    EXPECT_EQ(values(s)[1], 3);
}

TEST_F(PickStatsWindow, ZeroWhenEveryNumberWasDrawnShowsNoMatchesAndAnEmptyChart) {
    QByteArray all;
    for (int i = 0; i < 1000; ++i) {
        // Each i gets its own valid date. i = 999 gives day 1 + 19 = 20, month 1 + 35 % 12 = 12,
        // year 2000 + 2 = 2002.
        all += pick(i == 0 ? 1000 : 0, i + 1, 1 + i % 28, 1 + i / 28 % 12, 2000 + i / 336,
                    {i / 100, i / 10 % 10, i % 10});
    }
    p34stats& s = openOn(all);
    s.Option3->setChecked(true);
    s.Command2_Click();
    EXPECT_EQ(s.List1->count(), 1);
    EXPECT_EQ(line(s, 0), QStringLiteral("No Matches"));
    EXPECT_EQ(values(s), std::vector<double>(28, 0));
}

TEST_F(PickStatsWindow, ARangeOfOneDayCountsThatDayOnly) {
    p34stats& s = openOn(fiveDraws());
    // Only the 2 March draw (321) falls in a one-day range.
    setRange(s, QDate(2012, 3, 2), QDate(2012, 3, 2));
    s.Option2->setChecked(true);
    s.Text1->setText("1");
    s.Command2_Click();
    EXPECT_EQ(s.List1->count(), 1);
    EXPECT_EQ(line(s, 0), QStringLiteral("321 Drawn 1 Times"));
    EXPECT_EQ(total(s), 1);
}

TEST_F(PickStatsWindow, ChangingThePickersAloneChangesNothingAndABackwardRangeIsRefused) {
    p34stats& s = openOn(fiveDraws());
    // Moving the pickers does not recount: 123 still shows two draws and the bars still total 5
    // until Command2 is pressed.
    setRange(s, QDate(2012, 3, 2), QDate(2012, 3, 2));
    EXPECT_EQ(line(s, 123), QStringLiteral("123 Drawn 2 Times"));
    EXPECT_EQ(total(s), 5);
    // A From date after the To date is refused, and the last results stay as they were.
    setRange(s, QDate(2012, 3, 5), QDate(2012, 3, 4));
    s.Option3->setChecked(true);
    messages().expect("In the Date Range, your From date is later than your To date");
    s.Command2_Click();
    EXPECT_EQ(s.List1->count(), 1000);
    EXPECT_EQ(total(s), 5);
}

TEST_F(PickStatsWindow, PickFourHasThirtySevenSumRows) {
    // Four digits sum from 0 to 36, giving 37 rows. 9999 lands at 36 and 0012 at 3.
    p34stats& s =
        openOn(pick(2, 1, 1, 3, 2012, {9, 9, 9, 9}) + pick(0, 2, 2, 3, 2012, {0, 0, 1, 2}), 4);
    EXPECT_EQ(s.windowTitle(), QStringLiteral("Stats for Pick 4 Evening"));
    ASSERT_EQ(s.List1->count(), 10000);
    EXPECT_EQ(line(s, 12), QStringLiteral("0012 Drawn 1 Times"));
    ASSERT_EQ(values(s).size(), 37u);
    EXPECT_EQ(s.MSChart1->rowCount(), 37);
    EXPECT_EQ(labels(s).last(), QStringLiteral(" 36"));
    EXPECT_EQ(values(s)[36], 1);
    EXPECT_EQ(values(s)[3], 1);
}

TEST_F(PickStatsWindow, JunkDrawsAreNeitherInTheRangeNorCounted) {
    // No calendar date, a digit out of range, no date at all: three junk records of four.
    writeFile("XWPick3Night.rtl",
              pick(4, 1, 31, 2, 2012, {1, 2, 3}) + pick(0, 2, 2, 3, 2012, {1, 12, 3}) +
                  pick(0, 3, 3, 3, 2012, {4, 5, 6}) + pick(0, 4, 0, 0, 0, {7, 8, 9}));
    // The box is expected when the Pick window opens. doEvents lets it show before the statistics
    // window opens.
    messages().expect(damagedBox(PickKind::Results, "XWPick3Night.rtl", 3));
    Pick3& w = open(3);
    platform::doEvents();
    p34stats& s = openStats(w);
    // Only the 3 March draw is a real draw, so the range opens and closes on that day.
    EXPECT_EQ(s.DTPicker1->Value(), QDate(2012, 3, 3));
    EXPECT_EQ(s.DTPicker2->Value(), QDate(2012, 3, 3));
    EXPECT_EQ(line(s, 456), QStringLiteral("456 Drawn 1 Times"));
    EXPECT_EQ(line(s, 123), QStringLiteral("123 Drawn 0 Times"));
    EXPECT_EQ(total(s), 1);
    // Widening the range back to 2000 still counts one draw, because the junk records have no
    // place in any range.
    s.DTPicker1->setValue(QDate(2000, 1, 1));
    s.DTPicker1_Change();
    s.Command2_Click();
    EXPECT_EQ(total(s), 1);
}

TEST_F(PickStatsWindow, AHistoryEmptiedMeanwhileOpensOnTodayWithNothingCounted) {
    writeFile("XWPick3Night.rtl", fiveDraws());
    Pick3& w = open(3);
    // The results file is emptied after the Pick window has opened, so the statistics window finds
    // no draws and opens on today.
    writeFile("XWPick3Night.rtl", pick(0, 0, 0, 0, 0, {}));
    p34stats& s = openStats(w);
    EXPECT_EQ(s.DTPicker1->Value(), QDate(2012, 3, 5));
    EXPECT_EQ(s.DTPicker2->Value(), QDate(2012, 3, 5));
    EXPECT_EQ(s.List1->count(), 1000);
    EXPECT_EQ(total(s), 0);
}

TEST_F(PickStatsWindow, KeepsItsHistoryWhenThePickWindowSwitchesGame) {
    writeFile("XWPick3Night.rtl", fiveDraws());
    Pick3& w = open(3);
    p34stats& s = openStats(w);
    // Switching the Pick window to game 4 does not change the statistics window: it recounts Pick
    // 3's five draws.
    w.Command7_Click();
    ASSERT_EQ(m1().pickgame, 4);
    s.Command2_Click();
    EXPECT_EQ(s.List1->count(), 1000);
    EXPECT_EQ(total(s), 5);
}

TEST_F(PickStatsWindow, CloseAndTheCloseBoxRaiseThePickWindowLeftEnabled) {
    writeFile("XWPick3Night.rtl", fiveDraws());
    Pick3& w = open(3);
    openStats(w).Command1->click();
    EXPECT_EQ(Windows::find(p34stats::kName), nullptr);
    EXPECT_TRUE(w.isEnabled());
    openStats(w).close();
    EXPECT_EQ(Windows::find(p34stats::kName), nullptr);
    // Once the Pick window is unloaded, statsresultsfile tells the statistics window which history
    // to read. Close must not bring the Pick window back.
    Windows::unload(Pick3::kName);
    // Without the Pick window its Close just goes.
    m1().statsresultsfile = file("XWPick3Night.rtl");
    Windows::show(p34stats::kName);
    Windows::live<p34stats>(p34stats::kName)->Command1_Click();
    EXPECT_EQ(Windows::find(Pick3::kName), nullptr);
}

}  // namespace
