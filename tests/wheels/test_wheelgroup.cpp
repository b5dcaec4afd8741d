// The guarantee options of each window and the number group that a group size gives.
#include <gtest/gtest.h>

#include "wheels/logic/wheelgroup.h"
#include "wheels/logic/wheelvariant.h"

using wheels::GroupBoxes;
using wheels::Suggestions;

namespace {

// Fills a 1-based Suggestions array: the given numbers go to positions 1 onward, and every later
// position up to 24 gets 40 plus its index. For example, suggestions({5, 4, 3}) gives 5, 4, 3,
// then 44 at position 4 through 64 at position 24. suggestions({}) puts 41 at position 1.
Suggestions suggestions(std::initializer_list<int> first) {
    Suggestions s{};
    std::size_t p = 1;
    for (int v : first)
        s[p++] = static_cast<qint16>(v);
    for (; p <= 24; ++p)
        s[p] = static_cast<qint16>(40 + p);
    return s;
}

// Only the first g.visible texts are collected, so boxes hidden beyond the chosen group size never
// enter a comparison.
QStringList shown(const GroupBoxes& g) {
    QStringList texts;
    for (int i = 0; i < g.visible; ++i)
        texts << g.texts[static_cast<std::size_t>(i)];
    return texts;
}

}  // namespace

// One expected window layout per k. There is a heading for each guarantee column, and the captions
// of all options are flattened across the columns in order.
struct Columns {
    int k;
    QStringList headings;
    QStringList captions;  // "m" of each option, in type order
};

// Lets gtest name a failing parameter by its k instead of dumping the struct's bytes.
void PrintTo(const Columns& c, std::ostream* os) {
    *os << "k=" << c.k;
}

class GuaranteeColumns : public ::testing::TestWithParam<Columns> {};

TEST_P(GuaranteeColumns, HeadingsOverTheOptionsOfTheWindow) {
    QStringList headings, captions;
    // Columns are walked in order, and each option's caption loses its "Guarantee Match " prefix.
    // Only the matched count such as "4" is left to compare.
    for (const wheels::GuaranteeColumn& c : wheels::guaranteeColumns(GetParam().k)) {
        headings << c.heading;
        for (const auto* t : c.types)
            captions
                << QString::fromStdString(t->caption()).remove(QStringLiteral("Guarantee Match "));
    }
    EXPECT_EQ(headings, GetParam().headings);
    EXPECT_EQ(captions, GetParam().captions);
}

// The expected data reads as follows. For k=5, each column lists guarantees from its own draw size
// down to 3, giving 5,4,3 | 4,3 | 3, so six options. k=4 and k=7 have a single column reaching
// down to 2 and 3.
INSTANTIATE_TEST_SUITE_P(
    Windows, GuaranteeColumns,
    ::testing::Values(Columns{4, {"Any 4 from Group Picked"}, {"4", "3", "2"}},
                      Columns{5,
                              {"Any 5 from Group Picked", "Any 4 from Group Picked",
                               "Any 3 from Group Picked"},
                              {"5", "4", "3", "4", "3", "3"}},
                      Columns{6,
                              {"Any 6 from Group Picked", "Any 5 from Group Picked",
                               "Any 4 from Group Picked", "Any 3 from Group Picked"},
                              {"6", "5", "4", "3", "5", "4", "3", "4", "3", "3"}},
                      Columns{7, {"Any 7 from Group Picked"}, {"7", "6", "5", "4", "3"}}),
    [](const ::testing::TestParamInfo<Columns>& info) {
        // Builds names such as "k5", because gtest parameter names must be identifiers.
        return QStringLiteral("k%1").arg(info.param.k).toStdString();
    });

// The size lists follow the table order for the (k, type) pair found by findWheelType. For k=6
// type 2 the guarantee sentence reads match 5 of any 6.
TEST(GuaranteeOptions, GroupSizesAreListedAsTheTableOffersThem) {
    EXPECT_EQ(wheels::groupSizeItems(*wheeldesign::findWheelType(4, 3)),
              (QStringList{"10", "15", "20"}));
    EXPECT_EQ(wheels::groupSizeItems(*wheeldesign::findWheelType(7, 5)), (QStringList{"16", "20"}));
    EXPECT_EQ(wheels::groupSizeItems(*wheeldesign::findWheelType(6, 1)),
              (QStringList{"7", "8", "9", "10", "11", "12", "13", "14"}));
    EXPECT_EQ(wheels::guaranteeLine(*wheeldesign::findWheelType(6, 2)),
              "Guarantee Match 5 if any 6 drawn from the following number group:");
}

