#pragma once
// Weapon-skill components of the shotgun, one per tier. Only the equipped weapon's three exist during a
// stage, each on its tier anchor's entity. Counters and timers restart at every (re)initialisation.
#include <cstdint>

#include "engine/ecs/Entity.h"
#include "tables/TableEnums.h"
#include "world/skills/WeaponSkillSetup.h"

struct WeaponSkill_ShotGun_1 {
    std::int32_t SkillIndex = 0;
    engine::Entity EntSelf;
    std::int32_t Tier = 0;
    std::int32_t SkillLevel = 0;
    ::WeaponType WeaponType = ::WeaponType::Shotgun;
    SkillLevelStep LevelStep = SkillLevelStep::First;
    GradeType DispGrade = GradeType::None;
    float AtkRangeRate = 0.0f;
    float AtkRate = 0.0f;
    bool IsActive = false;
};

struct WeaponSkill_ShotGun_2 {
    std::int32_t SkillIndex = 0;
    engine::Entity EntSelf;
    std::int32_t Tier = 0;
    std::int32_t SkillLevel = 0;
    ::WeaponType WeaponType = ::WeaponType::Shotgun;
    SkillLevelStep LevelStep = SkillLevelStep::First;
    GradeType DispGrade = GradeType::None;
    float BurnTime = 0.0f;
    float FlameRadius = 0.0f;
    float FlameScale = 0.0f;
    bool IsActive = false;
};

struct WeaponSkill_ShotGun_3 {
    std::int32_t SkillIndex = 0;
    engine::Entity EntSelf;
    std::int32_t Tier = 0;
    std::int32_t SkillLevel = 0;
    ::WeaponType WeaponType = ::WeaponType::Shotgun;
    SkillLevelStep LevelStep = SkillLevelStep::First;
    GradeType DispGrade = GradeType::None;
    std::int32_t TriggerShotCount = 0;
    std::int32_t FlameCount = 0;
    float FlameRadius = 0.0f;
    float BurnTime = 0.0f;
    bool IsActive = false;
    std::int32_t ShotCountdown = 0;
};

// Builds tier 1, 2 or 3 from its row (WeaponSkill_ShotGun.cpp).
extern const WeaponSkillSetupTable WeaponSkill_ShotGun_Setup;
