// The pet's shot of an attack period, its bullets and electric hit, the ultimate gauge with the
// Supernova's delayed blast, and the requests to the scene side.
#include <cmath>

#include "engine/ecs/EntityManager.h"
#include "engine/math/Math.h"
#include "framework/GameTuningConstants.h"
#include "player/PetStateSystem.h"
#include "world/CommandRecorder.h"
#include "world/HitboxFactory.h"
#include "world/ReqFollowUnitActionBuffer.h"
#include "world/ReqOnDamageEnemyBuffer.h"
#include "world/ReqParticleDestroyBuffer.h"
#include "world/ReqSetFollowUnitBuffer.h"

namespace {

// Counts the pet's timers down and turns each one that runs out into hits. Normal shots never
// touch an enemy here: OnShot picks a bullet or an electric area by skill type, and the hit box is
// recorded into the command buffer through HitboxFactory. The Supernova works the other way:
// RunUltimate gathers living enemies into SNovaTargetList, and ApplySupernova writes health and
// status straight into their components, with requests only reporting the result. Both hit box
// makers read the shared ResMng. The small request methods at the end each fill one record and
// hand it to Request under its own kind.
bool IsEliteOrBoss(const EnemyUnitCompData& e) {
    // Compared by number, so this rests on the order of EnemyGrade: a grade valued below Elite is
    // excluded, one valued above it is included.
    return static_cast<int>(e.Grade) >= static_cast<int>(EnemyGrade::Elite);
}

}  // namespace

// --- the shot

void PetStateSystem::OnShot(engine::EntityCommandBuffer& ecb, PetAtkCompData& atkData, const PetCompData& petData,
                            float dt, const PlayerCompData& pData, const WeaponCompData& wData,
                            const EnemyUnitCompData& currTarget, bool isInRange) {
    // A timer already below zero means no shots at all, since nothing here raises it again.
    // Otherwise it fires in the frame that takes it below zero: with 1.0 left and dt 0.25 it reads
    // 0.75, 0.5, 0.25, 0.0 and then -0.25, so the fifth frame is due. Reaching exactly 0 is not
    // yet due.
    if (atkData.AtkDelayTimer < 0.0f) return;
    atkData.AtkDelayTimer -= dt;
    if (atkData.AtkDelayTimer >= 0.0f) return;
    // Due: the next one is AtkDelay away whether this one goes or not.
    atkData.AtkDelayTimer = atkData.AtkDelay;
    // Tested after the timer is reset, so a period that ends out of range is spent, not saved up
    // for the moment a target comes near.
    if (!isInRange) return;

    // Shared by the three bullet skills, which add only their particle and extras below; Spark
    // uses none of it.
    BulletArgs a;
    a.PosSpawn = petData.Position;
    a.CollisionMask = GameTuningConstants::MakeCollisionMask(1, 0, 0);
    a.DestroyOnCollision = false;
    a.BaseAtkDam = pData.Atk + wData.Atk;
    a.AtkBonus = pData.GetAtkBonusRate();
    a.HitboxRadius = atkData.HitboxRadius;
    a.BulletScale = atkData.BulletScale;
    a.MoveSpeed = atkData.BulletSpeed;
    a.AtkDist = atkData.AtkDist;
    a.PosTarget = currTarget.GetCenterPos();
    switch (atkData.SkillType) {
        case PetSkillType::WindClaw:
            a.BulletParticle = ResEntityType::Pet_BaseAtk_WindClaw;
            CreateBullet(ecb, a, petData);
            break;
        case PetSkillType::FireBurst:
            a.BulletParticle = ResEntityType::Pet_BaseAtk_FireBurst;
            // Value1 changes its role with the skill: a status effect value for FireBurst and
            // Spark, the reflect value for StarBomb.
            a.SeConfig = StatusEffectConfig{StatusEffectType::Burning, atkData.Value1, 0.0f, 0.0f};
            CreateBullet(ecb, a, petData);
            break;
        case PetSkillType::StarBomb:
            a.BulletParticle = ResEntityType::Pet_BaseAtk_StarBomb;
            a.ReflectType = WeaponSkillTier::Pet_Cosmic_StarBomb;
            a.ReflectValue = atkData.Value1;
            CreateBullet(ecb, a, petData);
            break;
        case PetSkillType::Spark:
            CreateElecHitbox(ecb, currTarget, ElecHitRadius,
                             StatusEffectConfig{StatusEffectType::Electric, atkData.Value1, 0.0f, 0.0f});
            ReqFollowUnit(ecb, FollowUnitType::PetElecLine, currTarget.EnemyEntity);
            break;
        default:
            break;
    }
}

