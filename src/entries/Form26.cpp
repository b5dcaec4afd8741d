/*
 * Shows the figures for one ball picked in the draw statistics window: how often it was drawn, how
 * often it was expected to be drawn, when it was last drawn and how many draws have passed since.
 * Form_Load reads the results file again and takes the draw range from the statistics window's Use
 * Last Draws box when that window is open. It reads the ball, its caption and the chart mode from
 * the shared module state, which the statistics window sets before showing this one. Close and the
 * close box both unload the window through handBackAndUnload, with the statistics window set as
 * its opener.
 */
#include "entries/Form26.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "entries/Form4.h"
#include "entries/logic/drawstats.h"
#include "platform/messagebox.h"
#include "platform/twips.h"
#include "platform/windows.h"
#include "shared/drawrecord.h"
#include "shared/gamefiles.h"
#include "shared/module1.h"
#include "shared/numbertext.h"
#include "shared/soundrecords.h"

using platform::named;
using platform::twipsToPixels;

namespace {

// Builds one of the four figure boxes under the given object name: read-only, right-aligned and at
// least 1500 twips wide, so long counts and dates stay visible.
QLineEdit* figure(QWidget* parent, const char* name) {
    auto* box = named(new QLineEdit(parent), name);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);  // only read: no Tab stop
    box->setAlignment(Qt::AlignRight);
    box->setMinimumWidth(twipsToPixels(1500));
    return box;
}

}  // namespace

Form26::Form26(QWidget* parent) : platform::Form(kName, parent) {
    setWindowTitle(QStringLiteral("Individual Ball Statistics"));
    // Text5 is the bold heading line; Form_Load fills it with the caption handed over by the
    // statistics window and the draw range used.
    Text5 = named(new QLineEdit(this), "Text5");
    Text5->setReadOnly(true);
    Text5->setFocusPolicy(Qt::NoFocus);
    Text5->setAlignment(Qt::AlignCenter);
    QFont heading = Text5->font();
    heading.setBold(true);
    Text5->setFont(heading);
    Frame1 = named(new QGroupBox(this), "Frame1");
    Label2 = named(new QLabel(QStringLiteral("Number of Times Drawn"), Frame1), "Label2");
    Text2 = figure(Frame1, "Text2");
    Label1 =
        named(new QLabel(QStringLiteral("Number of Times Expected to be Drawn"), Frame1), "Label1");
    Text1 = figure(Frame1, "Text1");
    Label4 = named(new QLabel(QStringLiteral("Date Last Drawn"), Frame1), "Label4");
    Text4 = figure(Frame1, "Text4");
    Label3 =
        named(new QLabel(QStringLiteral("Number of Draws Since Last Drawn"), Frame1), "Label3");
    Text3 = figure(Frame1, "Text3");
    auto* figures = new QFormLayout(Frame1);
    figures->addRow(Label2, Text2);
    figures->addRow(Label1, Text1);
    figures->addRow(Label4, Text4);
    figures->addRow(Label3, Text3);
    Command1 = named(new QPushButton(QStringLiteral("Close"), this), "Command1");
    Command1->setToolTip(QStringLiteral("Closes this form."));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Command1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Text5);
    layout->addWidget(Frame1);
    layout->addLayout(buttons);
    setMinimumWidth(twipsToPixels(7800));
    connect(Command1, &QPushButton::clicked, this, &Form26::Command1_Click);
    setOpener(windownames::Form4);
}

void Form26::Form_Load() {
    const Module1& m = m1();
    const DrawImage history =
        readSoundRecords(dataFile(m.datapath, resultsFileName(m.gamename)), DrawKind::Results);
    const int n = history.count();
    Form4* stats = platform::Windows::live<Form4>(Form4::kName);
    // The range follows the Use Last Draws box as it reads when this window opens, not necessarily
    // the range of the chart last drawn; with the statistics window closed the text is empty.
    const QString last = stats != nullptr ? stats->Text2->text() : QString();
    const double v = leadingNumber(last);
    int draws = n;
    int first = 1;
    // Only a count strictly between 0 and n narrows the range: with n = 500 and "100", draws is
    // 100 and first is 401, covering records 401 to 500; "500" or more falls to all draws.
    if (v > 0 && v < n) {
        draws = toInteger16(v);
        first = n - draws + 1;
        Text5->setText(m.statsballcaption + QStringLiteral(" Last ") + last.trimmed() +
                       QStringLiteral(" Draws"));
    } else {
        Text5->setText(m.statsballcaption + QStringLiteral(" All %1 Draws").arg(n));
    }
    // Brings the start of a heading too long for the box into view.
    Text5->setCursorPosition(0);
    const qint32 expected =
        drawstats::expectedDraws(m.statsmode, m.ballsdrawn, draws, m.mainpool, m.bonuspool);
    const auto f = drawstats::ballFigures(history, first, n, m.statsball, m.statsmode);
    // A ball outside the game's range leaves the figures meaningless, so the window leaves without
    // filling any of them.
    if (!f) {
        platform::msgBox(QStringLiteral(
            "A ball number in the results file is not in the ball range of the game. Please "
            "check Configure Game Definition for this game and download the results overwriting "
            "the existing results."));
        handBackAndUnload();
        return;
    }
    // lastRecord 0 means the ball does not appear in the range; otherwise it is that record's
    // number, so with n = 500 and lastRecord 497 the ball was drawn 3 draws ago.
    const bool drawn = f->lastRecord != 0;
    Text4->setText(drawn ? drawstats::lastDrawnText(f->day, f->month, f->year, m.dateorder)
                         : QStringLiteral("Never"));
    Text1->setText(QString::number(expected));
    Text2->setText(QString::number(f->timesDrawn));
    Text3->setText(drawn ? QString::number(n - f->lastRecord) : QStringLiteral("Not Drawn"));
}

void Form26::Command1_Click() {
    handBackAndUnload();
}

void Form26::closeBox() {
    Command1_Click();
}
