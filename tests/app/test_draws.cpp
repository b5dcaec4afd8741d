// The draw of the picked date: the lookup, the ball pictures and Delete Draw.
#include <gtest/gtest.h>

#include "app/app_helpers.h"
#include "app/draws_helpers.h"
#include "app/module1routines.h"
#include "shared/module1.h"
#include "support/bytes.h"

using namespace fixture;
using platform::MsgAnswer;

namespace {
// Three Lotto draws around the picked date of 5 March 2012.
QByteArray threeDraws() {
    // Draws on 1, 5 and 8 March 2012. The first record's leading field is the record count, 3, the
    // value LastOfSeveralRewritesOnlyTheCount sees rewritten in the first four bytes; later
    // records carry 0 there. The second field matches drawrecordno, so the 5 March draw is record
    // 2.
    return draw(3, 1, 1, 3, 2012, {1, 2, 3, 4, 5, 6}, 0) +
           draw(0, 2, 5, 3, 2012, {7, 8, 9, 10, 11, 12}, 0) +
           draw(0, 3, 8, 3, 2012, {13, 14, 15, 16, 17, 18}, 0);
}
}  // namespace

class Draws : public MainWindowTest {
protected:
    // The game and its history are written before start(), because starting already looks up the
    // draw of the picked date.
    Form1& startWith(const GameRecord& g, const QByteArray& history) {
        writeGame(1, g);
        writeFile("Lotto.rtl", history);
        return start();
    }
};

// 6 March has no draw: the ball row empties, the winning lines and their count are cleared and
// drawday follows the new date, while drawrecordno keeps the record found before.
TEST_F(Draws, DateWithoutADrawHidesTheRowAndClearsTheWinningLines) {
    Form1& form = startWith(game("Lotto", 6, 49), threeDraws());
    EXPECT_EQ(m1().drawrecordno, 2);
    form.List2->addItem(QStringLiteral("01 02 03 (3)"));
    form.Text3->setText(QStringLiteral("1"));
    form.DTPicker1->setValue(QDate(2012, 3, 6));
    form.DTPicker1_Change();
    EXPECT_EQ(balls::shownBoxes(form), 0);
    EXPECT_EQ(form.List2->count(), 0);
    EXPECT_EQ(form.Text3->text(), QStringLiteral("0"));
    EXPECT_EQ(m1().drawrecordno, 2);
    EXPECT_EQ(m1().drawday, 6);
    EXPECT_EQ(m1().resultsfile, file("Lotto.rtl"));
}

// With no history file at start nothing is shown, and Lotto.rtl is created with zero bytes.
TEST_F(Draws, MissingHistoryShowsNothingAndIsCreatedEmpty) {
    writeGame(1, game("Lotto", 6, 49));
    Form1& form = start();
    EXPECT_EQ(balls::shownBoxes(form), 0);
    EXPECT_TRUE(exists("Lotto.rtl"));
    EXPECT_EQ(readFile("Lotto.rtl").size(), 0);
}

// Both records are dated 5 March; the lookup stops at the first, record 1, and shows ball 1 in box
// 0.
TEST_F(Draws, TwoRecordsOfOneDateShowTheFirst) {
    const QByteArray twice = draw(2, 1, 5, 3, 2012, {1, 2, 3, 4, 5, 6}, 0) +
                             draw(0, 2, 5, 3, 2012, {7, 8, 9, 10, 11, 12}, 0);
    Form1& form = startWith(game("Lotto", 6, 49), twice);
    EXPECT_EQ(m1().drawrecordno, 1);
    EXPECT_TRUE(balls::shows(form, 0, ImageList1(), 1));
}

// Position 6 is preset to see it untouched: the five mains fill drawnumbers 1 to 5 and the extra
// goes to position 8.
TEST_F(Draws, FiveBallsAndAnExtraShowTheExtraInTheOtherColour) {
    m1().drawnumbers[6] = 44;
    Form1& form =
        startWith(game("Lotto", 5, 69, 26), draw(1, 1, 5, 3, 2012, {5, 12, 23, 34, 45}, 7));
    // Bit i stands for box i: boxes 0 to 4 hold the mains and box 5 the extra, taken from
    // ImageList2 instead of ImageList1.
    EXPECT_EQ(balls::shownBoxes(form), 0b0111111);
    const int main[] = {5, 12, 23, 34, 45};
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(balls::shows(form, i, ImageList1(), main[i])) << i;
        EXPECT_EQ(m1().drawnumbers[i + 1], main[i]);
    }
    EXPECT_TRUE(balls::shows(form, 5, ImageList2(), 7));
    EXPECT_EQ(m1().drawnumbers[8], 7);
    EXPECT_EQ(m1().drawnumbers[6], 44);  // positions without a ball keep what they held
}

