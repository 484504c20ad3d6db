/*
 * Turns a gatling skill row into the component of one tier: a lambda takes the component from
 * Common, sets the tier's own fields from the row's numbers and passes it to Emit last, once it is
 * complete.
 */
#include "world/skills/WeaponSkill_Gatling.h"

// SKILL_VALUE entries and their defaults, tier by tier.
const WeaponSkillSetupTable WeaponSkill_Gatling_Setup = {
    [](const WeaponSkillSetupArgs& a) {
        auto c = a.Common<WeaponSkill_Gatling_1>();
        c.BurstCount = a.Values.Int(1, 0);
        c.SpreadAngle = a.Values.Float(2, 4.0f);
        c.SpawnOffset = a.Values.Float(3, 0.0f);
        c.ShotInterval = a.Values.Float(4, 0.02f);
        // Copies the burst count just read, so it must stay after that line: an entry of 5 starts
        // both fields at 5.
        c.ShotsLeft = c.BurstCount;
        c.ShotTimer = 0.0f;
        a.Emit(c);
    },
    [](const WeaponSkillSetupArgs& a) {
        auto c = a.Common<WeaponSkill_Gatling_2>();
        c.TriggerShotCount = a.Values.Int(1, 100000);
        c.MaxReflectCount = a.Values.Int(2, 0);
        c.Value3 = a.Values.Float(3, 0.1f);
        c.IceBulletSpeed = a.Values.Float(4, 1.0f);
        c.IceBulletRadius = a.Values.Float(5, 0.1f);
        c.IceBulletCount = a.Values.Int(6, 1);
        // Starts at the full trigger count, 100000 when the default applies.
        c.ShotCountdown = c.TriggerShotCount;
        a.Emit(c);
    },
    [](const WeaponSkillSetupArgs& a) {
        auto c = a.Common<WeaponSkill_Gatling_3>();
        c.ShardCount = a.Values.Int(1, 0);
        c.FreezeTime = a.Values.Float(2, 0.1f);
        a.Emit(c);
    },
};
