// Contacts with the player (enemy bodies and hostile hit boxes), the lethal step with the pet's
// revival, and the aggro robot's decoy.
#include <algorithm>
#include <cmath>

#include "combat/HitboxDamageJob.h"
#include "framework/GameTuningConstants.h"

using engine::Entity;

namespace {

// Damage to the player is never negative (a burning enemy's attack-down above 100 % or a large
// armour value must not heal) and never a number that is not one.
float ClampDamage(float damage) { return std::isnan(damage) || damage < 0.0f ? 0.0f : damage; }

}  // namespace

void HitboxDamageJob::OnCollideWithPlayerAndEnemy(Entity playerEntity, Entity enemyEntity) {
    EnemyUnitCompData eData;
    Load(EnemyLookup, enemyEntity, eData);
    if (eData.IsDead() || eData.HasStatusEffect(StatusEffectType::Overload)) return;
    PlayerCompData pData;
    Load(PlayerLookup, playerEntity, pData);
    if (pData.IsInvincible() || pData.IsDead()) return;

    float damage = eData.GetAtkDamage();
    if (eData.State == EnemyState::Rush) damage *= eData.MulAtkRush;
    damage = ClampDamage(damage);
    const float bio = PEquipItemSkillVal_Bio > 0.0f ? PEquipItemSkillVal_Bio : 0.0f;
    const PlayerHit hit = DamagePlayer(pData, damage, pData.InvTime + bio);
    OnDamagePlayer(damage, hit.HpRatio, hit.WithDeath, true, true, hit.IsPetRevival,
                   std::max(PetRevivalData.InvincibleTime, pData.RemainInvTime));
    // No hit record: the body hurts again once the invincibility has run out.
    Store(PlayerLookup, playerEntity, pData);
}

void HitboxDamageJob::OnCollideWithHitboxAndPlayer(Entity playerEntity, Entity hitboxEntity) {
    PlayerCompData pData;
    Load(PlayerLookup, playerEntity, pData);
    HitboxCompData hData;
    Load(HitboxLookup, hitboxEntity, hData);
    if (!IsValidHit(pData, hData)) return;
    AddCollisionRecord(hitboxEntity, playerEntity);

    // An invincible player spends the hit box on itself without any effect.
    if (!pData.IsInvincible()) {
        const float u = Rand.NextFloat();
        float damage = hData.BaseAtkDam + hData.BaseAtkDam * (hData.AtkBonus + (u <= hData.CriticalRate ? hData.Critical : 0.0f));
        if (PEquipItemSkillVal_Army > 0.0f && hData.IsEnemyProjectile()) damage -= damage * PEquipItemSkillVal_Army;
        damage = ClampDamage(damage);
        const PlayerHit hit = DamagePlayer(pData, damage, pData.InvTime);
        OnDamagePlayer(damage, hit.HpRatio, hit.WithDeath, true, true, hit.IsPetRevival,
                       std::max(PetRevivalData.InvincibleTime, pData.RemainInvTime));
        if (hData.SeConfig.SeType != StatusEffectType::None) OnGetStatusEffect(pData, hData.SeConfig);
        if (hData.DestroyOnHit) DestroyHitbox(hData);
    }

    Store(PlayerLookup, playerEntity, pData);
    Store(HitboxLookup, hitboxEntity, hData);
}

HitboxDamageJob::PlayerHit HitboxDamageJob::DamagePlayer(PlayerCompData& pData, float damage, float protection) {
    if (!(pData.Hp > damage)) return LethalStep(pData);
    pData.Hp -= damage;
    if (pData.RemainInvTime < protection) pData.RemainInvTime = protection;
    pData.RemainLeatherBuffTime = GameTuningConstants::LeatherBuffDuration;
    return PlayerHit{pData.GetHpRatio(), false, false};
}

HitboxDamageJob::PlayerHit HitboxDamageJob::LethalStep(PlayerCompData& pData) {
    PlayerHit hit;
    // A revival that would bring the player back with no HP is a death, so the stage still ends.
    const float revivedHp = pData.MaxHp * PetRevivalData.ReviveHpRate;
    if (PetRevivalData.CanRevive() && revivedHp > 0.0f) {
        pData.Hp = revivedHp;
        pData.RemainInvTime = std::max(pData.RemainInvTime, PetRevivalData.InvincibleTime);
        hit.IsPetRevival = true;
        // Used up here and now: a second lethal hit of this step, or of a later step before the
        // scene side hears of the revival, must not revive again.
        PetRevivalData.IsUsed = true;
        if (PetRevivalCompData* stored = PetRevivalLookup.GetPtr(EntPetRevival)) stored->IsUsed = true;
    } else {
        pData.Hp = 0.0f;
        hit.WithDeath = true;
    }
    hit.HpRatio = pData.GetHpRatio();
    return hit;
}

void HitboxDamageJob::OnGetStatusEffect(PlayerCompData& pData, const StatusEffectConfig& seConfig) {
    pData.StatusEffect = seConfig.SeType;
    pData.StatusEffectDamage = seConfig.SeDamage;
    pData.StatusEffectSlowRate = seConfig.SeValue;
    pData.RemainStatusEffectTime = seConfig.SeTime;
    pData.RemainDotTime = pData.DotDamageInterval;
    OnStatusEffectPlayer(seConfig.SeType, seConfig.SeValue);
}

void HitboxDamageJob::OnCollideWithAggroRobotAndEnemy(Entity enemyEntity, Entity hitboxEntity) {
    EnemyUnitCompData eData;
    Load(EnemyLookup, enemyEntity, eData);
    if (eData.Grade == EnemyGrade::Elite || eData.Grade == EnemyGrade::Boss || eData.IsAggro) return;
    HitboxCompData robot;
    Load(HitboxLookup, hitboxEntity, robot);
    if (!IsCollidedAlready(robot, enemyEntity)) AddCollisionRecord(hitboxEntity, enemyEntity);
    eData.AggroTargetPos = engine::float3(robot.PosStart.x, eData.Position.y, robot.PosStart.z);
    eData.IsAggro = true;
    Store(EnemyLookup, enemyEntity, eData);
    Store(HitboxLookup, hitboxEntity, robot);
}
