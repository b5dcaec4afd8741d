// Loading a game slot: module state, captions, the ball strip layout, the extra-ball names and
// what loading an undefined slot disables.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "app/app_helpers.h"
#include "platform/application.h"
#include "platform/twips.h"
#include "shared/module1.h"
#include "support/bytes.h"

using platform::twipsToPixels;

class SetupGame : public MainWindowTest {};

// One ball-count layout, with the strip width and label position given in twips and compared after
// twipsToPixels.
struct StripCase {
    int balls;
    int bonus;  // own extra pool, 0 = none
    int pictureWidth;
    int labelLeft;  // 0 = label hidden
    // Whether the wheels menu ends up enabled.
    bool wheels;
};

class SetupGameStrip : public SetupGame, public ::testing::WithParamInterface<StripCase> {};

TEST_P(SetupGameStrip, BallStripAndExtraLabelFollowTheBallCount) {
    const StripCase c = GetParam();
    // Slot 1 gets the case's ball count and own extra pool, 49 main balls and the extra-ball id
    // MB, which is why the label text is checked against "MB".
    writeGame(1, game("Lotto", c.balls, 49, c.bonus, "MB"));
    Form1& form = start();
    EXPECT_EQ(form.Picture1->width(), twipsToPixels(c.pictureWidth));
    // The label shows only for a game with its own extra pool, which the cases mark with a
    // labelLeft of 0.
    EXPECT_EQ(form.Label3->isHidden(), c.labelLeft == 0);
    if (c.labelLeft != 0) {
        EXPECT_EQ(form.Label3->x(), twipsToPixels(c.labelLeft));
        EXPECT_EQ(form.Label3->text(), QStringLiteral("MB"));
    }
    EXPECT_EQ(form.mnuWheels->menuAction()->isEnabled(), c.wheels);
    EXPECT_EQ(m1().ballsdrawn, c.balls);
}

// Across these cases, the strip counts the balls plus one place for an own extra pool. It is 3015
// twips for up to four places and 720 more for each place beyond. For example, 5 balls with a pool
// make 6 places: 3015 + 2 × 720 = 4455. Only the 3-ball game has wheels disabled.
INSTANTIATE_TEST_SUITE_P(
    Games, SetupGameStrip,
    ::testing::Values(StripCase{3, 20, 3015, 3900, false}, StripCase{4, 0, 3015, 0, true},
                      StripCase{4, 20, 3735, 4610, true}, StripCase{5, 26, 4455, 5360, true},
                      StripCase{6, 0, 4455, 0, true}, StripCase{6, 10, 5175, 6080, true},
                      StripCase{7, 0, 5175, 0, true}));

