/*
 * Draws a bar chart of how often each ball was drawn in the game's results file, over all draws or
 * only over the last number typed in the Use Last Draws box. The menu chooses main balls, main
 * balls with the extra ball, or the extra ball alone; each choice maps to a chart kind and a stats
 * mode kept in shared module state. redraw runs the chart again for whichever mode is stored, so
 * Show, All and the Sorted items only change a setting and redraw. Clicking a bar, or typing a
 * ball and pressing Info, stores the ball and a caption in the module state and opens the
 * single-ball window. The Scale menu switches the window between three widths.
 */
#include "entries/Form4.h"

#include <cmath>

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "platform/menus.h"
#include "platform/messagebox.h"
#include "platform/twips.h"
#include "platform/windows.h"
#include "shared/drawrecord.h"
#include "shared/gamefiles.h"
#include "shared/module1.h"
#include "shared/numbertext.h"
#include "shared/soundrecords.h"
#include "shared/textforms.h"

using drawstats::Chart;
using platform::msgBox;
using platform::named;
using platform::twipsToPixels;

namespace {

// Shown whenever counting meets a ball outside the configured pools.
const QString kBallRange = QStringLiteral(
    "A ball number in the results file is not in the ball range of the game. Please check "
    "Configure Game Definition for this game and download the results overwriting the existing "
    "results.");

// Window widths of the three scale steps, in twips.
constexpr std::array<int, 3> kWindowWidth{9735, 11625, 14985};
constexpr int kWindowHeight = 7200;

// Makes a menu action owned by the window, with the given caption and object name.
QAction* item(QWidget* owner, const char* name, const QString& caption) {
    auto* a = new QAction(caption, owner);
    a->setObjectName(QString::fromLatin1(name));
    return a;
}

// The extra ball's name as stored may be blank-padded.
QString extraName() {
    QString name = m1().extraballname;
    while (name.endsWith(u' ')) {
        name.chop(1);
    }
    return name;
}

// The number in a box as a whole number, halves to even, kept far from overflow: a number past
// any history's length is simply too many draws.
qint64 wholeNumber(const QString& text) {
    const double v = std::nearbyint(leadingNumber(text));
    // Clamping before the cast keeps the conversion within range: a typed 5000000000000 becomes
    // 1000000000.
    return static_cast<qint64>(std::clamp(v, -1e9, 1e9));
}

}  // namespace

