#pragma once
// Weapon-skill components of the luckyrifle, one per tier. Only the equipped weapon's three exist during a
// stage, each on its tier anchor's entity. Counters and timers restart at every (re)initialisation.
#include <cstdint>

#include "engine/ecs/Entity.h"
#include "tables/TableEnums.h"
#include "world/skills/WeaponSkillSetup.h"

struct WeaponSkill_LuckyRifle_1 {
    std::int32_t SkillIndex = 0;
    engine::Entity EntSelf;
    std::int32_t Tier = 0;
    std::int32_t SkillLevel = 0;
    ::WeaponType WeaponType = ::WeaponType::LuckyRifle;
    SkillLevelStep LevelStep = SkillLevelStep::First;
    GradeType DispGrade = GradeType::None;
    float GoldChance = 0.0f;
    float ChipChance = 0.0f;
    std::int32_t GoldAmount = 0;
    bool IsActive = false;
};

struct WeaponSkill_LuckyRifle_2 {
    std::int32_t SkillIndex = 0;
    engine::Entity EntSelf;
    std::int32_t Tier = 0;
    std::int32_t SkillLevel = 0;
    ::WeaponType WeaponType = ::WeaponType::LuckyRifle;
    SkillLevelStep LevelStep = SkillLevelStep::First;
    GradeType DispGrade = GradeType::None;
    float InstantKillChance = 0.0f;
    bool Toggle = false;
    bool IsActive = false;
};

struct WeaponSkill_LuckyRifle_3 {
    std::int32_t SkillIndex = 0;
    engine::Entity EntSelf;
    std::int32_t Tier = 0;
    std::int32_t SkillLevel = 0;
    ::WeaponType WeaponType = ::WeaponType::LuckyRifle;
    SkillLevelStep LevelStep = SkillLevelStep::First;
    GradeType DispGrade = GradeType::None;
    float ExplosionRadius = 0.0f;
    float DamageRate = 0.0f;
    bool IsActive = false;
};

// Builds tier 1, 2 or 3 from its row (WeaponSkill_LuckyRifle.cpp).
extern const WeaponSkillSetupTable WeaponSkill_LuckyRifle_Setup;
