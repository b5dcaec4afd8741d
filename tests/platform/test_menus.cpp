// A caption from the player's data (a game's or an extra ball's name) in a menu: shown as it
// stands, with an Alt letter that no other item of its menus has.
#include <gtest/gtest.h>

#include <QMenu>
#include <QMenuBar>

#include "platform/menus.h"

namespace {

struct CaptionCase {
    const char* label;
    std::vector<const char*> others;  // the captions of the other items
    const char* text;
    const char* caption;
};

void PrintTo(const CaptionCase& c, std::ostream* os) {
    *os << c.label;
}

class EachDataCaption : public ::testing::TestWithParam<CaptionCase> {};

}  // namespace

TEST_P(EachDataCaption, TakesTheFirstFreeLetter) {
    const CaptionCase& c = GetParam();
    QMenu menu;
    for (const char* other : c.others) {
        menu.addAction(QString::fromUtf8(other));
    }
    QAction* item = menu.addAction(QStringLiteral("Game1"));
    platform::setDataCaption(item, QString::fromUtf8(c.text));
    EXPECT_EQ(item->text(), QString::fromUtf8(c.caption));
}

INSTANTIATE_TEST_SUITE_P(
    Captions, EachDataCaption,
    ::testing::Values(
        CaptionCase{"FirstLetter", {"&Main Balls", "&Clear All"}, "Powerball", "&Powerball"},
        CaptionCase{
            "NextWord", {"&Main Balls", "S&cale"}, "Main and Powerball", "Main &and Powerball"},
        // No word starts with a free letter: the first free one inside a word.
        CaptionCase{"InsideAWord", {"&Main Balls", "&Bonus"}, "Mega Ball", "M&ega Ball"},
        CaptionCase{"CaseBlind", {"&lotto"}, "Lucky", "L&ucky"},
        CaptionCase{"Digit", {"&Lotto", "&Game2"}, "LG6", "LG&6"},
        CaptionCase{"AmpersandShownAsItStands", {"&Tom"}, "Tom&Jerry", "Tom&&&Jerry"},
        CaptionCase{"NoneLeft", {"&A", "&B"}, "AB", "AB"},
        CaptionCase{"OthersWithoutLetters", {"Game2", "Game3"}, "Game1", "&Game1"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(DataCaption, LettersOfTheBarCountForAnItemOfTheBar) {
    QMenuBar bar;
    bar.addMenu(QStringLiteral("&Sorted"));
    QAction* extra = bar.addAction(QString());
    bar.addAction(QStringLiteral("&Powerball"));
    platform::setDataCaption(extra, QStringLiteral("Sum Pick"));
    EXPECT_EQ(extra->text(), QStringLiteral("S&um Pick"));
}
