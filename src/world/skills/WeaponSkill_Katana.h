#pragma once
// Weapon-skill components of the katana, one per tier. Only the equipped weapon's three exist during a
// stage, each on its tier anchor's entity. Counters and timers restart at every (re)initialisation.
#include <cstdint>

#include "engine/ecs/Entity.h"
#include "tables/TableEnums.h"
#include "world/skills/WeaponSkillSetup.h"

struct WeaponSkill_Katana_1 {
    std::int32_t SkillIndex = 0;
    engine::Entity EntSelf;
    std::int32_t Tier = 0;
    std::int32_t SkillLevel = 0;
    ::WeaponType WeaponType = ::WeaponType::Katana;
    SkillLevelStep LevelStep = SkillLevelStep::First;
    GradeType DispGrade = GradeType::None;
    float SlashSizeRate = 0.0f;
    bool IsActive = false;
    float Value2 = 0.0f;
};

struct WeaponSkill_Katana_2 {
    std::int32_t SkillIndex = 0;
    engine::Entity EntSelf;
    std::int32_t Tier = 0;
    std::int32_t SkillLevel = 0;
    ::WeaponType WeaponType = ::WeaponType::Katana;
    SkillLevelStep LevelStep = SkillLevelStep::First;
    GradeType DispGrade = GradeType::None;
    float AtkDistRate = 0.0f;
    float AtkDelayRate = 0.0f;
    bool IsActive = false;
};

struct WeaponSkill_Katana_3 {
    std::int32_t SkillIndex = 0;
    engine::Entity EntSelf;
    std::int32_t Tier = 0;
    std::int32_t SkillLevel = 0;
    ::WeaponType WeaponType = ::WeaponType::Katana;
    SkillLevelStep LevelStep = SkillLevelStep::First;
    GradeType DispGrade = GradeType::None;
    std::int32_t MaxReflectCount = 0;
    float ReflectValue = 0.0f;
    bool IsActive = false;
};

// Builds tier 1, 2 or 3 from its row (WeaponSkill_Katana.cpp).
extern const WeaponSkillSetupTable WeaponSkill_Katana_Setup;
