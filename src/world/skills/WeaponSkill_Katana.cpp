/*
 * Fills the katana's component for one tier from its skill row and emits it once its fields are
 * set.
 */
#include "world/skills/WeaponSkill_Katana.h"

// SKILL_VALUE entries and their defaults, tier by tier.
const WeaponSkillSetupTable WeaponSkill_Katana_Setup = {
    [](const WeaponSkillSetupArgs& a) {
        auto c = a.Common<WeaponSkill_Katana_1>();
        // Tier 1 passes the SKILL_VALUE column itself instead of asking for a numbered entry as
        // tiers 2 and 3 do; its default of 1.0 differs from the struct's 0.0.
        c.SlashSizeRate = SkillValueList::WholeFloat(a.Row.SKILL_VALUE, 1.0f);
        c.Value2 = 0.0f;
        a.Emit(c);
    },
    [](const WeaponSkillSetupArgs& a) {
        auto c = a.Common<WeaponSkill_Katana_2>();
        c.AtkDistRate = a.Values.Float(1, 1.0f);
        c.AtkDelayRate = a.Values.Float(2, 1.0f);
        a.Emit(c);
    },
    [](const WeaponSkillSetupArgs& a) {
        auto c = a.Common<WeaponSkill_Katana_3>();
        c.MaxReflectCount = a.Values.Int(1, 0);
        c.ReflectValue = a.Values.Float(2, 1.0f);
        a.Emit(c);
    },
};
