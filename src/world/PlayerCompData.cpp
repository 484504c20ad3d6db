#include "world/PlayerCompData.h"

#include <cmath>

#include "framework/GameTuningConstants.h"

float PlayerCompData::GetExpRatio() const { return NextLevelExp == 0.0f ? 0.0f : Exp / NextLevelExp; }

// Like the enemies' and every other ratio: 0 without a maximum above 0.
float PlayerCompData::GetHpRatio() const { return MaxHp > 0.0f ? Hp / MaxHp : 0.0f; }

float PlayerCompData::GetAtkBonusRate() const {
    float rate = WeaponSkillAtkRate;
    rate += PassiveAtkRate;
    const bool melee = WeaponType == ::WeaponType::Katana || WeaponType == ::WeaponType::Spear;
    rate += melee ? MeleeAtkBonus : RangeAtkBonus;
    rate += RemainLeatherBuffTime > 0.0f ? EquipItemSkillVal_Leather : 0.0f;
    return rate;
}

float PlayerCompData::GetCriticalBonus() const {
    // A character without maximum HP is not hurt, so it never gets the low-HP bonus.
    if (EquipItemSkillVal_Metal > 0.0f && MaxHp > 0.0f && GetHpRatio() < GameTuningConstants::MetalHpRatio) {
        return Critical + EquipItemSkillVal_Metal;
    }
    return Critical;
}

// A negative recovery rate never turns into damage.
float PlayerCompData::GetRecoveryAmount() const {
    const float amount = MaxHp * (Recovery + PassiveRecoveryRate);
    if (std::isnan(amount) || amount < 0.0f) return 0.0f;
    return amount;
}

float PlayerCompData::GetStatusEffectDamage(StatusEffectType kind, float extraAtk) const {
    float rate = 0.0f;
    if (kind == StatusEffectType::Electric) {
        rate = ElecDotDamageRate;
    } else if (kind == StatusEffectType::Burning) {
        rate = FlameDotDamageRate;
    } else {
        return 0.0f;
    }
    const float a = Atk + extraAtk;
    const float damage = (a + a * PassiveAtkRate) * (rate + StatusEff);
    // Negative rates or attack never turn a damage tick into healing.
    if (std::isnan(damage) || damage < 0.0f) return 0.0f;
    return damage;
}
