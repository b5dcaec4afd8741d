// Start-up of the main window: the date order, the slots, the printer, and ending the program.
#include <gtest/gtest.h>

#include <optional>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include "app/app_helpers.h"
#include "platform/application.h"
#include "platform/events.h"
#include "platform/systemlocale.h"
#include "platform/windows.h"
#include "shared/module1.h"
#include "support/bytes.h"
#include "support/damagedfiles.h"

class Form1Startup : public MainWindowTest {};

// In an empty data folder, start() alone creates game1.dat to game5.dat as empty files, plus
// print.dat. No slot defines a game, so each option keeps its GameN label and stays disabled. The
// loop runs n from 1 to 5, but options() counts from 0.
TEST_F(Form1Startup, FirstStartInEmptyFolderCreatesTheSlotFilesAndPrintDat) {
    Form1& form = start();
    for (int n = 1; n <= 5; ++n) {
        const QString name = QStringLiteral("game%1.dat").arg(n);
        EXPECT_TRUE(exists(name)) << name.toStdString();
        EXPECT_EQ(readFile(name).size(), 0);
        EXPECT_EQ(form.options()[n - 1]->text(), QStringLiteral("Game%1").arg(n));
        EXPECT_FALSE(form.options()[n - 1]->isEnabledTo(&form));
    }
    EXPECT_TRUE(exists("print.dat"));
    EXPECT_EQ(m1().datapath, dataPath());
    EXPECT_EQ(platform::appTitle(), QStringLiteral("Kestrova Powerball and Mega Millions"));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Kestrova Powerball and Mega Millions"));
    // This test sets no short date format, and the order still comes out day first.
    EXPECT_EQ(m1().dateorder, QStringLiteral("DDMMYY"));
    EXPECT_EQ(form.DTPicker1->displayFormat(), QStringLiteral("dd MMMM yyyy"));
    // DTPicker2 starts at the test's today, 5 March 2012. The same date names today's entry file
    // Lotto05Mar2012.lot in the tests below.
    EXPECT_EQ(form.DTPicker2->Value(), QDate(2012, 3, 5));
    EXPECT_EQ(form.DTPicker1->maximumDate(), QDate(3299, 12, 31));
}

// A defined slot names both its option and its menu item. The menu text has '&' removed before
// comparing, so an accelerator marker does not break the check.
TEST_F(Form1Startup, DefinedSlotsNameTheirOptionsAndMenuItems) {
    writeGame(2, game("Lotto", 6, 49));
    GameRecord undefined = game("Tiny", 6, 1);  // a pool of 1 is no game
    writeGame(3, undefined);
    Form1& form = start();
    EXPECT_EQ(form.Option2->text(), QStringLiteral("Lotto"));
    EXPECT_EQ(form.mnuName2->text().remove(u'&'), QStringLiteral("Lotto"));
    EXPECT_TRUE(form.Option2->isEnabledTo(&form));
    // Slot 3 holds a record, but with a pool of 1 it counts as undefined. It keeps the Game3 label
    // and stays disabled, like an empty slot.
    EXPECT_EQ(form.Option3->text(), QStringLiteral("Game3"));
    EXPECT_EQ(form.mnuName3->text().remove(u'&'), QStringLiteral("Game3"));
    EXPECT_FALSE(form.Option3->isEnabledTo(&form));
}

TEST_F(Form1Startup, NoPrinterDisablesListAndPlayslipPrinting) {
    // An empty list means start() finds no printer drivers at all.
    installPrinters({});
    Form1& form = start();
    // Told over the main window once it is up, not before it.
    messages().expect(
        "Printing has been disabled due to the fact that no printer drivers can be detected.");
    // The box is expected only after start() returns and events run. owners() then proves that the
    // main window was its parent.
    platform::doEvents();
    EXPECT_EQ(messages().owners(), QStringList{Form1::kName});
    EXPECT_FALSE(m1().printeravailable);
    EXPECT_FALSE(form.Command9->isEnabledTo(&form));
    EXPECT_FALSE(form.Command10->isEnabledTo(&form));
    EXPECT_FALSE(form.mnuTicketPrinting->isEnabled());
}

