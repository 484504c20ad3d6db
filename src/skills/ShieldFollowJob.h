#pragma once
// Keeps the magnetic shield on the player's ground position; its rotation and scale stay.
#include "engine/ecs/LocalTransform.h"
#include "engine/math/MathTypes.h"
#include "skills/MagneticShieldTag.h"

struct ShieldFollowJob {
    float DeltaTime = 0.0f;
    engine::float3 PosPlayer{0.0f};

    void Execute(const MagneticShieldTag& tag, engine::LocalTransform& localTrans) const;
};
