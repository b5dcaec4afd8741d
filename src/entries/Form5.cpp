/*
 * Lets the player add lines to the open entry file, either by typing one line into up to seven
 * two-character boxes or by asking for a number of computer-suggested lines. The constructor
 * builds every widget with all seven boxes hidden, and Form_Load shows only as many as the game's
 * main numbers plus an optional extra. A typed line is validated, appended to m1().selectionfile
 * and echoed into the main window's list and count. A suggested run disables the buttons, seeds
 * the generator and appends lines while polling events, so that Cancel can raise m1().cancelflag.
 * While running_ is set, Add, Close and a second run do nothing, and closeAfterRun_ holds a close
 * that was asked for until the run ends.
 */
#include "entries/Form5.h"

#include <algorithm>

#include <QElapsedTimer>

#include "app/Form1.h"
#include "app/module1routines.h"
#include "entries/logic/entryfile.h"
#include "entries/logic/suggest.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/messagebox.h"
#include "platform/twips.h"
#include "platform/windows.h"
#include "shared/entryvalidation.h"
#include "shared/gamefiles.h"
#include "shared/module1.h"
#include "shared/numbertext.h"
#include "shared/textforms.h"

using platform::twipsToPixels;

namespace {

// Every layout number in this file is in twips, and each of the four values is converted to pixels
// on its own.
void place(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                   twipsToPixels(height));
}

// Box i's left edge is kBoxLeft + kBoxStep * i. Box 6 therefore starts at 240 + 3600 = 3840 twips
// and ends at 4335, inside the 4575-twip frame.
constexpr int kBoxLeft = 240;
constexpr int kBoxStep = 600;
constexpr int kBoxTop = 360;
constexpr int kBoxWidth = 495;
// A height shared by the boxes, the Enter No field and the buttons.
constexpr int kRow = 375;
constexpr int kButtonWidth = 975;
// The shortest gap between two event polls during a suggested run.
constexpr qint64 kPollMilliseconds = 15;

// Returns null when the main window is not live, and every caller here checks for that before
// using it.
Form1* mainForm() {
    return platform::Windows::live<Form1>(windownames::Form1);
}

// The main window's list and count follow the file as each entry is appended.
void showAppended(const entries::Entry& e, int count) {
    if (Form1* main = mainForm()) {
        // The count is shown with a leading space, so 12 appears as " 12".
        main->Text2->setText(u' ' + QString::number(count));
        addentryline(*main->List1, e.balls, e.extra);
    }
}

}  // namespace

// Each box passes its own index to Text1_Change, and Enter in any box acts as Add, just as Enter
// in Text8 acts as the suggestion Add.
Form5::Form5(QWidget* parent) : platform::Form(kName, parent) {
    setWindowTitle(QStringLiteral("Add Entries"));
    setOpener(windownames::Form1);
    setFixedSize(twipsToPixels(4815), twipsToPixels(4035));

    Frame1 = platform::named(new QGroupBox(QStringLiteral("Add Manual Entry"), this), "Frame1");
    place(Frame1, 120, 60, 4575, 1755);
    for (int i = 0; i < 7; ++i) {
        QLineEdit* box = platform::named(new QLineEdit(Frame1), QStringLiteral("Text1_%1").arg(i));
        // Two characters is also the length that Text1_Change waits for before moving focus on.
        box->setMaxLength(2);
        box->setAlignment(Qt::AlignCenter);
        place(box, kBoxLeft + kBoxStep * i, kBoxTop, kBoxWidth, kRow);
        box->hide();
        Text1[static_cast<std::size_t>(i)] = box;
        connect(box, &QLineEdit::textChanged, this, [this, i] { Text1_Change(i); });
        connect(box, &QLineEdit::returnPressed, this, &Form5::Command6_Click);
    }
    Label2 = platform::named(new QLabel(QStringLiteral("EB"), Frame1), "Label2");
    Label2->setAlignment(Qt::AlignCenter);
    place(Label2, 2160, 780, 375, 255);
    Check1 = platform::named(new QCheckBox(QStringLiteral("Auto Tab"), Frame1), "Check1");
    Check1->setChecked(true);
    place(Check1, 240, 1260, 1335, 315);
    Command6 = platform::named(new QPushButton(QStringLiteral("Add"), Frame1), "Command6");
    place(Command6, 2280, 1200, kButtonWidth, kRow);
    Command5 = platform::named(new QPushButton(QStringLiteral("Clear"), Frame1), "Command5");
    place(Command5, 3360, 1200, kButtonWidth, kRow);

    Frame2 = platform::named(new QGroupBox(QStringLiteral("Add Computer Suggested Entries"), this),
                             QStringLiteral("Frame2"));
    place(Frame2, 120, 1935, 4575, 1455);
    Label1 = platform::named(new QLabel(QStringLiteral("Enter No"), Frame2), "Label1");
    place(Label1, 240, 420, 855, 255);
    Text8 = platform::named(new QLineEdit(Frame2), "Text8");
    Text8->setMaxLength(4);
    Text8->setAlignment(Qt::AlignRight);
    place(Text8, 1080, 360, 735, kRow);
    Option1 = platform::named(new QRadioButton(QStringLiteral("Total"), Frame2), "Option1");
    place(Option1, 240, 900, 1095, 315);
    Option2 = platform::named(new QRadioButton(QStringLiteral("Additional"), Frame2), "Option2");
    place(Option2, 1440, 900, 1455, 315);
    Command4 = platform::named(new QPushButton(QStringLiteral("Add"), Frame2), "Command4");
    place(Command4, 3360, 300, kButtonWidth, kRow);
    Command1 = platform::named(new QPushButton(QStringLiteral("Cancel"), Frame2), "Command1");
    place(Command1, 3360, 840, kButtonWidth, kRow);

    Command3 = platform::named(new QPushButton(QStringLiteral("Close"), this), "Command3");
    place(Command3, 3720, 3510, kButtonWidth, kRow);

    connect(Command6, &QPushButton::clicked, this, &Form5::Command6_Click);
    connect(Command5, &QPushButton::clicked, this, &Form5::Command5_Click);
    connect(Command4, &QPushButton::clicked, this, &Form5::Command4_Click);
    connect(Command1, &QPushButton::clicked, this, &Form5::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, &Form5::Command3_Click);
    connect(Text8, &QLineEdit::returnPressed, this, &Form5::Command4_Click);
}

