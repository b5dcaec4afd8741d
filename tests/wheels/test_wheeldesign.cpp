// The guarantee table, the wheel data file format and the proof of every shipped wheel file.
#include <gtest/gtest.h>

#include <bit>
#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

#include <QString>

#include "wheels/design/wheeltable.h"
#include "wheels/design/wheelverify.h"

using namespace wheeldesign;

namespace {

// One row per shipped wheel file: k, d and m are copied from its type, and n and entries from one
// of that type's sizes.
struct Row {
    int k, d, m, n, entries;
};

// Walks every type and then each of its sizes, in table order. The row count therefore equals the
// number of sizes in the table, which the totals test below pins at 205 and the folder test
// compares with the files on disk.
std::vector<Row> allRows() {
    std::vector<Row> rows;
    for (const WheelType& t : wheelTypes())
        for (const WheelSize& s : t.sizes)
            rows.push_back({t.k, t.d, t.m, s.n, s.entries});
    return rows;
}

}  // namespace

// Windows 4 to 7 hold 3, 6, 10 and 5 types, 24 in all. Within each window the types are numbered
// from 1 in table order, so the type at index i must carry number i+1.
TEST(WheelTable, HasEveryTypeOfTheFourWindows) {
    EXPECT_EQ(wheelTypesOf(4).size(), 3u);
    EXPECT_EQ(wheelTypesOf(5).size(), 6u);
    EXPECT_EQ(wheelTypesOf(6).size(), 10u);
    EXPECT_EQ(wheelTypesOf(7).size(), 5u);
    EXPECT_TRUE(wheelTypesOf(8).empty());
    for (int k = 4; k <= 7; ++k) {
        const auto types = wheelTypesOf(k);
        for (std::size_t i = 0; i < types.size(); ++i) {
            EXPECT_EQ(types[i]->type, static_cast<int>(i) + 1);
            EXPECT_EQ(types[i]->k, k);
        }
    }
}

// Totals over the whole table: 205 sizes and 66835 asked entries. Adding, removing or changing any
// one size moves at least the first total, and changing an asked count moves the second.
TEST(WheelTable, CountsFilesAndLinesAsked) {
    std::size_t files = 0;
    long asked = 0;
    for (const WheelType& t : wheelTypes()) {
        files += t.sizes.size();
        for (const WheelSize& s : t.sizes)
            asked += s.askedEntries;
    }
    EXPECT_EQ(files, 205u);
    EXPECT_EQ(asked, 66835);
}

// Within a type, n must strictly rise and lie between the type's k and 24. The entries must cover
// the asked count and stay at most 32767, the largest signed 16-bit value.
TEST(WheelTable, SizesAscendAndNeverExceed24) {
    for (const WheelType& t : wheelTypes()) {
        int previous = 0;
        for (const WheelSize& s : t.sizes) {
            EXPECT_GT(s.n, previous);
            EXPECT_LE(s.n, 24);
            EXPECT_GE(s.n, t.k);
            EXPECT_GE(s.entries, s.askedEntries) << t.k << "-" << t.d << "-" << t.m << "-" << s.n;
            EXPECT_LE(s.entries, 32767);
            previous = s.n;
        }
    }
}

// Each type that reports itself full must be type 1 and hold C(n,k) entries. For example, k 7 of
// 16 gives C(16,7) = 11440, and k 4 of 5 gives 5. Exactly four such types exist.
TEST(WheelTable, FullWheelsHoldEveryKSubset) {
    int full = 0;
    for (const WheelType& t : wheelTypes()) {
        if (!t.isFull())
            continue;
        ++full;
        EXPECT_EQ(t.type, 1);
        for (const WheelSize& s : t.sizes)
            EXPECT_EQ(static_cast<std::uint64_t>(s.entries), binomial(s.n, t.k));
    }
    EXPECT_EQ(full, 4);
    EXPECT_EQ(wheelEntries(7, 1, 16), 11440);
    EXPECT_EQ(wheelEntries(4, 1, 5), 5);
}

// wheelEntries gives 0 when the type has no such size or the type number does not exist.
// findWheelTypeByKdm gives nullptr when no type has that k, d and m.
TEST(WheelTable, LooksUpTypesSizesAndNames) {
    EXPECT_EQ(wheelEntries(6, 6, 14), 37);  // wheel6 5-4 of 14
    EXPECT_EQ(wheelEntries(6, 8, 11), 37);  // wheel6 4-4 of 11
    EXPECT_EQ(wheelEntries(6, 2, 8), 4);
    EXPECT_EQ(wheelEntries(4, 3, 15), 7);
    EXPECT_EQ(wheelEntries(4, 3, 11), 0);  // 4-2 offers 10, 15, 20 only
    EXPECT_EQ(wheelEntries(7, 5, 20), 3);
    EXPECT_EQ(wheelEntries(7, 5, 17), 0);
    EXPECT_EQ(wheelEntries(6, 11, 10), 0);
    const WheelType* t = findWheelType(6, 3);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->d, 6);
    EXPECT_EQ(t->m, 4);
    EXPECT_EQ(t->caption(), "Guarantee Match 4");
    EXPECT_EQ(t->heading(), "Any 6 from Group Picked");
    EXPECT_EQ(findWheelTypeByKdm(5, 3, 3)->type, 6);
    EXPECT_EQ(findWheelTypeByKdm(5, 3, 2), nullptr);
    EXPECT_EQ(wheelFileName(6, 5, 4, 12), "6-5-4-12.whl");
    EXPECT_EQ(wheelEntryFileSuffix(6, 5, 4), "-6-5-4.lot");
}

