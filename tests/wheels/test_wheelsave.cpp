// What a save builds before it writes: the numbers check, the wheel data file read strictly,
// and the entry file bytes with each extra-ball rule.
#include <gtest/gtest.h>

#include "support/bytes.h"
#include "wheels/logic/wheelsave.h"
#include "wheels_helpers.h"

using namespace fixture;
using wheels::ExtraRule;
using wheels::SaveProblem;

// One named case: the box texts and the problem the check must report for them.
struct Numbers {
    const char* name;
    std::vector<const char*> boxes;
    SaveProblem expected;
};

void PrintTo(const Numbers& n, std::ostream* os) {
    *os << n.name;
}

class NumbersCheck : public ::testing::TestWithParam<Numbers> {};

// Only the first 4 boxes are sorted and checked against pool 39. The cases show a repeat is
// reported as Same before any out-of-range value. Two empty boxes count as a repeat, "07" equals
// "7", and "2.5" rounds half to even, to 2. A single empty box, 0, a negative or 40 counts as out
// of range instead.
TEST_P(NumbersCheck, RepeatsBeforeRangeOnTheFirstNBoxes) {
    wheels::TheBalls balls = wheels::readTheBalls(boxTexts(GetParam().boxes));
    wheels::ordertheballs(balls, 4);
    EXPECT_EQ(wheels::checkTheBalls(balls, 4, 39), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, NumbersCheck,
    ::testing::Values(Numbers{"Unsorted", {"4", "1", "3", "2"}, SaveProblem::None},
                      Numbers{"PoolSizeIsIn", {"39", "1", "2", "3"}, SaveProblem::None},
                      Numbers{"HiddenBoxIgnored", {"1", "2", "3", "4", "1"}, SaveProblem::None},
                      Numbers{"TwoEmptyBoxes", {"1", "", "3", ""}, SaveProblem::Same},
                      Numbers{"LeadingZero", {"07", "7", "2", "3"}, SaveProblem::Same},
                      Numbers{"HalfToEven", {"2.5", "2", "3", "4"}, SaveProblem::Same},
                      Numbers{"RepeatBeforeRange", {"40", "40", "2", "3"}, SaveProblem::Same},
                      Numbers{"OneEmptyBox", {"1", "", "3", "4"}, SaveProblem::OutOfRange},
                      Numbers{"AbovePool", {"40", "1", "2", "3"}, SaveProblem::OutOfRange},
                      Numbers{"Zero", {"0", "1", "2", "3"}, SaveProblem::OutOfRange},
                      Numbers{"Negative", {"-5", "1", "2", "3"}, SaveProblem::OutOfRange}),
    [](const ::testing::TestParamInfo<Numbers>& info) { return std::string(info.param.name); });

// TheBalls is 1-based: balls[1] holds the first box. With n=3 only positions 1..3 are ordered
// numerically as 3, 30, 41. Position 4 keeps its 2.
TEST(OrderTheBalls, SortsOnlyTheFirstN) {
    wheels::TheBalls balls = wheels::readTheBalls(boxTexts({"41", "3", "30", "2", "1"}));
    wheels::ordertheballs(balls, 3);
    EXPECT_EQ(balls[1], 3);
    EXPECT_EQ(balls[2], 30);
    EXPECT_EQ(balls[3], 41);
    EXPECT_EQ(balls[4], 2);
}

class PrepareWheel : public WheelTest {
protected:
    // The ten numbers 5..50 in mixed order, for k=4 type 3, with pool 50 and an extra pool of 5.
    wheels::WheelSaveInput input(ExtraRule rule = ExtraRule::None) const {
        return tenNumberInput(rule);
    }
    // The three entries of the shipped 4-4-2-10 wheel over 5, 10, .., 50, with these extras.
    static QByteArray tenNumbersWheel(int e1, int e2, int e3) {
        // Each record carries the wheel's entry count, 3, in its count field.
        return entry(3, {5, 10, 15, 20}, e1) + entry(3, {15, 20, 25, 30}, e2) +
               entry(3, {35, 40, 45, 50}, e3);
    }
    // A results history of draws with these extras.
    void writeHistory(std::initializer_list<int> extras) const {
        QByteArray bytes;
        int r = 0;
        for (int extra : extras) {
            ++r;
            bytes += draw(r == 1 ? static_cast<long>(extras.size()) : 0, r, r, 1, 2012,
                          {1, 2, 3, 4}, extra);
        }
        writeFile(QStringLiteral("Lotto.rtl"), bytes);
    }
};

// The seven 6-number subsets of the seven sorted numbers 3, 9, 17, 22, 30, 41, 45 come out as
// records that each carry count 7. The target is Lotto-6-6-6.lot, but prepareWheel only returns
// bytes.
TEST_F(PrepareWheel, PutsTheSortedNumbersInPlaceOfThePositions) {
    shipWheel(QStringLiteral("6-6-6-7.whl"));
    wheels::WheelSaveInput in = input();
    in.k = 6;
    in.wheeltype = 1;
    in.numballs = 7;
    in.boxes = boxTexts({"41", "3", "30", "9", "45", "22", "17"});
    const wheels::PreparedWheel w = wheels::prepareWheel(in, scriptedRandom({}));
    ASSERT_EQ(w.problem, SaveProblem::None);
    EXPECT_EQ(w.entryFile, file(QStringLiteral("Lotto-6-6-6.lot")));
    EXPECT_EQ(w.entries, 7);
    EXPECT_EQ(w.bytes, entry(7, {3, 9, 17, 22, 30, 41}) + entry(7, {3, 9, 17, 22, 30, 45}) +
                           entry(7, {3, 9, 17, 22, 41, 45}) + entry(7, {3, 9, 17, 30, 41, 45}) +
                           entry(7, {3, 9, 22, 30, 41, 45}) + entry(7, {3, 17, 22, 30, 41, 45}) +
                           entry(7, {9, 17, 22, 30, 41, 45}));
    EXPECT_FALSE(exists(QStringLiteral("Lotto-6-6-6.lot"))) << "preparing writes nothing";
}

// Spread gives 1, 2, 3 in turn. Random maps 0.0, 0.5 and 0.99 over 1..5 to 1, 3, 5. Optimized maps
// the same draws over its three history extras [4, 2, 5] as positions 1, 2, 3, so it gives 4, 2,
// 5.
TEST_F(PrepareWheel, EachExtraRuleGivesItsExtras) {
    shipWheel(QStringLiteral("4-4-2-10.whl"));
    // Draws 2 and 4 have no extra in 1..5: "Optimized" picks among 4, 2 and 5 only.
    writeHistory({4, 0, 2, 9, 5});
    struct Case {
        ExtraRule rule;
        std::vector<double> random;
        QByteArray expected;
    };
    const Case cases[] = {
        {ExtraRule::None, {}, tenNumbersWheel(0, 0, 0)},
        {ExtraRule::Spread, {}, tenNumbersWheel(1, 2, 3)},
        {ExtraRule::Random, {0.0, 0.5, 0.99}, tenNumbersWheel(1, 3, 5)},
        {ExtraRule::Optimized, {0.0, 0.5, 0.99}, tenNumbersWheel(4, 2, 5)},
    };
    for (const Case& c : cases) {
        const wheels::PreparedWheel w =
            wheels::prepareWheel(input(c.rule), scriptedRandom(c.random));
        ASSERT_EQ(w.problem, SaveProblem::None) << static_cast<int>(c.rule);
        EXPECT_EQ(w.bytes, c.expected) << static_cast<int>(c.rule);
    }
}

// The 4-4-3-10 type-2 wheel has 14 records of 28 bytes. Bytes 0..3 of each hold the count 14, and
// bytes 26..27 hold the extra. With pool 5 the extras cycle 1..5, and with pool 1 every extra is
// 1.
TEST_F(PrepareWheel, SpreadCyclesThroughTheExtraPool) {
    shipWheel(QStringLiteral("4-4-3-10.whl"));
    wheels::WheelSaveInput in = input(ExtraRule::Spread);
    in.wheeltype = 2;
    in.numballs = 10;
    in.boxes = boxTexts({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"});
    for (const auto& [pool, extras] :
         {std::pair{5, std::vector<int>{1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 1, 2, 3, 4}},
          std::pair{1, std::vector<int>(14, 1)}}) {
        in.bonuspool = pool;
        const wheels::PreparedWheel w = wheels::prepareWheel(in, scriptedRandom({}));
        ASSERT_EQ(w.bytes.size(), 14 * 28);
        for (int r = 0; r < 14; ++r) {
            EXPECT_EQ(w.bytes.mid(r * 28, 4), le32(14)) << r;
            EXPECT_EQ(w.bytes.mid(r * 28 + 26, 2), le16(extras[static_cast<std::size_t>(r)]))
                << "pool " << pool << " record " << r + 1;
        }
    }
}

// Extras 3 and 2 make only two usable draws, one short of the three required. Adding extra 1 in
// draw 5 gives [3, 2, 1]. 0.1 maps to position 1 of 3, so every entry gets 3.
TEST_F(PrepareWheel, OptimizedNeedsThreeDrawsWithAnExtra) {
    shipWheel(QStringLiteral("4-4-2-10.whl"));
    writeHistory({3, 0, 0, 2, 0});
    wheels::PreparedWheel w = wheels::prepareWheel(input(ExtraRule::Optimized), scriptedRandom({}));
    EXPECT_EQ(w.problem, SaveProblem::TooFewDraws);
    EXPECT_EQ(wheels::saveProblemMessage(w),
              "You have fewer than 3 draws in the history file. The program cannot suggest "
              "Optimised entries yet. Please select Random or Spread");
    writeHistory({3, 0, 0, 2, 1});
    w = wheels::prepareWheel(input(ExtraRule::Optimized), scriptedRandom({0.1, 0.1, 0.1}));
    EXPECT_EQ(w.problem, SaveProblem::None);
    EXPECT_EQ(w.bytes, tenNumbersWheel(3, 3, 3));
}

TEST_F(PrepareWheel, OptimizedTakesNoExtraOfJunk) {
    shipWheel(QStringLiteral("4-4-2-10.whl"));
    // Junk between the draws, each with extra 1: no calendar date, a number no game has.
    writeFile(QStringLiteral("Lotto.rtl"), draw(5, 1, 1, 1, 2012, {1, 2, 3, 4}, 3) +
                                               draw(0, 2, 31, 2, 2012, {1, 2, 3, 4}, 1) +
                                               draw(0, 3, 3, 1, 2012, {1, 2, 3, 4}, 4) +
                                               draw(0, 4, 4, 1, 2012, {1, 2, 21834, 4}, 1) +
                                               draw(0, 5, 5, 1, 2012, {1, 2, 3, 4}, 5));
    // Records 2 and 4 are junk, so their extra 1 is skipped and the extras are [3, 4, 5]. 0.2, 0.5
    // and 0.7 over 3 give positions 1, 2, 3.
    const wheels::PreparedWheel w =
        wheels::prepareWheel(input(ExtraRule::Optimized), scriptedRandom({0.2, 0.5, 0.7}));
    ASSERT_EQ(w.problem, SaveProblem::None);
    EXPECT_EQ(w.bytes, tenNumbersWheel(3, 4, 5));
}

TEST_F(PrepareWheel, AMissingHistoryIsTooFewDrawsAndIsNotCreated) {
    shipWheel(QStringLiteral("4-4-2-10.whl"));
    // Without Lotto.rtl, Optimized reports TooFewDraws, and reading the history must not leave a
    // file behind.
    const wheels::PreparedWheel w =
        wheels::prepareWheel(input(ExtraRule::Optimized), scriptedRandom({}));
    EXPECT_EQ(w.problem, SaveProblem::TooFewDraws);
    EXPECT_FALSE(exists(QStringLiteral("Lotto.rtl")));
}

TEST_F(PrepareWheel, AMissingDataFileIsReportedBeforeTheDraws) {
    // No wheel is shipped here. The missing data file wins over the missing history that Optimized
    // would otherwise report.
    const wheels::PreparedWheel w =
        wheels::prepareWheel(input(ExtraRule::Optimized), scriptedRandom({}));
    EXPECT_EQ(w.problem, SaveProblem::DataFileMissing);
    EXPECT_EQ(wheels::saveProblemMessage(w), "The wheel file cannot be found!");
}

TEST_F(PrepareWheel, NumbersAreCheckedBeforeAnyFile) {
    wheels::WheelSaveInput in = input();
    // The fourth box changes from 10 to 5, repeating the 5 already present. Then 51 exceeds pool
    // 50. No data file exists, so getting these problems shows the numbers are checked first.
    in.boxes[3] = QStringLiteral("5");
    EXPECT_EQ(wheels::prepareWheel(in, scriptedRandom({})).problem, SaveProblem::Same);
    in.boxes[3] = QStringLiteral("51");
    EXPECT_EQ(wheels::prepareWheel(in, scriptedRandom({})).problem, SaveProblem::OutOfRange);
}

TEST_F(PrepareWheel, AMalformedDataFileIsCorruptAndGivesNoBytes) {
    // A well-formed file for the 10-number wheel has three lines, one per entry, with four
    // two-digit positions in 1..10 and no repeats within a line.
    const QByteArray good = "01 02 03 04\n03 04 05 06\n07 08 09 10\n";
    const struct {
        const char* why;
        QByteArray text;
    } cases[] = {
        {"position beyond n", "01 02 03 11\n03 04 05 06\n07 08 09 10\n"},
        {"repeated position", "01 02 02 04\n03 04 05 06\n07 08 09 10\n"},
        {"position 0", "00 02 03 04\n03 04 05 06\n07 08 09 10\n"},
        {"blank field", "01    03 04\n03 04 05 06\n07 08 09 10\n"},
        {"letters", "01 AB 03 04\n03 04 05 06\n07 08 09 10\n"},
        {"fewer lines than E", "01 02 03 04\n03 04 05 06\n"},
        {"empty", ""},
    };
    for (const auto& c : cases) {
        writeWheel(QStringLiteral("4-4-2-10.whl"), c.text);
        const wheels::PreparedWheel w = wheels::prepareWheel(input(), scriptedRandom({}));
        EXPECT_EQ(w.problem, SaveProblem::DataFileCorrupt) << c.why;
        EXPECT_TRUE(w.bytes.isEmpty()) << c.why;
        EXPECT_TRUE(wheels::saveProblemMessage(w).startsWith(
            QStringLiteral("Your wheel data file is corrupt (4-4-2-10.whl, ")))
            << c.why << ": " << wheels::saveProblemMessage(w).toStdString();
    }
    // A line more than E is more than any such file can hold: it is not read at all.
    writeWheel(QStringLiteral("4-4-2-10.whl"), good + "01 05 09 10\n");
    const wheels::PreparedWheel longer = wheels::prepareWheel(input(), scriptedRandom({}));
    EXPECT_EQ(longer.problem, SaveProblem::DataFileUnusable);
    EXPECT_EQ(longer.unusable, Unusable::TooLarge);
    writeWheel(QStringLiteral("4-4-2-10.whl"), good);
    EXPECT_EQ(wheels::prepareWheel(input(), scriptedRandom({})).problem, SaveProblem::None);
}

TEST_F(PrepareWheel, TooFewDrawsIsToldBeforeACorruptFile) {
    // This file is corrupt, but under Optimized with no history the draw shortage is reported
    // first. Together with the test above, the order is numbers, data file present, draws, file
    // contents.
    writeWheel(QStringLiteral("4-4-2-10.whl"), "00 00 00 00\n");
    const wheels::PreparedWheel w =
        wheels::prepareWheel(input(ExtraRule::Optimized), scriptedRandom({}));
    EXPECT_EQ(w.problem, SaveProblem::TooFewDraws);
}

TEST_F(PrepareWheel, StoredCountIsReadWithoutCreatingTheFile) {
    // A missing entry file reads as 0 stored entries, and the lookup must not create it.
    EXPECT_EQ(wheels::storedEntryCount(file(QStringLiteral("Lotto-4-4-2.lot"))), 0);
    EXPECT_FALSE(exists(QStringLiteral("Lotto-4-4-2.lot")));
    writeFile(QStringLiteral("Lotto-4-4-2.lot"), tenNumbersWheel(0, 0, 0));
    EXPECT_EQ(wheels::storedEntryCount(file(QStringLiteral("Lotto-4-4-2.lot"))), 3);
}
