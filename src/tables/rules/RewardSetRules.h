#pragma once
// How a reward set (a TableReward row) turns into ids, and the gold scaling of its items. The
// random source is passed in: random(lo, hi) is a uniform int with lo included and hi excluded.
#include <functional>
#include <string_view>
#include <vector>

#include "tables/TableReward.h"

namespace Ostra79 {

class RewardSetRules {
public:
    using RandomRange = std::function<int(int minInclusive, int maxExclusive)>;

    // The fixed ids, then MIN_PICK_CNT..MAX_PICK_CNT (uniform, a negative draw none) weighted picks,
    // each adding one candidate unless the pick yields none. Ids are not looked up here.
    static std::vector<int> ResolveIds(const TableReward& row, const RandomRange& random);

    // One id from a pair of cells read by position. A pair whose id or weight is not above 0 is left
    // out without moving the others; cells of different lengths, or no pair left, yield -1.
    static int PickWeightedId(std::string_view ids, std::string_view weights, const RandomRange& random);

    // The pieces an equipment box shows before it is opened: the fixed ids plus MAX_PICK_CNT.
    static int EquipBoxPieceCount(const TableReward& row);

    // A gold count times the stage's GOLD_VAR, rounded to the nearest int, halves to even.
    static int ScaleGold(int count, float goldVar);
};

}  // namespace Ostra79
