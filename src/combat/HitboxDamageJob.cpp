#include "combat/HitboxDamageJob.h"

#include "combat/HitboxSpawner.h"
#include "world/CollRecdBuffer.h"
#include "world/EnergyWaveTag.h"
#include "world/PlasmaBallTag.h"
#include "world/RequestRecords.h"

using engine::Entity;
using engine::Math;

void HitboxDamageJob::Execute(const engine::TriggerEvent& triggerEvent) {
    const Entity a = triggerEvent.EntityA;
    const Entity b = triggerEvent.EntityB;
    const auto isPlayer = [&](Entity e) { return PlayerLookup.HasComponent(e); };
    const auto isEnemy = [&](Entity e) { return EnemyLookup.HasComponent(e); };
    const auto isHitbox = [&](Entity e) { return HitboxLookup.HasComponent(e); };
    const auto isGem = [&](Entity e) { return DropExpLookup.HasComponent(e); };
    const auto isItem = [&](Entity e) { return DropItemLookup.HasComponent(e); };
    const auto isBox = [&](Entity e) { return DropBoxLookup.HasComponent(e); };
    // Collectors are known by their index alone.
    const auto isCollector = [](Entity e, Entity collector) { return !collector.IsNull() && e.Index == collector.Index; };

    if (isPlayer(a) && isEnemy(b)) return OnCollideWithPlayerAndEnemy(a, b);
    if (isPlayer(b) && isEnemy(a)) return OnCollideWithPlayerAndEnemy(b, a);
    if (isEnemy(a) && isHitbox(b)) return OnCollideWithHitboxAndEnemy(a, b);
    if (isEnemy(b) && isHitbox(a)) return OnCollideWithHitboxAndEnemy(b, a);
    if (isPlayer(a) && isHitbox(b)) return OnCollideWithHitboxAndPlayer(a, b);
    if (isPlayer(b) && isHitbox(a)) return OnCollideWithHitboxAndPlayer(b, a);
    if (isHitbox(a) && isHitbox(b)) return OnCollideWithHitboxAndHitbox(a, b);
    if (isCollector(a, EntPlayerItemCollector) && isGem(b)) return OnCollideWithCollectorAndDropExp(b, MagnetSourceType::Player);
    if (isCollector(b, EntPlayerItemCollector) && isGem(a)) return OnCollideWithCollectorAndDropExp(a, MagnetSourceType::Player);
    if (isCollector(a, EntPetItemCollector) && isGem(b)) return OnCollideWithCollectorAndDropExp(b, MagnetSourceType::PetMag);
    if (isCollector(b, EntPetItemCollector) && isGem(a)) return OnCollideWithCollectorAndDropExp(a, MagnetSourceType::PetMag);
    if (isCollector(a, EntPetItemCollector) && isItem(b)) return OnCollideWithCollectorAndDropItem(b, MagnetSourceType::PetMag);
    if (isCollector(b, EntPetItemCollector) && isItem(a)) return OnCollideWithCollectorAndDropItem(a, MagnetSourceType::PetMag);
    if (isHitbox(a) && isBox(b)) return OnCollideWithHitboxAndDropBox(a, b);
    if (isHitbox(b) && isBox(a)) return OnCollideWithHitboxAndDropBox(b, a);
    if (isPlayer(a) && isItem(b)) return OnCollideWithPlayerAndDropItem(a, b);
    if (isPlayer(b) && isItem(a)) return OnCollideWithPlayerAndDropItem(b, a);
}

bool HitboxDamageJob::IsCollidedAlready(const HitboxCompData& hitbox, Entity entTarget) const {
    // A bullet split off in a hit never hits the enemy its parent hit, whatever the version.
    if (!hitbox.InheritedCollEntity.IsNull() && !entTarget.IsNull() && hitbox.InheritedCollEntity.Index == entTarget.Index) {
        return true;
    }
    return CollRecd != nullptr && CollRecd->Contains(hitbox.EntSelf, entTarget);
}

void HitboxDamageJob::AddCollisionRecord(Entity entHitbox, Entity entTarget) {
    if (entHitbox.IsNull() || entTarget.IsNull()) return;
    EcbOnBegin.AppendToBuffer(SortKey, ResMng.GetCollRecdTicket(CollRecdRequestType::Base), CollRecdBuffer{entHitbox, entTarget});
}

// --- validity tests

