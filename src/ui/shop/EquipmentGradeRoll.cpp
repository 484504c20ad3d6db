/*
 * Turns a "/"-separated weight text into one random grade per equipment row and hands out the
 * piece for it. RollEquipmentGrade parses the weights once, then for each row RollGrade takes one
 * draw below the total and GradeForDraw finds the grade it falls on. The draw and the hand-out are
 * passed in as functions; the shorter overload supplies the engine random and the player data.
 */
#include "ui/shop/EquipmentGradeRoll.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/CommonExtensionUtil.h"
#include "playerdata/GameDataManager.h"
#include "playerdata/OwnedEquipRecord.h"
#include "tables/TableEquipment.h"

std::optional<std::vector<float>> EquipmentGradeRoll::ParseWeights(std::string_view weightText) {
    std::vector<float> weights = CommonExtensionUtil::SplitToFloatList(weightText, '/');
    if (weights.size() < static_cast<std::size_t>(GradeCount)) return std::nullopt;
    return weights;
}

float EquipmentGradeRoll::Total(const std::vector<float>& weights) {
    float total = 0.0f;
    for (float w : weights) total += w > 0.0f ? w : 0.0f;
    return total;
}

int EquipmentGradeRoll::GradeForDraw(const std::vector<float>& weights, float draw) {
    float running = 0.0f;
    for (std::size_t k = 0; k < weights.size(); ++k) {
        // A negative weight is no chance at all; letting it lower the running sum would shift the
        // chances of the grades after it.
        if (weights[k] <= 0.0f) continue;
        running += weights[k];
        // With weights 50, -5 and 30 the total is 80: a draw of 49 gives grade 1, while a draw of
        // exactly 50 passes on to grade 3.
        if (draw < running) return static_cast<int>(k) + 1;
    }
    return 0;
}

int EquipmentGradeRoll::RollGrade(const std::vector<float>& weights, const Draw& draw) {
    const float total = Total(weights);
    // Returns before drawing, since there is no number in [0, 0) to draw.
    if (total == 0.0f) return 0;
    return GradeForDraw(weights, draw(total));
}

std::optional<std::vector<std::shared_ptr<OwnedEquipRecord>>> EquipmentGradeRoll::RollEquipmentGrade(
    const std::vector<const Ostra79::TableEquipment*>& rows, std::string_view weightText, const std::string& errorLine,
    const Draw& draw, const Grant& grant) {
    const std::optional<std::vector<float>> weights = ParseWeights(weightText);
    if (!weights) {
        engine::Log::Error("Shop", errorLine);
        return std::nullopt;
    }
    std::vector<std::shared_ptr<OwnedEquipRecord>> result;
    for (const Ostra79::TableEquipment* row : rows) {
        if (row == nullptr) continue;
        const int grade = RollGrade(*weights, draw);
        // A row without a grade leaves no entry, so the result can be shorter than the rows.
        if (grade == 0) continue;
        result.push_back(grant(row->EQ_INDEX, grade));
    }
    return result;
}

std::optional<std::vector<std::shared_ptr<OwnedEquipRecord>>> EquipmentGradeRoll::RollEquipmentGrade(
    const std::vector<const Ostra79::TableEquipment*>& rows, std::string_view weightText, const std::string& errorLine) {
    GameDataManager* data = GameDataManager::HasInstance() ? GameDataManager::Instance() : nullptr;
    return RollEquipmentGrade(rows, weightText, errorLine, &EngineDraw, [data](int tableId, int grade) {
        // Without player data the entry is null but still counts in the result.
        return data != nullptr ? data->AddEquipment(tableId, grade) : nullptr;
    });
}

// Over [0, total): a draw of the total itself would fall past the last grade and hand out nothing.
float EquipmentGradeRoll::EngineDraw(float total) {
    // The shift leaves 24 bits, which a float holds exactly, so unit is at most 16777215 /
    // 16777216 and stays below 1.
    const float unit = static_cast<float>(engine::Random::NextUInt() >> 8) * (1.0f / 16777216.0f);
    const float draw = unit * total;
    // The product can still round up to the total; then the next smaller float is taken.
    return draw < total ? draw : std::nextafter(total, 0.0f);
}
