// Hits on enemies: explosions instead of damage, the damage roll and lethality, the weapon-skill
// extras, HP and hit effects, and the status slots of enemies.
#include <cmath>

#include "combat/HitboxDamageJob.h"
#include "framework/GameTuningConstants.h"
#include "world/CommandRecorder.h"
#include "world/HitboxFactory.h"

using engine::Entity;
using engine::Math;

namespace {

constexpr std::uint32_t EnemyOnlyMask = GameTuningConstants::MakeCollisionMask(1, 0, 0);

// Compares places in the enum, so Elite and every grade declared with a higher value count. A new
// grade falls on one side or the other by its value.
bool IsEliteOrBoss(EnemyGrade grade) { return static_cast<int>(grade) >= static_cast<int>(EnemyGrade::Elite); }

// A pattern enemy is a bomb enemy only while its current pattern is Bomb, so the answer can change
// from hit to hit.
bool IsBombEnemy(const EnemyUnitCompData& e) {
    return e.AttackType == EnemyAttackType::Bomb ||
           (e.AttackType == EnemyAttackType::Pattern && e.CurrAtkPattern == EnemyAttackType::Bomb);
}

// HP after taking damage: never below 0, never a number that is not one, and a negative damage
// (an attack bonus below -100 %) never heals.
float HpAfter(float hp, float damage) {
    // The comparison is false for a damage that is not a number, so that takes nothing either.
    // With 10 HP, damage 25 leaves -15 and returns 0, while damage -5 returns 10.
    const float taken = damage > 0.0f ? damage : 0.0f;
    const float left = hp - taken;
    return std::isnan(left) || left < 0.0f ? 0.0f : left;
}

// Kinds without a particle give None, which OnRemoveStatusEffect takes as nothing to destroy.
ResEntityType StatusEffectParticle(StatusEffectType kind) {
    switch (kind) {
        case StatusEffectType::Frozen:
            return ResEntityType::SE_Frozen;
        case StatusEffectType::Burning:
            return ResEntityType::SE_Burning;
        case StatusEffectType::Electric:
            return ResEntityType::SE_Electric;
        case StatusEffectType::Overload:
            return ResEntityType::SE_Overload;
        default:
            return ResEntityType::None;
    }
}

// The larger of the two, unless the new time is not a number.
float LongerTime(float stored, float t) { return std::isnan(t) ? stored : (t > stored ? t : stored); }

}  // namespace

