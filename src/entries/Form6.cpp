/*
 * Checks the entry file's lines against the stored draw results between two dates, showing
 * matching lines across four list pages with totals per prize level. Form_Load sets the pickers to
 * span the first stored draw through today. Command2_Click validates the range, reads the history
 * and the entries once, then checks draw by draw, publishing lines, progress and events in
 * batches. Cancel sets m1().cancelflag, which the loop reads after each event pass. running_
 * blocks a second check and Close during a run, closeAfterRun_ defers a close from the title bar,
 * and the run's line count and limit flag are stored in m1().
 */
#include "entries/Form6.h"

#include <QElapsedTimer>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "app/Form1.h"
#include "app/module1routines.h"
#include "entries/logic/entryfile.h"
#include "entries/logic/historycheck.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/messagebox.h"
#include "platform/windows.h"
#include "shared/gamefiles.h"
#include "shared/module1.h"
#include "shared/soundrecords.h"
#include "shared/textforms.h"

using entries::HistoryCheck;
using entries::RangeRefusal;

namespace {

// This is always the game's default results file under datapath; m1().resultsfile is not consulted
// here.
QString resultsPath() {
    return dataFile(m1().datapath, resultsFileName(m1().gamename));
}

}  // namespace

// Four list views share a stack, one per result page, each with its own ResultPageModel, and Back
// and More turn between them. Label and Text are filled at indices 1 to 15, the prize level
// numbers that showLevels and the totals use.
Form6::Form6(QWidget* parent) : platform::Form(kName, parent) {
    setWindowTitle(QStringLiteral("History Check"));
    setOpener(windownames::Form1);
    auto* root = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    Frame1 = platform::named(new QGroupBox(QStringLiteral("Start Date"), this), "Frame1");
    DTPicker1 = platform::named(new platform::DTPicker(Frame1), "DTPicker1");
    (new QHBoxLayout(Frame1))->addWidget(DTPicker1);
    Frame2 = platform::named(new QGroupBox(QStringLiteral("End Date"), this), "Frame2");
    DTPicker2 = platform::named(new platform::DTPicker(Frame2), "DTPicker2");
    (new QHBoxLayout(Frame2))->addWidget(DTPicker2);
    Command2 = platform::named(new QPushButton(QStringLiteral("Check"), this), "Command2");
    Command3 = platform::named(new QPushButton(QStringLiteral("Cancel"), this), "Command3");
    top->addWidget(Frame1, 1);
    top->addWidget(Frame2, 1);
    auto* runButtons = new QVBoxLayout;
    runButtons->addWidget(Command2);
    runButtons->addWidget(Command3);
    top->addLayout(runButtons);
    root->addLayout(top);

    auto* middle = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    stack_ = new QStackedWidget(this);
    // The page index p is also the view's index in the stack, which is what shownPage and showPage
    // rely on.
    for (int p = 0; p < 4; ++p) {
        auto* view = platform::named(new QListView(stack_), QStringLiteral("List1_%1").arg(p));
        pages[static_cast<std::size_t>(p)] = new ResultPageModel(view);
        view->setModel(pages[static_cast<std::size_t>(p)]);
        view->setUniformItemSizes(true);
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        view->setFont(QFont(QStringLiteral("Courier New"), 10));
        view->setMinimumWidth(340);
        stack_->addWidget(view);
        List1[static_cast<std::size_t>(p)] = view;
    }
    left->addWidget(stack_, 1);
    auto* turn = new QHBoxLayout;
    Command5 = platform::named(new QPushButton(QStringLiteral("Back..."), this), "Command5");
    Command4 = platform::named(new QPushButton(QStringLiteral("More..."), this), "Command4");
    turn->addWidget(Command5);
    turn->addWidget(Command4);
    turn->addStretch();
    left->addLayout(turn);
    middle->addLayout(left, 1);

    Frame3 = platform::named(new QGroupBox(QStringLiteral("Winning Entries"), this), "Frame3");
    auto* totals = new QGridLayout(Frame3);
    totals->setVerticalSpacing(2);
    for (int k = 1; k <= 15; ++k) {
        auto* label = platform::named(new QLabel(Frame3), QStringLiteral("Label%1").arg(k));
        auto* box = platform::named(new QLineEdit(Frame3), QStringLiteral("Text%1").arg(k));
        box->setReadOnly(true);
        box->setAlignment(Qt::AlignRight);
        box->setFixedWidth(70);
        box->setFocusPolicy(Qt::NoFocus);
        totals->addWidget(label, k - 1, 0);
        totals->addWidget(box, k - 1, 1);
        Label[static_cast<std::size_t>(k)] = label;
        Text[static_cast<std::size_t>(k)] = box;
    }
    // Rows 0 to 14 hold the levels, and the empty row 15 takes the spare height so the totals stay
    // packed at the top.
    totals->setRowStretch(15, 1);
    middle->addWidget(Frame3);
    root->addLayout(middle, 1);

    Label16 = platform::named(new QLabel(this), "Label16");
    root->addWidget(Label16);
    auto* bottom = new QHBoxLayout;
    ProgressBar1 = platform::named(new QProgressBar(this), "ProgressBar1");
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setValue(0);
    Command1 = platform::named(new QPushButton(QStringLiteral("Close"), this), "Command1");
    bottom->addWidget(ProgressBar1, 1);
    bottom->addWidget(Command1);
    root->addLayout(bottom);

    connect(Command2, &QPushButton::clicked, this, &Form6::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form6::Command3_Click);
    connect(Command1, &QPushButton::clicked, this, &Form6::Command1_Click);
    connect(Command4, &QPushButton::clicked, this, &Form6::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &Form6::Command5_Click);
    resize(640, 560);
}

