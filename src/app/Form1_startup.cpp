// Start-up of the main window, the five game options, and ending the program.
#include <QMenu>

#include "app/Form1.h"
#include "app/module1routines.h"
#include "platform/application.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/menus.h"
#include "platform/messagebox.h"
#include "shared/ansitext.h"
#include "shared/damagenotes.h"
#include "shared/gamefiles.h"
#include "shared/gameload.h"
#include "shared/gamerecord.h"
#include "shared/module1.h"
#include "shared/textforms.h"

void Form1::Form_Load() {
    // What the start-up finds (the date order, no printer) is told once the window is up.
    const platform::KeepBoxes keep(*this);
    // With the short date format set first, getdateorder reads the order from the picker. If the
    // order is not one of the three accepted, dateorder stays empty, which is tested next.
    DTPicker1->setShortDateFormat();
    getdateorder(*DTPicker1);
    if (m1().dateorder.isEmpty()) {
        platform::msgBox(QStringLiteral(
            "Computer date format must be one of: YearMonthDay, DayMonthYear or MonthDayYear"));
        // Nothing is loaded: only leaving, help and the about box stay usable.
        for (QWidget* w : {static_cast<QWidget*>(Frame1), static_cast<QWidget*>(Frame3),
                           static_cast<QWidget*>(Frame5), static_cast<QWidget*>(Frame6)}) {
            w->setEnabled(false);
        }
        for (QMenu* menu : {mnuStand, mnuWheels, mnuOpt}) {
            menu->setEnabled(false);  // the widget, so enabling the window does not undo it
        }
        for (QAction* a : mnuFile->actions()) {
            a->setEnabled(a == mnuExit);
        }
        for (QAction* a : {mnupick3, mnupick4, mnuUpgrade}) {
            a->setEnabled(false);
        }
        return;
    }
    // One custom format, built from the date order, is shared by both pickers.
    const QString format = pickerFormat(m1().dateorder);
    DTPicker1->setCustomFormat(format);
    DTPicker2->setCustomFormat(format);
    setcalendarcolours(*DTPicker1);
    setcalendarcolours(*DTPicker2);
    DTPicker1->setValue(platform::today());
    DTPicker2->setValue(platform::today());
    setWindowTitle(kTitle);
    platform::setAppTitle(kTitle);
    m1().openwheeltype = 0;
    m1().historylimitreached = false;
    // datapath is set only here, after the date check, so a start-up stopped above leaves it
    // empty; mnuHelp allows for that.
    m1().datapath = platform::appPath();
    platform::setHelpFile(dataFile(m1().datapath, kHelpFile));
    for (QLabel* ball : Image2) {
        ball->hide();
    }
    Unusable printerFile = Unusable::No;
    // printerFile returns why the printer file could not be used, if it could not.
    m1().printeravailable = loadprinter(&printerFile);
    // Told as Select Printer tells it: whichever window comes first names it.
    noteUnusable(QStringLiteral("printer choice file"), dataFile(m1().datapath, kPrinterFileName),
                 printerFile,
                 restoreOnceMovedAway(QStringLiteral("Choosing a printer remembers it again."),
                                      printerFile));
    // setupgame keeps ticket printing off for as long as printeravailable is false.
    if (!m1().printeravailable) {
        Command9->setEnabled(false);
        Command10->setEnabled(false);
        mnuTicketPrinting->setEnabled(false);
    }
    Text3->setText(QStringLiteral("0"));
    Text2->setText(QStringLiteral("0"));
    Option1->setChecked(true);
    Command3->hide();
    const auto opts = options();
    const auto names = nameItems();
    // Each slot's file is read only to label its option: a slot naming no game shows Game<n> and
    // is disabled. gamefile ends at slot 5 until Option1_Click selects slot 1.
    for (int n = 1; n <= 5; ++n) {
        m1().gamefile = slotFileName(n).leftJustified(12);
        const QString path = dataFile(m1().datapath, slotFileName(n));
        Unusable why = Unusable::No;
        const GameRecord slot = readGameRecord(path, &why);
        noteUnusable(QStringLiteral("game file"), path, why);
        if (slotNamesAGame(slot)) {
            opts[n - 1]->setText(trimBlanks(slot.name));
            platform::setDataCaption(names[n - 1], trimBlanks(slot.name));
        } else {
            opts[n - 1]->setText(QStringLiteral("Game%1").arg(n));
            opts[n - 1]->setEnabled(false);
        }
    }
    // Loads slot 1 into the module state and lays the window out for it.
    Option1_Click();
}

namespace {
// gamenumber and the padded gamefile must be set before setupgame, which reads the game record
// named by gamefile.
void selectSlot(Form1& form, int n) {
    m1().gamenumber = static_cast<qint16>(n);
    m1().gamefile = slotFileName(n).leftJustified(12);
    form.setupgame();
}
}  // namespace

void Form1::Option1_Click() {
    selectSlot(*this, 1);
}
void Form1::Option2_Click() {
    selectSlot(*this, 2);
}
void Form1::Option3_Click() {
    selectSlot(*this, 3);
}
void Form1::Option4_Click() {
    selectSlot(*this, 4);
}
void Form1::Option5_Click() {
    selectSlot(*this, 5);
}

// Exit, the exit menu and the close box all come here, so empty selection files are removed on
// every way out.
void Form1::Form_Unload() {
    deleteemptyselection();
    platform::endProgram();
}

void Form1::mnuExit_Click() {
    Form_Unload();
}
void Form1::mnuExitMenu_Click() {
    Form_Unload();
}
void Form1::closeBox() {
    Form_Unload();
}
