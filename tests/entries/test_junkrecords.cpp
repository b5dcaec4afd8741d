// Junk in a damaged results history or entry file is no draw and no entry: every window that
// reads one shows and counts what it shows and counts for the same file without its junk, and a
// line always stands for the record it shows. A history of an old, larger pool is no junk.
#include <gtest/gtest.h>

#include "app/Form3.h"
#include "entries/Form12.h"
#include "entries/Form26.h"
#include "entries/Form4.h"
#include "entries/Form6.h"
#include "entries/Form8.h"
#include "entries/LinkProcess.h"
#include "entrywindow_helpers.h"
#include "platform/events.h"
#include "platform/windows.h"
#include "shared/module1.h"
#include "support/bytes.h"

using fixture::draw;
using fixture::entry;
using platform::MsgAnswer;
using platform::Windows;

namespace {

// The dated entry file each run rewrites and each reader that reads entries shows.
const QString kEntryFile = QStringLiteral("Lotto05Mar2012.lot");

// Draws of 1, 5 and 7 March 2012 around junk: no calendar date (carrying the count), numbers no
// game has, a draw without numbers.
QByteArray history(bool junk) {
    // Only the clean history carries the count 3 in its first draw. In the junk one the leading
    // record carries the count of all six records, so the first real draw passes 0.
    const QByteArray first = draw(junk ? 0 : 3, 2, 1, 3, 2012, {1, 5, 12, 23, 34, 45}, 7);
    const QByteArray second = draw(0, 4, 5, 3, 2012, {2, 6, 13, 24, 35, 46}, 8);
    const QByteArray third = draw(0, 6, 7, 3, 2012, {3, 7, 14, 25, 36, 47}, 9);
    if (!junk) {
        return first + second + third;
    }
    // The junk history interleaves three junk records with the same three draws, six records in
    // all, so a reader that skips junk sees exactly what the clean history gives.
    return draw(6, 1, 31, 2, 2012, {1, 2, 3, 4, 5, 6}, 1) + first +
           draw(0, 3, 2, 3, 2012, {21834, 19278, 3, 4, 5, 6}, 19278) + second +
           draw(0, 5, 6, 3, 2012, {0, 0, 0, 0, 0, 0}, 0) + third;
}

// Three entries after and between junk entries.
QByteArray entries(bool junk) {
    // As with the history, the count 3 sits in the first entry only when no junk entry comes
    // before it.
    const QByteArray first = entry(junk ? 0 : 3, {1, 5, 12, 23, 34, 45}, 7);
    const QByteArray second = entry(0, {2, 6, 13, 40, 41, 42}, 9);
    const QByteArray third = entry(0, {3, 7, 14, 25, 36, 47}, 2);
    if (!junk) {
        return first + second + third;
    }
    // Five records, two of them junk: the leading one carries the count 5 and numbers no game has,
    // and a negative number marks the fourth. That two is the count damagedEntryFileBox is given.
    return entry(5, {21834, 19278, 1, 2, 3, 4}, 19278) + first + second +
           entry(0, {-3, 5, 6, 7, 8, 9}, 1) + third;
}

// Collects the text of every row in list order, so a shifted or extra row changes the result.
QStringList listed(const QListWidget& list) {
    QStringList out;
    for (int i = 0; i < list.count(); ++i) {
        out << list.item(i)->text();
    }
    return out;
}

}  // namespace

// Declared ahead because Reader's function pointer takes a JunkRecords&.
class JunkRecords;

// One reader under test: its name names the test instance and is what PrintTo prints.
struct Reader {
    const char* name;
    // What the reader shows and counts, as text.
    QStringList (*observe)(JunkRecords&, Form1&);
};

// Lets googletest print a failing parameter by its name.
void PrintTo(const Reader& r, std::ostream* os) {
    *os << r.name;
}

class JunkRecords : public EntryWindowTest, public ::testing::WithParamInterface<Reader> {
public:
    // Gives the reader functions, which only get a JunkRecords&, a way to queue expected boxes.
    MessageScript& boxes() { return messages(); }
};