// A Block is a bit mask where bit i stands for number i+1. So 0x3F (bits 0 to 5) prints 01 to 06.
// The mask with bits 23, 9 and 0 prints ascending as 01 10 24, whatever order the bits were set
// in. formatWheel ends every line with a LF.
TEST(WheelFormat, WritesTwoDigitFieldsWithOneBlank) {
    EXPECT_EQ(formatWheelLine(0x3Fu), "01 02 03 04 05 06");
    EXPECT_EQ(formatWheelLine((1u << 23) | (1u << 9) | 1u), "01 10 24");
    const std::vector<Block> blocks = {0x7u, 0x38u};
    EXPECT_EQ(formatWheel(blocks), "01 02 03\n04 05 06\n");
}

// The shape's fields follow Row's order. The good text is every triple of 1..4, four lines in all.
// Each bad variant below changes one thing from it, and each must be refused.
TEST(WheelFormat, ParsesAStrictFile) {
    std::vector<Block> blocks;
    const WheelShape shape{3, 3, 3, 4, 4};
    const std::string good = "01 02 03\n01 02 04\n01 03 04\n02 03 04\n";
    ASSERT_TRUE(parseWheelText(good, shape, blocks).ok);
    EXPECT_EQ(blocks.size(), 4u);
    EXPECT_TRUE(verifyWheelText(good, shape).ok);

    auto error = [&](const std::string& text) { return parseWheelText(text, shape, blocks); };
    EXPECT_FALSE(error("01 02 03\n01 02 04\n01 03 04\n02 03 04").ok);      // last LF
    EXPECT_FALSE(error("01 02 03\r\n01 02 04\n01 03 04\n02 03 04\n").ok);  // CR
    EXPECT_FALSE(error("01,02,03\n01 02 04\n01 03 04\n02 03 04\n").ok);    // commas
    EXPECT_FALSE(error("01 02 03\n01 02 04\n01 03 04\n").ok);              // too few
    EXPECT_FALSE(error(good + "01 02 03\n").ok);                           // too many
    EXPECT_FALSE(error("01 03 02\n01 02 04\n01 03 04\n02 03 04\n").ok);    // order
    EXPECT_FALSE(error("01 02 05\n01 02 04\n01 03 04\n02 03 04\n").ok);    // > n
    EXPECT_FALSE(error("00 02 03\n01 02 04\n01 03 04\n02 03 04\n").ok);    // 0
    EXPECT_FALSE(error(" 1 02 03\n01 02 04\n01 03 04\n02 03 04\n").ok);    // blank in field
    EXPECT_FALSE(error("01 02  03\n01 02 04\n01 03 04\n02 03 04\n").ok);   // two blanks
    EXPECT_FALSE(error("01 02 03\n01 02 03\n01 03 04\n02 03 04\n").ok);    // repeated
    EXPECT_FALSE(error("01 02 03 \n01 02 04\n01 03 04\n02 03 04\n").ok);   // trailing blank
}

// Here 0x7 is {1,2,3} and 0xB is {1,2,4}. Of the six pairs of 1..4, only {3,4} (0xC) is met by
// neither, and it is reported as the first unmet draw. Adding 0xE ({2,3,4}) meets it.
TEST(WheelGuarantee, FindsEveryUnmetDraw) {
    // C(4,3,2): any 2 of 4 in a triple. {1,2,3},{1,2,4} miss only {3,4}.
    std::vector<Block> blocks = {0x7u, 0xBu};
    Block first = 0;
    EXPECT_EQ(countUnmetDraws(blocks, 4, 2, 2, &first), 1u);
    EXPECT_EQ(first, 0xCu);
    blocks.push_back(0xEu);
    EXPECT_EQ(countUnmetDraws(blocks, 4, 2, 2), 0u);
    // A full wheel less one line misses exactly that line.
    std::vector<Block> full;
    // All 56 five-subsets of 1..8. With d and m both 5, each draw must itself be a line, so
    // erasing any one line leaves exactly one draw unmet.
    for (std::uint32_t x = 0; x < (1u << 8); ++x)
        if (std::popcount(x) == 5)
            full.push_back(x);
    EXPECT_EQ(countUnmetDraws(full, 8, 5, 5), 0u);
    full.erase(full.begin() + 17);
    EXPECT_EQ(countUnmetDraws(full, 8, 5, 5), 1u);
    // Lotto 4-4-2 of 10: three parts 4+4+2 (the last padded) meet every 4-set in 2.
    const std::vector<Block> lotto = {0x00Fu, 0x0F0u, 0x303u};
    EXPECT_EQ(countUnmetDraws(lotto, 10, 4, 2), 0u);
    const std::vector<Block> short2 = {0x00Fu, 0x0F0u};
    EXPECT_EQ(countUnmetDraws(short2, 10, 4, 2), 16u);  // one of each part with 9 and 10
}

