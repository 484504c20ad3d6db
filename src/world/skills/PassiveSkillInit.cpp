/*
 * Builds a passive skill's component from its row and emits it. Apply only picks the component
 * type from the row's index; Build does the rest, and one template serves all seven because their
 * fields are identical. An index of another kind emits nothing.
 */
#include "world/skills/PassiveSkillInit.h"

#include "framework/GameTuningConstants.h"
#include "tables/TableEnums.h"
#include "world/skills/PassiveSkillComps.h"
#include "world/skills/SkillCompEmit.h"

namespace {

template <class C>
void Build(engine::EntityCommandBuffer& ecb, const Ostra79::TablePassiveSkill& row, engine::Entity target, bool isActive,
           bool isInstantiate) {
    // Starts from a blank component even on a rewrite: there are no timers to carry over, so no
    // entity manager is needed to read the current state.
    C c;
    c.SkillIndex = row.PASSIVE_SKILL_INDEX;
    c.EntSelf = target;
    c.SkillLevel = row.SKILL_LEVEL;
    c.LevelStep = static_cast<SkillLevelStep>(row.CONN_TYPE);
    // Stored even when isActive is false; GetValue then returns 0 until the component is written
    // again with the flag set.
    c.Value = row.SKILL_VALUE;
    c.IsActive = isActive;
    EmitSkillComp(ecb, target, c, isInstantiate);
}

}  // namespace

void PassiveSkillInit::Apply(engine::EntityCommandBuffer& ecb, const Ostra79::TablePassiveSkill& row, engine::Entity target,
                             bool isActive, bool isInstantiate) {
    switch (static_cast<PassiveSkillType>(GameTuningConstants::PassiveSkillKindOf(row.PASSIVE_SKILL_INDEX))) {
        case PassiveSkillType::Exp: Build<PassiveSkill_Exp>(ecb, row, target, isActive, isInstantiate); break;
        case PassiveSkillType::Atk: Build<PassiveSkill_Atk>(ecb, row, target, isActive, isInstantiate); break;
        case PassiveSkillType::ActSkillCool: Build<PassiveSkill_ActSkillCool>(ecb, row, target, isActive, isInstantiate); break;
        case PassiveSkillType::ExpRange: Build<PassiveSkill_ExpRange>(ecb, row, target, isActive, isInstantiate); break;
        case PassiveSkillType::Speed: Build<PassiveSkill_Speed>(ecb, row, target, isActive, isInstantiate); break;
        case PassiveSkillType::Recovery: Build<PassiveSkill_Recovery>(ecb, row, target, isActive, isInstantiate); break;
        case PassiveSkillType::Reload: Build<PassiveSkill_Reload>(ecb, row, target, isActive, isInstantiate); break;
        default: break;
    }
}
