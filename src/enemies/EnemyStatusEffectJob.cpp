/*
 * Works through an enemy's two status slots and turns what they do into Hp changes and recorded
 * requests. Execute decides once per frame whether damage is due and passes that answer to both
 * slots. ProcessStatusEffect gets each slot by reference, so it can age and empty it in place, and
 * sends tick damage on to AddDamageToEnemy. No enemy is destroyed here: a death is only marked by
 * Hp 0, and for a bomb by a new state and timer.
 */
#include "enemies/EnemyStatusEffectJob.h"

#include <cmath>

#include "enemies/EnemyHitboxes.h"
#include "engine/math/Math.h"
#include "framework/GameTuningConstants.h"

namespace {

// Covers both a plain bomb and a pattern boss whose current pattern is the bomb.
bool IsBomb(const EnemyUnitCompData& e) {
    return e.AttackType == EnemyAttackType::Bomb ||
           (e.AttackType == EnemyAttackType::Pattern && e.CurrAtkPattern == EnemyAttackType::Bomb);
}

bool IsEliteOrBoss(EnemyGrade grade) {
    return grade == EnemyGrade::Elite || grade == EnemyGrade::Boss;
}

ResEntityType ParticleOf(StatusEffectType kind) {
    switch (kind) {
        case StatusEffectType::Frozen:
            return ResEntityType::SE_Frozen;
        case StatusEffectType::Burning:
            return ResEntityType::SE_Burning;
        case StatusEffectType::Electric:
            return ResEntityType::SE_Electric;
        default:
            return ResEntityType::None;
    }
}

void Empty(StatusEffectType& seType, float& remainSETime) {
    seType = StatusEffectType::None;
    remainSETime = 0.0f;
}

}  // namespace

void EnemyStatusEffectJob::Execute(EnemyUnitCompData& eData, int sortKey) {
    if (eData.HasStatusEffect(StatusEffectType::None)) return;
    if (eData.DotDamageTimer > 0.0f) eData.DotDamageTimer -= DeltaTime;
    const bool isDotDam = eData.DotDamageTimer <= 0.0f;
    // Restarts from the full interval and drops the overshoot: with an interval of 0.5, a timer of
    // 0.01 less a frame of 0.02 ticks and goes back to 0.5. An interval of 0 ticks every frame.
    if (isDotDam) eData.DotDamageTimer = eData.DotDamageInterval;
    ProcessStatusEffect(eData, eData.StatusEffect1, eData.RemainSeTime1, isDotDam, sortKey);
    ProcessStatusEffect(eData, eData.StatusEffect2, eData.RemainSeTime2, isDotDam, sortKey);
}

void EnemyStatusEffectJob::ProcessStatusEffect(EnemyUnitCompData& eData, StatusEffectType& seType, float& remainSETime,
                                               bool isDotDam, int sortKey) {
    // A slot whose time is spent is left alone. This is what makes an Overload explode once: it
    // keeps its kind, but its time is at or below 0 from then on.
    if (seType == StatusEffectType::None || remainSETime <= 0.0f) return;
    remainSETime -= DeltaTime;
    const bool active = remainSETime > 0.0f;
    const int key = eData.EnemyEntity.Index;
    switch (seType) {
        case StatusEffectType::Burning:
        case StatusEffectType::Electric:
            // The frame in which the effect runs out deals no damage, even if a tick is due.
            if (active) {
                if (!isDotDam) return;
                float damage = PlayerData.GetStatusEffectDamage(seType, WeaponData.Atk);
                const float sniper = PlayerData.EquipItemSkillVal_Sniper;
                // The bonus is a share added on top: 0.25 turns a tick of 8 into 10.
                if (IsEliteOrBoss(eData.Grade) && sniper > 0.0f) damage *= 1.0f + sniper;
                AddDamageToEnemy(eData, damage, sortKey);
                return;
            }
            // Must come before Empty, which resets seType through the reference and would leave
            // ParticleOf with None.
            Ecb.DestroyEffect(sortKey, key, ParticleOf(seType));
            Empty(seType, remainSETime);
            return;
        case StatusEffectType::Frozen:
            if (active) return;
            Ecb.DestroyEffect(sortKey, key, ResEntityType::SE_Frozen);
            Empty(seType, remainSETime);
            return;
        case StatusEffectType::Overload: {
            if (active) return;
            // The slot keeps its spent Overload: the enemy is dead and shows it to the other systems.
            eData.Hp = 0.0f;
            const float atk = PlayerData.Atk + WeaponData.Atk;
            // With a rate of 2, attacks of 10 and 30 and a bonus rate of 0.5, the hitbox deals 2 *
            // 40 * 1.5 = 120.
            CreateExplosionHitbox(sortKey, engine::Entity::Null, WsData_RailGun_2.OverloadBlastRadius,
                                  eData.GetPosAtHeight(0.0f, true), GameTuningConstants::MakeCollisionMask(1, 0, 0),
                                  WsData_RailGun_2.OverloadDamageRate * atk * (1.0f + PlayerData.GetAtkBonusRate()));
            return;
        }
        default:
            if (!active) Empty(seType, remainSETime);
            return;
    }
}

