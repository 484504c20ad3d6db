#pragma once
// The grade of one piece of equipment handed out by a chest, an attendance day, a mission-point tier
// or a mission bundle: one weighted draw over the grade weights of the rewarding row (GradeChance,
// EQ_GRADE_CHANCE), a "/" list whose position k is the weight of grade k (C 1 … Apex 6). The
// weights need not sum to 1.
#include <optional>
#include <string_view>
#include <vector>

class EquipmentGradeDraw {
public:
    static constexpr int GradeCount = 6;

    // The weights as the game reads every float cell list (CommonExtensionUtil::SplitToFloatList);
    // nothing when fewer than six read, and then the reward hands out no piece at all.
    static std::optional<std::vector<float>> ParseWeights(std::string_view cell);
    // The sum the draw is taken below; a negative weight counts as 0.
    static double Total(const std::vector<float>& weights);
    // The grade for a draw in [0, Total): the first position at which the running sum of the
    // weights (negative ones as 0) exceeds the draw. 0, no piece, when the total is 0 or the draw
    // lies outside.
    static int GradeForDraw(const std::vector<float>& weights, double draw);
    // GradeForDraw with a draw from the engine random; every piece gets its own draw.
    static int Draw(const std::vector<float>& weights);
};
