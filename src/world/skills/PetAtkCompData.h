#pragma once
// The pet's attack skill (WindClaw, Spark, FireBurst, StarBomb); the pet system runs the timers.
#include "engine/ecs/Entity.h"
#include "tables/TableEnums.h"

struct PetAtkCompData {
    PetSkillType SkillType = PetSkillType::None;
    engine::Entity EntSelf;
    float CoolTime = 0.0f;
    float AtkDuration = 0.0f;
    float AtkRange = 0.0f;
    float AtkDist = 0.0f;
    float AtkDelay = 0.0f;
    float BulletSpeed = 0.0f;
    float BulletScale = 0.0f;
    float HitboxRadius = 0.0f;
    float Value1 = 0.0f;
    float Value2 = 0.0f;
    float Value3 = 0.0f;
    float CoolTimer = 0.0f;
    float AtkDurationTimer = 0.0f;
    float AtkDelayTimer = 0.0f;

    float GetSkillValue2() const { return Value2; }
};