TEST_F(SetupGame, CopiesTheSlotIntoTheModuleAndNamesTheFrames) {
    // The blanks around the name are trimmed on loading, as the expected "Lotto" shows.
    GameRecord g = game(" Lotto ", 5, 69, 26, "PB");
    g.bonusfrommain = 0;
    g.prizelevels = {7, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1};
    g.drawdays = {7, 0, 0, 0, 4, 0, 0, 7};
    g.ballcolour = 1;
    writeGame(2, g);
    writeGame(1, game("Other", 6, 49));
    Form1& form = start();
    m1().prizelevels[0] = 3;  // element 0 is not the slot's to set
    m1().drawdays[0] = 3;
    // Clicking the second option loads slot 2 into the module.
    form.Option2->click();
    EXPECT_EQ(m1().gamenumber, 2);
    // The file name stays blank-padded to 12 characters: "game2.dat" plus three blanks.
    EXPECT_EQ(m1().gamefile, QStringLiteral("game2.dat   "));
    EXPECT_EQ(m1().gamename, QStringLiteral("Lotto"));
    EXPECT_EQ(m1().mainpool, 69);
    EXPECT_EQ(m1().bonuspool, 26);
    EXPECT_EQ(m1().bonusfrommain, 0);
    EXPECT_EQ(m1().mainperentry, 5);
    EXPECT_EQ(m1().bonusperentry, 1);
    EXPECT_EQ(m1().ballcolour, 1);
    // Element 0 of both arrays keeps the value the test set, while elements 1 onward come from the
    // slot.
    EXPECT_EQ(m1().prizelevels[0], 3);
    EXPECT_EQ(m1().prizelevels[1], 1);
    EXPECT_EQ(m1().prizelevels[2], 0);
    EXPECT_EQ(m1().drawdays[0], 3);
    EXPECT_EQ(m1().drawdays[4], 4);
    EXPECT_EQ(m1().drawdays[7], 7);
    // The PB id with no stored name maps to Powerball.
    EXPECT_EQ(m1().extraballname, QStringLiteral("Powerball"));
    EXPECT_EQ(form.Frame5->title(), QStringLiteral("My Entries for Lotto"));
    EXPECT_EQ(form.Frame3->title(), QStringLiteral("Draw Date for Lotto"));
    EXPECT_EQ(form.Frame6->title(), QStringLiteral("Winning Lines for Lotto"));
    // Five balls and an own pool make six places, giving the same width and label position as the
    // strip case {5, 26}.
    EXPECT_EQ(form.Picture1->width(), twipsToPixels(4455));
    EXPECT_EQ(form.Label3->x(), twipsToPixels(5360));
    EXPECT_EQ(form.Label3->text(), QStringLiteral("PB"));
}

struct NameCase {
    const char* id;
    const char* storedName;  // 10 characters as stored, or nullptr for zero bytes
    const char* expectedId;
    const char* expectedName;
};

class SetupGameExtraName : public SetupGame, public ::testing::WithParamInterface<NameCase> {};

TEST_P(SetupGameExtraName, ComesFromTheStoredNameOrTheId) {
    const NameCase c = GetParam();
    // The stored extra-ball name is the 10 bytes at offset 78. The 12 name bytes, seven, sixteen
    // and eight two-byte fields, one more two-byte field and the two-byte id add up to 78. The
    // name then ends the 88-byte record built in the damaged-name test.
    QByteArray bytes = game("Lotto", 5, 49, 20, QString::fromLatin1(c.id)).toBytes();
    bytes.replace(78, 10,
                  c.storedName == nullptr ? QByteArray(10, '\0') : fixture::text(c.storedName, 10));
    writeFile("game1.dat", bytes);
    start();
    // Both the id and the name are checked, because an unknown id with no name has its id replaced
    // as well.
    EXPECT_EQ(m1().extraballid, QString::fromLatin1(c.expectedId));
    EXPECT_EQ(m1().extraballname, QString::fromLatin1(c.expectedName));
}

// An empty name is stored as ten blanks once padded, and nullptr as ten zero bytes. Both count as
// no name.
INSTANTIATE_TEST_SUITE_P(
    Names, SetupGameExtraName,
    ::testing::Values(NameCase{"EB", "", "EB", "Extra Ball"},
                      NameCase{"BB", nullptr, "BB", "Bonus Ball"},
                      NameCase{"PB", "", "PB", "Powerball"}, NameCase{"MB", "", "MB", "Mega Ball"},
                      // An id of the player's own with no name falls back to the bonus ball.
                      NameCase{"XY", "", "BB", "Bonus Ball"},
                      NameCase{"XY", nullptr, "BB", "Bonus Ball"},
                      // A stored name is kept whole, trailing blanks included, whatever the id.
                      NameCase{"XY", "Star", "XY", "Star      "},
                      NameCase{"PB", "Lucky Ball", "PB", "Lucky Ball"},
                      // A name starting with a blank counts as none.
                      NameCase{"MB", " Star", "MB", "Mega Ball"}));

