#pragma once
// Moves the drone toward its hover point beside the player at the speed the player moves, and turns
// it toward its target, or slowly toward the hover point when it has none.
#include "engine/ecs/LocalTransform.h"
#include "engine/math/MathTypes.h"

struct DroneFollowJob {
    float DeltaTime = 0.0f;
    float PlayerSpeed = 0.0f;
    engine::float3 PosPlayer{0.0f};
    engine::float3 PosTarget{0.0f};  // a component exactly 0 counts as no target

    void Execute(engine::LocalTransform& transform) const;
};