// --- hit boxes

engine::Entity PetStateSystem::CreateBullet(engine::EntityCommandBuffer& ecb, const BulletArgs& a,
                                            const PetCompData& petData) {
    // Without a custom target the pet must hold a target of its own, or no bullet is made; callers
    // must be ready for Null.
    if (!a.IsCustomTarget && !petData.HasTarget()) return engine::Entity::Null;
    const engine::float3 d = HitboxFactory::AimDirection(a.PosSpawn, a.PosTarget, true);
    // Written as a negated comparison so that a NaN distance is refused along with zero and
    // negative ones.
    if (!(a.AtkDist > 0.0f)) return engine::Entity::Null;

    BulletArgs shot = a;
    shot.EntOwner = petData.EntPet;
    shot.SpawnSound = static_cast<SoundType>(0);
    // The pet's hits never crit.
    shot.CriticalRate = 0.0f;
    shot.Critical = 0.0f;
    CommandRecorder out(ecb);
    return HitboxFactory::CreateBullet(out, ResMng, shot, d);
}

// Places the area on the target's own position, so nothing has to fly there. No damage is set
// here, only the status effect, radius and lifetime.
engine::Entity PetStateSystem::CreateElecHitbox(engine::EntityCommandBuffer& ecb, const EnemyUnitCompData& target,
                                                float hitboxRadius, const StatusEffectConfig& seConfig) {
    AreaArgs area;
    area.PosSpawn = target.Position;
    area.HitboxRadius = hitboxRadius;
    area.Time2Destroy = GameTuningConstants::ExplosionHitboxLifetime;
    area.SeConfig = seConfig;
    CommandRecorder out(ecb);
    return HitboxFactory::CreateArea(out, ResMng, area);
}

// --- the ultimate

void PetStateSystem::RunUltimate(engine::EntityCommandBuffer& ecb, PetGaugeCompData& gauge, const PlayerCompData& pData,
                                 const WeaponCompData& wData, float dt) {
    // Ahead of the skill check, so the gauge runs down for every ultimate, not just Supernova. It
    // stops once below zero.
    if (gauge.GaugeTimer >= 0.0f) gauge.GaugeTimer -= dt;
    if (gauge.SkillType != PetSkillType::Supernova) return;
    // The blast comes once per charge: with 0.05 left and dt 0.02 the timer reads 0.03, 0.01 and
    // -0.01, and the third frame gathers the targets. From then on this test fails until the timer
    // is set above zero again.
    if (gauge.EffectTimer > 0.0f) {
        gauge.EffectTimer -= dt;
        if (gauge.EffectTimer <= 0.0f) {
            SNovaTargetList.clear();
            if (!enemies_.IsEmpty()) {
                enemies_.ForEach([&](EnemyUnitCompData& e) {
                    if (!e.IsDead()) SNovaTargetList.push_back(&e);
                });
            }
        }
    }
    // The references stay valid: nothing structural happens before the list is walked empty.
    while (!SNovaTargetList.empty()) {
        EnemyUnitCompData* e = SNovaTargetList.back();
        SNovaTargetList.pop_back();
        if (e != nullptr) ApplySupernova(ecb, *e, pData, wData);
    }
}

void PetStateSystem::ApplySupernova(engine::EntityCommandBuffer& ecb, EnemyUnitCompData& eData,
                                    const PlayerCompData& pData, const WeaponCompData& wData) {
    const bool eliteOrBoss = IsEliteOrBoss(eData);
    const float hit = eData.GetTakenDamage(wData.Atk + pData.Atk);
    // Bonuses add up before they multiply: a hit of 100 with rates 0.2 and 0.1 gives 130, which
    // SupernovaFactor then scales.
    float bonus = pData.PassiveAtkRate;
    if (pData.RemainLeatherBuffTime > 0.0f) bonus += pData.EquipItemSkillVal_Leather;
    if (eliteOrBoss && pData.EquipItemSkillVal_Sniper > 0.0f) bonus += pData.EquipItemSkillVal_Sniper;
    if (eliteOrBoss && eData.HasStatusEffect(StatusEffectType::Frozen)) {
        OnRemoveStatusEffect(ecb, eData, StatusEffectType::Frozen);
    }
    const float damage = SupernovaFactor * (hit + hit * bonus);
    const float hpBefore = eData.Hp;
    // Damage equal to the remaining health already kills.
    const bool withDeath = damage >= hpBefore;
    // Sent before Hp is lowered, so GetHpRatio is asked while the enemy still has its health from
    // before the blast.
    OnDamageEnemy(ecb, damage, eData.GetHeadPos(), withDeath, eData.Grade, eData.GetHpRatio(), eData.EnemyEntity.Index,
                  true);
    const float hpAfter = hpBefore - damage;
    eData.Hp = hpAfter >= 0.0f ? hpAfter : 0.0f;  // also a non-number
    // Overwrites whatever effect the first slot held, and does so after the Frozen removal above,
    // which may have cleared that same slot.
    if (withDeath) eData.StatusEffect1 = StatusEffectType::KilledBySupernova;
}

