/*
 * Builds the railgun component of one tier from its skill row; no field here is derived from
 * another, so only the entry numbers tie a value to its field.
 */
#include "world/skills/WeaponSkill_RailGun.h"

// SKILL_VALUE entries and their defaults, tier by tier.
const WeaponSkillSetupTable WeaponSkill_RailGun_Setup = {
    [](const WeaponSkillSetupArgs& a) {
        auto c = a.Common<WeaponSkill_RailGun_1>();
        c.FireRangeRate = a.Values.Float(1, 0.1f);
        c.AtkDelayRate = a.Values.Float(2, 1.0f);
        a.Emit(c);
    },
    [](const WeaponSkillSetupArgs& a) {
        auto c = a.Common<WeaponSkill_RailGun_2>();
        c.OverloadBlastRadius = a.Values.Float(1, 0.1f);
        c.OverloadDamageRate = a.Values.Float(2, 0.0f);
        a.Emit(c);
    },
    [](const WeaponSkillSetupArgs& a) {
        auto c = a.Common<WeaponSkill_RailGun_3>();
        c.WaveLifeTime = a.Values.Float(1, 0.0f);
        // Of the three wave defaults only the radius is above zero, at 0.1; lifetime and damage
        // rate fall back to 0.0.
        c.WaveRadius = a.Values.Float(2, 0.1f);
        c.WaveDamageRate = a.Values.Float(3, 0.0f);
        a.Emit(c);
    },
};
