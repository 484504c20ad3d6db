/*
 * Reads the singletons that the skill systems share; a system calls HasRequiredSingletons first in
 * its frame, since Player and Weapon fetch theirs without a check.
 */
#include "skills/ActiveSkillSystemBase.h"

#include "world/skills/PassiveSkillComps.h"

float ActiveSkillSystemBase::GetPassiveCoolReduceRate() {
    PassiveSkill_ActSkillCool passive{};
    if (!GetEntityManager().TryGetSingleton(passive)) return 0.0f;
    return passive.GetValue();
}

bool ActiveSkillSystemBase::HasRequiredSingletons(bool needsWeapon) {
    engine::EntityManager& em = GetEntityManager();
    if (!em.HasSingleton<PlayerCompData>() || !em.HasSingleton<ResourceCompData>()) return false;
    if (needsWeapon && !em.HasSingleton<WeaponCompData>()) return false;
    // Once ready, the copy is kept and later changes to the singleton are not picked up.
    if (!ResMng.IsReady()) ResMng = em.GetSingleton<ResourceCompData>();
    return true;
}

PlayerCompData ActiveSkillSystemBase::Player() { return GetEntityManager().GetSingleton<PlayerCompData>(); }

WeaponCompData ActiveSkillSystemBase::Weapon() { return GetEntityManager().GetSingleton<WeaponCompData>(); }
