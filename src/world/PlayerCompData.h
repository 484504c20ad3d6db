#pragma once
// The player character of a stage in the entity world: one singleton component on the player entity.
// Built from the player data when a stage starts, refreshed by the player-data system and read and
// written every frame by the combat systems. Field order is fixed: other systems address fields by
// position.
#include <cstdint>

#include "engine/ecs/Entity.h"
#include "engine/math/MathTypes.h"
#include "tables/TableEnums.h"
#include "world/StatusEffectType.h"

struct PlayerCompData {
    engine::Entity EntPlayer;
    engine::float3 Position{0.0f};
    engine::float3 MuzzlePosition{0.0f};
    engine::quaternion Rotation{1.0f, 0.0f, 0.0f, 0.0f};
    ::WeaponType WeaponType = ::WeaponType::None;
    std::int32_t PlayerIndex = 0;
    float InvTime = 0.0f;
    float Atk = 0.0f;
    float MaxHp = 0.0f;
    float Critical = 0.0f;
    float CriticalRate = 0.0f;
    float Recovery = 0.0f;
    float StatusEff = 0.0f;
    float ResistStatusEff = 0.0f;
    float MeleeAtkBonus = 0.0f;
    float RangeAtkBonus = 0.0f;
    float MoveSpeed = 0.0f;
    float GoldVar = 0.0f;
    float ExpS = 0.0f;
    float ExpM = 0.0f;
    float DotDamageInterval = 0.0f;
    float ElecDotDamageRate = 0.0f;
    float FlameDotDamageRate = 0.0f;
    float WeaponSkillAtkRate = 0.0f;
    float PassiveAtkRate = 0.0f;
    float PassiveRecoveryRate = 0.0f;
    float EquipItemSkillVal_Leather = 0.0f;
    float EquipItemSkillVal_Metal = 0.0f;
    float EquipItemSkillVal_Bio = 0.0f;
    float EquipItemSkillVal_Army = 0.0f;
    float EquipItemSkillVal_Sniper = 0.0f;
    std::int32_t Level = 0;
    float Exp = 0.0f;
    float NextLevelExp = 0.0f;
    float Hp = 0.0f;
    bool IsStageEndInvincible = false;
    float RemainInvTime = 0.0f;
    float RemainRecoveryTime = 0.0f;
    float RemainLeatherBuffTime = 0.0f;
    bool IsExpChanged = false;
    engine::Entity EntTargetEnemy;
    engine::Entity EntTargetDropBox;
    std::int32_t KillCnt = 0;
    std::int32_t GainGold = 0;
    std::int32_t GainGem = 0;
    std::int32_t GainChip = 0;
    StatusEffectType StatusEffect = StatusEffectType::None;
    float StatusEffectDamage = 0.0f;
    float StatusEffectSlowRate = 0.0f;
    float RemainStatusEffectTime = 0.0f;
    float RemainDotTime = 0.0f;

    bool HasTarget() const { return !EntTargetDropBox.IsNull() || !EntTargetEnemy.IsNull(); }
    // A reward box in reach wins over the enemy target.
    engine::Entity GetTarget() const {
        if (!EntTargetDropBox.IsNull()) return EntTargetDropBox;
        if (!EntTargetEnemy.IsNull()) return EntTargetEnemy;
        return engine::Entity::Null;
    }
    float GetExpRatio() const;
    float GetHpRatio() const;
    bool IsDead() const { return Hp <= 0.0f; }
    bool IsInvincible() const { return IsStageEndInvincible || RemainInvTime > 0.0f; }
    float GetAtkBonusRate() const;
    float GetCriticalBonus() const;
    float GetRecoveryAmount() const;
    float GetStatusEffectDamage(StatusEffectType kind, float extraAtk) const;
};
