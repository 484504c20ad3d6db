#pragma once
// Weapon-skill components of the rifle, one per tier. Only the equipped weapon's three exist during a
// stage, each on its tier anchor's entity. Counters and timers restart at every (re)initialisation.
#include <cstdint>

#include "engine/ecs/Entity.h"
#include "tables/TableEnums.h"
#include "world/skills/WeaponSkillSetup.h"

struct WeaponSkill_Rifle_1 {
    std::int32_t SkillIndex = 0;
    engine::Entity EntSelf;
    std::int32_t Tier = 0;
    std::int32_t SkillLevel = 0;
    ::WeaponType WeaponType = ::WeaponType::Rifle;
    SkillLevelStep LevelStep = SkillLevelStep::First;
    GradeType DispGrade = GradeType::None;
    std::int32_t SideShotCount = 0;
    float AtkDelayRate = 0.0f;
    bool IsActive = false;
};

struct WeaponSkill_Rifle_2 {
    std::int32_t SkillIndex = 0;
    engine::Entity EntSelf;
    std::int32_t Tier = 0;
    std::int32_t SkillLevel = 0;
    ::WeaponType WeaponType = ::WeaponType::Rifle;
    SkillLevelStep LevelStep = SkillLevelStep::First;
    GradeType DispGrade = GradeType::None;
    std::int32_t MaxReflectCount = 0;
    float ReflectValue = 0.0f;
    bool IsActive = false;
};

struct WeaponSkill_Rifle_3 {
    std::int32_t SkillIndex = 0;
    engine::Entity EntSelf;
    std::int32_t Tier = 0;
    std::int32_t SkillLevel = 0;
    ::WeaponType WeaponType = ::WeaponType::Rifle;
    SkillLevelStep LevelStep = SkillLevelStep::First;
    GradeType DispGrade = GradeType::None;
    float ExplosionInterval = 0.0f;
    float DamageRate = 0.0f;
    bool IsActive = false;
    float ExplosionTimer = 0.0f;
};

// Builds tier 1, 2 or 3 from its row (WeaponSkill_Rifle.cpp).
extern const WeaponSkillSetupTable WeaponSkill_Rifle_Setup;