// Works on copies of both components and writes them back at the end. Either the hit box explodes,
// or it rolls damage against this enemy; status effect, re-aiming and destruction follow in both
// cases.
void HitboxDamageJob::OnCollideWithHitboxAndEnemy(Entity enemyEntity, Entity hitboxEntity) {
    EnemyUnitCompData eData;
    Load(EnemyLookup, enemyEntity, eData);
    HitboxCompData hData;
    Load(HitboxLookup, hitboxEntity, hData);
    if (!IsValidHit(eData, hData)) return;
    // Leaves before the hit record and the stores: the decoy's handler gets the entities rather
    // than these copies, and the contact does not count as a hit.
    if (hData.BulletParticle == ResEntityType::AS_AggroRobot) return OnCollideWithAggroRobotAndEnemy(enemyEntity, hitboxEntity);

    AddCollisionRecord(hitboxEntity, enemyEntity);

    bool withDeath = false;
    // An exploding hit box does no damage of its own here; the blast area it leaves does.
    // withDeath stays false on this path.
    if (hData.FireRange > 0.0f && hData.BombParticle != ResEntityType::None) {
        ExplodeOnEnemy(eData, hData);
    } else {
        bool isCritical = false;
        // Random draws come in a fixed order: the critical roll, then a possible instant-kill
        // roll, then one per ice shard. Moving a call changes every later result of the same seed.
        const float damage = RollEnemyDamage(eData, hData, isCritical);
        const bool isBombEnemy = IsBombEnemy(eData);
        // Read before the freeze can be broken below, because lethality, the shards and the
        // shatter effect all depend on the state the enemy was hit in.
        const bool wasFrozen = damage > 0.0f && eData.HasStatusEffect(StatusEffectType::Frozen);
        withDeath = RollLethal(eData, damage, wasFrozen);
        // A bomb enemy's HP is only lowered (its fuse does the rest), so it dies of a hit only
        // when the hit takes its HP to 0.
        if (isBombEnemy) withDeath = HpAfter(eData.Hp, damage) <= 0.0f;

        if (damage > 0.0f) {
            // Sent before ApplyHitToHp, so the HP ratio in the request is the one before this hit.
            OnDamageEnemy(damage, eData.GetHeadPos(), isCritical, withDeath, eData.Grade, eData.GetHpRatio(),
                          eData.EnemyEntity.Index);
            // A hit breaks the freeze of elites and bosses.
            if (wasFrozen && IsEliteOrBoss(eData.Grade)) OnRemoveStatusEffect(eData, StatusEffectType::Frozen);
        }

        const engine::float3 enemyFlat{eData.Position.x, 0.0f, eData.Position.z};
        // Points from the hit box to the enemy along the ground. The two may share one spot, where
        // a plain normalize would divide by zero.
        const engine::float3 dir = Math::NormalizeSafe(enemyFlat - hData.GetFlatPos());
        if (wasFrozen && WeaponData.WeaponType == ::WeaponType::Gatling && WSData_Gatling_3.IsActive) {
            ShatterIntoShards(eData, hData, dir);
        }
        // The skill being active is not enough: the bullet itself must carry the tier, and
        // Fragment does not hand it on to the pellets.
        if (WeaponData.WeaponType == ::WeaponType::DragonGun && WSData_DragonGun_2.IsActive &&
            hData.ReflectType == WeaponSkillTier::DragonGun_Tier_2) {
            SplitIntoPellets(eData, hData, dir);
        }
        ApplyHitToHp(eData, damage, withDeath, wasFrozen, isBombEnemy);
    }

    // Comes after the damage, so a freeze given by this hit cannot make the same hit shatter the
    // enemy; it counts from a later one.
    if (hData.SeConfig.SeType != StatusEffectType::None) OnGetStatusEffect(eData, hData.SeConfig);
    bool destroyed = false;
    // ReflectOnEnemy may destroy the hit box itself, and the flag keeps DestroyHitbox from being
    // recorded a second time.
    if (hData.ReflectType != WeaponSkillTier::None) destroyed = ReflectOnEnemy(hData, eData, withDeath);
    if (hData.DestroyOnHit && !destroyed) DestroyHitbox(hData);

    // A later contact of the step reads the lowered HP and the new status from here. The hit box
    // is stored even if its destruction is recorded, since it lives until playback.
    Store(EnemyLookup, enemyEntity, eData);
    Store(HitboxLookup, hitboxEntity, hData);
}

void HitboxDamageJob::ExplodeOnEnemy(const EnemyUnitCompData& eData, const HitboxCompData& hData) {
    CommandRecorder out(EcbOnBegin, SortKey);
    // The blast gets an empty status config; the bullet's own effect goes only to the enemy it
    // struck, back in the caller.
    HitboxFactory::CreateArea(out, ResMng, HitboxFactory::Blast(hData, hData.FireRange, StatusEffectConfig{}));
    // The blast of an enemy bomb is shown at ground height, others where the hit box is.
    ReqCreateExplosionEffect(hData.IsEnemyBombExplosion() ? hData.GetFlatPos() : hData.PosCurr, hData.BombScale,
                             hData.BombParticle, -1);
    if (hData.BombParticle == ResEntityType::Explosion_RailGun && WSData_RailGun_3.IsActive) {
        // The wave's damage comes from the weapon, not from the bullet: Atk 50 with a rate of 0.4
        // gives 20.
        HitboxFactory::CreateEnergyWave(out, ResMng, hData.PosCurr, WSData_RailGun_3.WaveRadius, WSData_RailGun_3.WaveLifeTime,
                                        WeaponData.Atk * WSData_RailGun_3.WaveDamageRate, eData.DotDamageInterval);
    }
}

float HitboxDamageJob::RollEnemyDamage(const EnemyUnitCompData& eData, const HitboxCompData& hData, bool& isCritical) {
    // Drawn on every call, even when the critical rate is 0, so the number of draws does not
    // depend on the hit box.
    const float r = Rand.NextFloat();
    const float taken = eData.GetTakenDamage(hData.BaseAtkDam);
    isCritical = r <= hData.CriticalRate;
    // Attack bonus and critical are added together before they multiply. With 100 taken, a bonus
    // of 0.2 and a critical of 0.5, the hit does 170, or 120 if not critical. A sniper value of
    // 0.1 then raises the 170 to 187 against an elite or boss.
    float damage = taken + taken * (hData.AtkBonus + (isCritical ? hData.Critical : 0.0f));
    if (IsEliteOrBoss(eData.Grade) && PEquipItemSkillVal_Sniper > 0.0f) damage += damage * PEquipItemSkillVal_Sniper;
    return damage;
}