void Form5::Form_Load() {
    Option1->setChecked(true);
    // Clamped because m indexes Text1 and bounds the loop below. A setting above 7 shows seven
    // boxes, and a negative one shows none.
    const int m = std::clamp<int>(m1().mainperentry, 0, 7);
    // An entry of seven main numbers has no room for an extra.
    const bool withExtra = m1().bonusperentry != 0 && m < 7;
    Label2->setText(m1().extraballid);
    Label2->setVisible(withExtra);
    // Example: 5 mains with an extra shows boxes 0 to 5, six in all. With 7 mains withExtra is
    // false, so exactly seven boxes show.
    const int boxes = std::min(m + (withExtra ? 1 : 0), 7);
    for (int i = 0; i < boxes; ++i) {
        Text1[static_cast<std::size_t>(i)]->show();
    }
    // Label2 is moved under the box that follows the mains. For m = 3 it keeps x = 2160, inside
    // box 3 at 2040 to 2535. For m = 5 it moves to 3360, inside box 5 at 3240. For other values it
    // keeps the constructor's position.
    if (withExtra && m >= 3 && m <= 6) {
        place(Label2, 2160 + 600 * (m - 3), 780, 375, 255);
    }
    // The extra box is Text1[m], which is in range because withExtra already requires m < 7.
    if (withExtra && m1().gamename == kWildCardGame) {
        QLineEdit* card = Text1[static_cast<std::size_t>(m)];
        QFont font = card->font();
        font.setPointSize(12);
        font.setBold(true);
        card->setFont(font);
    }
    if (boxes > 0) {
        Text1[0]->setFocus();
    }
}

// This is the Auto Tab step. It acts only when the changed box now holds exactly two characters,
// so a deletion or a first digit leaves the focus where it is.
void Form5::Text1_Change(int index) {
    if (!Check1->isChecked() || Text1[static_cast<std::size_t>(index)]->text().size() != 2) {
        return;
    }
    // The last box has no successor and goes straight to the Add check below. A hidden or disabled
    // next box does the same.
    if (index + 1 < 7) {
        QLineEdit* next = Text1[static_cast<std::size_t>(index + 1)];
        if (!next->isHidden() && next->isEnabled()) {
            // Selected, so digits typed over a kept line replace it.
            next->setFocus();
            next->selectAll();
            return;
        }
    }
    // While a suggested run keeps Add disabled the focus stays where it is.
    if (Command6->isEnabled()) {
        Command6->setFocus();
    }
}

// All seven texts, including those of hidden boxes, go to entryFault with the game's rules. A
// fault or a failed append shows a message and leaves the boxes as typed, so the player can
// correct them.
void Form5::Command6_Click() {
    // Enter in a box reaches here even while a suggested run holds the file.
    if (running_) {
        return;
    }
    std::array<QString, 7> texts;
    for (std::size_t i = 0; i < 7; ++i) {
        texts[i] = Text1[i]->text();
    }
    const EntryRules rules = entryRules(m1());
    if (const EntryFault fault = entryFault(texts, rules, EntryWindow::Add);
        fault != EntryFault::None) {
        platform::msgBox(entryFaultMessage(fault));
        return;
    }
    const TypedEntry typed = typedEntry(texts, rules);
    const entries::Entry e{typed.mains, typed.extra};
    DrawFile file(m1().selectionfile);
    // appendEntry returns the new entry count, and showAppended puts that count into the main
    // window.
    const entries::Appended appended = entries::appendEntry(file, e);
    if (appended.result != DrawFile::Append::Done) {
        platform::msgBox(entries::appendFailureMessage(appended.result, appended.reason));
        return;
    }
    showAppended(e, appended.count);
    // The boxes keep the line; the next one is typed over it from the first box.
    Text1[0]->setFocus();
    Text1[0]->selectAll();
}

