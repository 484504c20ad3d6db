// The grade draw of equipment rewards: boundaries of the running sum, refused short lists, negative
// and zero weights, draws from the engine random staying inside the weight sum, each piece's own
// draw, and the shares of many seeded draws.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Random.h"
#include "framework/EquipmentGradeDraw.h"

namespace {

using Weights = std::vector<float>;

TEST(EquipmentGradeDraw, EachDrawFallsToTheFirstGradeWhoseRunningSumExceedsIt) {
    const Weights weights = *EquipmentGradeDraw::ParseWeights("0.5/0.3/0.15/0.05/0/0");
    EXPECT_NEAR(EquipmentGradeDraw::Total(weights), 1.0, 1e-6);
    struct Case {
        double draw;
        int grade;
    };
    // The weights are floats: the running sums are 0.5, 0.80000001, 0.95000002 and 1.00000002.
    const Case cases[] = {{0.0, 1},  {0.49, 1},   {0.4999, 1}, {0.5, 2},  {0.79, 2},  {0.8, 2}, {0.8000001, 3},
                          {0.9, 3},  {0.94, 3},   {0.951, 4},  {0.99, 4}, {0.999, 4}, {-0.1, 0}};
    for (const Case& c : cases) EXPECT_EQ(EquipmentGradeDraw::GradeForDraw(weights, c.draw), c.grade) << c.draw;
    // A draw at the total is outside [0, total): no piece.
    EXPECT_EQ(EquipmentGradeDraw::GradeForDraw(weights, EquipmentGradeDraw::Total(weights)), 0);
}

TEST(EquipmentGradeDraw, ShortListsAreRefusedAndUnreadableCellsSkipped) {
    EXPECT_FALSE(EquipmentGradeDraw::ParseWeights("1/1/1/1/1").has_value());
    EXPECT_FALSE(EquipmentGradeDraw::ParseWeights("").has_value());
    EXPECT_FALSE(EquipmentGradeDraw::ParseWeights("1/1/x/1/1/1").has_value());
    EXPECT_EQ(EquipmentGradeDraw::ParseWeights("1/1/x/1/1/1/1"), (Weights{1, 1, 1, 1, 1, 1}));
}

TEST(EquipmentGradeDraw, NegativeWeightsCountAsZeroAndAllZeroGivesNothing) {
    const Weights skewed{-1, 2, 0, 0, 0, 0};
    EXPECT_DOUBLE_EQ(EquipmentGradeDraw::Total(skewed), 2.0);
    for (const double draw : {0.0, 1.0, 1.999}) EXPECT_EQ(EquipmentGradeDraw::GradeForDraw(skewed, draw), 2) << draw;
    const Weights gap{-5, 0, 2, 0, 0, 2};
    EXPECT_EQ(EquipmentGradeDraw::GradeForDraw(gap, 0.0), 3);
    EXPECT_EQ(EquipmentGradeDraw::GradeForDraw(gap, 2.0), 6);
    const Weights none{0, 0, 0, 0, 0, 0};
    EXPECT_EQ(EquipmentGradeDraw::GradeForDraw(none, 0.0), 0);
    engine::Random::InitState(3);
    EXPECT_EQ(EquipmentGradeDraw::Draw(none), 0);
}

TEST(EquipmentGradeDraw, EngineDrawsHitEveryWeightedGradeAndNoOther) {
    engine::Random::InitState(11);
    const Weights weights{0.5f, 0.25f, 0.25f, 0, 0, 0};
    std::map<int, int> counts;
    for (int i = 0; i < 4000; ++i) ++counts[EquipmentGradeDraw::Draw(weights)];
    EXPECT_EQ(counts.size(), 3u);
    EXPECT_EQ(counts.count(0), 0u);
    EXPECT_NEAR(counts[1], 2000, 150);
    EXPECT_NEAR(counts[2], 1000, 120);
    EXPECT_NEAR(counts[3], 1000, 120);
    // A single positive grade is drawn every time, whatever the draw.
    for (int i = 0; i < 200; ++i) EXPECT_EQ(EquipmentGradeDraw::Draw(Weights{0, 0, 0, 0, 0, 7}), 6);
}

// Whatever the total, the engine's draw stays below it: a list whose only weight is the last grade's
// always hands out that grade, never nothing.
TEST(EquipmentGradeDraw, TheEngineDrawStaysBelowTheTotal) {
    engine::Random::InitState(7);
    for (const float total : {1.0f, 0.3f, 2.0f, 1e-6f}) {
        const Weights last{0, 0, 0, 0, 0, total};
        for (int i = 0; i < 20000; ++i) ASSERT_EQ(EquipmentGradeDraw::Draw(last), 6) << total;
    }
}

// Every piece gets a draw of its own from the engine random, in order: three draws from one seed are
// the grades of the three fractions that seed gives.
TEST(EquipmentGradeDraw, EveryPieceHasItsOwnDraw) {
    const Weights weights = *EquipmentGradeDraw::ParseWeights("0.5/0.3/0.15/0.05/0/0");
    engine::Random::InitState(21);
    std::array<int, 3> expected{};
    for (int& grade : expected) {
        const double fraction = static_cast<double>(engine::Random::NextUInt() >> 8) / 16777216.0;
        grade = EquipmentGradeDraw::GradeForDraw(weights, fraction * EquipmentGradeDraw::Total(weights));
    }
    engine::Random::InitState(21);
    for (const int grade : expected) EXPECT_EQ(EquipmentGradeDraw::Draw(weights), grade);
}

// Over 100,000 seeded draws each grade's share lies within 1 % of its weight's share, for the lists
// of the three equipment chests and one whose weights do not sum to 1.
TEST(EquipmentGradeDraw, SharesOverManySeededDrawsFollowTheWeights) {
    const char* lists[] = {"0.7/0.25/0.05/0/0/0", "0.5/0.32/0.14/0.035/0.005/0", "0.3/0.35/0.23/0.09/0.025/0.005", "5/3/1/1/0/2"};
    constexpr int kDraws = 100000;
    for (const char* list : lists) {
        engine::Random::InitState(31);
        const Weights weights = *EquipmentGradeDraw::ParseWeights(list);
        const double total = EquipmentGradeDraw::Total(weights);
        std::array<int, 7> counts{};
        for (int i = 0; i < kDraws; ++i) ++counts[static_cast<std::size_t>(EquipmentGradeDraw::Draw(weights))];
        EXPECT_EQ(counts[0], 0) << list << ": every draw falls on a grade";
        for (int grade = 1; grade <= 6; ++grade) {
            const double share = static_cast<double>(counts[static_cast<std::size_t>(grade)]) / kDraws;
            EXPECT_NEAR(share, weights[static_cast<std::size_t>(grade - 1)] / total, 0.01) << list << " grade " << grade;
        }
    }
}

}  // namespace
