#pragma once
// Keeps the tier-3 dragon over the player at its hover height, whatever the player's own height,
// and gives it a new size in the frame the size changed. Its rotation is never touched here.
#include "engine/ecs/LocalTransform.h"
#include "engine/math/MathTypes.h"
#include "world/RedDragonTag.h"

struct DragonFollowJob {
    float DeltaTime = 0.0f;
    engine::float3 PosPlayer{0.0f};
    bool IsChangedDragonScale = false;
    float DragonScale = 0.0f;  // 2 × the dragon's size

    void Execute(const RedDragonTag& tag, engine::LocalTransform& localTrans) const;
};