TEST_F(Form1Startup, UnknownDateOrderStopsWithOnlyExitHelpAndAboutUsable) {
    // Start refuses this format, although "yyyy-MM-dd" in the order cases below is accepted.
    platform::setShortDateFormat(QStringLiteral("yy/MM/dd"));
    Form1& form = start();
    messages().expect(
        "Computer date format must be one of: YearMonthDay, DayMonthYear or MonthDayYear");
    platform::doEvents();
    EXPECT_EQ(messages().owners(), QStringList{Form1::kName});
    // The system format is restored before the checks. dateorder and datapath stay empty all the
    // same, so the refused start set neither.
    platform::setShortDateFormat({});
    EXPECT_TRUE(m1().dateorder.isEmpty());
    EXPECT_TRUE(m1().datapath.isEmpty());
    EXPECT_FALSE(form.Frame1->isEnabledTo(&form));
    EXPECT_FALSE(form.Frame5->isEnabledTo(&form));
    EXPECT_FALSE(form.mnuResults->isEnabled());
    EXPECT_TRUE(form.mnuExit->isEnabled());
    EXPECT_TRUE(form.mnuExitMenu->isEnabled());
    EXPECT_TRUE(form.mnuHelp->isEnabled());
    EXPECT_TRUE(form.mnuAbout->isEnabled());
    // Start stopped before it made the slot files, unlike the first start in an empty folder.
    EXPECT_FALSE(exists("game1.dat"));
}

// selectionfile is pointed straight at an empty entry file for today. Exiting deletes that file
// and ends the program.
TEST_F(Form1Startup, ExitDeletesAnEmptyEntryFileAndEndsTheProgram) {
    Form1& form = start();
    writeFile("Lotto05Mar2012.lot", {});
    m1().selectionfile = file("Lotto05Mar2012.lot");
    form.mnuExit_Click();
    EXPECT_FALSE(exists("Lotto05Mar2012.lot"));
    EXPECT_TRUE(platform::programEnded());
}

// shortFormat is the system format the test sets. dateorder is the value expected in m1(), and
// pickerFormat is the custom format expected on both pickers.
struct OrderCase {
    const char* shortFormat;
    const char* dateorder;
    const char* pickerFormat;
};

class Form1StartupOrder : public Form1Startup, public ::testing::WithParamInterface<OrderCase> {};

// A game is defined, so start goes all the way: it loads Lotto, checks its option and hides
// Command3.
TEST_P(Form1StartupOrder, PickerFormatsFollowTheSystemDateOrder) {
    const OrderCase c = GetParam();
    platform::setShortDateFormat(QString::fromLatin1(c.shortFormat));
    writeGame(1, game("Lotto", 6, 49));
    Form1& form = start();
    EXPECT_EQ(m1().dateorder, QString::fromLatin1(c.dateorder));
    EXPECT_EQ(form.DTPicker1->customFormat(), QString::fromLatin1(c.pickerFormat));
    EXPECT_EQ(form.DTPicker2->customFormat(), QString::fromLatin1(c.pickerFormat));
    EXPECT_EQ(form.DTPicker1->Value(), QDate(2012, 3, 5));
    EXPECT_EQ(m1().gamename, QStringLiteral("Lotto"));
    EXPECT_TRUE(form.Option1->isChecked());
    EXPECT_TRUE(form.Command3->isHidden());
}

// For example, "MM/dd/yyyy" gives MMDDYY, and both pickers get "MMMM dd yyy".
INSTANTIATE_TEST_SUITE_P(Orders, Form1StartupOrder,
                         ::testing::Values(OrderCase{"dd/MM/yyyy", "DDMMYY", "dd MMMM yyy"},
                                           OrderCase{"MM/dd/yyyy", "MMDDYY", "MMMM dd yyy"},
                                           OrderCase{"yyyy-MM-dd", "YYMMDD", "yyy MMMM dd"}));

