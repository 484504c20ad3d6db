#pragma once
// One angular split of a roulette: where it lies (degrees) and what landing on it is worth.
#include "engine/text/Color.h"

struct RouletteSplitInfo {
    int SplitIndex = 0;
    float AngleStart = 0.0f;
    float AngleEnd = 0.0f;
    int MultipleValue = 1;
    engine::Color SplitColor{0, 0, 0, 0};

    bool operator==(const RouletteSplitInfo&) const = default;
};
