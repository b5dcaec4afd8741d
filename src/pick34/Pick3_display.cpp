// Loading the Pick window, the draw time and the game switch, bringing the display up to date,
// closing, the digit chart's positions and the child windows.

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QValueAxis>

#include "app/module1routines.h"
#include "pick34/Pick3.h"
#include "pick34/logic/pickchart.h"
#include "pick34/logic/pickentries.h"
#include "platform/chart.h"
#include "platform/clock.h"
#include "platform/messagebox.h"
#include "platform/twips.h"
#include "platform/windows.h"
#include "shared/gamefiles.h"
#include "shared/module1.h"
#include "shared/textforms.h"

using platform::twipsToPixels;
using platform::Windows;

// The count follows the game kept in Module1, not any control of this window.
int Pick3::digitCount() const {
    return pickDigitCount(m1().pickgame);
}

QString Pick3::entryPath(const QString& name) const {
    return dataFile(m1().datapath, name);
}

// A game of 4 gives four digits and any other value gives three; the last field is true only while
// the Dated Entry button is shown.
PickEntryView Pick3::entryView() const {
    return {m1().pickgame == 4 ? 4 : 3, MnuDay->isChecked() ? PickTime::Day : PickTime::Night,
            DTPicker2->Value(), !Command3->isHidden()};
}

// Run again by the game switch, so everything that differs between Pick 3 and Pick 4 is set here.
void Pick3::Form_Load() {
    Module1& m = m1();
    Command3->hide();
    const QString format = pickerFormat(m.dateorder);
    DTPicker1->setCustomFormat(format);
    DTPicker2->setCustomFormat(format);
    setcalendarcolours(*DTPicker1);
    setcalendarcolours(*DTPicker2);
    // Both the draw date and the entry date start at today.
    DTPicker1->setValue(platform::today());
    DTPicker2->setValue(platform::today());
    const bool four = m.pickgame == 4;
    mnusg4->setVisible(four);
    // Kept in Module1 because selectDrawTime builds the titles from it.
    m.pickgametitle = pickgametitle(m.pickgame);
    // The box's own frame and margins come on top of the width its digits need.
    Text1->setFixedWidth(twipsToPixels(four ? 736 : 616) + 8);
    Text1->setMaxLength(four ? 4 : 3);
    Command7->setText(four ? QStringLiteral("Switch To Pick 3")
                           : QStringLiteral("Switch To Pick 4"));
    // A hidden fourth position would count nothing in Pick 3: the chart goes back to the first.
    if (!four && mnusg4->isChecked()) {
        for (QAction* a : mnusgItems) {
            a->setChecked(a == mnusg1);
        }
    }
    const bool printing = m.printeravailable;
    Command9->setEnabled(printing);
    Command10->setEnabled(printing);
    MnuDay->setChecked(false);
    // Only the exact text "Day" selects the day draw; any other value, empty included, selects the
    // evening draw.
    if (m.keptdrawtime == u"Day") {
        MnuDay_Click();
    } else {
        mnuEvening_Click();
    }
}

void Pick3::MnuDay_Click() {
    selectDrawTime(PickTime::Day);
}

void Pick3::mnuEvening_Click() {
    selectDrawTime(PickTime::Night);
}

// The order matters: the old entry file is deleted if it is empty while pickentryfile still names
// it, then forgotten, then both pickers reload for the new draw time, and finally the chart is
// redrawn.
void Pick3::selectDrawTime(PickTime time) {
    Module1& m = m1();
    Command3->hide();
    m.pickdrawtime = pickdrawtimeWord(time);
    setWindowTitle(m.pickgametitle + u' ' + m.pickdrawtime + QStringLiteral(" Draws"));
    MnuDay->setChecked(time == PickTime::Day);
    mnuEvening->setChecked(time == PickTime::Night);
    Label1->setText(m.pickdrawtime + QStringLiteral(" Draw"));
    Frame5->setTitle(QStringLiteral("My Entries for ") + m.pickgametitle + u' ' + m.pickdrawtime);
    Frame6->setTitle(QStringLiteral("Check Summary for ") + m.pickgametitle + u' ' +
                     m.pickdrawtime);
    List2->clear();
    updatedisplay(true, false, false);
    m.pickentryfile.clear();
    DTPicker1_Change();
    DTPicker2_Change();
    updatedisplay(false, false, true);
}

void Pick3::Command7_Click() {
    Module1& m = m1();
    // Four becomes three; any other value becomes four.
    m.pickgame = m.pickgame == 4 ? 3 : 4;
    Text1->clear();
    // Kept so Form_Load selects the same draw time in the other game: Day stays Day, anything else
    // becomes Night.
    m.keptdrawtime = m.pickdrawtime == u"Day" ? QStringLiteral("Day") : QStringLiteral("Night");
    Form_Load();
}

void Pick3::updatedisplay(bool deleteoldifempty, bool clearwinninglines, bool updategraphs) {
    // The three flags act on their own; selectDrawTime calls this once to tidy up and once only to
    // redraw.
    if (clearwinninglines) {
        List2->clear();
    }
    if (updategraphs) {
        for (std::size_t i = 0; i < mnusgItems.size(); ++i) {
            if (mnusgItems[i]->isChecked()) {
                // Redraws the chart for the checked position; showing a position also recounts the
                // draws.
                showPosition(static_cast<int>(i) + 1);
            }
        }
    }
    if (deleteoldifempty && !m1().pickentryfile.isEmpty()) {
        // An entry file left without entries is removed.
        deleteIfNoEntries(m1().pickentryfile);
    }
}

