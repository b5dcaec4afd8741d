/*
 * Fixture for the playslip tests. SetUp registers the application's windows and the playslip
 * windows, builds the main window, then points Module1 at this test's data folder, marks a printer
 * as available and sets a Lotto game with pools of 49 and 10. open() shows the settings window
 * with the main window and the Print Manager disabled, as the Print Manager leaves them, so tests
 * can see Exit hand them back.
 */
#include "playslips_helpers.h"

#include "app/Form1.h"
#include "app/appwindows.h"
#include "platform/events.h"
#include "platform/webservers.h"
#include "platform/windows.h"
#include "playslips/playslipswindows.h"
#include "shared/module1.h"

void PlayslipTest::SetUp() {
    KestrovaTest::SetUp();
    registerAppWindows();
    registerPlayslipsWindows();
    // The main window's start-up sets the data folder; the test sets the game after it.
    platform::Windows::get<Form1>(Form1::kName);
    m1().datapath = dataPath();
    m1().printeravailable = true;
    setGame(QStringLiteral("Lotto"), 49, 10);
}

void PlayslipTest::setGame(const QString& name, int mainpool, int bonuspool) {
    Module1& m = m1();
    m.gamename = name;
    m.configgamename = name;
    m.mainpool = static_cast<qint16>(mainpool);
    m.bonuspool = static_cast<qint16>(bonuspool);
    m.extraballname = QStringLiteral("Bonus Ball");
}

QString PlayslipTest::m1GameName() {
    return m1().gamename;
}

PrintManager& PlayslipTest::openPrintManager(const QString& servers) {
    if (!servers.isEmpty()) {
        // An empty string keeps the web servers already set.
        platform::setWebServers({servers, servers, servers});
    }
    platform::Windows::get<Form1>(Form1::kName)->mnuTicketPrinting_Click();
    platform::doEvents();  // what it found as it opened is told once it is up
    return *platform::Windows::live<PrintManager>(PrintManager::kName);
}

configure& PlayslipTest::open() {
    platform::Windows::get<Form1>(Form1::kName)->setEnabled(false);
    platform::Windows::show(windownames::PrintManager)->setEnabled(false);
    auto* window = dynamic_cast<configure*>(platform::Windows::show(configure::kName));
    if (window == nullptr) {
        qFatal("the settings window is not registered");
    }
    return *window;
}