// With ballcolour 1 the image lists swap: mains come from ImageList2 and the extra, 9 in box 4,
// from ImageList1.
TEST_F(Draws, RedMainBallsMakeTheExtraWhite) {
    GameRecord g = game("Lotto", 4, 40, 10);
    g.ballcolour = 1;
    Form1& form = startWith(g, draw(1, 1, 5, 3, 2012, {1, 2, 3, 4}, 9));
    EXPECT_TRUE(balls::shows(form, 0, ImageList2(), 1));
    EXPECT_TRUE(balls::shows(form, 4, ImageList1(), 9));
}

// A game without an extra shows six boxes and leaves drawnumbers[8] holding its earlier 11.
TEST_F(Draws, NoExtraBallLeavesItsElementAlone) {
    m1().drawnumbers[8] = 11;
    Form1& form = startWith(game("Lotto", 6, 49), draw(1, 1, 5, 3, 2012, {1, 2, 3, 4, 5, 6}, 0));
    EXPECT_EQ(balls::shownBoxes(form), 0b0111111);
    EXPECT_EQ(m1().drawnumbers[8], 11);
}

// A game coded "WC" shows its extra as a card from ImageList3 in box 5, and still stores it at
// drawnumbers[8].
TEST_F(Draws, CardGameShowsTheCardInElementFive) {
    GameRecord g = game("WildCard2", 5, 31, 16, "WC");
    writeGame(1, g);
    writeFile("WildCard2.rtl", draw(1, 1, 5, 3, 2012, {1, 2, 3, 4, 5}, 7));
    Form1& form = start();
    EXPECT_TRUE(balls::shows(form, 5, ImageList3(), 7));
    EXPECT_EQ(m1().drawnumbers[8], 7);
    showball(form, 7, 2);  // whatever the ball count, the card goes to element 5
    // With ballsdrawn cut to three, the next showball still puts the card, 3, in box 5 and leaves
    // box 3 showing the 4 from the first lookup.
    m1().ballsdrawn = 3;
    showball(form, 7, 3);
    EXPECT_TRUE(balls::shows(form, 5, ImageList3(), 3));
    EXPECT_TRUE(balls::shows(form, 3, ImageList1(), 4));
}

TEST_F(Draws, NumbersWithoutAPictureShowAnEmptyBoxAndCountAsShown) {
    // What a draw may hold without a picture: an extra ball in a 7-ball game, a card past 16.
    Form1& form = startWith(game("Lotto", 7, 49), draw(1, 1, 5, 3, 2012, {1, 2, 3, 4, 5, 6, 7}, 9));
    // Seven boxes hold the seven mains; the extra 9 gets no box of its own yet is stored in
    // drawnumbers[8].
    EXPECT_EQ(balls::shownBoxes(form), 0b1111111);
    EXPECT_EQ(m1().drawnumbers[8], 9);
    m1().gamename = QStringLiteral("WildCard2");
    // Card 17 is past the sixteen pictures of ImageList3, so box 5 shows nothing.
    showball(form, 7, 17);
    EXPECT_TRUE(balls::showsNothing(form, 5));
}

// Junk is no draw, whatever date it holds: its date shows no ball row, and a draw of the same
// date behind it is the one shown.
TEST_F(Draws, AJunkRecordOfThePickedDateShowsNoBalls) {
    Form1& form =
        startWith(game("Lotto", 6, 49), draw(3, 1, 5, 3, 2012, {70, 2, 21834, 4, 5, 6}, 0) +
                                            draw(0, 2, 6, 3, 2012, {0, 0, 0}, 0) +
                                            draw(0, 3, 6, 3, 2012, {7, 8, 9, 10, 11, 12}, 0));
    // Record 1 holds 70 and 21834, beyond the 49-ball pool, so 5 March shows no row and
    // drawrecordno is 0.
    EXPECT_EQ(balls::shownBoxes(form), 0);
    EXPECT_EQ(m1().drawrecordno, 0);
    form.DTPicker1->setValue(QDate(2012, 3, 6));
    form.DTPicker1_Change();
    // On 6 March the all-zero record 2 is passed over and record 3 is shown.
    EXPECT_EQ(balls::shownBoxes(form), 0b111111);
    EXPECT_EQ(m1().drawnumbers[1], 7);
    EXPECT_EQ(m1().drawrecordno, 3);
}

// Picture indexes start at 1: ImageList1 and ImageList2 hold 1 to 65 and ImageList3 1 to 16, and
// index 0 or one past the end gives a null picture.
TEST(BallPictures, SixtyFiveBallsOfEachColourAndSixteenCards) {
    EXPECT_EQ(ImageList1().count(), 65);
    EXPECT_EQ(ImageList2().count(), 65);
    EXPECT_EQ(ImageList3().count(), 16);
    EXPECT_EQ(ImageList1().picture(65).size(), QSize(36, 36));
    EXPECT_EQ(ImageList2().picture(1).size(), QSize(36, 36));
    EXPECT_TRUE(ImageList1().picture(0).isNull());
    EXPECT_TRUE(ImageList2().picture(66).isNull());
    EXPECT_TRUE(ImageList3().picture(17).isNull());
    // Two numbers with the same digits swapped must give different pictures.
    EXPECT_NE(ImageList1().picture(12).toImage(), ImageList1().picture(21).toImage());
    // Round: the corners stay transparent.
    EXPECT_EQ(qAlpha(ImageList2().picture(7).toImage().pixel(0, 0)), 0);
}

