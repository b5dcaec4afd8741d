// Every window that can show a box while it opens. A window that then stays open owns its box
// (the box goes over it, not over its disabled opener) and has the keyboard after it; a window
// that goes back at once leaves its box and the keyboard with its opener.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <QApplication>
#include <QTest>

#include "app/windownames.h"
#include "pick34/pickbytes.h"
#include "platform/windows.h"
#include "shared/gamerecord.h"
#include "shared/module1.h"
#include "support/damagedfiles.h"
#include "support/kestrovatest.h"
#include "support/waits.h"
#include "windowcases_helpers.h"

namespace wn = windownames;
using platform::Windows;

// Declared ahead because the table rows' arrange and box take an OpeningBox, while OpeningBox is
// itself parameterised on OpeningCase and so has to follow it.
class OpeningBox;

namespace {

struct OpeningCase {
    const char* label;
    // A reference to the window name it is given rather than a copy, so that string has to live at
    // least as long as kCases does.
    const QString& name;
    // The windows open before it, each disabled as it opens the next; none for the main
    // window's start-up.
    std::vector<QString> openers;
    // What makes the box, done once the openers are up.
    std::function<void(OpeningBox&)> arrange;
    // The exact text of the box the window must show; it takes the fixture so that a path can come
    // from file() in the case's data folder.
    std::function<QString(const OpeningBox&)> box;
    bool stays;  // the window opens and owns the box; else it goes back at once
};

// Lets gtest name a failing row by its label rather than by the bytes of a struct that holds
// std::function members.
void PrintTo(const OpeningCase& c, std::ostream* os) {
    *os << c.label;
}

// Fills %1, %2 and %3 in order; the callers pass the count phrase ready-made, as in "2 records" or
// "1 record".
QString damagedBox(const QString& what, const QString& path, const QString& unreadable) {
    return QStringLiteral(
               "%1 \"%2\" is damaged: %3 could not be read. It is left as it is: what can be "
               "read of it is shown, and nothing is written onto it. A backup of the file can "
               "restore it.")
        .arg(what, path, unreadable);
}

// The box expected when the playslip settings open with an empty list of installed printers.
const QString kNoPrinter = QStringLiteral(
    "Printing has been disabled due to the fact that no printer drivers can be detected.");

}  // namespace

// The using-declarations make these KestrovaTest members public, since the lambdas in kCases live
// outside the class and call them on the OpeningBox they are given.
class OpeningBox : public AllWindowsTest, public ::testing::WithParamInterface<OpeningCase> {
public:
    using KestrovaTest::file;
    using KestrovaTest::installPrinters;
    using KestrovaTest::writeFile;
};