Form4::Form4(QWidget* parent) : platform::Form(kName, parent) {
    menuBar = named(new QMenuBar(this), "menuBar");
    mnsorted = named(new QMenu(QStringLiteral("&Sorted"), this), "mnsorted");
    mnusortedyes = item(this, "mnusortedyes", QStringLiteral("&Yes"));
    mnusortedno = item(this, "mnusortedno", QStringLiteral("&No"));
    for (QAction* a : {mnusortedyes, mnusortedno}) {
        a->setCheckable(true);
        mnsorted->addAction(a);
    }
    // Sorted starts at No; the two items are checked and unchecked by their own handlers.
    mnusortedno->setChecked(true);
    menuBar->addMenu(mnsorted);
    mnuLM = item(this, "mnuLM", QStringLiteral("&Main Balls"));
    // The extra-ball captions are left blank here; Form_Load sets them from the game's extra ball
    // name.
    mnuTSB = item(this, "mnuTSB", QString());
    mnuBoth = item(this, "mnuBoth", QString());
    menuBar->addAction(mnuLM);
    menuBar->addAction(mnuTSB);
    menuBar->addAction(mnuBoth);
    mnuScale = named(new QMenu(QStringLiteral("S&cale"), this), "mnuScale");
    mnuWider = item(this, "mnuWider", QStringLiteral("&Wider"));
    mnuNarrower = item(this, "mnuNarrower", QStringLiteral("&Narrower"));
    mnuScale->addAction(mnuWider);
    mnuScale->addAction(mnuNarrower);
    menuBar->addMenu(mnuScale);

    MSChart1 = named(new platform::BarChart(this), "MSChart1");
    Label1 = named(new QLabel(QStringLiteral("Click on ball bar for more information or enter "
                                             "ball number and click Info Button"),
                              this),
                   "Label1");
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);

    Frame1 = named(new QGroupBox(this), "Frame1");
    Label2 = named(new QLabel(QStringLiteral("Use Last Draws"), Frame1), "Label2");
    Text2 = named(new QLineEdit(Frame1), "Text2");
    Text2->setFixedWidth(twipsToPixels(900));
    Command3 = named(new QPushButton(QStringLiteral("Show"), Frame1), "Command3");
    Command5 = named(new QPushButton(QStringLiteral("All"), Frame1), "Command5");
    Command2 = named(new QPushButton(QStringLiteral("Clear"), Frame1), "Command2");
    for (QPushButton* b : {Command3, Command5, Command2}) {
        b->setFixedWidth(twipsToPixels(1000));
    }
    auto* frameRow = new QHBoxLayout(Frame1);
    frameRow->addWidget(Label2);
    frameRow->addWidget(Text2);
    frameRow->addWidget(Command3);
    frameRow->addWidget(Command5);
    frameRow->addWidget(Command2);

    Text1 = named(new QLineEdit(this), "Text1");
    Text1->setFixedWidth(twipsToPixels(700));
    Command4 = named(new QPushButton(QStringLiteral("Info"), this), "Command4");
    Command1 = named(new QPushButton(QStringLiteral("Close"), this), "Command1");
    Command4->setFixedWidth(twipsToPixels(1000));
    Command1->setFixedWidth(twipsToPixels(1100));

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Frame1);
    bottom->addStretch(1);
    bottom->addWidget(Text1);
    bottom->addWidget(Command4);
    bottom->addSpacing(twipsToPixels(240));
    bottom->addWidget(Command1);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar);
    layout->addWidget(MSChart1, 1);
    layout->addWidget(Label1);
    layout->addLayout(bottom);

    connect(mnuLM, &QAction::triggered, this, &Form4::mnuLM_Click);
    connect(mnuBoth, &QAction::triggered, this, &Form4::mnuBoth_Click);
    connect(mnuTSB, &QAction::triggered, this, &Form4::mnuTSB_Click);
    connect(mnusortedyes, &QAction::triggered, this, &Form4::mnusortedyes_Click);
    connect(mnusortedno, &QAction::triggered, this, &Form4::mnusortedno_Click);
    connect(mnuWider, &QAction::triggered, this, &Form4::mnuWider_Click);
    connect(mnuNarrower, &QAction::triggered, this, &Form4::mnuNarrower_Click);
    connect(Command3, &QPushButton::clicked, this, &Form4::Command3_Click);
    connect(Command5, &QPushButton::clicked, this, &Form4::Command5_Click);
    connect(Command2, &QPushButton::clicked, this, &Form4::Command2_Click);
    connect(Command4, &QPushButton::clicked, this, &Form4::Command4_Click);
    connect(Command1, &QPushButton::clicked, this, &Form4::Command1_Click);
    // Enter in the ball box acts as Info, and Enter in the last-draws box acts as Show.
    connect(Text1, &QLineEdit::returnPressed, this, &Form4::Command4_Click);
    connect(Text2, &QLineEdit::returnPressed, this, &Form4::Command3_Click);
    connect(MSChart1, &platform::BarChart::PointSelected, this, &Form4::MSChart1_PointSelected);

    setMinimumSize(twipsToPixels(8400), twipsToPixels(5400));
    resize(twipsToPixels(kWindowWidth[0]), twipsToPixels(kWindowHeight));
    setOpener(windownames::Form1);
}

void Form4::Form_Load() {
    // While loading_ is set, a failed chart only sets loadfailed_. Form_Load then unloads the
    // window itself after mnuLM_Click returns, so the chart does not unload it partway through
    // loading.
    loading_ = true;
    loadfailed_ = false;
    scalestep_ = 1;
    m1().statsmode = 1;
    setWindowTitle(QStringLiteral("Draw Statistics for ") + m1().gamename);
    mnuLM->setText(QStringLiteral("&Main Balls"));
    const Module1& m = m1();
    // With no extra ball, only the main chart exists, so all three chart items are hidden. An
    // extra ball drawn from the main pool can be charted alone or with the main balls. An extra
    // ball with its own pool can only be charted alone.
    if (m.bonuspool == 0 && m.bonusdrawn == 0) {
        mnuTSB->setVisible(false);
        mnuBoth->setVisible(false);
        mnuLM->setVisible(false);
    } else if (m.bonuspool == 0 && m.bonusdrawn == 1) {
        mnuTSB->setVisible(true);
        platform::setDataCaption(mnuTSB, extraName());
        mnuBoth->setVisible(true);
        platform::setDataCaption(mnuBoth, QStringLiteral("Main and ") + extraName());
    } else if (m.bonuspool > 0) {
        mnuTSB->setVisible(true);
        platform::setDataCaption(mnuTSB, extraName());
        mnuBoth->setVisible(false);
    }
    // The window always opens on the main-ball chart.
    mnuLM_Click();
    if (loadfailed_) {
        handBackAndUnload();
        return;
    }
    loading_ = false;
}