// Both pickers get the date format for m1().dateorder before any value is set.
void Form6::Form_Load() {
    const QString format = pickerFormat(m1().dateorder);
    for (platform::DTPicker* picker : {DTPicker1, DTPicker2}) {
        picker->setCustomFormat(format);
        setcalendarcolours(*picker);
    }
    const QDate today = platform::today();
    QDate start = today;
    // The range starts at the first draw; junk is none.
    const DrawImage history = readSoundRecords(resultsPath(), DrawKind::Results);
    // With no stored draws the start date stays at today. read(1) is the first record, since
    // records count from 1.
    if (history.count() != 0) {
        const DrawRecord first = history.read(1);
        start = QDate(first.year, first.month, first.day);
    }
    DTPicker1->setValue(start);
    DTPicker2->setValue(today);
    setWindowTitle(QStringLiteral("History Check Against ") + m1().gamename +
                   QStringLiteral(" Entry"));
    // The levels are named from the start, so the empty totals already say what they count.
    showLevels();
}

int Form6::shownPage() const {
    return stack_->currentIndex();
}

void Form6::showPage(int page) {
    stack_->setCurrentIndex(page);
}

// Leaves the second page, index 1, in view. The out-of-range refusals and the end of a run switch
// to page 0 afterwards.
void Form6::clearresults() {
    for (ResultPageModel* page : pages) {
        page->clear();
    }
    showPage(1);
    for (int k = 1; k <= 15; ++k) {
        Text[static_cast<std::size_t>(k)]->clear();
    }
    Label16->clear();
}

// Only Close and Check are re-enabled here. Cancel and the page buttons are never disabled.
void Form6::setIdle() {
    Command1->setEnabled(true);
    Command2->setEnabled(true);
}

// A level is shown only when prizelevels[k] is exactly 1, and any other value hides both its label
// and its box.
void Form6::showLevels() {
    for (int k = 1; k <= 15; ++k) {
        const bool counted = m1().prizelevels[static_cast<std::size_t>(k)] == 1;
        Label[static_cast<std::size_t>(k)]->setVisible(counted);
        Text[static_cast<std::size_t>(k)]->setVisible(counted);
        if (counted) {
            Label[static_cast<std::size_t>(k)]->setText(entries::levelCaption(k, m1().extraballid));
        }
    }
}