void PetStateSystem::OnRemoveStatusEffect(engine::EntityCommandBuffer& ecb, EnemyUnitCompData& eData,
                                          StatusEffectType removeType) {
    // Leaves early when the effect is absent, so no destroy request goes out for a particle that
    // has no effect behind it.
    if (!eData.HasStatusEffect(removeType)) return;
    // An enemy carries up to two effects, each with its own remaining time; type and time are
    // cleared together, and the other slot is left alone.
    if (eData.StatusEffect1 == removeType) {
        eData.StatusEffect1 = StatusEffectType::None;
        eData.RemainSeTime1 = 0.0f;
    } else if (eData.StatusEffect2 == removeType) {
        eData.StatusEffect2 = StatusEffectType::None;
        eData.RemainSeTime2 = 0.0f;
    }
    // The particle is addressed by the enemy's entity index plus its type, so one enemy's effects
    // can be ended separately. Types without a case below lose their slot but send no request.
    const int key = eData.EnemyEntity.Index;
    switch (removeType) {
        case StatusEffectType::Frozen:
            ReqDestoryEffect(ecb, key, ResEntityType::SE_Frozen);
            break;
        case StatusEffectType::Burning:
            ReqDestoryEffect(ecb, key, ResEntityType::SE_Burning);
            break;
        case StatusEffectType::Electric:
            ReqDestoryEffect(ecb, key, ResEntityType::SE_Electric);
            break;
        case StatusEffectType::Overload:
            ReqDestoryEffect(ecb, key, ResEntityType::SE_Overload);
            break;
        default:
            break;
    }
}

// --- requests

void PetStateSystem::ReqEnablePet(engine::EntityCommandBuffer& ecb, engine::Entity ownerEntity) {
    ReqFollowUnit(ecb, FollowUnitType::Pet, ownerEntity);
}

void PetStateSystem::ReqFollowUnit(engine::EntityCommandBuffer& ecb, FollowUnitType unit, engine::Entity ownerEntity) {
    ReqSetFollowUnitBuffer req = ReqSetFollowUnitBuffer();
    req.UnitType = unit;
    req.EntOwner = ownerEntity;
    Request(ecb, MonoRequestType::SetFollowUnit, req);
}

void PetStateSystem::ReqFollowUnitAction(engine::EntityCommandBuffer& ecb, FollowUnitActionType action) {
    ReqFollowUnitActionBuffer req = ReqFollowUnitActionBuffer();
    req.ActionType = action;
    Request(ecb, MonoRequestType::FollowUnitAction, req);
}

void PetStateSystem::OnDamageEnemy(engine::EntityCommandBuffer& ecb, float damage, const engine::float3& posDamage,
                                   bool withDeath, EnemyGrade tier, float hpRatio, int enemyEntityIdx,
                                   bool isDamFloating) {
    ReqOnDamageEnemyBuffer req = ReqOnDamageEnemyBuffer();
    req.Damage = damage;
    req.PosDamage = posDamage;
    // Fixed to false, in line with the pet's bullets, whose critical values are zeroed in
    // CreateBullet.
    req.IsCritical = false;
    req.WithDeath = withDeath;
    req.EnemyEntityIdx = enemyEntityIdx;
    req.Tier = tier;
    req.HpRatio = hpRatio;
    req.IsShowDamage = isDamFloating;
    Request(ecb, MonoRequestType::OnDamageEnemy, req);
}

void PetStateSystem::ReqDestoryEffect(engine::EntityCommandBuffer& ecb, int mngKey, ResEntityType fxType) {
    ReqParticleDestroyBuffer req = ReqParticleDestroyBuffer();
    req.MngKey = mngKey;
    req.ParticleType = fxType;
    Request(ecb, MonoRequestType::ParticleDestroy, req);
}
