#pragma once
// One blade of the blade skill: a hit box that spreads out from the player to its slot, circles the
// player and gathers back in.
#include "engine/ecs/Entity.h"
#include "engine/math/MathTypes.h"

struct BladeTag {
    engine::Entity BladeEntity;  // its index keys the blade's effect
    engine::float3 RelativeInitialPos{0.0f};  // from the player's centre to the blade's slot
    float BladeRadius = 0.0f;
    float StartDegree = 0.0f;   // the slot's angle
    float RotateDegree = 0.0f;  // turned in the current revolution
    bool IsEffectCreated = false;
};
