/*
 * Sums up what the active skill components of one weapon type change on the weapon. Compute picks
 * the component type that matters for the weapon, tier 2 for the katana and tier 1 for the other
 * four, and RunModifierJob passes each active instance to a small lambda that adds to the result.
 */
#include "world/skills/WeaponSkillModifiers.h"

#include "world/skills/WeaponSkill_DragonGun.h"
#include "world/skills/WeaponSkill_Katana.h"
#include "world/skills/WeaponSkill_RailGun.h"
#include "world/skills/WeaponSkill_Rifle.h"
#include "world/skills/WeaponSkill_ShotGun.h"

namespace {

// Walks every entity with C; the step turns an active component's rates into the sums.
template <class C, class Step>
void RunModifierJob(engine::EntityManager& manager, WeaponSkillModifiers& m, Step step) {
    auto query = manager.Query<C>();
    query.ForEach([&](const C& c) {
        // The check matters because a component can hold rates while inactive: a tier at level 0
        // is still filled from its row, and a default-built one has AtkDelayRate 0, which would
        // add -1.
        if (c.IsActive) step(c, m);
    });
}

}  // namespace

WeaponSkillModifiers WeaponSkillModifiers::Compute(engine::EntityManager& manager, WeaponType type) {
    WeaponSkillModifiers m;
    switch (type) {
        case WeaponType::Katana:
            RunModifierJob<WeaponSkill_Katana_2>(manager, m, [](const WeaponSkill_Katana_2& c, WeaponSkillModifiers& s) {
                // Rates are multipliers and the sums are offsets from 1: a rate of 1.2 adds 0.2,
                // 0.8 adds -0.2, and 1 changes nothing.
                s.AddAtkDist += c.AtkDistRate - 1.0f;
                s.AddAtkDelay += c.AtkDelayRate - 1.0f;
            });
            break;
        case WeaponType::Rifle:
            RunModifierJob<WeaponSkill_Rifle_1>(manager, m, [](const WeaponSkill_Rifle_1& c, WeaponSkillModifiers& s) {
                s.AddAtkDelay += c.AtkDelayRate - 1.0f;
            });
            break;
        case WeaponType::Shotgun:
            RunModifierJob<WeaponSkill_ShotGun_1>(manager, m, [](const WeaponSkill_ShotGun_1& c, WeaponSkillModifiers& s) {
                s.AddAtk += c.AtkRate - 1.0f;
                s.AddAtkRange += c.AtkRangeRate - 1.0f;
            });
            break;
        case WeaponType::RailGun:
            RunModifierJob<WeaponSkill_RailGun_1>(manager, m, [](const WeaponSkill_RailGun_1& c, WeaponSkillModifiers& s) {
                s.AddAtkDelay += c.AtkDelayRate - 1.0f;
                s.AddFireRange += c.FireRangeRate - 1.0f;
            });
            break;
        case WeaponType::DragonGun:
            RunModifierJob<WeaponSkill_DragonGun_1>(manager, m, [](const WeaponSkill_DragonGun_1& c, WeaponSkillModifiers& s) {
                s.AddAtkDelay += c.AtkDelayRate - 1.0f;
            });
            break;
        default:
            break;
    }
    return m;
}
