#pragma once
// The equipment grade of a piece from an equipment box: the "/" list of weights of a row
// (GradeChance, EQ_GRADE_CHANCE), one per grade from C (1) to Apex (6) by position.
#include <string_view>
#include <vector>

namespace Ostra79 {

class GradeChanceRules {
public:
    static constexpr int GradeCount = 6;

    static std::vector<float> Weights(std::string_view cell);
    // Attendance and mission-point boxes give nothing unless the list names all six grades.
    static bool HasEveryGrade(const std::vector<float>& weights) { return weights.size() >= GradeCount; }
    // The sum the roll is drawn below; negative weights count as 0.
    static float Total(const std::vector<float>& weights);
    // roll in [0, Total): the grade (position from 1) of the first entry at which the running sum
    // exceeds it; 0 (no piece) when the weights sum to 0.
    static int GradeForRoll(const std::vector<float>& weights, float roll);
};

}  // namespace Ostra79
