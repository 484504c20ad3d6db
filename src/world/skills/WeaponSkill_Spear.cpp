/*
 * Builds the spear component of one tier from its skill row, reading numbered entries straight
 * into the fields and then emitting it.
 */
#include "world/skills/WeaponSkill_Spear.h"

// SKILL_VALUE entries and their defaults, tier by tier.
const WeaponSkillSetupTable WeaponSkill_Spear_Setup = {
    [](const WeaponSkillSetupArgs& a) {
        auto c = a.Common<WeaponSkill_Spear_1>();
        c.ProcChance = a.Values.Float(1, 0.0f);
        c.DamageRate = a.Values.Float(2, 0.0f);
        c.ProjectileSpeed = a.Values.Float(3, 1.0f);
        c.HitRadius = a.Values.Float(4, 0.1f);
        a.Emit(c);
    },
    [](const WeaponSkillSetupArgs& a) {
        auto c = a.Common<WeaponSkill_Spear_2>();
        c.MaxReflectCount = a.Values.Int(1, 0);
        c.SpeedRate = a.Values.Float(2, 1.0f);
        // The fallback is specific to this weapon: 30.0 here, against 1.0 for the katana's
        // ReflectValue and 0.0 for the rifle's.
        c.ReflectValue = a.Values.Float(3, 30.0f);
        a.Emit(c);
    },
    [](const WeaponSkillSetupArgs& a) {
        auto c = a.Common<WeaponSkill_Spear_3>();
        // The default interval is 1000.0, far above the 0.1 used for the other two values of this
        // tier.
        c.SparkInterval = a.Values.Float(1, 1000.0f);
        c.ElectricTime = a.Values.Float(2, 0.1f);
        c.SparkRadius = a.Values.Float(3, 0.1f);
        a.Emit(c);
    },
};
