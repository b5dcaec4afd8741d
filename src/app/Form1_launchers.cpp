// The menu items and pictures that open the other windows, help and the about box.
#include <QThread>

#include "app/Form1.h"
#include "app/Form14.h"
#include "app/Form3.h"
#include "app/frmAbout.h"
#include "platform/application.h"
#include "platform/events.h"
#include "platform/messagebox.h"
#include "platform/shell.h"
#include "platform/windows.h"
#include "shared/gamefiles.h"
#include "shared/module1.h"

using platform::Windows;

// Shows the named child and returns straight away, without waiting for it to close.
void Form1::openDisabled(const QString& name) {
    // Disabled first, so the child's load already finds the main window disabled.
    setEnabled(false);
    Windows::show(name);
}

// Shows the draw history with the main window disabled and stays in this loop while it is open.
// Each time the list reports a pick, the draw for the picker's new date is shown at once.
void Form1::Image1_Click() {
    setEnabled(false);
    Windows::get<Form3>(Form3::kName)
        ->setWindowTitle(QStringLiteral("Draw Results for ") + m1().gamename);
    Windows::show(Form3::kName);
    // Form3 registers historyopen as its done flag with the value false, so closing the list ends
    // the loop below.
    m1().historyopen = true;
    while (m1().historyopen && !platform::programEnded()) {
        platform::doEvents();
        // A double-click in the list sets the main date picker and this flag. The flag is cleared
        // once handled, so each pick redisplays only once.
        if (m1().historypicked) {
            DTPicker1_Change();
            m1().historypicked = false;
        }
        // The 10 ms pause between event passes keeps the wait from spinning the processor.
        QThread::msleep(10);
    }
    // Once the program is ending, the pickers are left alone.
    if (platform::programEnded()) {
        return;
    }
    // Redisplays the picker's draw once more after the list has closed, whether or not a line was
    // picked.
    DTPicker1_Change();
}

void Form1::Image3_Click() {
    openDisabled(windownames::Form4);
}

void Form1::mnuDelete_Click() {
    openDisabled(windownames::Form8);
}

// Filtering warns first for a wheel, refuses an empty list, then waits for Form12 and reloads the
// selection so the list shows what the filter left.
void Form1::mnuFilter_Click() {
    // Told from the file name: a hyphen in the data folder's path says nothing about the file.
    if (entryFileKind(m1().selectionfile, m1().gamename) == EntryFileKind::Wheel &&
        platform::msgBox(QStringLiteral("If you filter a wheel, the guarantee will no longer "
                                        "apply. Are you sure you want to continue?"),
                         platform::MsgButtons::YesNo) != platform::MsgAnswer::Yes) {
        return;
    }
    // Text2 holds the count of entries shown and starts at "0", so either "0" or blank means
    // nothing is listed.
    if (Text2->text() == u"0" || Text2->text().isEmpty()) {
        platform::msgBox(QStringLiteral("You have no entries displayed to filter."));
        return;
    }
    openDisabled(windownames::Form12);
    // Cleared before the wait, so a value left true by an earlier window does not end the wait at
    // once.
    m1().windowdone = false;
    platform::waitUntil(m1().windowdone);
    if (platform::programEnded()) {
        return;
    }
    reopenSelection();
}

// Reloads the selection file through the handler the user would pick. A wheel goes through the
// first wheel menu item whose k equals mainperentry and whose openwheeltype matches. A standing
// file goes through its open item, and a dated file or none through the entry-date picker.
void Form1::reopenSelection() {
    switch (entryFileKind(m1().selectionfile, m1().gamename)) {
        case EntryFileKind::Wheel:
            for (std::size_t i = 0; i < wheelMenuItems().size(); ++i) {
                const WheelMenuItem& w = wheelMenuItems()[i];
                if (w.k == m1().mainperentry && w.openwheeltype == m1().openwheeltype) {
                    mnuWheelItem_Click(static_cast<int>(i));
                    return;
                }
            }
            // When no wheel item matches, nothing is reopened and the list stays as it was.
            return;
        case EntryFileKind::Standing:
            mnuStandOpen_Click();
            return;
        case EntryFileKind::Dated:
        case EntryFileKind::None:
            DTPicker2_Change();
            return;
    }
}

void Form1::mnuImport_Click() {
    setEnabled(false);
    m1().dialogdone = false;
    // Cleared first, so the entries reload only when the flag is set during this import.
    m1().entriesimported = false;
    Windows::show(windownames::Form30);
    platform::waitUntil(m1().dialogdone);
    if (!platform::programEnded() && m1().entriesimported) {
        DTPicker2_Change();
    }
}

void Form1::mnuLoadRTLs_Click() {
    setEnabled(false);
    m1().windowdone = false;
    Windows::show(windownames::Form10);
    platform::waitUntil(m1().windowdone);
    // Loading results touches the draw side, so only DTPicker1's display is refreshed.
    if (!platform::programEnded()) {
        DTPicker1_Change();
    }
}

