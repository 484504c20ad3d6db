#pragma once
// Weapon-skill components of the pistol, one per tier. Only the equipped weapon's three exist during a
// stage, each on its tier anchor's entity. Counters and timers restart at every (re)initialisation.
#include <cstdint>

#include "engine/ecs/Entity.h"
#include "tables/TableEnums.h"
#include "world/skills/WeaponSkillSetup.h"

struct WeaponSkill_Pistol_1 {
    std::int32_t SkillIndex = 0;
    engine::Entity EntSelf;
    std::int32_t Tier = 0;
    std::int32_t SkillLevel = 0;
    ::WeaponType WeaponType = ::WeaponType::Pistol;
    SkillLevelStep LevelStep = SkillLevelStep::First;
    GradeType DispGrade = GradeType::None;
    float ShotInterval = 0.0f;
    std::int32_t ExtraShotCount = 0;
    bool IsActive = false;
    std::int32_t ShotsLeft = 0;
    float ShotTimer = 0.0f;
};

struct WeaponSkill_Pistol_2 {
    std::int32_t SkillIndex = 0;
    engine::Entity EntSelf;
    std::int32_t Tier = 0;
    std::int32_t SkillLevel = 0;
    ::WeaponType WeaponType = ::WeaponType::Pistol;
    SkillLevelStep LevelStep = SkillLevelStep::First;
    GradeType DispGrade = GradeType::None;
    std::int32_t TriggerShotCount = 0;
    std::int32_t TargetCount = 0;
    bool IsActive = false;
    std::int32_t ShotCountdown = 0;
};

struct WeaponSkill_Pistol_3 {
    std::int32_t SkillIndex = 0;
    engine::Entity EntSelf;
    std::int32_t Tier = 0;
    std::int32_t SkillLevel = 0;
    ::WeaponType WeaponType = ::WeaponType::Pistol;
    SkillLevelStep LevelStep = SkillLevelStep::First;
    GradeType DispGrade = GradeType::None;
    float FireRange = 0.0f;
    float BombScale = 0.0f;
    bool IsActive = false;
};

// Builds tier 1, 2 or 3 from its row (WeaponSkill_Pistol.cpp).
extern const WeaponSkillSetupTable WeaponSkill_Pistol_Setup;