// A wheel that leaves a single draw unmet breaks the promise made to the player: the proof must
// refuse it wherever that draw lies in the order the proof goes through them.
struct OneMissing {
    const char* label;
    WheelShape shape;
    std::string text;
    // The text the error message must contain, naming the draw left unmet.
    const char* unmet;
};

// Lets gtest print a failing parameter by its label instead of as raw bytes.
std::ostream& operator<<(std::ostream& os, const OneMissing& c) {
    return os << c.label;
}

class WheelProof : public ::testing::TestWithParam<OneMissing> {};

// Besides refusing, the proof must count exactly one unmet draw. It must also report that it went
// through all C(n,d) draws: 10 for the triples of 1..5 and 6 for the pairs of 1..4.
TEST_P(WheelProof, RefusesAWheelThatMissesExactlyOneDraw) {
    const OneMissing& c = GetParam();
    const WheelCheck check = verifyWheelText(c.text, c.shape);
    EXPECT_FALSE(check.ok);
    EXPECT_EQ(check.unmet, 1u);
    EXPECT_EQ(check.draws, binomial(c.shape.n, c.shape.d));
    EXPECT_NE(check.error.find(c.unmet), std::string::npos) << check.error;
}

// The full wheel 3-3-3 of 5 (every triple of 1..5) without one of its ten lines.
std::string fullWheelWithout(Block missing) {
    // Masks 0 to 31 with three bits set give the ten triples of 1..5 in ascending mask order. 0x07
    // is the smallest such mask and 0x1C (28) the largest.
    std::vector<Block> lines;
    for (Block x = 0; x < (1u << 5); ++x)
        if (std::popcount(x) == 3 && x != missing)
            lines.push_back(x);
    return formatWheel(lines);
}

// Each shape's last field is the number of lines the text actually holds: 9 once a triple is left
// out, and 2 for the pairs case.
INSTANTIATE_TEST_SUITE_P(
    Draws, WheelProof,
    ::testing::Values(
        OneMissing{"first", {3, 3, 3, 5, 9}, fullWheelWithout(0x07u), "01 02 03"},
        OneMissing{"middle", {3, 3, 3, 5, 9}, fullWheelWithout(0x0Du), "01 03 04"},
        OneMissing{"last", {3, 3, 3, 5, 9}, fullWheelWithout(0x1Cu), "03 04 05"},
        // Any 2 of 1..4 in a line of three: the last pair, 3 and 4, is met by neither line.
        OneMissing{"pairs", {3, 2, 2, 4, 2}, "01 02 03\n01 02 04\n", "03 04"}),
    [](const auto& info) { return std::string(info.param.label); });

class ShippedWheel : public ::testing::TestWithParam<Row> {};

// Builds the path under the data folder from the table's name for the row. The shipped file must
// have exactly the table's line count, leave no draw unmet, and have checked all C(n,d) draws.
TEST_P(ShippedWheel, IsProven) {
    const Row r = GetParam();
    const std::filesystem::path path =
        std::filesystem::path(KESTROVA_DATA "/wheels") / wheelFileName(r.k, r.d, r.m, r.n);
    const WheelCheck check = verifyWheelFile(path, {r.k, r.d, r.m, r.n, r.entries});
    EXPECT_TRUE(check.ok) << check.error;
    EXPECT_EQ(check.lines, r.entries);
    EXPECT_EQ(check.unmet, 0u);
    EXPECT_EQ(check.draws, binomial(r.n, r.d));
}

// gtest allows only letters, digits and underscores in parameter names, so each row becomes a name
// such as w6_5_4_12.
INSTANTIATE_TEST_SUITE_P(
    AllFiles, ShippedWheel, ::testing::ValuesIn(allRows()),
    [](const ::testing::TestParamInfo<Row>& info) {
        const Row& r = info.param;
        return QStringLiteral("w%1_%2_%3_%4").arg(r.k).arg(r.d).arg(r.m).arg(r.n).toStdString();
    });

// Every entry in the folder must be a .whl file, and their count must equal the row count. A file
// with no table row, or a row with no file, makes the counts differ.
TEST(ShippedWheels, NoOtherFilesInTheFolder) {
    std::size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(KESTROVA_DATA "/wheels")) {
        ++count;
        EXPECT_EQ(entry.path().extension(), ".whl") << entry.path();
    }
    EXPECT_EQ(count, allRows().size());
}
