#pragma once
// How one tier of one weapon's skill is built from its TableWeaponSkill row: each weapon's header
// declares a table of its three tiers (tier 1 first) beside its components, and the table's source
// holds every SKILL_VALUE entry the tier reads with its default. Every field is set afresh, so
// counters and timers restart.
#include <array>

#include "engine/ecs/EntityCommandBuffer.h"
#include "tables/TableEnums.h"
#include "tables/TableWeaponSkill.h"
#include "world/skills/SkillCompEmit.h"
#include "world/skills/SkillValueList.h"

class GameDataManager;

struct WeaponSkillSetupArgs {
    engine::EntityCommandBuffer& Ecb;
    const Ostra79::TableWeaponSkill& Row;
    const SkillValueList& Values;
    engine::Entity Target;
    bool IsInstantiate = false;
    // 0: the tier is not held (IsActive clear).
    int Level = 0;
    const GameDataManager* Data = nullptr;

    // The fields every weapon-skill component shares, from the row.
    template <class C>
    C Common() const {
        C c;
        c.SkillIndex = Row.WEAPON_SKILL_INDEX;
        c.EntSelf = Target;
        c.Tier = Row.SKILL_GRADE;
        c.SkillLevel = Row.SKILL_LEVEL;
        c.LevelStep = static_cast<SkillLevelStep>(Row.CONN_TYPE);
        c.DispGrade = static_cast<GradeType>(Row.DISP_GRADE);
        c.IsActive = Level >= 1;
        return c;
    }
    template <class C>
    void Emit(const C& c) const {
        EmitSkillComp(Ecb, Target, c, IsInstantiate);
    }
};

using WeaponSkillSetupFn = void (*)(const WeaponSkillSetupArgs&);
using WeaponSkillSetupTable = std::array<WeaponSkillSetupFn, 3>;
