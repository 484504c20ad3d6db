#pragma once
// Weapon-skill components of the laserbow, one per tier. Only the equipped weapon's three exist during a
// stage, each on its tier anchor's entity. Counters and timers restart at every (re)initialisation.
#include <cstdint>

#include "engine/ecs/Entity.h"
#include "tables/TableEnums.h"
#include "world/skills/WeaponSkillSetup.h"

struct WeaponSkill_LaserBow_1 {
    std::int32_t SkillIndex = 0;
    engine::Entity EntSelf;
    std::int32_t Tier = 0;
    std::int32_t SkillLevel = 0;
    ::WeaponType WeaponType = ::WeaponType::LaserBow;
    SkillLevelStep LevelStep = SkillLevelStep::First;
    GradeType DispGrade = GradeType::None;
    std::int32_t ArrowCount = 0;
    float ArrowSpacing = 0.0f;
    float ArrowAngle = 0.0f;
    bool IsActive = false;
};

struct WeaponSkill_LaserBow_2 {
    std::int32_t SkillIndex = 0;
    engine::Entity EntSelf;
    std::int32_t Tier = 0;
    std::int32_t SkillLevel = 0;
    ::WeaponType WeaponType = ::WeaponType::LaserBow;
    SkillLevelStep LevelStep = SkillLevelStep::First;
    GradeType DispGrade = GradeType::None;
    std::int32_t MaxReflectCount = 0;
    bool IsActive = false;
};

struct WeaponSkill_LaserBow_3 {
    std::int32_t SkillIndex = 0;
    engine::Entity EntSelf;
    std::int32_t Tier = 0;
    std::int32_t SkillLevel = 0;
    ::WeaponType WeaponType = ::WeaponType::LaserBow;
    SkillLevelStep LevelStep = SkillLevelStep::First;
    GradeType DispGrade = GradeType::None;
    float ElectricRadius = 0.0f;
    std::int32_t ElectricTargetCount = 0;
    float ElectricTime = 0.0f;
    bool IsActive = false;
};

// Builds tier 1, 2 or 3 from its row (WeaponSkill_LaserBow.cpp).
extern const WeaponSkillSetupTable WeaponSkill_LaserBow_Setup;