bool HitboxDamageJob::RollLethal(const EnemyUnitCompData& eData, float damage, bool wasFrozen) {
    // A frozen normal enemy shatters on any damaging hit.
    if (damage > 0.0f && (eData.Hp <= damage || (!IsEliteOrBoss(eData.Grade) && wasFrozen))) return true;
    if (WeaponData.WeaponType != ::WeaponType::LuckyRifle || eData.Grade == EnemyGrade::Boss || !WSData_LuckyRifle_2.IsActive) {
        return false;
    }
    // The draw is made before the grade is looked at, so an elite uses one up even below the top
    // skill level, where it cannot be killed this way. Bosses have returned above.
    const float r2 = Rand.NextFloat();
    bool kill = r2 <= WSData_LuckyRifle_2.InstantKillChance;
    if (eData.Grade == EnemyGrade::Elite) kill = kill && WSData_LuckyRifle_2.SkillLevel >= GameTuningConstants::MaxSkillLevel;
    return kill;
}

void HitboxDamageJob::ShatterIntoShards(const EnemyUnitCompData& eData, const HitboxCompData& hData,
                                        const engine::float3& dir) {
    ReqPlayOrStopSound(SoundType::WS_Gatling_IceBullet, true);
    // Shards start at the enemy's place on the ground but at the height of the bullet that hit it.
    const engine::float3 at{eData.Position.x, hData.PosCurr.y, eData.Position.z};
    BulletArgs shard = Fragment(eData, at, ResEntityType::WS_Gatling_2_IceBullet);
    shard.HitboxRadius = WSData_Gatling_2.IceBulletRadius;
    // The scale is a diameter, twice the hit box radius, so what is seen matches what hits.
    shard.BulletScale = 2.0f * WSData_Gatling_2.IceBulletRadius;
    shard.MoveSpeed = WSData_Gatling_2.IceBulletSpeed;
    shard.AtkDist = WeaponData.GetAtkDist();
    shard.SeConfig = StatusEffectConfig{StatusEffectType::Frozen, WSData_Gatling_3.FreezeTime, 0.0f, 0.0f};
    for (int i = 0; i < WSData_Gatling_3.ShardCount; ++i) {
        // Spreads the shards from -130 to 130 degrees around the hit direction: a draw of 0.5
        // flies straight on and 0.75 turns by 65. The 100 degrees facing back to the hit box stay
        // empty.
        const float yaw = Rand.NextFloat() * 260.0f - 130.0f;
        FireFragment(shard, Math::Rotate(Math::RotateY(yaw * Math::Deg2Rad), dir));
    }
}

void HitboxDamageJob::SplitIntoPellets(const EnemyUnitCompData& eData, const HitboxCompData& hData,
                                       const engine::float3& dir) {
    ReqCreateEffect(Entity::Null, engine::float3(0.0f), ResEntityType::WS_DragonGun_2_Bomb, hData.PosCurr,
                    engine::float3(1.0f), true, Math::Identity(), -1);
    const int n = WSData_DragonGun_2.SplitCount;
    // Guards the division below; the burst effect has been requested by then, even with no
    // pellets.
    if (n < 1) return;
    // The pellets share the full circle evenly, the first one flying along dir. Eight of them
    // stand 45 degrees apart, and no random draw is used.
    const float step = 360.0f / static_cast<float>(n);
    BulletArgs pellet = Fragment(eData, hData.PosCurr, ResEntityType::WS_DragonGun_2_Pelllet);
    // Each pellet carries the bullet's full damage values; they are not divided by the count.
    pellet.BaseAtkDam = hData.BaseAtkDam;
    pellet.AtkBonus = hData.AtkBonus;
    pellet.CriticalRate = hData.CriticalRate;
    pellet.Critical = hData.Critical;
    pellet.HitboxRadius = WSData_DragonGun_2.SplitBulletRadius;
    pellet.BulletScale = WSData_DragonGun_2.SplitBulletScale;
    pellet.MoveSpeed = WSData_DragonGun_2.SplitBulletSpeed;
    pellet.AtkDist = WeaponData.AtkDist;
    for (int i = 0; i < n; ++i) {
        FireFragment(pellet, Math::Rotate(Math::RotateY(static_cast<float>(i) * step * Math::Deg2Rad), dir));
    }
}

