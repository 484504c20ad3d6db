#pragma once
// Weapon-skill components of the spear, one per tier. Only the equipped weapon's three exist during a
// stage, each on its tier anchor's entity. Counters and timers restart at every (re)initialisation.
#include <cstdint>

#include "engine/ecs/Entity.h"
#include "tables/TableEnums.h"
#include "world/skills/WeaponSkillSetup.h"

struct WeaponSkill_Spear_1 {
    std::int32_t SkillIndex = 0;
    engine::Entity EntSelf;
    std::int32_t Tier = 0;
    std::int32_t SkillLevel = 0;
    ::WeaponType WeaponType = ::WeaponType::Spear;
    SkillLevelStep LevelStep = SkillLevelStep::First;
    GradeType DispGrade = GradeType::None;
    float ProcChance = 0.0f;
    float DamageRate = 0.0f;
    float ProjectileSpeed = 0.0f;
    float HitRadius = 0.0f;
    bool IsActive = false;
};

struct WeaponSkill_Spear_2 {
    std::int32_t SkillIndex = 0;
    engine::Entity EntSelf;
    std::int32_t Tier = 0;
    std::int32_t SkillLevel = 0;
    ::WeaponType WeaponType = ::WeaponType::Spear;
    SkillLevelStep LevelStep = SkillLevelStep::First;
    GradeType DispGrade = GradeType::None;
    std::int32_t MaxReflectCount = 0;
    float SpeedRate = 0.0f;
    float ReflectValue = 0.0f;
    bool IsActive = false;
};

struct WeaponSkill_Spear_3 {
    std::int32_t SkillIndex = 0;
    engine::Entity EntSelf;
    std::int32_t Tier = 0;
    std::int32_t SkillLevel = 0;
    ::WeaponType WeaponType = ::WeaponType::Spear;
    SkillLevelStep LevelStep = SkillLevelStep::First;
    GradeType DispGrade = GradeType::None;
    float SparkInterval = 0.0f;
    float ElectricTime = 0.0f;
    float SparkRadius = 0.0f;
    bool IsActive = false;
};

// Builds tier 1, 2 or 3 from its row (WeaponSkill_Spear.cpp).
extern const WeaponSkillSetupTable WeaponSkill_Spear_Setup;