// The page-limit state in m1() and currentpage_ are reset before the range is checked, so even a
// refused check leaves no stale limit behind.
void Form6::Command2_Click() {
    if (running_) {
        return;
    }
    m1().historylimitreached = false;
    m1().historylinecount = 0;
    currentpage_ = 0;
    Command1->setEnabled(false);
    Command2->setEnabled(false);
    showLevels();

    const std::vector<DrawRecord> history = entries::readCounted(resultsPath(), DrawKind::Results);
    const entries::DrawRange range =
        entries::drawRange(DTPicker1->Value(), DTPicker2->Value(), history);
    // The refusals differ: StartAfterEnd clears the old results, EmptyHistory keeps them, and the
    // three out-of-range cases clear them and show their message in Label16 on page 0 instead of a
    // message box.
    switch (range.refusal) {
        case RangeRefusal::None:
            break;
        case RangeRefusal::StartAfterEnd:
            platform::msgBox(entries::rangeRefusalMessage(range.refusal));
            clearresults();
            setIdle();
            return;
        case RangeRefusal::EmptyHistory:
            platform::msgBox(entries::rangeRefusalMessage(range.refusal));
            // Check stays usable: the history may be filled while the window is open.
            setIdle();
            return;
        case RangeRefusal::EndBeforeFirst:
        case RangeRefusal::StartAfterLast:
        case RangeRefusal::NoDrawInRange:
            clearresults();
            showPage(0);
            setIdle();
            Label16->setText(entries::rangeRefusalMessage(range.refusal));
            return;
    }
    clearresults();

    // The bar takes one step per draw in the range.
    const int n = range.draws();
    ProgressBar1->setMinimum(0);
    ProgressBar1->setMaximum(n);
    ProgressBar1->setValue(0);
    const Form1* main = platform::Windows::live<Form1>(windownames::Form1);
    Label16->setText(
        entries::checkStatusLine(main != nullptr ? main->Text2->text() : QString(), n));

    // The entries are read once for the whole range: nothing can change them while we run.
    HistoryCheck check(entries::EntryGame::from(m1()),
                       entries::readCounted(m1().selectionfile, DrawKind::Entries));
    // Cleared before running_ is set, so a Cancel pressed before this run cannot stop it.
    m1().cancelflag = false;
    running_ = true;
    // The lines, the bar and the window's events are taken care of in batches: once per draw
    // they would cost more than the check itself. Events are seen after the first draw, at least
    // every eventInterval and after the last draw, so Cancel, More and Back stay answered.
    std::array<QStringList, entries::ResultPages::kPageCount> pending;
    QElapsedTimer sinceEvents;
    sinceEvents.start();
    bool first = true;
    bool overflowed = false;  // a line found its page full: the first page comes into view
    int progress = 0;
    // r counts draws from 1, hence the r - 1 index into history.
    for (int r = range.first; r <= range.last; ++r) {
        HistoryCheck::DrawLines lines = check.checkDraw(history[static_cast<std::size_t>(r - 1)]);
        for (std::size_t p = 0; p < lines.pages.size(); ++p) {
            pending[p].append(std::move(lines.pages[p]));
        }
        overflowed = overflowed || lines.overflowed;
        ++progress;
        // Draws are only collected unless this is the first draw, the last draw, or eventInterval
        // has passed. In a range of 1 to 1000, draws 1 and 1000 always publish, and those between
        // publish only when the interval runs out.
        if (!first && r < range.last && sinceEvents.elapsed() < eventInterval.count()) {
            continue;
        }
        first = false;
        for (std::size_t p = 0; p < pending.size(); ++p) {
            if (!pending[p].isEmpty()) {
                pages[p]->append(pending[p]);
                pending[p].clear();
            }
        }
        // If any page filled during this batch, the first page is brought into view once and the
        // flag is reset.
        if (overflowed) {
            showPage(0);
            overflowed = false;
        }
        // Kept current during the run, so More can reach pages as soon as the check has started
        // filling them.
        currentpage_ = check.pages().currentpage();
        ProgressBar1->setValue(progress);
        platform::doEvents();
        sinceEvents.restart();
        // When the program is ending, nothing more is touched.
        if (platform::programEnded()) {
            return;
        }
        // The break comes after the batch is published, so no pending lines are lost on cancel.
        if (m1().cancelflag) {
            m1().cancelflag = false;
            break;
        }
    }
    running_ = false;
    // Stored after a cancel too, so they describe the lines actually produced.
    m1().historylinecount = check.pages().linecount();
    m1().historylimitreached = check.pages().limitreached();

    ProgressBar1->setValue(0);
    setIdle();
    // Totals are written for all 15 levels, including those whose rows are hidden.
    for (int k = 1; k <= 15; ++k) {
        Text[static_cast<std::size_t>(k)]->setText(
            QString::number(static_cast<qint64>(check.totals()[static_cast<std::size_t>(k)])));
    }
    showPage(0);
    // A deferred close skips the page-limit message.
    if (closeAfterRun_) {
        Command1_Click();
        return;
    }
    if (m1().historylimitreached) {
        platform::msgBox(entries::pageLimitMessage());
    }
}

// Only raises the flag, which the loop sees after its next event pass.
void Form6::Command3_Click() {
    m1().cancelflag = true;
}

void Form6::Command1_Click() {
    if (running_) {
        return;
    }
    handBackAndUnload();
}

void Form6::closeBox() {
    if (running_) {
        closeAfterRun_ = true;
        Command3_Click();
        return;
    }
    Command1_Click();
}

// More moves only to a page the check has reached. With page 1 shown and currentpage_ at 1 nothing
// happens, and with currentpage_ at 2 page 2 appears. Page 3 is the last.
void Form6::Command4_Click() {
    const int shown = shownPage();
    if (shown < 3 && currentpage_ >= shown + 1) {
        showPage(shown + 1);
    }
}

void Form6::Command5_Click() {
    const int shown = shownPage();
    if (shown > 0) {
        showPage(shown - 1);
    }
}