namespace {

// The main window's entry list followed by Text2.
QStringList entryList(JunkRecords&, Form1& form) {
    return listed(*form.List1) << form.Text2->text();
}

// Runs the main window's check and records its results, Text3, and which rows of List1 the check
// left selected, so a row that names a junk entry would shift the marks.
QStringList check(JunkRecords&, Form1& form) {
    form.Command14_Click();
    QStringList seen = listed(*form.List2) << form.Text3->text();
    for (int row = 0; row < form.List1->count(); ++row) {
        seen << (form.List1->item(row)->isSelected() ? QStringLiteral("marked") : QString());
    }
    return seen;
}

// Moves the main window through 1 to 8 March. Each row is the day, then "o" or "-" for each ball
// image shown or hidden, and, when the first ball shows, drawnumbers at 1 to 6 and 8. Days without
// a draw or with only junk must read the same in both runs.
QStringList drawOfEachDate(JunkRecords&, Form1& form) {
    QStringList seen;
    for (int day = 1; day <= 8; ++day) {
        form.DTPicker1->setValue(QDate(2012, 3, day));
        form.DTPicker1_Change();
        QString row = QString::number(day) + u':';
        for (const QLabel* ball : form.Image2) {
            row += ball->isHidden() ? u'-' : u'o';
        }
        if (!form.Image2[0]->isHidden()) {
            for (const int k : {1, 2, 3, 4, 5, 6, 8}) {
                row += u' ' + QString::number(m1().drawnumbers[static_cast<std::size_t>(k)]);
            }
        }
        seen << row;
    }
    return seen;
}

// The history window's rows; it is closed so that the next run opens a fresh one.
QStringList historyWindow(JunkRecords&, Form1&) {
    Form3& w = *Windows::get<Form3>(Form3::kName);
    const QStringList seen = listed(*w.List1);
    w.closeBox();
    return seen;
}

// Text2 followed by each chart row as label=value, in chart order.
QStringList chart(const Form4& w) {
    QStringList seen{w.Text2->text()};
    for (const platform::ChartRow& row : w.MSChart1->chartData()) {
        seen << row.label + u'=' + QString::number(row.value);
    }
    return seen;
}

// Three charts from one window: as opened, after mnuTSB, and after a draw range of 2 is applied
// with Command3.
QStringList statistics(JunkRecords&, Form1& form) {
    form.Image3_Click();
    Form4& w = *Windows::live<Form4>(Form4::kName);
    QStringList seen = chart(w);
    w.mnuTSB_Click();
    seen << chart(w);
    w.Text2->setText(QStringLiteral("2"));
    w.Command3_Click();
    seen << chart(w);
    w.closeBox();
    return seen;
}

// For balls 1, 2, 3, 6 and 45, first with Text2 empty and then set to 2, Command4 opens the
// single-ball window. Its five fields are joined with '|' as one line, and Command1 closes it
// before the next ball.
QStringList singleBall(JunkRecords&, Form1& form) {
    form.Image3_Click();
    Form4& stats = *Windows::live<Form4>(Form4::kName);
    QStringList seen;
    for (const char* last : {"", "2"}) {
        for (int ball : {1, 2, 3, 6, 45}) {
            stats.Text2->setText(QString::fromLatin1(last));
            stats.Text1->setText(QString::number(ball));
            stats.Command4_Click();
            Form26& w = *Windows::live<Form26>(Form26::kName);
            seen << QStringList{w.Text5->text(), w.Text1->text(), w.Text2->text(), w.Text3->text(),
                                w.Text4->text()}
                        .join(u'|');
            w.Command1_Click();
        }
    }
    stats.closeBox();
    return seen;
}

// The range 4 must be refused and 3 accepted, so in both runs the history counts three draws. The
// best next number for each ball 1 to 49 is then recorded, and the quit question is answered Yes
// because no entry was made.
QStringList optimiser(JunkRecords& t, Form1&) {
    auto& w = *static_cast<LinkProcess*>(Windows::show(LinkProcess::kName));
    QStringList seen{w.Frame1->title()};
    w.Text1->setText(QStringLiteral("4"));
    t.boxes().expect("Your entry is outside the permitted draw range");
    w.Command1_Click();
    w.Text1->setText(QStringLiteral("3"));
    t.boxes().expect("Last 3 draws have been link processed");
    w.Command1_Click();
    for (int row = 1; row <= 49; ++row) {
        seen << QString::number(w.GetBestFor(row, 0, 0, 0, 0, 0, 0));
    }
    t.boxes().expect(
        "You have not yet created an entry from the last initiation of Process Range. Do you "
        "still want to quit?",
        MsgAnswer::Yes);
    w.Command3_Click();
    return seen;
}

// The check window's start date, then a check run up to 31 March: its summary label, every page of
// results, and the fifteen text fields.
QStringList historyCheck(JunkRecords&, Form1& form) {
    form.Command12_Click();
    Form6& w = *Windows::live<Form6>(Form6::kName);
    QStringList seen{w.DTPicker1->Value().toString(Qt::ISODate)};
    w.DTPicker2->setValue(QDate(2012, 3, 31));
    w.Command2_Click();
    seen << w.Label16->text();
    for (const ResultPageModel* page : w.pages) {
        seen << page->lines();
    }
    for (int k = 1; k <= 15; ++k) {
        seen << w.Text[static_cast<std::size_t>(k)]->text();
    }
    w.Command1_Click();
    return seen;
}

// Runs the filter with both checks and the first option set; the rows, their check states and
// three text fields are recorded.
QStringList filter(JunkRecords&, Form1&) {
    Form12& w = *Windows::get<Form12>(Form12::kName);
    w.Check1->setChecked(true);
    w.Check2->setChecked(true);
    w.Option1->setChecked(true);
    w.Command1_Click();
    QStringList seen = listed(*w.List1);
    for (int row = 0; row < w.List1->count(); ++row) {
        seen << (w.List1->item(row)->checkState() == Qt::Checked ? QStringLiteral("checked")
                                                                 : QString());
    }
    seen << w.Text1->text() << w.Text2->text() << w.Text3->text();
    w.closeBox();
    return seen;
}

// The maintenance window's entries of kEntryFile; junk entries must not be among them.
QStringList fileList(JunkRecords&, Form1&) {
    Form8& w = *Windows::get<Form8>(Form8::kName);
    w.File1->setFileName(kEntryFile);
    w.File1_Click();
    const QStringList seen = listed(*w.List2);
    w.closeBox();
    return seen;
}

// Each reader becomes one instance of the suite, named by its name field.
const Reader kReaders[] = {
    {"MainWindowEntryList", entryList},
    {"MainWindowCheck", check},
    {"MainWindowDrawOfEachDate", drawOfEachDate},
    {"HistoryWindow", historyWindow},
    {"Statistics", statistics},
    {"SingleBallStatistics", singleBall},
    {"Optimiser", optimiser},
    {"HistoryCheck", historyCheck},
    {"Filter", filter},
    {"EntryFileMaintenance", fileList},
};

}  // namespace

