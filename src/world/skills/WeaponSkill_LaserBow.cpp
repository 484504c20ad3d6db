/*
 * Builds the laserbow component of one tier from a skill row, setting the fields on a local copy
 * before Emit receives it.
 */
#include "world/skills/WeaponSkill_LaserBow.h"

// SKILL_VALUE entries and their defaults, tier by tier.
const WeaponSkillSetupTable WeaponSkill_LaserBow_Setup = {
    [](const WeaponSkillSetupArgs& a) {
        auto c = a.Common<WeaponSkill_LaserBow_1>();
        c.ArrowCount = a.Values.Int(1, 1);
        // These defaults replace the struct's zeros, so the position, type and default here decide
        // what a row yields.
        c.ArrowSpacing = a.Values.Float(2, 0.05f);
        c.ArrowAngle = a.Values.Float(3, 2.5f);
        a.Emit(c);
    },
    [](const WeaponSkillSetupArgs& a) {
        auto c = a.Common<WeaponSkill_LaserBow_2>();
        // This tier has one number, taken from the SKILL_VALUE column itself rather than through a
        // numbered entry.
        c.MaxReflectCount = SkillValueList::WholeInt(a.Row.SKILL_VALUE, 0);
        a.Emit(c);
    },
    [](const WeaponSkillSetupArgs& a) {
        auto c = a.Common<WeaponSkill_LaserBow_3>();
        c.ElectricRadius = a.Values.Float(1, 0.1f);
        c.ElectricTargetCount = a.Values.Int(2, 0);
        c.ElectricTime = a.Values.Float(3, 0.0f);
        a.Emit(c);
    },
};