// Only slot 2 exists, so start-up lands on an undefined slot 1.
TEST_F(SetupGame, UndefinedSlotOneDisablesTheGameControlsAndADefinedGameRestoresThem) {
    writeGame(2, game("Lotto", 6, 49));
    Form1& form = start();
    EXPECT_FALSE(form.Option1->isEnabledTo(&form));
    EXPECT_FALSE(form.Frame3->isEnabledTo(&form));
    EXPECT_FALSE(form.Frame5->isEnabledTo(&form));
    // The same six menu actions are checked here and again after slot 2 loads.
    for (QAction* a :
         {form.mnuWheels->menuAction(), form.mnuStand->menuAction(), form.mnuTicketPrinting,
          form.mnuFilter, form.mnuImport, form.mnuOpt->menuAction()}) {
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    }
    // No game is loaded, so the module's game name stays empty.
    EXPECT_TRUE(m1().gamename.isEmpty());

    form.Option2->click();
    EXPECT_EQ(m1().gamename, QStringLiteral("Lotto"));
    EXPECT_TRUE(form.Frame3->isEnabledTo(&form));
    EXPECT_TRUE(form.Frame5->isEnabledTo(&form));
    for (QAction* a :
         {form.mnuWheels->menuAction(), form.mnuStand->menuAction(), form.mnuTicketPrinting,
          form.mnuFilter, form.mnuImport, form.mnuOpt->menuAction()}) {
        EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
    }
    // Slot 1's option stays disabled after another game loads.
    EXPECT_FALSE(form.Option1->isEnabledTo(&form));
}

TEST_F(SetupGame, RestoringTheMenusKeepsPlayslipPrintingOffWithoutAPrinter) {
    // With no printers installed, start-up shows the message expected next.
    installPrinters({});
    messages().expect(
        "Printing has been disabled due to the fact that no printer drivers can be detected.");
    writeGame(2, game("Lotto", 6, 49));
    Form1& form = start();
    form.Option2->click();
    EXPECT_TRUE(form.mnuFilter->isEnabled());
    // Restoring the menus re-enables the filter but leaves playslip printing off while no printer
    // exists.
    EXPECT_FALSE(form.mnuTicketPrinting->isEnabled());
}

TEST_F(SetupGame, UndefinedSlotKeepsTheLoadedGameAndItsLists) {
    writeGame(1, game("Lotto", 6, 49));
    Form1& form = start();
    form.List1->addItem(QStringLiteral("01 02 03 04 05 06 "));
    // No game3.dat is written, so slot 3 is undefined when setupgame runs directly.
    m1().gamenumber = 3;
    m1().gamefile = QStringLiteral("game3.dat   ");
    form.setupgame();
    EXPECT_EQ(m1().gamename, QStringLiteral("Lotto"));
    // The list line added earlier survives, because loading an undefined slot clears nothing.
    EXPECT_EQ(form.List1->count(), 1);
    EXPECT_FALSE(form.Option3->isEnabledTo(&form));
}

TEST_F(SetupGame, LoadingAGameClearsTheWindowAndDeletesAnEmptyEntryFile) {
    writeGame(1, game("Lotto", 6, 49));
    writeGame(2, game("Keno", 5, 39));
    Form1& form = start();
    // An entry file whose count is 0, set as the open selection file.
    writeFile("Lotto05Mar2012.lot", fixture::entry(0, {1, 2, 3, 4, 5, 6}));
    m1().selectionfile = file("Lotto05Mar2012.lot");
    m1().openwheeltype = 4;
    form.List1->addItem(QStringLiteral("x"));
    form.List2->addItem(QStringLiteral("y"));
    form.Text2->setText(QStringLiteral("1"));
    form.Command3->show();
    form.DTPicker2->hide();
    form.Option2->click();
    // Switching games deletes the previous game's empty entry file.
    EXPECT_FALSE(exists("Lotto05Mar2012.lot"));
    // Back in the dated view, on the new game's file of the entry date.
    EXPECT_EQ(m1().selectionfile, file("Keno05Mar2012.lot"));
    // The open wheel type is reset, and the lists, the entry count, the button and the date picker
    // return to their defaults.
    EXPECT_EQ(m1().openwheeltype, 0);
    EXPECT_EQ(form.List1->count(), 0);
    EXPECT_EQ(form.List2->count(), 0);
    EXPECT_EQ(form.Text2->text(), QStringLiteral("0"));
    EXPECT_TRUE(form.Command3->isHidden());
    EXPECT_FALSE(form.DTPicker2->isHidden());
}

