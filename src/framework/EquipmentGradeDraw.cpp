#include "framework/EquipmentGradeDraw.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "framework/CommonExtensionUtil.h"

std::optional<std::vector<float>> EquipmentGradeDraw::ParseWeights(std::string_view cell) {
    std::vector<float> weights = CommonExtensionUtil::SplitToFloatList(cell, '/');
    if (weights.size() < static_cast<std::size_t>(GradeCount)) return std::nullopt;
    return weights;
}

double EquipmentGradeDraw::Total(const std::vector<float>& weights) {
    double total = 0.0;
    for (const float weight : weights) total += std::max(0.0, static_cast<double>(weight));
    return total;
}

int EquipmentGradeDraw::GradeForDraw(const std::vector<float>& weights, double draw) {
    if (!(draw >= 0.0)) return 0;
    // The running sum adds the weights in the order Total does, so it ends exactly at the total and
    // every draw below it finds its grade.
    double running = 0.0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (!(weights[i] > 0.0f)) continue;
        running += static_cast<double>(weights[i]);
        if (draw < running) return static_cast<int>(i) + 1;
    }
    return 0;
}

int EquipmentGradeDraw::Draw(const std::vector<float>& weights) {
    const double total = Total(weights);
    if (total <= 0.0) return 0;
    // 24 random bits make a fraction in [0, 1); its product with the total is exact in double
    // precision, so the draw stays below the total.
    const double fraction = static_cast<double>(engine::Random::NextUInt() >> 8) / 16777216.0;
    return GradeForDraw(weights, fraction * total);
}