// The junk run comes first, and the clean run then overwrites both files. Only the junk run queues
// the box naming the two junk entries.
TEST_P(JunkRecords, AreNeitherShownNorCounted) {
    Form1& form = startGame(6, 49, 10);
    std::map<bool, QStringList> seen;
    for (const bool junk : {true, false}) {
        writeFile("Lotto.rtl", history(junk));
        writeFile(kEntryFile, entries(junk));
        if (junk) {
            messages().expect(damagedEntryFileBox(kEntryFile, 2));
        }
        // Re-reading the history and picking 5 March puts the main window in the same state in
        // both runs before the reader looks.
        form.DTPicker2_Change();
        form.DTPicker1->setValue(QDate(2012, 3, 5));
        form.DTPicker1_Change();
        seen[junk] = GetParam().observe(*this, form);
        EXPECT_TRUE(messages().allAnswered());
        ASSERT_TRUE(form.isEnabled());
    }
    EXPECT_EQ(seen[true], seen[false]);
    // A reader that shows nothing would match in both runs, so the clean run must give some text.
    EXPECT_GT(seen[false].join(QString()).size(), 10);
    for (const char* number : {"21834", "19278", "-3"}) {
        // The two junk values and the negative number appear in no run's text.
        EXPECT_FALSE(seen[true].join(u'|').contains(QLatin1String(number))) << number;
    }
}

