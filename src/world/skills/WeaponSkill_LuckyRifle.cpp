/*
 * Builds the luckyrifle component of one tier from its skill row; tier 1 also needs the game data
 * in the arguments.
 */
#include "world/skills/WeaponSkill_LuckyRifle.h"

#include "world/skills/WeaponSkillInit.h"

// SKILL_VALUE entries and their defaults, tier by tier.
const WeaponSkillSetupTable WeaponSkill_LuckyRifle_Setup = {
    [](const WeaponSkillSetupArgs& a) {
        auto c = a.Common<WeaponSkill_LuckyRifle_1>();
        c.GoldChance = a.Values.Float(1, 0.0f);
        c.ChipChance = a.Values.Float(2, 0.0f);
        // The third entry is only an input: GoldAmount holds what LuckyRifleGoldAmount returns for
        // it, not the raw number.
        c.GoldAmount = WeaponSkillInit::LuckyRifleGoldAmount(a.Data, a.Values.Int(3, 0));
        a.Emit(c);
    },
    [](const WeaponSkillSetupArgs& a) {
        auto c = a.Common<WeaponSkill_LuckyRifle_2>();
        c.InstantKillChance = a.Values.Float(1, 0.0f);
        // Only an entry of exactly 1 switches this on; 0, 2 or the default leave it off.
        c.Toggle = a.Values.Int(2, 0) == 1;
        a.Emit(c);
    },
    [](const WeaponSkillSetupArgs& a) {
        auto c = a.Common<WeaponSkill_LuckyRifle_3>();
        c.DamageRate = a.Values.Float(1, 0.1f);
        c.ExplosionRadius = a.Values.Float(2, 0.0f);
        a.Emit(c);
    },
};
