#pragma once
// Request record (dynamic-buffer element of its ticket entity). A reward box of a reward row holding an experience drop.
#include "engine/math/Math.h"
#include "tables/TableEnums.h"

struct ReqRewardDropBoxSpawningBuffer {
    int RewardIdx = 0;
    DropExpSize ExpSize = DropExpSize::None;
    engine::float3 Pos{0.0f};
};
