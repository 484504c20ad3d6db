/*
 * Builds the pistol component of one tier from its skill row, deriving the starting counters and
 * timer from the values just read before emitting it.
 */
#include "world/skills/WeaponSkill_Pistol.h"

// SKILL_VALUE entries and their defaults, tier by tier.
const WeaponSkillSetupTable WeaponSkill_Pistol_Setup = {
    [](const WeaponSkillSetupArgs& a) {
        auto c = a.Common<WeaponSkill_Pistol_1>();
        c.ShotInterval = a.Values.Float(1, 0.1f);
        c.ExtraShotCount = a.Values.Int(2, 0);
        c.ShotsLeft = c.ExtraShotCount;
        // Starts at a full interval, 0.1 by default, whereas the gatling's first tier starts its
        // timer at zero. It must follow the ShotInterval line, or it would copy an older value.
        c.ShotTimer = c.ShotInterval;
        a.Emit(c);
    },
    [](const WeaponSkillSetupArgs& a) {
        auto c = a.Common<WeaponSkill_Pistol_2>();
        c.TriggerShotCount = a.Values.Int(1, 100);
        c.TargetCount = a.Values.Int(2, 0);
        c.ShotCountdown = c.TriggerShotCount;
        a.Emit(c);
    },
    [](const WeaponSkillSetupArgs& a) {
        auto c = a.Common<WeaponSkill_Pistol_3>();
        c.FireRange = a.Values.Float(1, 1.0f);
        c.BombScale = a.Values.Float(2, 1.0f);
        a.Emit(c);
    },
};
