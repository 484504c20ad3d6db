/*
 * Draws the ids of a reward set and scales gold counts. ResolveIds starts from the fixed ids and
 * calls PickWeightedId once per pick, so the same id can come up more than once. Randomness comes
 * only from the function passed in, and no state is kept between calls.
 */
#include "tables/rules/RewardSetRules.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "tables/rules/SlashList.h"

namespace Ostra79 {

std::vector<int> RewardSetRules::ResolveIds(const TableReward& row, const RandomRange& random) {
    std::vector<int> ids = SlashList::Ints(row.FIXED_ITEM_IDX);
    int picks = 0;
    // A row whose maximum is below its minimum draws nothing and does not call random.
    if (row.MAX_PICK_CNT >= row.MIN_PICK_CNT) {
        picks = random(row.MIN_PICK_CNT, row.MAX_PICK_CNT + 1);
    }
    for (int i = 0; i < picks; ++i) {
        const int id = PickWeightedId(row.PICK_ITEM_IDX, row.PICK_ITEM_CHANCE, random);
        if (id != -1) {
            ids.push_back(id);
        }
    }
    return ids;
}

int RewardSetRules::PickWeightedId(std::string_view ids, std::string_view weights, const RandomRange& random) {
    const auto idCells = SlashList::Split(ids);
    const auto weightCells = SlashList::Split(weights);
    if (idCells.size() != weightCells.size()) {
        return -1;
    }
    std::vector<std::pair<int, int>> pairs;
    std::int64_t total = 0;
    for (std::size_t i = 0; i < idCells.size(); ++i) {
        const auto id = SlashList::ParseInt(idCells[i]);
        const auto weight = SlashList::ParseInt(weightCells[i]);
        if (id && weight && *id > 0 && *weight > 0) {
            pairs.emplace_back(*id, *weight);
            total += *weight;
        }
    }
    // The total is summed in 64 bits and limited because total + 1, the excluded upper bound of
    // the roll, must still fit an int.
    if (pairs.empty() || total > std::numeric_limits<int>::max() - 1) {
        return -1;
    }
    // With weights 10/30/60 the roll is 1 to 100: up to 10 takes the first id, 11 to 40 the
    // second, the rest the third.
    const int roll = random(1, static_cast<int>(total) + 1);
    std::int64_t running = 0;
    for (const auto& [id, weight] : pairs) {
        running += weight;
        if (running >= roll) {
            return id;
        }
    }
    return -1;
}

int RewardSetRules::EquipBoxPieceCount(const TableReward& row) {
    return static_cast<int>(SlashList::Ints(row.FIXED_ITEM_IDX).size()) + std::max(0, row.MAX_PICK_CNT);
}

int RewardSetRules::ScaleGold(int count, float goldVar) {
    // The product is taken in single precision, as the stage's gold multiplier is a float: 15 × 1.1
    // is then exactly 16.5 and goes to the even 16.
    const float product = static_cast<float>(count) * goldVar;
    const double scaled = std::nearbyint(static_cast<double>(product));
    // Clamping comes before the cast, since converting a double outside the int range is
    // undefined.
    if (scaled >= static_cast<double>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    if (scaled <= static_cast<double>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(scaled);
}

}  // namespace Ostra79