void HitboxDamageJob::ApplyHitToHp(EnemyUnitCompData& eData, float damage, bool withDeath, bool wasFrozen, bool isBombEnemy) {
    const auto hitEffect = [&] {
        ReqCreateEffect(Entity::Null, engine::float3(0.0f), ResEntityType::EnemyHit, eData.GetCenterPos(),
                        engine::float3(eData.EnemySize), true, Math::Identity(), -1);
    };
    if (isBombEnemy) {
        // Every valid hit lights the fuse, also one of damage 0.
        hitEffect();
        eData.Hp = HpAfter(eData.Hp, damage);
        // An enemy already in either of these states keeps its timer, so further hits do not
        // restart the countdown.
        if (eData.State != EnemyState::AttackDelay && eData.State != EnemyState::BombReady) LightBombFuse(eData);
    } else if (withDeath) {
        // Set outright, because a death need not come from the amount: a frozen normal enemy with
        // 80 HP dies of a hit of 5, and an instant kill ignores HP.
        eData.Hp = 0.0f;
        if (wasFrozen && !IsEliteOrBoss(eData.Grade)) {
            ReqCreateExplosionEffect(eData.GetCenterPos(), eData.EnemySize, ResEntityType::EnemyHit_Frozen, -1);
        }
    } else if (damage > 0.0f) {
        hitEffect();
        // Needs no clamp at 0: RollLethal reports death whenever positive damage reaches the HP,
        // so some HP is left here.
        eData.Hp -= damage;
    }
}

void HitboxDamageJob::LightBombFuse(EnemyUnitCompData& eData) {
    eData.StateTimer = eData.BombCntdown;
    eData.State = EnemyState::BombReady;
    // The alert is attached to the enemy and keyed by its index, so it can be found again. Its
    // scale is the blast's diameter: a range of 3 gives 6.
    ReqCreateEffect(eData.EnemyEntity, engine::float3(0.0f, 0.2f, 0.0f), ResEntityType::EnemyBombAlert, engine::float3(0.0f),
                    engine::float3(2.0f * eData.BombRange), true, Math::Identity(), eData.EnemyEntity.Index);
}

