/*
 * Builds the shotgun component of one tier from its skill row, with tier 3 also starting its shot
 * countdown at the trigger count.
 */
#include "world/skills/WeaponSkill_ShotGun.h"

// SKILL_VALUE entries and their defaults, tier by tier.
const WeaponSkillSetupTable WeaponSkill_ShotGun_Setup = {
    [](const WeaponSkillSetupArgs& a) {
        auto c = a.Common<WeaponSkill_ShotGun_1>();
        c.AtkRangeRate = a.Values.Float(1, 1.0f);
        c.AtkRate = a.Values.Float(2, 1.0f);
        a.Emit(c);
    },
    [](const WeaponSkillSetupArgs& a) {
        auto c = a.Common<WeaponSkill_ShotGun_2>();
        c.BurnTime = a.Values.Float(1, 0.0f);
        c.FlameRadius = a.Values.Float(2, 0.1f);
        c.FlameScale = a.Values.Float(3, 1.0f);
        a.Emit(c);
    },
    [](const WeaponSkillSetupArgs& a) {
        auto c = a.Common<WeaponSkill_ShotGun_3>();
        c.TriggerShotCount = a.Values.Int(1, 100000);
        c.FlameCount = a.Values.Int(2, 0);
        // Tiers 2 and 3 share field names but not positions or defaults: FlameRadius is entry 2
        // with 0.1 there and entry 3 with 1.0 here, and BurnTime moves from entry 1 to entry 4.
        c.FlameRadius = a.Values.Float(3, 1.0f);
        c.BurnTime = a.Values.Float(4, 1.0f);
        c.ShotCountdown = c.TriggerShotCount;
        a.Emit(c);
    },
};