void EnemyStatusEffectJob::AddDamageToEnemy(EnemyUnitCompData& eData, float damage, int sortKey) {
    // Both slots can tick in the same frame, so without this a kill by the first could be reported
    // again by the second.
    if (eData.IsDead()) return;
    const bool bomb = IsBomb(eData);
    // The negated comparison below also turns a result that is not a number into 0.
    float taken = eData.GetTakenDamage(damage);
    // Damage over time never heals.
    if (!(taken > 0.0f)) taken = 0.0f;
    const int key = eData.EnemyEntity.Index;
    const bool kills = eData.Hp <= taken;
    // Sent before Hp is lowered, so the ratio passed on is the one from before this hit.
    Ecb.OnDamageEnemy(sortKey, taken, eData.GetHeadPos(), kills, eData.Grade, eData.GetHpRatio(), key);
    if (kills) {
        eData.Hp = 0.0f;
        if (eData.AttackType == EnemyAttackType::Bomb) {
            // ChangeState_Bomb subtracts the frame time from this, and 0.0001 less 0.016 is below
            // 0, so the countdown ends on its first step. Any longer countdown already running is
            // overwritten.
            eData.StateTimer = BombDetonateAtOnce;
            eData.State = EnemyState::BombReady;
        }
        return;
    }
    const engine::float3 size(eData.EnemySize);
    Ecb.CreateEffect(sortKey, engine::Entity::Null, engine::float3(0.0f), ResEntityType::EnemyHit, eData.GetCenterPos(),
                     size, true, engine::Math::Identity(), -1);
    eData.Hp -= taken;
    // Only a bomb that is not yet armed starts its countdown. Without the state checks every tick
    // would restart the timer and add another alert. The alert is scaled to the diameter, so a
    // range of 3 gives 6.
    if (bomb && eData.State != EnemyState::AttackDelay && eData.State != EnemyState::BombReady) {
        eData.State = EnemyState::BombReady;
        eData.StateTimer = eData.BombCntdown;
        Ecb.CreateEffect(sortKey, eData.EnemyEntity, engine::float3(0.0f, BombAlertHeight, 0.0f),
                         ResEntityType::EnemyBombAlert, engine::float3(0.0f), engine::float3(2.0f * eData.BombRange), true,
                         engine::Math::Identity(), key);
    }
}

void EnemyStatusEffectJob::CreateExplosionHitbox(int sortKey, engine::Entity entOwer, float hitboxRadius,
                                                 const engine::float3& pos, std::uint32_t collisionMask,
                                                 float atkDamage) {
    EnemyHitboxes::MakeArea(Ecb.Ecb(), sortKey, EnemyHitboxes::CapsuleTemplate(ResMng), entOwer, hitboxRadius, pos,
                            collisionMask, atkDamage);
}