// An enemy has two status slots. Burning and Electric may fill them side by side, while Frozen and
// Overload take slot 1 and empty slot 2.
void HitboxDamageJob::OnGetStatusEffect(EnemyUnitCompData& eData, const StatusEffectConfig& seConfig) {
    const StatusEffectType k = seConfig.SeType;
    const float t = seConfig.SeTime;
    const int key = eData.EnemyEntity.Index;
    if (k == StatusEffectType::None) return;
    // An overloaded enemy is about to blow up: nothing may replace or join its Overload.
    if (eData.HasStatusEffect(StatusEffectType::Overload)) return;
    const bool eliteOrBoss = IsEliteOrBoss(eData.Grade);
    // A frozen normal enemy takes no new effect, not even a longer freeze or an Overload; the next
    // damaging hit is what ends it.
    if (!eliteOrBoss && eData.HasStatusEffect(StatusEffectType::Frozen)) return;

    if (k == StatusEffectType::Burning || k == StatusEffectType::Electric) {
        if (eData.HasStatusEffect(StatusEffectType::Frozen)) {
            // Heat or shock breaks the freeze of an elite or boss.
            ReqDestoryEffect(key, ResEntityType::SE_Frozen);
            eData.DotDamageTimer = eData.DotDamageInterval;
            // Freezing emptied slot 2, so clearing both here loses no other effect, and the new
            // one goes into slot 1.
            eData.StatusEffect1 = eData.StatusEffect2 = StatusEffectType::None;
            eData.RemainSeTime1 = eData.RemainSeTime2 = 0.0f;
        }
        // The same kind again keeps the longer time: with 2 seconds left, a new 3 gives 3 and a
        // new 1 leaves 2. Both slots are checked before a free one is filled, so no kind is held
        // twice. The damage timer and the particle stay as they are.
        if (eData.StatusEffect1 == k) {
            eData.RemainSeTime1 = LongerTime(eData.RemainSeTime1, t);
            return;
        }
        if (eData.StatusEffect2 == k) {
            eData.RemainSeTime2 = LongerTime(eData.RemainSeTime2, t);
            return;
        }
        const float time = std::isnan(t) ? 0.0f : t;
        if (eData.StatusEffect1 == StatusEffectType::None) {
            eData.StatusEffect1 = k;
            eData.RemainSeTime1 = time;
        } else if (eData.StatusEffect2 == StatusEffectType::None) {
            eData.StatusEffect2 = k;
            eData.RemainSeTime2 = time;
        } else {
            return;
        }
        // Both slots share this timer, so adding a second effect starts a full interval again for
        // the first one too.
        eData.DotDamageTimer = eData.DotDamageInterval;
        ReqCreateEffect(eData.EnemyEntity, engine::float3(0.0f), StatusEffectParticle(k), eData.Position,
                        engine::float3(eData.EnemySize), true, Math::Identity(), key);
        return;
    }

    if (k == StatusEffectType::Frozen) {
        // Reached only by elites and bosses, since a frozen normal enemy has returned above.
        if (eData.StatusEffect1 == StatusEffectType::Frozen) {
            eData.RemainSeTime1 = LongerTime(eData.RemainSeTime1, t);
            return;
        }
        // The slots are overwritten below, so the particles of the old effects must be dropped
        // now, while the slots still tell which ones are shown.
        if (eData.HasStatusEffect(StatusEffectType::Burning)) ReqDestoryEffect(key, ResEntityType::SE_Burning);
        if (eData.HasStatusEffect(StatusEffectType::Electric)) ReqDestoryEffect(key, ResEntityType::SE_Electric);
        eData.StatusEffect1 = StatusEffectType::Frozen;
        eData.RemainSeTime1 = std::isnan(t) ? 0.0f : t;
        eData.StatusEffect2 = StatusEffectType::None;
        eData.RemainSeTime2 = 0.0f;
        eData.DotDamageTimer = 0.0f;
        // Puts the effect at 0.4 of the enemy's height: 0.8 above its position for a height of 2.
        const float lift = eData.Height * 0.4f;
        ReqCreateEffect(eData.EnemyEntity, engine::float3(0.0f, eData.Position.y + lift, 0.0f), ResEntityType::SE_Frozen,
                        eData.Position + engine::float3(0.0f, lift, 0.0f), engine::float3(eData.EnemySize), true,
                        Math::Identity(), key);
        // A freeze ends the rush of a normal enemy: its path marker goes and it chases again
        // afterwards. Elites and bosses keep their rush state.
        if (!eliteOrBoss && (eData.State == EnemyState::Rush || eData.State == EnemyState::RushDelay)) {
            ReqDestoryEffect(key, ResEntityType::RushPath);
            eData.StateTimer = 0.0f;
            eData.State = EnemyState::Chase;
        }
        return;
    }

    // Elites and bosses cannot be overloaded, and without the active rail gun skill the effect is
    // dropped without a trace.
    if (k == StatusEffectType::Overload && !eliteOrBoss && WSData_RailGun_2.IsActive) {
        if (eData.HasStatusEffect(StatusEffectType::Burning)) ReqDestoryEffect(key, ResEntityType::SE_Burning);
        if (eData.HasStatusEffect(StatusEffectType::Electric)) ReqDestoryEffect(key, ResEntityType::SE_Electric);
        if (eData.HasStatusEffect(StatusEffectType::Frozen)) ReqDestoryEffect(key, ResEntityType::SE_Frozen);
        eData.StatusEffect1 = StatusEffectType::Overload;
        // The duration is the tuning constant; the time in the config is not used for Overload.
        eData.RemainSeTime1 = GameTuningConstants::OverloadDuration;
        eData.StatusEffect2 = StatusEffectType::None;
        eData.RemainSeTime2 = 0.0f;
        eData.DotDamageTimer = 0.0f;
        const float lift = eData.Height * 0.6f;
        // Scaled by the blast radius instead of the enemy's size, unlike the other status
        // particles.
        ReqCreateEffect(eData.EnemyEntity, engine::float3(0.0f, eData.Position.y + lift, 0.0f), ResEntityType::SE_Overload,
                        eData.Position + engine::float3(0.0f, lift, 0.0f),
                        engine::float3(WSData_RailGun_2.OverloadBlastRadius), true, Math::Identity(), key);
    }
}

// Does nothing if the enemy lacks the effect. The other slot is not moved up, so slot 2 may be in
// use while slot 1 is free; code that reads the slots must look at both. The damage timer is left
// alone.
void HitboxDamageJob::OnRemoveStatusEffect(EnemyUnitCompData& eData, StatusEffectType removeType) {
    if (removeType == StatusEffectType::None || !eData.HasStatusEffect(removeType)) return;
    if (eData.StatusEffect1 == removeType) {
        eData.StatusEffect1 = StatusEffectType::None;
        eData.RemainSeTime1 = 0.0f;
    } else {
        eData.StatusEffect2 = StatusEffectType::None;
        eData.RemainSeTime2 = 0.0f;
    }
    const ResEntityType particle = StatusEffectParticle(removeType);
    if (particle != ResEntityType::None) ReqDestoryEffect(eData.EnemyEntity.Index, particle);
}