// Builds one chart from a fresh read of the results file and returns false when a ball is out of
// range. lastdraws is a reference: when it asks for more draws than exist, both it and the Use
// Last Draws box are set to the history's length, so the caller sees the corrected value.
bool Form4::chart(Chart kind, qint16 mode, const QString& ending, bool uselast, qint64& lastdraws) {
    m1().statsmode = mode;
    setWindowTitle(QStringLiteral("Draw Statistics for ") + m1().gamename + ending +
                   (sorted() ? QStringLiteral(" (Sorted)") : QString()));
    const DrawImage history = readSoundRecords(
        dataFile(m1().datapath, resultsFileName(m1().gamename)), DrawKind::Results);
    const int n = history.count();
    // With no count requested, the box is filled with the total, so after All it reads, for
    // example, 500.
    if (lastdraws == 0) {
        Text2->setText(QString::number(n));
    }
    const drawstats::DrawRange range = drawstats::chartRange(n, uselast, lastdraws);
    if (range.tooMany) {
        msgBox(
            QStringLiteral("Your value for last draws exceed the number of actual draws. "
                           "Setting to actual draws."));
        lastdraws = n;
        Text2->setText(QString::number(n));
    }
    const auto counts = drawstats::countBalls(history, range.first, range.last, kind, m1().mainpool,
                                              m1().bonuspool);
    if (!counts) {
        // Nothing of a partial count is drawn; the window cannot show this file.
        msgBox(kBallRange);
        if (loading_) {
            loadfailed_ = true;
        } else {
            handBackAndUnload();
        }
        return false;
    }
    const int bars = drawstats::barCount(kind, m1().mainpool, m1().bonuspool);
    // Card captions are used only for the wild card game's own-pool extra chart.
    const bool cards = kind == Chart::ExtraOwnPool && m1().gamename == kWildCardGame;
    // Bars run from ball 1 to barCount; counts is indexed by ball number, so its element 0 never
    // becomes a bar.
    std::vector<drawstats::BallCount> order;
    for (int b = 1; b <= bars; ++b) {
        order.push_back({b, (*counts)[static_cast<std::size_t>(b)]});
    }
    if (sorted()) {
        drawstats::sortMostDrawn(order);
        // sorttable_ is filled from index 1, so sorttable_[k] is the ball on bar k, matching the
        // 1-based data point that a bar click passes in.
        std::copy(order.begin(), order.end(), sorttable_.begin() + 1);
    }
    QList<platform::ChartRow> rows;
    for (const drawstats::BallCount& c : order) {
        rows.append({drawstats::barLabel(c.ball, cards), static_cast<double>(c.count)});
    }
    MSChart1->setRowCount(bars);
    MSChart1->setChartData(rows);
    return true;
}

// Each display function charts one kind over a range its caller supplies, without reading the
// last-draws box as runMenu does.
void Form4::displaylottomain(bool uselast, qint64& lastdraws) {
    chart(Chart::Main, 1, QStringLiteral(" Main"), uselast, lastdraws);
}

void Form4::displaymandb(bool uselast, qint64& lastdraws) {
    chart(Chart::MainAndExtra, 2, QStringLiteral(" Main and ") + extraName(), uselast, lastdraws);
}

void Form4::displaytsbn(bool uselast, qint64& lastdraws) {
    // Both extra-ball kinds use stats mode 4; mnuTSB_Click picks between them by whether the game
    // has a separate bonus pool.
    chart(Chart::ExtraFromMain, 4, u' ' + extraName(), uselast, lastdraws);
}

void Form4::displaytsb(bool uselast, qint64& lastdraws) {
    chart(Chart::ExtraOwnPool, 4, u' ' + extraName(), uselast, lastdraws);
}

// Reads the last-draws box unless All was the last choice. A whole number of 1 or more charts that
// many latest draws, so "50" gives the last 50 and "2.5" rounds to 2. Anything below 1 charts all
// draws and writes the total back into the box.
void Form4::runMenu(Chart kind, qint16 mode, const QString& ending) {
    m1().statsmode = mode;
    qint64 lastdraws = 0;
    bool uselast = false;
    if (!usealldraws_) {
        const qint64 n = wholeNumber(Text2->text());
        if (n >= 1) {
            uselast = true;
            lastdraws = n;
        }
    }
    // The chart is repainted only when counting succeeded; on failure the window has already been
    // unloaded or marked for unloading.
    if (chart(kind, mode, ending, uselast, lastdraws)) {
        MSChart1->update();
    }
}

