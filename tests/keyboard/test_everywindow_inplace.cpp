// Every window opens, and stays within its usual memory, with a named pipe or a link to the zero
// device in place of each data file it could read: the game's history and today's entry files, the
// Pick files, the game slots, print.dat and the game's playslip files. Nothing stands in the way
// afterwards as it did before. The boxes that name the things are the other tables' concern:
// here any box is answered as it comes.
#include <gtest/gtest.h>

#include "platform/events.h"
#include "platform/messagebox.h"
#include "platform/windows.h"
#include "shared/drawrecord.h"
#include "shared/module1.h"
#include "support/inplace.h"
#include "support/kestrovatest.h"
#include "windowcases_helpers.h"

using platform::Windows;

namespace {

const QStringList kDataFiles = {
    QStringLiteral("Lotto.rtl"),
    QStringLiteral("Lotto05Mar2012.lot"),
    QStringLiteral("StandLotto.lot"),
    QStringLiteral("XWPick3Day.rtl"),
    QStringLiteral("XWPick3Night.rtl"),
    QStringLiteral("Pick3Day05Mar2012.lot"),
    QStringLiteral("Pick3Night05Mar2012.lot"),
    QStringLiteral("game2.dat"),
    QStringLiteral("print.dat"),
    QStringLiteral("Lotto.dat"),
    QStringLiteral("Lottoadjusts.dat"),
    QStringLiteral("temp.lot"),
};

struct Row {
    WindowCase window;
    InPlace what;
};

std::string nameOf(const Row& row) {
    return row.window.name.toStdString() + inPlaceName(row.what);
}

void PrintTo(const Row& row, std::ostream* os) {
    *os << nameOf(row);
}

std::vector<Row> rows() {
    std::vector<Row> all;
    for (const WindowCase& c : everyWindowCase()) {
        for (const InPlace what : thingsInPlace({InPlace::Pipe, InPlace::LinkToZero})) {
            all.push_back({c, what});
        }
    }
    return all;
}

// Far more than any window's opening reads, far less than an endless device.
constexpr qint64 kOpenBudget = 64 * 1024 * 1024;

}  // namespace

class EveryWindowInPlace : public AllWindowsTest, public ::testing::WithParamInterface<Row> {
protected:
    void SetUp() override {
        AllWindowsTest::SetUp();
        platform::setMessageHandler([](const QString&, platform::MsgButtons buttons) {
            return buttons == platform::MsgButtons::Ok ? platform::MsgAnswer::Ok
                                                       : platform::MsgAnswer::No;
        });
    }
};

TEST_P(EveryWindowInPlace, OpensAndLeavesWhatStandsInPlaceAsItWas) {
    const Row& row = GetParam();
    QStringList before;
    for (const QString& name : kDataFiles) {
        putInPlace(file(name), row.what, kLargestDrawFile);
        before << thingAt(file(name));
    }
    {
        const ReadWatch watch("opening " + nameOf(row), kOpenBudget);
        for (const QString& name : row.window.openers) {
            ASSERT_NE(Windows::show(name), nullptr) << name.toStdString();
        }
        for (const QString& name : row.window.openers) {
            if (name != row.window.openers.back() || !row.window.openerStaysEnabled) {
                Windows::find(name)->setEnabled(false);
            }
        }
        // A window may refuse to open over what it cannot read; it must come back at once.
        Windows::show(row.window.name);
        platform::doEvents();
    }
    QStringList after;
    for (const QString& name : kDataFiles) {
        after << thingAt(file(name));
    }
    EXPECT_EQ(after, before);
}

INSTANTIATE_TEST_SUITE_P(Windows, EveryWindowInPlace, ::testing::ValuesIn(rows()),
                         [](const auto& info) { return nameOf(info.param); });
