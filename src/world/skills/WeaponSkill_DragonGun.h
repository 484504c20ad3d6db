#pragma once
// Weapon-skill components of the dragongun, one per tier. Only the equipped weapon's three exist during a
// stage, each on its tier anchor's entity. Counters and timers restart at every (re)initialisation.
#include <cstdint>

#include "engine/ecs/Entity.h"
#include "tables/TableEnums.h"
#include "world/skills/WeaponSkillSetup.h"

struct WeaponSkill_DragonGun_1 {
    std::int32_t SkillIndex = 0;
    engine::Entity EntSelf;
    std::int32_t Tier = 0;
    std::int32_t SkillLevel = 0;
    ::WeaponType WeaponType = ::WeaponType::DragonGun;
    SkillLevelStep LevelStep = SkillLevelStep::First;
    GradeType DispGrade = GradeType::None;
    std::int32_t MaxReflectCount = 0;
    float AtkDelayRate = 0.0f;
    bool IsActive = false;
};

struct WeaponSkill_DragonGun_2 {
    std::int32_t SkillIndex = 0;
    engine::Entity EntSelf;
    std::int32_t Tier = 0;
    std::int32_t SkillLevel = 0;
    ::WeaponType WeaponType = ::WeaponType::DragonGun;
    SkillLevelStep LevelStep = SkillLevelStep::First;
    GradeType DispGrade = GradeType::None;
    std::int32_t SplitCount = 0;
    std::int32_t TriggerShotCount = 0;
    float SplitBulletRadius = 0.0f;
    float SplitBulletSpeed = 0.0f;
    float SplitBulletScale = 0.0f;
    bool IsActive = false;
    std::int32_t ShotCountdown = 0;
};

struct WeaponSkill_DragonGun_3 {
    std::int32_t SkillIndex = 0;
    engine::Entity EntSelf;
    std::int32_t Tier = 0;
    std::int32_t SkillLevel = 0;
    ::WeaponType WeaponType = ::WeaponType::DragonGun;
    SkillLevelStep LevelStep = SkillLevelStep::First;
    GradeType DispGrade = GradeType::None;
    float DragonCoolTime = 0.0f;
    float DragonDuration = 0.0f;
    float BurnTime = 0.0f;
    float DragonRadius = 0.0f;
    bool IsActive = false;
    float DragonCoolTimer = 0.0f;
    float DragonDurationTimer = 0.0f;
    float AppliedDragonRadius = 0.0f;
};

// Builds tier 1, 2 or 3 from its row (WeaponSkill_DragonGun.cpp).
extern const WeaponSkillSetupTable WeaponSkill_DragonGun_Setup;
