/*
 * Holds the dragongun's three set-up functions; a function's position in the array is its tier
 * minus one, so their order must not change. Each takes the shared fields from Common, reads its
 * own entries and emits.
 */
#include "world/skills/WeaponSkill_DragonGun.h"

// SKILL_VALUE entries and their defaults, tier by tier.
const WeaponSkillSetupTable WeaponSkill_DragonGun_Setup = {
    [](const WeaponSkillSetupArgs& a) {
        auto c = a.Common<WeaponSkill_DragonGun_1>();
        c.MaxReflectCount = a.Values.Int(1, 0);
        // The default of 1 is neutral: WeaponSkillModifiers adds rate - 1, so a missing entry adds
        // 0.
        c.AtkDelayRate = a.Values.Float(2, 1.0f);
        a.Emit(c);
    },
    [](const WeaponSkillSetupArgs& a) {
        auto c = a.Common<WeaponSkill_DragonGun_2>();
        c.SplitCount = a.Values.Int(1, 0);
        c.TriggerShotCount = a.Values.Int(2, 100);
        c.SplitBulletRadius = a.Values.Float(3, 0.2f);
        c.SplitBulletSpeed = a.Values.Float(4, 20.0f);
        c.SplitBulletScale = a.Values.Float(5, 1.0f);
        // Copied after the entry is read, so the countdown starts at the row's number or at the
        // default.
        c.ShotCountdown = c.TriggerShotCount;
        a.Emit(c);
    },
    [](const WeaponSkillSetupArgs& a) {
        auto c = a.Common<WeaponSkill_DragonGun_3>();
        c.DragonCoolTime = a.Values.Float(1, 100.0f);
        c.DragonDuration = a.Values.Float(2, 5.0f);
        c.BurnTime = a.Values.Float(3, 1.0f);
        c.DragonRadius = a.Values.Float(4, 0.1f);
        c.DragonCoolTimer = c.DragonCoolTime;
        c.DragonDurationTimer = c.DragonDuration;
        c.AppliedDragonRadius = 0.0f;
        a.Emit(c);
    },
};
