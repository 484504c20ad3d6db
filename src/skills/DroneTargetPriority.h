#pragma once
// The order in which the drone considers its candidates, the same as every system that picks an enemy
// by priority: a higher grade first, then the nearer one to the drone (squared distance, height
// included; one that is not a number last), then the lower entity, so the order does not depend on
// the order the candidates came in.
#include "engine/math/MathTypes.h"
#include "world/EnemyUnitCompData.h"

struct DroneTargetPriority {
    engine::float3 PosAttacker{0.0f};

    bool operator()(const EnemyUnitCompData& a, const EnemyUnitCompData& b) const;
};
