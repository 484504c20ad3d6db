#pragma once
// Request record (dynamic-buffer element of its ticket entity). An enemy without reward killed while the lucky rifle is equipped.
#include "engine/math/Math.h"
#include "tables/TableEnums.h"

struct ReqOnDeathEnemyWithLuckyRifleBuffer {
    engine::float3 Pos{0.0f};
    DropExpSize ExpSize = DropExpSize::None;
};
