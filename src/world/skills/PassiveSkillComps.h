#pragma once
// State of the seven passive skills: one singleton component each, all with the same six fields.
// A reader takes Value only while the component exists and IsActive is set, else 0.
#include <cstdint>

#include "engine/ecs/Entity.h"
#include "tables/TableEnums.h"

#define OSTRA_PASSIVE_SKILL_COMP(Name)                    \
    struct Name {                                         \
        std::int32_t SkillIndex = 0;                      \
        engine::Entity EntSelf;                           \
        std::int32_t SkillLevel = 0;                      \
        SkillLevelStep LevelStep = SkillLevelStep::First; \
        float Value = 0.0f;                               \
        bool IsActive = false;                            \
                                                          \
        float GetValue() const { return IsActive ? Value : 0.0f; } \
    };

OSTRA_PASSIVE_SKILL_COMP(PassiveSkill_Exp)
OSTRA_PASSIVE_SKILL_COMP(PassiveSkill_Atk)
OSTRA_PASSIVE_SKILL_COMP(PassiveSkill_ActSkillCool)
OSTRA_PASSIVE_SKILL_COMP(PassiveSkill_ExpRange)
OSTRA_PASSIVE_SKILL_COMP(PassiveSkill_Speed)
OSTRA_PASSIVE_SKILL_COMP(PassiveSkill_Recovery)
OSTRA_PASSIVE_SKILL_COMP(PassiveSkill_Reload)

#undef OSTRA_PASSIVE_SKILL_COMP