TEST_F(Form1Startup, RefusedStartLeavesThePickersWithoutACustomFormat) {
    platform::setShortDateFormat(QStringLiteral("yy/MM/dd"));
    // Here the box is expected before start() and not after it as above. Both orders work because
    // the box only appears once events run.
    messages().expect(
        "Computer date format must be one of: YearMonthDay, DayMonthYear or MonthDayYear");
    Form1& form = start();
    platform::doEvents();
    // A refused start sets no custom format on either picker and loads no game.
    EXPECT_TRUE(form.DTPicker1->customFormat().isEmpty());
    EXPECT_TRUE(form.DTPicker2->customFormat().isEmpty());
    EXPECT_TRUE(m1().gamename.isEmpty());
}

TEST_F(Form1Startup, ClosingTheMainWindowDeletesAnEmptyEntryFileAndEnds) {
    Form1& form = start();
    // The file holds bytes from fixture::entry with a first argument of 0. Closing the window
    // deletes it all the same, just as exiting deleted the empty file above.
    writeFile("Lotto05Mar2012.lot", fixture::entry(0, {1, 2, 3, 4, 5, 6}));
    m1().selectionfile = file("Lotto05Mar2012.lot");
    form.close();
    EXPECT_FALSE(exists("Lotto05Mar2012.lot"));
    EXPECT_TRUE(platform::programEnded());
}

// A damaged results history is named once while the program runs and the file is unchanged, and
// nothing writes onto it: Add Draw and Delete Draw refuse before the player types or is asked.
// What can be read of it is still shown. A missing or empty history is no damage, nor is one of
// a lottery whose pool has shrunk since.
namespace {

// bytes is the history written before start. unreadable is the count given to damagedHistoryBox.
// showsFifthMarch says whether the draw of the start date is shown after start.
struct HistoryCase {
    std::string name;
    std::optional<QByteArray> bytes;  // none: no file
    int unreadable;                   // 0: sound
    bool showsFifthMarch;
};

void PrintTo(const HistoryCase& c, std::ostream* os) {
    *os << c.name;
}

// Each damaged copy of fixture::tenDraws() becomes a case. keepsRecord1 decides whether the draw
// of the start date is still shown. Four undamaged cases follow.
std::vector<HistoryCase> histories() {
    std::vector<HistoryCase> cases;
    for (const fixture::DamagedFile& c : fixture::damagedCopies(fixture::tenDraws())) {
        cases.push_back({c.name, c.bytes, c.unreadable, c.keepsRecord1});
    }
    // Here unreadable is 0, so no box is expected and the history must come back byte for byte.
    cases.push_back({"Sound", fixture::tenDraws(), 0, true});
    // Draws of 6 from 59 in a game now defined as 6 from 49.
    cases.push_back({"OldLargerPool",
                     fixture::draw(2, 1, 5, 3, 2012, {3, 11, 19, 27, 55, 59}, 0) +
                         fixture::draw(0, 2, 8, 3, 2012, {4, 12, 20, 28, 50, 58}, 0),
                     0, true});
    // Neither an empty history nor a missing one shows a draw for 5 March, and neither is named in
    // a box.
    cases.push_back({"Empty", QByteArray(), 0, false});
    cases.push_back({"Missing", std::nullopt, 0, false});
    return cases;
}

}  // namespace

class DamagedHistory : public Form1Startup, public ::testing::WithParamInterface<HistoryCase> {};

