#pragma once
// Every window the program registers, opened as the player opens it: the windows before it, and
// the control of the last one that opens it. Tables over every window start from here.
#include <string>
#include <vector>

#include <QString>

#include "shared/gamerecord.h"
#include "support/kestrovatest.h"

struct WindowCase {
    const QString& name;
    // The windows open before it, each disabled as it opens the next; the last one is handed
    // back to.
    std::vector<QString> openers;
    // The control of the last opener that opens it; none for a menu item, which leaves the
    // focus where it was.
    const char* openedBy = nullptr;
    bool openerStaysEnabled = false;  // it does not disable itself for this window
};

void PrintTo(const WindowCase& c, std::ostream* os);

const std::vector<WindowCase>& everyWindowCase();

// The game the tables define in slot 1: six from 49, no extra.
GameRecord lotto();

// Every window registered, the game of lotto() in slot 1, the Pick window on Pick 3, and every
// window unloaded after each case.
class AllWindowsTest : public KestrovaTest {
protected:
    void SetUp() override;
    void TearDown() override;
};