INSTANTIATE_TEST_SUITE_P(Readers, JunkRecords, ::testing::ValuesIn(kReaders),
                         [](const auto& info) { return std::string(info.param.name); });

class OtherHistories : public EntryWindowTest {};

// A lottery that changed its matrix left draws with numbers its new pool lacks: they are draws,
// shown and counted as every draw is.
TEST_F(OtherHistories, DrawsOfAnOldLargerPoolAreShownAndCounted) {
    // Balls 50 to 59 lie above the 49-ball pool; no junk box is queued, so these draws must pass
    // without one.
    writeGame(1, game("Lotto", 6, 49));
    writeFile("Lotto.rtl", draw(3, 1, 1, 3, 2012, {7, 19, 33, 50, 58, 59}, 0) +
                               draw(0, 2, 5, 3, 2012, {2, 11, 23, 41, 52, 55}, 0) +
                               draw(0, 3, 8, 3, 2012, {1, 2, 3, 4, 5, 6}, 0));
    writeFile(kEntryFile, entry(1, {2, 11, 23, 41, 48, 49}));
    Form1& form = start();
    platform::doEvents();  // no box names the history
    EXPECT_EQ(form.Image2[5]->isHidden(), false);
    // The draw shown is that of 5 March, whose sixth ball is 55.
    EXPECT_EQ(m1().drawnumbers[6], 55);
    EXPECT_EQ(form.List2->count(), 1);  // the check ran on the shown draw

    Form3& w = *Windows::get<Form3>(Form3::kName);
    // All three draws are in the history window.
    EXPECT_EQ(w.List1->count(), 3);
    w.closeBox();
    auto& optimiser = *static_cast<LinkProcess*>(Windows::show(LinkProcess::kName));
    // The optimiser's range counts all three draws as well.
    EXPECT_EQ(optimiser.Frame1->title(), QStringLiteral("Enter number from 1 to 3"));
    optimiser.Command3_Click();
    form.Command12_Click();
    Form6& check = *Windows::live<Form6>(Form6::kName);
    check.Command2_Click();
    // The check reports the entry against two results; the double space is part of the expected
    // text.
    EXPECT_EQ(check.Label16->text(), QStringLiteral("Check 1 entries against  2 results."));
    check.Command1_Click();
}

// A history of nothing but junk holds no draw to check against or to count.
TEST_F(OtherHistories, NothingButJunkHoldsNoDraw) {
    Form1& form = startGame(6, 49);
    writeFile("Lotto.rtl",
              draw(2, 1, 31, 2, 2012, {1, 2, 3}, 0) + draw(0, 2, 5, 3, 2012, {21834, 19278, 3}, 0));
    listDated(form, {{{1, 2, 3, 4, 5, 6}}});
    messages().expect("There are no results in the results file - you cannot do a history check!");
    form.Command12_Click();
    EXPECT_EQ(Windows::live<Form6>(Form6::kName), nullptr);
    auto& optimiser = *static_cast<LinkProcess*>(Windows::show(LinkProcess::kName));
    // The optimiser's range runs up to 0 draws.
    EXPECT_EQ(optimiser.Frame1->title(), QStringLiteral("Enter number from 1 to 0"));
    optimiser.Command3_Click();
}
