/*
 * Shared routines of the main window: clearing its display, adding entry, draw and history lines
 * built by entryline, and choosing the printer and its font. They also find the system's
 * short-date order, set the calendar colours and check for an internet connection. Several of them
 * read or reset the shared m1() state, such as the game name, extra-ball id and data path.
 */
#include "app/module1routines.h"

#include <QApplication>
#include <QListWidget>
#include <QPalette>

#include "app/Form1.h"
#include "platform/datepicker.h"
#include "platform/internetcheck.h"
#include "platform/messagebox.h"
#include "platform/printer.h"
#include "platform/systemlocale.h"
#include "shared/ansitext.h"
#include "shared/gamefiles.h"
#include "shared/module1.h"
#include "shared/recordfile.h"
#include "shared/textforms.h"

// Resets the open wheel type and the selection file together with the display.
void cleardisplay(Form1& form) {
    m1().openwheeltype = 0;
    for (QLabel* ball : form.Image2) {
        ball->hide();
    }
    form.List1->clear();
    form.listedrecords = {};
    form.List2->clear();
    form.Text2->setText(QStringLiteral("0"));
    m1().selectionfile.clear();
}

void addentryline(QListWidget& list, const Balls& balls, qint16 extra) {
    list.addItem(entryline(balls, extra, m1().extraballid, m1().gamename));
}

void adddrawline(QListWidget& list, const Balls& balls, qint16 extra, const QString& label) {
    list.addItem(entryline(balls, extra, m1().extraballid, m1().gamename) + label);
}

void addhistoryline(QListWidget& list, const Balls& balls, qint16 extra, const QString& label) {
    QString line = entryline(balls, extra, m1().extraballid, m1().gamename);
    // A line with an extra ball gets one more space before the label.
    if (extra > 0) {
        line += u' ';
    }
    list.addItem(line + label);
}

void setprinterfont() {
    try {
        platform::printers().current().setFont(QStringLiteral("Courier New"), 10);
    } catch (const platform::PrinterError&) {
        // Printing goes on with the printer's own font.
    }
}

bool loadprinter() {
    // The saved printer name is the first record of the printer file, trimmed.
    const QString saved = [] {
        RecordFile file(dataFile(m1().datapath, kPrinterFileName), 255);
        return trimBlanks(fromAnsi(file.read(1)));
    }();
    try {
        bool any = false;
        bool found = false;
        // Every name is selected until the saved one is met. With printers A, B and C and B saved,
        // B stays selected; with none of them saved, C stays selected, the last one listed. Empty
        // names are passed over, and true means that at least one printer was selected.
        for (const QString& name : platform::printers().deviceNames()) {
            if (name.isEmpty()) {
                continue;
            }
            if (!found) {
                platform::printers().select(name);
                any = true;
            }
            if (name == saved) {
                found = true;
                platform::printers().select(name);
            }
        }
        if (any) {
            return true;
        }
    } catch (const platform::PrinterError&) {
    }
    // A printer error at any point also ends here, and printing is then reported as disabled.
    platform::msgBox(QStringLiteral(
        "Printing has been disabled due to the fact that no printer drivers can be detected."));
    return false;
}

void getdateorder(platform::DTPicker& picker) {
    m1().dateorder.clear();
    // Built as a date, so the detection needs no English month names.
    picker.setMaximumDate(QDate(3299, 12, 31));
    m1().dateorder = dateOrderFromShortDate(platform::shortDateText(picker.maximumDate()));
}

void setcalendarcolours(platform::DTPicker& picker) {
    const QPalette system = QApplication::palette();
    picker.setCalendarColours(Qt::white, Qt::black,
                              system.color(QPalette::Active, QPalette::Highlight), Qt::white,
                              system.color(QPalette::Disabled, QPalette::Text));
}

bool isconnected(bool& ok) {
    // ok always matches the returned value.
    if (!platform::attemptConnect()) {
        ok = false;
        return false;
    }
    // A session that cannot be opened means no connection, for every caller.
    ok = platform::openInternetSession();
    return ok;
}