void Form4::mnuLM_Click() {
    runMenu(Chart::Main, 1, QStringLiteral(" Main"));
}

void Form4::mnuBoth_Click() {
    runMenu(Chart::MainAndExtra, 2, QStringLiteral(" Main and ") + extraName());
}

void Form4::mnuTSB_Click() {
    runMenu(m1().bonuspool > 0 ? Chart::ExtraOwnPool : Chart::ExtraFromMain, 4, u' ' + extraName());
}

void Form4::redraw() {
    // Runs the chart named by statsmode again, so a changed setting applies to the current view;
    // any mode other than 2 or 4 falls back to main balls.
    switch (m1().statsmode) {
        case 2:
            mnuBoth_Click();
            return;
        case 4:
            mnuTSB_Click();
            return;
        default:
            mnuLM_Click();
            return;
    }
}

void Form4::Command3_Click() {
    // Show takes the typed count from now on; All ignores the box until Show is pressed again.
    usealldraws_ = false;
    redraw();
}

void Form4::Command5_Click() {
    usealldraws_ = true;
    redraw();
}

void Form4::mnusortedyes_Click() {
    // The two Sorted items are kept mutually exclusive here, before the chart is rebuilt.
    mnusortedno->setChecked(false);
    mnusortedyes->setChecked(true);
    redraw();
}

void Form4::mnusortedno_Click() {
    mnusortedno->setChecked(true);
    mnusortedyes->setChecked(false);
    redraw();
}

void Form4::Command2_Click() {
    // Clearing does not redraw; the empty box takes effect at the next Show or chart choice.
    Text2->clear();
}

void Form4::scaleTo(int step) {
    // step runs from 1 to 3 and indexes kWindowWidth at step - 1; the Wider and Narrower handlers
    // keep it in that range, and the height is left as it is.
    scalestep_ = step;
    resize(twipsToPixels(kWindowWidth[static_cast<std::size_t>(step - 1)]), height());
    platform::Windows::bringToFront(this);
}

void Form4::mnuWider_Click() {
    if (scalestep_ < 3) {
        scaleTo(scalestep_ + 1);
    }
}

void Form4::mnuNarrower_Click() {
    if (scalestep_ > 1) {
        scaleTo(scalestep_ - 1);
    }
}

void Form4::openBall(int ball, const QString& caption) {
    // The single-ball window reads the ball, its caption and the current stats mode from the
    // module state, so these are set before it is shown.
    m1().statsball = static_cast<qint16>(ball);
    m1().statsballcaption = caption;
    platform::Windows::show(windownames::Form26);
}

void Form4::Command4_Click() {
    const Module1& m = m1();
    // The accepted range tops out at the bonus pool only for the extra-ball chart of a game with
    // its own pool; with a main pool of 49, both 0 and 50 are refused.
    const int top = m.statsmode == 4 && m.bonuspool >= 1 ? m.bonuspool : m.mainpool;
    const double v = leadingNumber(Text1->text());
    if (v < 1 || v > top) {
        msgBox(QStringLiteral("You must enter a number between 1 and %1").arg(top));
        return;
    }
    setEnabled(false);
    // The heading names the ball the figures are for: a typed 7.4 shows ball 7.
    const qint16 ball = toInteger16(v);
    openBall(ball, windowTitle() + QStringLiteral(" <Ball %1>").arg(ball));
}

void Form4::MSChart1_PointSelected(int dataPoint) {
    // Clicks that fall outside the bars are ignored.
    if (dataPoint < 1 || dataPoint > MSChart1->rowCount()) {
        return;
    }
    setEnabled(false);
    // Sorted bars are not in ball order, so the ball comes from sorttable_: if bar 1 holds ball
    // 23, clicking it opens ball 23. Unsorted, bar k is ball k.
    const int ball = sorted() ? sorttable_[static_cast<std::size_t>(dataPoint)].ball : dataPoint;
    // The wild card game's extra-ball chart names the card in the caption instead of a ball
    // number.
    const QString caption = m1().gamename == kWildCardGame && m1().statsmode == 4
                                ? windowTitle() + u' ' + cardcaption(ball)
                                : windowTitle() + QStringLiteral(" <Ball %1>").arg(ball);
    openBall(ball, caption);
}

void Form4::Command1_Click() {
    handBackAndUnload();
}

void Form4::closeBox() {
    Command1_Click();
}