// slot must be 1 to 5, because slot - 1 indexes options(). gamefile is padded to 12 characters, as
// selectSlot pads it. After the configuration window closes, both the draw and the entry sides are
// redisplayed.
void Form1::openGameDefinition(int slot) {
    m1().dialogdone = false;
    setEnabled(false);
    m1().gamefile = slotFileName(slot).leftJustified(12);
    Windows::get<Form14>(Form14::kName)
        ->setWindowTitle(options()[static_cast<std::size_t>(slot - 1)]->text() +
                         QStringLiteral(" Configuration"));
    Windows::show(Form14::kName);
    platform::waitUntil(m1().dialogdone);
    if (platform::programEnded()) {
        return;
    }
    DTPicker1_Change();
    DTPicker2_Change();
}

void Form1::mnuName1_Click() {
    openGameDefinition(1);
}
void Form1::mnuName2_Click() {
    openGameDefinition(2);
}
void Form1::mnuName3_Click() {
    openGameDefinition(3);
}
void Form1::mnuName4_Click() {
    openGameDefinition(4);
}
void Form1::mnuName5_Click() {
    openGameDefinition(5);
}

// The main window stays enabled here, and the entries reload only if linkfilechanged is set while
// the link window is open.
void Form1::mnuOptCreate_Click() {
    m1().linkfilechanged = false;
    Windows::show(windownames::LinkProcess);
    m1().linkclosed = false;
    platform::waitUntil(m1().linkclosed);
    if (!platform::programEnded() && m1().linkfilechanged) {
        DTPicker2_Change();
    }
}

void Form1::mnupick3_Click() {
    setEnabled(false);
    // Pick 3 and Pick 4 share one window, told apart by pickgame.
    m1().pickgame = 3;
    Windows::show(windownames::Pick3);
}

void Form1::mnupick4_Click() {
    setEnabled(false);
    m1().pickgame = 4;
    Windows::show(windownames::Pick3);
}

void Form1::mnuprinters_Click() {
    m1().printersfrommain = true;
    openDisabled(windownames::Form11);
}

void Form1::mnuResults_Click() {
    setEnabled(false);
    m1().windowdone = false;
    Windows::show(windownames::RDL);
    platform::waitUntil(m1().windowdone);
    if (!platform::programEnded()) {
        DTPicker1_Change();
    }
}

void Form1::mnuTicketPrinting_Click() {
    // The print manager is given the current game's name before it opens.
    m1().configgamename = m1().gamename;
    openDisabled(windownames::PrintManager);
}

// Passes the current game's pool, results file and name to the wheel window for its ball count.
// For 4 to 6 balls, wheelbonusmode becomes 1 with a bonus pool and 4 without one; 7 balls leaves
// it as it was. For example, 6 balls with bonuspool 0 gives mode 4 and opens wheel6.
void Form1::mnuWheelCreate_Click() {
    setEnabled(false);
    // Empty selection files are removed before the wheel window starts.
    deleteemptyselection();
    m1().wheelgamename = m1().gamename;
    m1().wheelresultsfile = resultsFileName(m1().gamename);
    m1().wheelpoolsize = m1().mainpool;
    m1().wheellotteryname = QStringLiteral("LName");
    const qint16 balls = m1().ballsdrawn;
    if (balls >= 4 && balls <= 6) {
        m1().wheelbonusmode = m1().bonuspool != 0 ? 1 : 4;
    }
    switch (balls) {
        case 7:
            Windows::show(windownames::wheel7);
            return;
        case 6:
            Windows::show(windownames::wheel6);
            return;
        case 5:
            Windows::show(windownames::Wheel5);
            return;
        case 4:
            Windows::show(windownames::wheel4);
            return;
        default:
            // No wheel window fits this game: nothing opened, so nothing would enable us again.
            setEnabled(true);
            return;
    }
}

void Form1::mnuHelp_Click() {
    // A start-up stopped by the date order leaves no data folder; the help is still there.
    const QString folder = m1().datapath.isEmpty() ? platform::appPath() : m1().datapath;
    // The result picks the message: no association names the help folder, a missing file names the
    // file, and any other result shows nothing.
    const int result = platform::shellOpen(kHelpFile, folder);
    if (result == platform::kNoAssociation) {
        // Named, so that the player can open the pages by hand.
        platform::msgBox(QStringLiteral("The help is a set of web pages in %1. No program to open "
                                        "web pages was found: install a web browser, or open "
                                        "index.html there.")
                             .arg(dataFile(folder, QStringLiteral("help"))));
    } else if (result == platform::kFileMissing) {
        platform::msgBox(QStringLiteral("The help file cannot be found. It should be at %1. "
                                        "Installing the program again puts it back.")
                             .arg(dataFile(folder, kHelpFile)));
    }
}

void Form1::mnuAbout_Click() {
    // The title is set each time, just before the about box is shown.
    Windows::get<frmAbout>(frmAbout::kName)->setWindowTitle(QStringLiteral("Kestrova"));
    Windows::show(frmAbout::kName);
}
