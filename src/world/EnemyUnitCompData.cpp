/*
 * Derives positions, speed, damage and status answers from the enemy's stored fields without
 * changing them. The speed and damage methods all go through HasStatusEffect, so an effect counts
 * the same in either slot.
 */
#include "world/EnemyUnitCompData.h"

engine::float3 EnemyUnitCompData::GetPosAtHeight(float ratio, bool useY) const {
    return {Position.x, GetYAtHeight(ratio, useY), Position.z};
}

float EnemyUnitCompData::GetYAtHeight(float ratio, bool useY) const {
    return (useY ? Position.y : 0.0f) + Height * ratio;
}

engine::float3 EnemyUnitCompData::GetCenterPos() const {
    return {Position.x, Position.y + Height * 0.5f, Position.z};
}

engine::float3 EnemyUnitCompData::GetHeadPos() const {
    return {Position.x, Position.y + Height * 0.9f, Position.z};
}

float EnemyUnitCompData::GetMoveSpeed() const {
    float speed = MulSpeed * MoveSpeed;
    // With MulSpeed 1.2, MoveSpeed 5 and a slow of 0.3, the speed is 6 * 0.7 = 4.2.
    if (HasStatusEffect(StatusEffectType::Electric)) speed *= 1.0f - ElecDownMoveSpeed;
    // A slow of 1 or more stops the enemy; it never walks backwards.
    return speed > 0.0f ? speed : 0.0f;
}

float EnemyUnitCompData::GetAtkDamage() const {
    float atk = MulAtk * Atk;
    if (HasStatusEffect(StatusEffectType::Burning)) atk *= 1.0f - FlameDownAtkDamage;
    return atk;
}

float EnemyUnitCompData::GetTakenDamage(float damage) const {
    // Relies on the numeric order of EnemyGrade: every grade from Elite upwards takes the frozen
    // multiplier.
    const bool eliteOrBoss = static_cast<int>(Grade) >= static_cast<int>(EnemyGrade::Elite);
    if (eliteOrBoss && HasStatusEffect(StatusEffectType::Frozen)) return damage * MulFrozenBossDamage;
    return damage;
}

float EnemyUnitCompData::GetHpRatio() const {
    // The negated test also catches a NaN MaxHp, which a plain <= 0 would let through to the
    // division.
    if (!(MaxHp > 0.0f)) return 0.0f;
    return Hp / MaxHp;
}

bool EnemyUnitCompData::HasStatusEffect(StatusEffectType kind) const {
    if (kind == StatusEffectType::None) {
        return StatusEffect1 == StatusEffectType::None && StatusEffect2 == StatusEffectType::None;
    }
    return StatusEffect1 == kind || StatusEffect2 == kind;
}

bool EnemyUnitCompData::IsDead() const {
    // Either condition is enough, so an enemy in the Die state is dead whatever its Hp.
    return Hp <= 0.0f || State == EnemyState::Die;
}