namespace {

// Shared by the Pick row's arrange and box, so the file written and the path in the expected text
// are one and the same.
const QString kPickHistory = QStringLiteral("XWPick3Night.rtl");

// Rows with stays true are checked in the first branch of the test and the rest in the second; the
// main window's row, which has no opener, is a staying one.
const OpeningCase kCases[] = {
    {"MainWindowWithADamagedHistory",
     wn::Form1,
     {},
     [](OpeningBox& t) {
         // The first four bytes now claim 12 records ahead of the ten draws' remaining bytes, so
         // 12 − 10 = 2 records cannot be read, as the box below expects.
         t.writeFile(QStringLiteral("Lotto.rtl"), fixture::le32(12) + fixture::tenDraws().mid(4));
     },
     [](const OpeningBox& t) {
         return damagedBox(QStringLiteral("The results history"),
                           t.file(QStringLiteral("Lotto.rtl")), QStringLiteral("2 records"));
     },
     true},
    {"PickWithADamagedHistory",
     wn::Pick3,
     {wn::Form1},
     [](OpeningBox& t) {
         // The first damaged Pick file is three 22-byte records, 66 bytes with a count of 3,
         // followed by 10 stray bytes: one record too short to be read.
         const fixture::DamagedPick partRecord = fixture::damagedPickFiles(false).front();
         // A failed ASSERT here only leaves this lambda; the test checks HasFatalFailure after
         // arrange to stop there.
         ASSERT_EQ(partRecord.unreadable, 1);
         t.writeFile(kPickHistory, partRecord.bytes);
     },
     [](const OpeningBox& t) {
         return damagedBox(QStringLiteral("The results history"), t.file(kPickHistory),
                           QStringLiteral("1 record"));
     },
     true},
    {"PrintManagerWithoutAPrinter",
     wn::PrintManager,
     {wn::Form1},
     [](OpeningBox&) {
         // Shared program state is set directly: a configured game name and no printer, which is
         // what brings up the box.
         m1().configgamename = QStringLiteral("Lotto");
         m1().printeravailable = false;
     },
     [](const OpeningBox&) { return QStringLiteral("Cannot find a printer"); },
     true},
    {"PlayslipSettingsWithoutAPrinter",
     wn::configure,
     {wn::Form1, wn::PrintManager},
     [](OpeningBox& t) { t.installPrinters({}); },
     [](const OpeningBox&) { return kNoPrinter; },
     true},
    {"StatisticsOfAHistoryOutsideThePool",
     wn::Form4,
     {wn::Form1},
     [](OpeningBox& t) {
         // One draw has the ball 50, while lotto() in slot 1 has a main pool of 49, so the
         // statistics window refuses to open and returns at once.
         t.writeFile(QStringLiteral("Lotto.rtl"),
                     fixture::draw(1, 1, 1, 3, 2012, {1, 2, 3, 4, 5, 50}, 0));
     },
     [](const OpeningBox&) {
         return QStringLiteral(
             "A ball number in the results file is not in the ball range of the game. Please "
             "check Configure Game Definition for this game and download the results "
             "overwriting the existing results.");
     },
     false},
    {"PlayslipSettingsOfAGameNamedAsTheProgramsFile",
     wn::configure,
     {wn::Form1, wn::PrintManager},
     [](OpeningBox&) { m1().gamename = QStringLiteral("print"); },
     [](const OpeningBox&) {
         // A game named "print" would put its playslip settings in print.dat, so configure goes
         // back and its box belongs to the Print Manager.
         return QStringLiteral(
             "The playslip settings of the game \"print\" would be stored in print.dat, a file "
             "the program keeps for something else. Rename the game to set up its playslip.");
     },
     false},
};

}  // namespace

TEST_P(OpeningBox, BelongsToTheWindowThatStaysElseToItsOpenerWhichKeepTheKeyboard) {
    const OpeningCase& c = GetParam();
    // Each opener must come up in the order listed before anything is arranged.
    for (const QString& name : c.openers) {
        ASSERT_NE(Windows::show(name), nullptr) << name.toStdString();
    }
    // Null only for the main window's start-up, whose row has no openers.
    platform::Form* opener = c.openers.empty() ? nullptr : Windows::find(c.openers.back());
    QWidget* focusBefore = nullptr;
    // The focus in the opener is kept, to check it comes back once a window that goes back has
    // gone.
    if (opener != nullptr) {
        ASSERT_TRUE(windowActive(opener));
        focusBefore = QApplication::focusWidget();
        ASSERT_NE(focusBefore, nullptr);
    }
    c.arrange(*this);
    // Stops the test if an ASSERT inside arrange failed.
    if (HasFatalFailure()) {
        return;
    }
    // The expected text is registered before the window is shown, because the box comes up while
    // it opens.
    messages().expect(c.box(*this));
    // Unlike in WindowCase, every opener here is disabled, the last one included.
    for (const QString& name : c.openers) {
        Windows::find(name)->setEnabled(false);
    }
    // The result is not checked: a window that goes back may be gone already.
    Windows::show(c.name);
    // qWaitFor takes an int, hence the cast of the wait's count.
    ASSERT_TRUE(QTest::qWaitFor([&] { return messages().allAnswered(); },
                                static_cast<int>(kPatientWait.count())));

    // A window that stays must own the box and hold the keyboard once the box is answered.
    if (c.stays) {
        platform::Form* w = Windows::find(c.name);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(messages().owners(), QStringList{c.name});
        ASSERT_TRUE(windowActive(w));
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->window(), w);
        return;
    }
    // A window that goes back leaves its box with the last opener, then unloads; the opener must
    // be enabled and active again, with its earlier focus.
    ASSERT_NE(opener, nullptr);
    EXPECT_EQ(messages().owners(), QStringList{opener->objectName()});
    ASSERT_TRUE(QTest::qWaitFor([&] { return Windows::find(c.name) == nullptr; },
                                static_cast<int>(kPatientWait.count())));
    EXPECT_TRUE(opener->isEnabled());
    ASSERT_TRUE(windowActive(opener));
    EXPECT_EQ(QApplication::focusWidget(), focusBefore);
}

// Each row's label becomes its test name.
INSTANTIATE_TEST_SUITE_P(Windows, OpeningBox, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.label); });
