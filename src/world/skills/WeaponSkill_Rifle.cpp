/*
 * Builds the rifle component of one tier from its skill row and, for tier 3, seeds the explosion
 * timer before emitting it.
 */
#include "world/skills/WeaponSkill_Rifle.h"

// SKILL_VALUE entries and their defaults, tier by tier.
const WeaponSkillSetupTable WeaponSkill_Rifle_Setup = {
    [](const WeaponSkillSetupArgs& a) {
        auto c = a.Common<WeaponSkill_Rifle_1>();
        c.SideShotCount = a.Values.Int(1, 0);
        c.AtkDelayRate = a.Values.Float(2, 1.0f);
        a.Emit(c);
    },
    [](const WeaponSkillSetupArgs& a) {
        auto c = a.Common<WeaponSkill_Rifle_2>();
        c.MaxReflectCount = a.Values.Int(1, 0);
        c.ReflectValue = a.Values.Float(2, 0.0f);
        a.Emit(c);
    },
    [](const WeaponSkillSetupArgs& a) {
        auto c = a.Common<WeaponSkill_Rifle_3>();
        c.ExplosionInterval = a.Values.Float(1, 0.1f);
        c.DamageRate = a.Values.Float(2, 0.0f);
        // The timer starts at a full interval: an entry of 0.5 sets both to 0.5. Moved above the
        // interval's line, it would miss the row's value.
        c.ExplosionTimer = c.ExplosionInterval;
        a.Emit(c);
    },
};