TEST_F(SetupGame, ShowsTheDrawOfThePickedDate) {
    writeGame(1, game("Lotto", 6, 49));
    // Record 1 of the results file holds the draw for the picked date, so loading shows its balls
    // and remembers record 1.
    writeFile("Lotto.rtl", fixture::draw(1, 1, 5, 3, 2012, {1, 2, 3, 4, 5, 6}, 0));
    Form1& form = start();
    EXPECT_FALSE(form.Image2[0]->isHidden());
    EXPECT_EQ(m1().drawrecordno, 1);
}

// A slot name the definition window would refuse comes from a damaged file. The data folder is
// a folder of its own here, so anything written beside it shows.
class SetupGameDamagedName : public SetupGame, public ::testing::WithParamInterface<const char*> {};

TEST_P(SetupGameDamagedName, LoadsAsUndefinedAndNamesNoFileOutsideTheDataFolder) {
    // A fresh folder inside the test folder becomes the application path. Any file escaping it
    // then lands in the test folder, where the final check sees it.
    ASSERT_TRUE(QDir(dataPath()).mkdir(QStringLiteral("data")));
    const QString data = file(QStringLiteral("data"));
    platform::setAppPath(data);
    // Slot 1: a 6-ball game of 49 under the damaged name; slot 2: the same game as Lotto.
    QByteArray slot = fixture::text(GetParam(), 12);
    for (int v : {6, 0, 49, 2, 0, 6, 0}) {
        slot += fixture::le16(v);
    }
    for (int k = 0; k < 16; ++k) {
        slot += fixture::le16(k == 0 ? 0 : 1);
    }
    for (int k = 0; k < 8; ++k) {
        slot += fixture::le16(k);
    }
    slot += fixture::le16(0) + fixture::text("BB", 2) + fixture::text("", 10);
    ASSERT_EQ(slot.size(), GameRecord::kSize);
    for (int n = 1; n <= 2; ++n) {
        QFile f(data + QStringLiteral("/game%1.dat").arg(n));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Slot 2 reuses every byte after the name, so the two slots differ only in their names.
        f.write(n == 1 ? slot : fixture::text("Lotto", 12) + slot.mid(12));
    }

    Form1& form = start();
    // The damaged name is not shown: the option and the menu fall back to Game1.
    EXPECT_EQ(form.Option1->text(), QStringLiteral("Game1"));
    EXPECT_FALSE(form.Option1->isEnabledTo(&form));
    // The menu text loses its & mnemonic marker before the comparison.
    EXPECT_EQ(form.mnuName1->text().remove(u'&'), QStringLiteral("Game1"));
    EXPECT_FALSE(form.Frame3->isEnabledTo(&form));
    EXPECT_FALSE(form.Frame5->isEnabledTo(&form));
    EXPECT_TRUE(m1().gamename.isEmpty());
    // No entry file is chosen for the damaged slot.
    EXPECT_TRUE(m1().selectionfile.isEmpty());

    form.Option2->click();
    EXPECT_EQ(m1().gamename, QStringLiteral("Lotto"));
    // Going back to the damaged slot keeps the game that was loaded.
    form.Option1_Click();
    EXPECT_EQ(m1().gamename, QStringLiteral("Lotto"));
    // The entry file stays in the data folder, under Lotto's name.
    EXPECT_EQ(m1().selectionfile, data + QStringLiteral("/Lotto05Mar2012.lot"));
    // The test folder holds only the data folder, so nothing was written under a name built from
    // the damaged one.
    EXPECT_EQ(QDir(dataPath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("data")});
}

// Parent-folder and sub-folder names in both slash styles.
INSTANTIATE_TEST_SUITE_P(Names, SetupGameDamagedName,
                         ::testing::Values("..\\x", "../x", "sub/x", "sub\\x"));