void Pick3::Command6_Click() {
    // Runs first, so an empty entry file is removed before the window goes.
    updatedisplay(true, false, false);
    // The history and statistics stay open beside this window; they show its files, so they go
    // with it.
    Windows::unload(windownames::p34history);
    Windows::unload(windownames::p34stats);
    handBackAndUnload();
}

void Pick3::mnuExit_Click() {
    Command6_Click();
}

void Pick3::closeBox() {
    // While the adding or file deletion window has it disabled, it waits for that window.
    if (!isEnabled()) {
        return;
    }
    Command6_Click();
}

void Pick3::mnusg1_Click() {
    showPosition(1);
}

void Pick3::mnusg2_Click() {
    showPosition(2);
}

void Pick3::mnusg3_Click() {
    showPosition(3);
}

void Pick3::mnusg4_Click() {
    showPosition(4);
}

// Checks only the given position's item; in Pick 3 the hidden fourth item is left untouched.
void Pick3::showPosition(int position) {
    for (std::size_t i = 0; i < mnusgItems.size(); ++i) {
        // The fourth item belongs to Pick 4 only.
        if (i == 3 && m1().pickgame != 4) {
            continue;
        }
        mnusgItems[i]->setChecked(static_cast<int>(i) + 1 == position);
    }
    populatethegraph();
    // Reads the count populatethegraph has just stored, so it must come after that call.
    Label2->setText(digitChartCaption(position, m1().pickdrawcounttext.toInt()));
}

void Pick3::populatethegraph() {
    // A results file that cannot be read counts as one without draws: the chart shows zero for
    // every digit.
    const PickImage draws = PickImage::read(m1().pickresultsfile).value_or(PickImage());
    noteDamaged(m1().pickresultsfile, PickKind::Results, draws);
    // Junk is no draw.
    const int sound = draws.soundCount(PickKind::Results);
    m1().pickdrawcount = static_cast<qint16>(sound);
    m1().pickdrawcounttext = QString::number(sound);
    // The last checked item that fits the game decides; with none, position stays 0 and the bars
    // keep the default colour.
    int position = 0;
    for (std::size_t i = 0; i < mnusgItems.size(); ++i) {
        if (mnusgItems[i]->isChecked() && (i < 3 || m1().pickgame == 4)) {
            position = static_cast<int>(i) + 1;
        }
    }
    drawChart(digitCounts(draws, position), position);
    // Shows any damage notice queued by noteDamaged just above.
    tellNotices();
}

void Pick3::drawChart(const DigitCounts& counts, int position) {
    // One colour per digit position: red, blue, magenta and black for positions 1 to 4.
    static const QColor kColours[4] = {QColor(255, 0, 0), QColor(0, 0, 255), QColor(255, 0, 255),
                                       QColor(0, 0, 0)};
    QChart* chart = MSChart1->chart();
    chart->removeAllSeries();
    for (QAbstractAxis* axis : chart->axes()) {
        // Removing an axis hands it back to the caller, so it is deleted here rather than left
        // behind.
        chart->removeAxis(axis);
        delete axis;
    }
    auto* set = new QBarSet(QString());
    auto* digits = new QBarCategoryAxis;
    int top = 0;
    for (int d = 0; d < 10; ++d) {
        *set << counts[static_cast<std::size_t>(d)];
        // The categories read " 0" to " 9", one bar per digit.
        digits->append(u' ' + QString::number(d));
        // The highest count sets the range of the vertical axis.
        top = std::max(top, counts[static_cast<std::size_t>(d)]);
    }
    if (position >= 1 && position <= 4) {
        set->setColor(kColours[position - 1]);
        set->setBorderColor(kColours[position - 1]);
    }
    auto* series = new QBarSeries;
    series->append(set);
    series->setBarWidth(0.6);
    chart->addSeries(series);
    chart->addAxis(digits, Qt::AlignBottom);
    series->attachAxis(digits);
    auto* times = new QValueAxis;
    platform::setCountingRange(*times, top);
    chart->addAxis(times, Qt::AlignLeft);
    series->attachAxis(times);
}

void Pick3::mnuDelete_Click() {
    // Disabled until the deletion window hands it back; closeBox ignores the close box meanwhile.
    setEnabled(false);
    Windows::show(windownames::Deletepick34);
}

void Pick3::mnuHistory_Click() {
    Windows::show(windownames::p34history);
}

void Pick3::mnup34morestats_Click() {
    // The count the chart was last drawn from: that is the history the statistics would read.
    if (m1().pickdrawcounttext.toInt() == 0) {
        platform::msgBox(
            QStringLiteral("There are no draws in this history file to show more stats"));
        return;
    }
    // The statistics window takes its file and draw time from Module1, so they are set before it
    // is shown.
    m1().statsresultsfile = m1().pickresultsfile;
    m1().statsdrawtime = m1().pickdrawtime;
    Windows::show(windownames::p34stats);
}

void Pick3::noteDamaged(const QString& path, PickKind kind, const PickImage& image) {
    // Queued rather than shown at once; tellNotices shows the queue.
    if (const QString note = noteDamageOnce(m1().damagenamed, path, kind, image); !note.isEmpty()) {
        addNotice(note);
    }
}

bool Pick3::refusedChange(const QString& path, PickKind kind, const QString& failed) {
    // An empty refusal means the change may go ahead.
    const QString refusal = refusalToChange(path, kind, failed);
    if (refusal.isEmpty()) {
        return false;
    }
    platform::msgBox(refusal);
    return true;
}