bool HitboxDamageJob::IsValidHit(const EnemyUnitCompData& eData, const HitboxCompData& hData) const {
    if (eData.IsDead() || hData.CollisionDelay > 0.0f || !hData.HasCollisionLayer(CollisionLayer::Enemy)) return false;
    // The decoy draws enemies that are alive; it neither hurts nor is spent on them.
    if (hData.BulletParticle == ResEntityType::AS_AggroRobot) return true;
    return !eData.HasStatusEffect(StatusEffectType::Overload) && !IsCollidedAlready(hData, eData.EnemyEntity) &&
           hData.EntOwner != eData.EnemyEntity;
}

bool HitboxDamageJob::IsValidHit(const PlayerCompData& pData, const HitboxCompData& hData) const {
    return !pData.IsDead() && hData.CollisionDelay <= 0.0f && !IsCollidedAlready(hData, pData.EntPlayer) &&
           hData.EntOwner != pData.EntPlayer && hData.HasCollisionLayer(CollisionLayer::Player);
}

bool HitboxDamageJob::IsValidHit(const HitboxCompData& a, const HitboxCompData& b) const {
    if (a.EntSelf == b.EntSelf || a.CollisionDelay > 0.0f || b.CollisionDelay > 0.0f) return false;
    if (IsCollidedAlready(a, b.EntSelf) || IsCollidedAlready(b, a.EntSelf)) return false;
    const auto isSlash = [](const HitboxCompData& h) { return h.BulletParticle == ResEntityType::BulletSwordSlash; };
    return (isSlash(a) && IsEnemyBullet(b)) || (isSlash(b) && IsEnemyBullet(a));
}

bool HitboxDamageJob::IsValidHit(const DropBoxCompData& bData, const HitboxCompData& hData) const {
    return bData.IsAvailable() && hData.CollisionDelay <= 0.0f && !IsCollidedAlready(hData, bData.EntSelf) &&
           hData.HasCollisionLayer(CollisionLayer::Enemy);
}

bool HitboxDamageJob::IsValidHit(const PlayerCompData& pData, const DropItemCompData& item) const {
    return !pData.IsDead() && !item.IsThrowing() && item.GoodsType != ::GoodsType::None;
}

bool HitboxDamageJob::IsEnemyBullet(const HitboxCompData& hData) const {
    return EnemyLookup.HasComponent(hData.EntOwner) && hData.IsEnemyProjectile();
}

// --- hit boxes made inside the pass

Entity HitboxDamageJob::CreateExplosionHitbox(Entity entOwner, float hitboxRadius, const engine::float3& posSpawn,
                                              std::uint32_t collisionMask, float baseAtkDam, float atkBonus,
                                              float criticalRate, float critical, const StatusEffectConfig& seConfig,
                                              float time2Destroy) {
    HitboxCompData record = HitboxCompData();
    HitboxSpawner::ExplosionRecord(record, entOwner, hitboxRadius, posSpawn, collisionMask, baseAtkDam, atkBonus,
                                   criticalRate, critical, seConfig, time2Destroy);
    return HitboxSpawner::Spawn(EcbOnBegin, SortKey, HitboxSpawner::CapsuleTemplate(ResMng), record,
                                HitboxSpawner::ExplosionTransform(record));
}

Entity HitboxDamageJob::CreateEnergyWave(Entity entOwner, float hitboxRadius, const engine::float3& posSpawn,
                                         std::uint32_t collisionMask, float baseAtkDam, float atkBonus, float criticalRate,
                                         float critical, const StatusEffectConfig& seConfig, float time2Destroy,
                                         const EnergyWaveTag& energyWave) {
    const Entity e = CreateExplosionHitbox(entOwner, hitboxRadius, posSpawn, collisionMask, baseAtkDam, atkBonus,
                                           criticalRate, critical, seConfig, time2Destroy);
    if (!e.IsNull()) EcbOnBegin.AddComponent(SortKey, e, energyWave);
    return e;
}

Entity HitboxDamageJob::CreateBullet(Entity entOwner, const engine::float3& posSpawn, const engine::float3& forward,
                                     std::uint32_t collisionMask, bool destroyOnCollision, Entity inheritedCollEntity,
                                     ResEntityType bulletParticle, float baseAtkDam, float hitboxRadius, float bulletScale,
                                     float moveSpeed, float atkDist, const StatusEffectConfig& seConfig, float atkBonus,
                                     float criticalRate, float critical) {
    HitboxCompData h = HitboxCompData();
    h.EntOwner = entOwner;
    h.MngKey = -1;
    h.BulletParticle = bulletParticle;
    h.BulletRot = Math::LookRotationSafe(forward, Math::Up());
    h.BulletScale = bulletScale;
    h.HitboxRadius = hitboxRadius;
    h.PosStart = posSpawn;
    h.PosDest = posSpawn + forward * atkDist;
    h.PosCurr = posSpawn;
    h.AtkDist = atkDist;
    h.MoveSpeed = moveSpeed;
    h.CollisionMask = collisionMask;
    h.DestroyOnHit = destroyOnCollision;
    h.InheritedCollEntity = inheritedCollEntity;
    h.BaseAtkDam = baseAtkDam;
    h.AtkBonus = atkBonus;
    h.CriticalRate = criticalRate;
    h.Critical = critical;
    h.SeConfig = seConfig;
    const auto transform = engine::LocalTransform::FromPositionRotationScale(posSpawn, h.BulletRot, 2.0f * hitboxRadius);
    return HitboxSpawner::Spawn(EcbOnBegin, SortKey, HitboxSpawner::CapsuleTemplate(ResMng), h, transform);
}

