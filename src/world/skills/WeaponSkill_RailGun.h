#pragma once
// Weapon-skill components of the railgun, one per tier. Only the equipped weapon's three exist during a
// stage, each on its tier anchor's entity. Counters and timers restart at every (re)initialisation.
#include <cstdint>

#include "engine/ecs/Entity.h"
#include "tables/TableEnums.h"
#include "world/skills/WeaponSkillSetup.h"

struct WeaponSkill_RailGun_1 {
    std::int32_t SkillIndex = 0;
    engine::Entity EntSelf;
    std::int32_t Tier = 0;
    std::int32_t SkillLevel = 0;
    ::WeaponType WeaponType = ::WeaponType::RailGun;
    SkillLevelStep LevelStep = SkillLevelStep::First;
    GradeType DispGrade = GradeType::None;
    float FireRangeRate = 0.0f;
    float AtkDelayRate = 0.0f;
    bool IsActive = false;
};

struct WeaponSkill_RailGun_2 {
    std::int32_t SkillIndex = 0;
    engine::Entity EntSelf;
    std::int32_t Tier = 0;
    std::int32_t SkillLevel = 0;
    ::WeaponType WeaponType = ::WeaponType::RailGun;
    SkillLevelStep LevelStep = SkillLevelStep::First;
    GradeType DispGrade = GradeType::None;
    float OverloadBlastRadius = 0.0f;
    float OverloadDamageRate = 0.0f;
    bool IsActive = false;
};

struct WeaponSkill_RailGun_3 {
    std::int32_t SkillIndex = 0;
    engine::Entity EntSelf;
    std::int32_t Tier = 0;
    std::int32_t SkillLevel = 0;
    ::WeaponType WeaponType = ::WeaponType::RailGun;
    SkillLevelStep LevelStep = SkillLevelStep::First;
    GradeType DispGrade = GradeType::None;
    float WaveLifeTime = 0.0f;
    float WaveRadius = 0.0f;
    float WaveDamageRate = 0.0f;
    bool IsActive = false;
};

// Builds tier 1, 2 or 3 from its row (WeaponSkill_RailGun.cpp).
extern const WeaponSkillSetupTable WeaponSkill_RailGun_Setup;