// wheelVariant gives nullptr for a window size with no variant, as k=3 shows, so callers must
// check before dereferencing.
TEST(GuaranteeOptions, VariantsNameTheExtraOptionsOfEachWindow) {
    EXPECT_EQ(wheels::wheelVariant(4)->extraOptions[2], "Option9");
    EXPECT_EQ(wheels::wheelVariant(6)->extraOptions[0], "Option13");
    EXPECT_EQ(wheels::wheelVariant(6)->extraOptions[2], "Option11");
    EXPECT_FALSE(wheels::wheelVariant(7)->hasBonusFrame);
    EXPECT_TRUE(wheels::wheelVariant(4)->optimizedWhenUnused);
    EXPECT_FALSE(wheels::wheelVariant(5)->optimizedWhenUnused);
    EXPECT_TRUE(wheels::wheelVariant(4)->resetHidesBalls);
    EXPECT_EQ(wheels::wheelVariant(3), nullptr);
}

struct Size {
    int k, type;
    const char* item;
    const char* entries;
};

void PrintTo(const Size& s, std::ostream* os) {
    *os << s.k << " " << s.type << " " << s.item;
}

class GroupSize : public ::testing::TestWithParam<Size> {};

// The item text is the size. numballs and visible both become that number, and entries becomes the
// count of the shipped wheel. The " 20 " case shows the item may carry surrounding spaces.
TEST_P(GroupSize, ShowsNBoxesAndTheEntriesOfTheShippedWheel) {
    GroupBoxes g;
    wheels::chooseGroupSize(g, GetParam().k, GetParam().type, GetParam().item, suggestions({}));
    const int n = QString::fromLatin1(GetParam().item).toInt();
    EXPECT_EQ(g.numballs, n);
    EXPECT_EQ(g.visible, n);
    EXPECT_EQ(g.entries, GetParam().entries);
}

INSTANTIATE_TEST_SUITE_P(Table, GroupSize,
                         ::testing::Values(Size{6, 6, "14", "37"}, Size{6, 8, "11", "37"},
                                           Size{7, 1, "16", "11440"}, Size{4, 1, "5", "5"},
                                           Size{5, 3, "24", "55"}, Size{6, 3, "24", "160"},
                                           Size{6, 2, "24", "2917"}, Size{6, 4, "24", "20"},
                                           Size{4, 3, " 20 ", "13"}),
                         [](const ::testing::TestParamInfo<Size>& info) {
                             // The item is trimmed so that " 20 " still yields a valid name,
                             // "k4type3n20".
                             return QStringLiteral("k%1type%2n%3")
                                 .arg(info.param.k)
                                 .arg(info.param.type)
                                 .arg(QString::fromLatin1(info.param.item).trimmed())
                                 .toStdString();
                         });

// Sorting by text would put "10" before "2"; numeric order puts it after "9". The eight visible
// boxes take the first eight suggestions, and boxes 8 to 23 are left empty.
TEST(GroupSize, FirstNSuggestionsSortedByValueNotByText) {
    GroupBoxes g;
    wheels::chooseGroupSize(g, 6, 8, "8", suggestions({31, 7, 23, 0, 45, 2, 9, 10}));
    EXPECT_EQ(shown(g), (QStringList{"0", "2", "7", "9", "10", "23", "31", "45"}));
    for (int i = 8; i < 24; ++i)
        EXPECT_TRUE(g.texts[static_cast<std::size_t>(i)].isEmpty()) << i;
}

// Box 0 held typed "17". Choosing again refills it from the sorted suggestions 3, 4, 5, 44 and so
// on, so the smallest, 3, comes first.
TEST(GroupSize, ChoosingASizeAgainDiscardsTypedNumbers) {
    GroupBoxes g;
    wheels::chooseGroupSize(g, 6, 9, "9", suggestions({5, 4, 3}));
    g.texts[0] = QStringLiteral("17");
    wheels::chooseGroupSize(g, 6, 9, "9", suggestions({5, 4, 3}));
    EXPECT_EQ(g.texts[0], "3");
}

// None of these texts is a size of type 8, so size 9 and entries "12" stay. The boxes are still
// refilled: 41 is the smallest of 41..64, and box 9 stays empty. Type 11 does not exist for k=6
// and also leaves entries unchanged.
TEST(GroupSize, ATextNamingNoSizeOfTheTypeKeepsTheSizeButRefillsTheBoxes) {
    GroupBoxes g;
    wheels::chooseGroupSize(g, 6, 8, "9", suggestions({}));
    g.texts[0] = QStringLiteral("17");
    for (const char* text : {"", "24", "x", "12"}) {  // 24 and 12 belong to other types only
        wheels::chooseGroupSize(g, 6, 8, text, suggestions({}));
        EXPECT_EQ(g.numballs, 9) << text;
        EXPECT_EQ(g.visible, 9) << text;
        EXPECT_EQ(g.entries, "12") << text;
        EXPECT_EQ(g.texts[0], "41") << text;
        EXPECT_TRUE(g.texts[9].isEmpty()) << text;
    }
    wheels::chooseGroupSize(g, 6, 11, "9", suggestions({}));
    EXPECT_EQ(g.entries, "12") << "no such type";
}