void HitboxDamageJob::DestroyHitbox(const HitboxCompData& hitbox) {
    const Entity self = hitbox.EntSelf;
    ReqDestroyEffectAll(self.Index, EffectDestroyScope::All);
    EcbOnBegin.RemoveComponent<HitboxCompData>(SortKey, self);
    EcbOnBegin.RemoveComponent<PlasmaBallTag>(SortKey, self);
    EcbOnBegin.RemoveComponent<EnergyWaveTag>(SortKey, self);
    EcbOnBegin.DestroyEntity(SortKey, self);
}

// --- requests

void HitboxDamageJob::ReqCreateEffect(Entity entOwner, const engine::float3& posOnOwner, ResEntityType particleType,
                                      const engine::float3& pos, const engine::float3& scale, bool usePrefabRot,
                                      const engine::quaternion& rot, int mngKey) {
    Request(MonoRequestType::ParticleSpawn, ReqParticleSpawnBuffer{entOwner, posOnOwner, particleType, pos, scale, mngKey,
                                                                  usePrefabRot, rot, static_cast<SoundType>(0)});
}

void HitboxDamageJob::ReqCreateExplosionEffect(const engine::float3& spawnPos, float uniformScale, ResEntityType effType,
                                               int mngKey) {
    ReqCreateEffect(Entity::Null, engine::float3(0.0f), effType, spawnPos, engine::float3(uniformScale), true,
                    Math::Quat(0.0f, 0.0f, 0.0f, 0.0f), mngKey);
}

void HitboxDamageJob::ReqSetEffectRotation(int mngKey, const engine::quaternion& rotation, ResEntityType particleType) {
    Request(MonoRequestType::ParticleRotate, ReqParticleRotateBuffer{mngKey, particleType, rotation});
}

void HitboxDamageJob::ReqSetEffectScale(int mngKey, float uniformScale, ResEntityType particleType) {
    Request(MonoRequestType::ParticleScale, ReqParticleScaleBuffer{mngKey, particleType, uniformScale});
}

void HitboxDamageJob::ReqDestoryEffect(int mngKey, ResEntityType fxType) {
    Request(MonoRequestType::ParticleDestroy, ReqParticleDestroyBuffer{mngKey, fxType});
}

void HitboxDamageJob::ReqDestroyEffectAll(int mngKey, EffectDestroyScope category) {
    Request(MonoRequestType::ParticleDestroy_All, ReqParticleDestroyAllBuffer{mngKey, category});
}

void HitboxDamageJob::ReqPlayOrStopSound(SoundType type, bool playOrStop) {
    Request(MonoRequestType::PlayStopSound, ReqPlayStopSoundBuffer{type, playOrStop});
}

void HitboxDamageJob::OnDamageEnemy(float damage, const engine::float3& posDamage, bool isCritical, bool withDeath,
                                    EnemyGrade tier, float hpRatio, int enemyEntityIdx) {
    Request(MonoRequestType::OnDamageEnemy,
            ReqOnDamageEnemyBuffer{damage, posDamage, isCritical, withDeath, enemyEntityIdx, tier, hpRatio, true});
}

void HitboxDamageJob::OnDamagePlayer(float damage, float hpRatio, bool withDeath, bool withHitEff, bool isRunBlink,
                                     bool isPetRevival, float petReviveInvicTime) {
    Request(MonoRequestType::OnDamagePlayer, ReqOnDamagePlayerBuffer{damage, hpRatio, withDeath, withHitEff, isRunBlink,
                                                                    false, isPetRevival, petReviveInvicTime});
}

void HitboxDamageJob::OnStatusEffectPlayer(StatusEffectType seType, float seValue) {
    Request(MonoRequestType::OnStatusEffect, ReqOnStatusEffectBuffer{seType, seValue});
}
