// The grade draw of equipment rewards: boundaries of the running sum, refused short lists, negative
// and zero weights, and draws from the engine random staying inside the weight sum.
#include <gtest/gtest.h>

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
    const Case cases[] = {{0.0, 1},  {0.4999, 1}, {0.5, 2},   {0.8, 2}, {0.8000001, 3},
                          {0.9, 3},  {0.951, 4},  {0.99, 4},  {-0.1, 0}};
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

}  // namespace
