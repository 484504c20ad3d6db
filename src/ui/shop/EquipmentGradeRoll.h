#pragma once
// The one weighted draw that gives every piece of a reward's equipment its grade (shop chests,
// attendance, mission points, mission bundles). Position k of the weight list (from 1) weighs grade
// k, C to Apex; the weights need not sum to 1.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class OwnedEquipRecord;
namespace Ostra79 {
struct TableEquipment;
}

class EquipmentGradeRoll {
public:
    static constexpr int GradeCount = 6;

    // A draw in [0, total).
    using Draw = std::function<float(float total)>;
    // Hands out a piece (table id, grade); null when it found no room or no row.
    using Grant = std::function<std::shared_ptr<OwnedEquipRecord>(int tableId, int grade)>;

    // The weights read from the text ("/"-separated, cells that do not parse skipped); nothing when
    // the Apex weight is missing.
    static std::optional<std::vector<float>> ParseWeights(std::string_view weightText);
    // The sum of the weights, negative weights counting 0.
    static float Total(const std::vector<float>& weights);
    // The grade a draw falls on: the first position whose running sum of the positive weights lies
    // above the draw; 0 when there is none.
    static int GradeForDraw(const std::vector<float>& weights, float draw);
    // One draw for the total, then its grade; 0 when the total is 0.
    static int RollGrade(const std::vector<float>& weights, const Draw& draw);

    // Every row gets its own draw and, when it falls on a grade, the granted piece (null entries kept,
    // in row order). A short weight list writes `errorLine` to the log and grants nothing at all.
    static std::optional<std::vector<std::shared_ptr<OwnedEquipRecord>>> RollEquipmentGrade(
        const std::vector<const Ostra79::TableEquipment*>& rows, std::string_view weightText, const std::string& errorLine,
        const Draw& draw, const Grant& grant);
    // The same with the engine random and the player data's AddEquipment.
    static std::optional<std::vector<std::shared_ptr<OwnedEquipRecord>>> RollEquipmentGrade(
        const std::vector<const Ostra79::TableEquipment*>& rows, std::string_view weightText, const std::string& errorLine);

    // The engine random over [0, total).
    static float EngineDraw(float total);
};
