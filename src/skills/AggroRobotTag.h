#pragma once
// The decoy robot of the aggro-robot skill: at most one exists. It is a hit box that deals no damage;
// the damage pass draws the enemies that touch it to its position.
#include "engine/ecs/Entity.h"
#include "engine/math/MathTypes.h"

struct AggroRobotTag {
    engine::Entity RobotEntity;  // its index keys the robot's effect
    engine::float3 SpawnPos{0.0f};
    float CurrAggroRadius = 0.0f;  // the radius its scale and effect were last given
    bool IsEffectCreated = false;
};
