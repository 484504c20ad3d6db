#include "tables/rules/GradeChanceRules.h"

#include <algorithm>

#include "tables/rules/SlashList.h"

namespace Ostra79 {

std::vector<float> GradeChanceRules::Weights(std::string_view cell) { return SlashList::Floats(cell); }

float GradeChanceRules::Total(const std::vector<float>& weights) {
    float total = 0.0f;
    for (float weight : weights) {
        total += std::max(0.0f, weight);
    }
    return total;
}

int GradeChanceRules::GradeForRoll(const std::vector<float>& weights, float roll) {
    const float total = Total(weights);
    if (total <= 0.0f) {
        return 0;
    }
    float running = 0.0f;
    int lastPositive = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (weights[i] <= 0.0f) {
            continue;
        }
        running += weights[i];
        lastPositive = static_cast<int>(i) + 1;
        if (running > roll) {
            return lastPositive;
        }
    }
    // A roll at the very top (rounding of the float sum) belongs to the last grade that has weight.
    return lastPositive;
}

}  // namespace Ostra79