class DeleteDraw : public Draws {};

// An empty history means no draw is shown, so Delete Draw refuses before asking anything.
TEST_F(DeleteDraw, NoDrawShownRefuses) {
    Form1& form = startWith(game("Lotto", 6, 49), {});
    messages().expect("There is no draw displayed to delete");
    form.Command2_Click();
}

// The question defaults to No; answering No keeps the file byte for byte and the six boxes on
// screen.
TEST_F(DeleteDraw, AnsweringNoLeavesFileAndDisplayAlone) {
    Form1& form = startWith(game("Lotto", 6, 49), threeDraws());
    messages().expect("Do you really want to delete this draw?", MsgAnswer::No,
                      platform::MsgDefault::No);
    form.Command2_Click();
    EXPECT_EQ(readFile("Lotto.rtl"), threeDraws());
    EXPECT_EQ(balls::shownBoxes(form), 0b0111111);
}

// Deleting the only draw removes the file itself and clears the ball row, the winning lines and
// their count; the next lookup creates the file again with zero bytes.
TEST_F(DeleteDraw, OnlyDrawDeletesTheFileAndTheNextLookupCreatesItEmpty) {
    Form1& form = startWith(game("Lotto", 6, 49), draw(1, 1, 5, 3, 2012, {1, 2, 3, 4, 5, 6}, 0));
    form.List2->addItem(QStringLiteral("x"));
    form.Text3->setText(QStringLiteral("2"));
    messages().expect("Do you really want to delete this draw?", MsgAnswer::Yes);
    form.Command2_Click();
    EXPECT_FALSE(exists("Lotto.rtl"));
    EXPECT_EQ(balls::shownBoxes(form), 0);
    EXPECT_EQ(form.List2->count(), 0);
    EXPECT_EQ(form.Text3->text(), QStringLiteral("0"));
    form.DTPicker1_Change();
    EXPECT_TRUE(exists("Lotto.rtl"));
    EXPECT_EQ(readFile("Lotto.rtl").size(), 0);
}

// Deleting the last of three only rewrites the count in the first four bytes to 2; the record's
// own bytes stay at the end of the file.
TEST_F(DeleteDraw, LastOfSeveralRewritesOnlyTheCount) {
    Form1& form = startWith(game("Lotto", 6, 49), threeDraws());
    form.DTPicker1->setValue(QDate(2012, 3, 8));
    form.DTPicker1_Change();
    messages().expect("Do you really want to delete this draw?", MsgAnswer::Yes);
    form.Command2_Click();
    QByteArray expected = threeDraws();
    expected.replace(0, 4, le32(2));
    EXPECT_EQ(readFile("Lotto.rtl"), expected);
}

// Deleting record 1 moves each later record down one slot and puts the count 2 in the new first
// record; the last slot keeps a copy of the old last draw.
TEST_F(DeleteDraw, FirstOfSeveralMovesTheLaterDrawsDown) {
    Form1& form = startWith(game("Lotto", 6, 49), threeDraws());
    form.DTPicker1->setValue(QDate(2012, 3, 1));
    form.DTPicker1_Change();
    messages().expect("Do you really want to delete this draw?", MsgAnswer::Yes);
    form.Command2_Click();
    EXPECT_EQ(readFile("Lotto.rtl"), draw(2, 1, 5, 3, 2012, {7, 8, 9, 10, 11, 12}, 0) +
                                         draw(0, 2, 8, 3, 2012, {13, 14, 15, 16, 17, 18}, 0) +
                                         draw(0, 3, 8, 3, 2012, {13, 14, 15, 16, 17, 18}, 0));
    // Back and forth: the draw is gone, the next one moved up.
    form.DTPicker1_Change();
    // 1 March no longer has a draw.
    EXPECT_EQ(balls::shownBoxes(form), 0);
    form.DTPicker1->setValue(QDate(2012, 3, 5));
    form.DTPicker1_Change();
    // The 5 March draw is now found as record 1.
    EXPECT_EQ(m1().drawrecordno, 1);
}

// The file holds no 5 March draw any more, so the delete leaves it exactly as written and only
// clears the ball row.
TEST_F(DeleteDraw, DrawNoLongerInTheFileDeletesNothingElse) {
    Form1& form = startWith(game("Lotto", 6, 49), threeDraws());
    // The history was replaced behind the window's back.
    const QByteArray other = draw(2, 1, 1, 3, 2012, {1, 2, 3, 4, 5, 6}, 0) +
                             draw(0, 2, 8, 3, 2012, {13, 14, 15, 16, 17, 18}, 0);
    writeFile("Lotto.rtl", other);
    messages().expect("Do you really want to delete this draw?", MsgAnswer::Yes);
    form.Command2_Click();
    EXPECT_EQ(readFile("Lotto.rtl"), other);
    EXPECT_EQ(balls::shownBoxes(form), 0);
}