// Hidden boxes are cleared too, so no stale text reaches the validation in Command6_Click.
void Form5::Command5_Click() {
    for (QLineEdit* box : Text1) {
        box->clear();
    }
    // The player types the next entry from its first number.
    if (!Text1[0]->isHidden()) {
        Text1[0]->setFocus();
    }
}

// Cancel (Command1) is not in this set, so it stays usable while a run disables the others.
void Form5::setButtonsEnabled(bool enabled) {
    for (QPushButton* b : {Command3, Command4, Command5, Command6}) {
        b->setEnabled(enabled);
    }
}

// Nothing is disabled until planSuggestions accepts the request. Its inputs are the typed number,
// the count shown in the main window, and a callable that counts the file's entries on demand, in
// Total or Additional mode.
void Form5::Command4_Click() {
    if (running_) {
        return;
    }
    const Form1* main = mainForm();
    // With no live main window the shown count is taken as 0.
    const double shown = main != nullptr ? leadingNumber(main->Text2->text()) : 0;
    const entries::SuggestPlan plan = entries::planSuggestions(
        leadingNumber(Text8->text()), shown, [] { return drawFileCount(m1().selectionfile); },
        Option2->isChecked() ? entries::SuggestMode::Additional : entries::SuggestMode::Total);
    if (!plan.refusal.isEmpty()) {
        platform::msgBox(plan.refusal);
        return;
    }
    setButtonsEnabled(false);
    // A Cancel pressed while nothing ran must not stop this run.
    m1().cancelflag = false;
    // Seeded once per run: seeding before every attempt repeats one candidate until the clock
    // moves on.
    platform::randomize(static_cast<quint32>(platform::now().time().msecsSinceStartOfDay()));

    // An explicitly set results file wins; otherwise the game's default file under datapath is
    // used.
    const QString results = m1().resultsfile.isEmpty()
                                ? dataFile(m1().datapath, resultsFileName(m1().gamename))
                                : m1().resultsfile;
    entries::Suggester suggester(entries::EntryGame::from(m1()),
                                 entries::readCounted(results, DrawKind::Results),
                                 [] { return platform::rnd(); });
    // The suggester is given every line already in the selection file before it produces any new
    // one.
    for (const DrawRecord& stored : entries::readCounted(m1().selectionfile, DrawKind::Entries)) {
        suggester.remember({stored.balls, stored.extra});
    }
    // Set only after every early return above, so a refused request never leaves the window
    // locked.
    running_ = true;
    entries::SuggestOutcome outcome;
    {
        DrawFile file(m1().selectionfile);
        // Events run after an accepted entry, but repainting the main window for each of
        // thousands of entries would cost more than finding them: at most every few ms.
        QElapsedTimer sincePoll;
        // The first call polls at once because the timer is not yet valid, and later calls return
        // false until 15 ms have passed. Each poll reads cancelflag and then clears it, so one
        // Cancel press is reported once. A program that is ending counts as a cancel.
        auto cancelled = [&sincePoll] {
            if (sincePoll.isValid() && sincePoll.elapsed() < kPollMilliseconds) {
                return false;
            }
            sincePoll.start();
            platform::doEvents();
            if (platform::programEnded()) {
                return true;
            }
            const bool cancel = m1().cancelflag;
            m1().cancelflag = false;
            return cancel;
        };
        // The DrawFile lives only inside this block, so it is gone before the end message or a
        // deferred close.
        outcome = entries::runSuggestions(suggester, file, plan.entries, {showAppended, cancelled});
    }
    running_ = false;
    // When the program is ending, the buttons and message are left alone.
    if (platform::programEnded()) {
        return;
    }
    setButtonsEnabled(true);
    if (const QString message = entries::suggestEndMessage(outcome); !message.isEmpty()) {
        platform::msgBox(message);
    }
    // A close asked for through closeBox during the run is carried out now that running_ is false.
    if (closeAfterRun_) {
        Command3_Click();
    }
}

// Only raises the flag, which the run's poll picks up. When nothing runs, Command4_Click clears
// the flag before its next run starts.
void Form5::Command1_Click() {
    m1().cancelflag = true;
}

// Refused during a run. Otherwise it empties the main window's List2 and resets its Text3 to "0"
// before handing control back.
void Form5::Command3_Click() {
    if (running_) {
        return;
    }
    if (Form1* main = mainForm()) {
        main->List2->clear();
        main->Text3->setText(QStringLiteral("0"));
    }
    handBackAndUnload();
}

// During a run the close is remembered and Cancel is raised, so the window closes from
// Command4_Click once the run stops.
void Form5::closeBox() {
    if (running_) {
        closeAfterRun_ = true;
        Command1_Click();
        return;
    }
    Command3_Click();
}
