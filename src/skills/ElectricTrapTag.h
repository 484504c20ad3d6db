#pragma once
// One trap of the electric-trap skill: thrown on an arc to its landing point, then lying there as a
// hit box that gives the enemies it touches the Electric status.
#include "engine/ecs/Entity.h"
#include "engine/math/MathTypes.h"

struct ElectricTrapTag {
    engine::Entity TrapEntity;  // its index keys the trap's effect
    engine::float3 StartPos{0.0f};
    engine::float3 DestPos{0.0f};
    float ThrowTimer = 0.0f;  // seconds of flight so far
    float LifeTimer = 0.0f;   // seconds left on the ground, counted once it has landed
    bool IsEffectCreated = false;
};
