/*
 * Holds the shared table of every window with the windows that open it, a six-from-49 game record,
 * and the fixture that the tables over every window derive from. SetUp registers every window,
 * writes lotto() as game1.dat and sets shared program state. TearDown unloads every window before
 * the base teardown, so no window carries over from one case to the next.
 */
#include "windowcases_helpers.h"

#include <ostream>

#include "allwindows.h"
#include "app/windownames.h"
#include "platform/windows.h"
#include "shared/module1.h"

namespace wn = windownames;

void PrintTo(const WindowCase& c, std::ostream* os) {
    *os << c.name.toStdString();
}

// Built once on first call and returned by reference; its order is the order in which
// parameterised cases are made.
const std::vector<WindowCase>& everyWindowCase() {
    static const std::vector<WindowCase> all = {
        {wn::Form2, {wn::Form1}, "Command1"},
        {wn::Form3, {wn::Form1}, "Image1"},
        {wn::Form14, {wn::Form1}},
        {wn::editEntry, {wn::Form1}, "Command6"},
        {wn::frmAbout, {wn::Form1}, nullptr, true},
        {wn::Form4, {wn::Form1}, "Image3"},
        {wn::Form5, {wn::Form1}, "Command4"},
        {wn::Form6, {wn::Form1}, "Command12"},
        {wn::Form8, {wn::Form1}},
        {wn::Form12, {wn::Form1}},
        {wn::Form26, {wn::Form1, wn::Form4}, "Command4"},
        {wn::Form30, {wn::Form1}},
        {wn::LinkProcess, {wn::Form1}, nullptr, true},
        {wn::wheel4, {wn::Form1}},
        {wn::Wheel5, {wn::Form1}},
        {wn::wheel6, {wn::Form1}},
        {wn::wheel7, {wn::Form1}},
        {wn::Pick3, {wn::Form1}},
        {wn::p34history, {wn::Form1, wn::Pick3}, nullptr, true},
        {wn::AddEntriesP34, {wn::Form1, wn::Pick3}, "Command4"},
        {wn::Deletepick34, {wn::Form1, wn::Pick3}},
        {wn::p34stats, {wn::Form1, wn::Pick3}, nullptr, true},
        {wn::PrintManager, {wn::Form1}},
        {wn::configure, {wn::Form1, wn::PrintManager}},
        {wn::adjust, {wn::Form1, wn::PrintManager, wn::configure}},
        {wn::Form11, {wn::Form1}},
        {wn::RDL, {wn::Form1}},
        {wn::Form10, {wn::Form1}},
    };
    return all;
}

GameRecord lotto() {
    GameRecord g;
    // The name is padded with spaces to 12 characters.
    g.name = QStringLiteral("Lotto").leftJustified(12);
    g.ballsdrawn = 6;
    g.mainpool = 49;
    g.bonusfrommain = 2;
    g.mainperentry = 6;
    // Prize levels and draw days are indexed from 1, so index 0 is left as it is.
    for (int k = 1; k <= 15; ++k) {
        g.prizelevels[k] = 1;
    }
    for (int k = 1; k <= 7; ++k) {
        g.drawdays[k] = static_cast<qint16>(k);
    }
    g.extraballid = QStringLiteral("PB");
    g.extraballname = QString(10, u' ');
    return g;
}

void AllWindowsTest::SetUp() {
    KestrovaTest::SetUp();
    registerAllWindows();
    writeFile(QStringLiteral("game1.dat"), lotto().toBytes());
    // Set after the game is written, on top of whatever the base SetUp left in the shared state.
    m1().printersfrommain = true;
    m1().pickgame = 3;
}

void AllWindowsTest::TearDown() {
    platform::Windows::unloadAll();
    KestrovaTest::TearDown();
}