// A second slot exists only so that Option2_Click can switch to another game and back.
TEST_P(DamagedHistory, IsNamedOnceWhileUnchangedAndNeverWrittenOnto) {
    const HistoryCase& c = GetParam();
    const bool damaged = c.unreadable > 0;
    writeGame(1, game("Lotto", 6, 49));
    writeGame(2, game("Keno", 6, 49));
    if (c.bytes) {
        writeFile("Lotto.rtl", *c.bytes);
    }
    if (damaged) {
        // The box is expected before start(), because it appears during start and its events.
        messages().expect(damagedHistoryBox("Lotto.rtl", c.unreadable));
    }
    Form1& form = start();
    platform::doEvents();
    EXPECT_TRUE(messages().allAnswered());
    EXPECT_EQ(!form.Image2[0]->isHidden(), c.showsFifthMarch);
    // This modification time is kept so that the same time can be put back later.
    const QDateTime written = QFileInfo(file("Lotto.rtl")).lastModified();

    // Neither another draw date nor another game and back names it again.
    for (const QDate day : {QDate(2012, 3, 8), QDate(2012, 3, 5)}) {
        form.DTPicker1->setValue(day);
        form.DTPicker1_Change();
    }
    form.Option2_Click();
    form.Option1_Click();
    EXPECT_TRUE(messages().allAnswered());
    // For Missing, the expected bytes are empty.
    if (!damaged) {
        EXPECT_EQ(readFile("Lotto.rtl"), c.bytes.value_or(QByteArray()));
        return;
    }

    // Nothing is written onto it: the refusals come before the draw window and the question.
    const QString reason =
        QStringLiteral("The results history \"%1\" is damaged.").arg(file("Lotto.rtl"));
    messages().expect("No draw can be added. " + reason);
    // Add Draw is refused before the draw window opens. The main window stays enabled because
    // nothing modal was shown.
    form.Command1_Click();
    EXPECT_EQ(platform::Windows::live<platform::Form>(windownames::Form2), nullptr);
    EXPECT_TRUE(form.isEnabled());
    // Delete can only be tried when a draw is shown. It is refused, and the draw stays on screen.
    if (c.showsFifthMarch) {
        messages().expect("The draw could not be deleted. " + reason);
        form.Command2_Click();
        EXPECT_FALSE(form.Image2[0]->isHidden());
    }
    EXPECT_TRUE(messages().allAnswered());
    EXPECT_EQ(readFile("Lotto.rtl"), *c.bytes);

    // Restored, then damaged again: named again, even with the same bytes and time as before.
    writeFile("Lotto.rtl", fixture::tenDraws());
    form.Option1_Click();
    // The damaged bytes go back in, and the time read after start is set again. File and time now
    // match the first damaged load, yet the box is expected again.
    writeFile("Lotto.rtl", *c.bytes);
    {
        QFile again(file("Lotto.rtl"));
        // setFileTime needs an open file.
        ASSERT_TRUE(again.open(QIODevice::ReadWrite));
        ASSERT_TRUE(again.setFileTime(written, QFileDevice::FileModificationTime));
    }
    messages().expect(damagedHistoryBox("Lotto.rtl", c.unreadable));
    form.Option1_Click();
    EXPECT_TRUE(messages().allAnswered());

    // Damaged again since, in another way: named again at the next load, and once only.
    const QByteArray again = fixture::le32(-1) + fixture::tenDraws().mid(4);
    writeFile("Lotto.rtl", again);
    messages().expect(damagedHistoryBox("Lotto.rtl", 10));
    // Two loads in a row give one box: only the first load after the new damage names it.
    form.Option1_Click();
    form.Option1_Click();
    EXPECT_TRUE(messages().allAnswered());
    EXPECT_EQ(readFile("Lotto.rtl"), again);
}

INSTANTIATE_TEST_SUITE_P(Histories, DamagedHistory, ::testing::ValuesIn(histories()),
                         [](const auto& info) { return info.param.name; });

// Download Results restores only the histories it fetches; for another game only a backup can.
TEST_F(Form1Startup, TheDamageBoxAdvisesDownloadResultsOnlyForAGameItServes) {
    writeGame(1, game("Powerball", 5, 69, 26));
    writeGame(2, game("MegaMillions", 5, 70, 25));
    writeGame(3, game("Lotto", 6, 49));
    for (const char* name : {"Powerball.rtl", "MegaMillions.rtl", "Lotto.rtl"}) {
        // Each history claims 12 in its first four bytes but holds only ten draws. Each box
        // therefore reports 2 records that cannot be read.
        writeFile(QString::fromLatin1(name), fixture::le32(12) + fixture::tenDraws().mid(4));
    }
    // The boxes for Powerball and MegaMillions take true as the third argument, and the box for
    // Lotto takes false. Each is expected just before the load that reads that history: start,
    // Option2_Click and Option3_Click.
    messages().expect(damagedHistoryBox("Powerball.rtl", 2, true));
    Form1& form = start();
    platform::doEvents();
    messages().expect(damagedHistoryBox("MegaMillions.rtl", 2, true));
    form.Option2_Click();
    messages().expect(damagedHistoryBox("Lotto.rtl", 2, false));
    form.Option3_Click();
    EXPECT_TRUE(messages().allAnswered());
}
