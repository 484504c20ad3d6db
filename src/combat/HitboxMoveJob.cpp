#include "combat/HitboxMoveJob.h"

#include <cstdlib>

#include "combat/HitboxSpawner.h"
#include "framework/GameTuningConstants.h"
#include "world/PlasmaBallTag.h"
#include "world/RedDragonTag.h"
#include "world/ReqParticleDestroyAllBuffer.h"
#include "world/ReqParticleSpawnBuffer.h"

namespace {

using engine::Math;

constexpr std::uint32_t EnemyOnlyMask = GameTuningConstants::MakeCollisionMask(1, 0, 0);

StatusEffectConfig NoStatus() { return StatusEffectConfig{}; }

}  // namespace

void HitboxMoveJob::Execute(HitboxCompData& hitbox, engine::LocalTransform& localTrans, int sortKey) const {
    const float dt = DeltaTime;
    if (hitbox.CollisionDelay > 0.0f) hitbox.CollisionDelay -= dt;

    if (hitbox.IsArrived) {
        hitbox.Time2Destroy -= dt;
        if (hitbox.Time2Destroy <= 0.0f) Destroy(hitbox, sortKey);
        return;
    }

    if (hitbox.MngKey == -1) {
        hitbox.MngKey = hitbox.EntSelf.Index;
        CreateEffect(sortKey, hitbox, hitbox.MngKey, hitbox.SpawnSound);
        return;
    }

    const engine::float3 next = localTrans.Position + Math::Forward(localTrans.Rotation) * dt * hitbox.MoveSpeed;
    hitbox.PosCurr = next;
    localTrans.Position = next;

    const bool arrived = hitbox.PosCurr.y <= ArrivalFloorY ||
                         Math::DistanceSq(hitbox.PosStart, hitbox.PosCurr) >= hitbox.AtkDist * hitbox.AtkDist;
    if (!arrived) return;
    hitbox.IsArrived = true;
    OnArrive(hitbox, localTrans, sortKey);
}

void HitboxMoveJob::Destroy(const HitboxCompData& hitbox, int sortKey) const {
    // By the entity index rather than MngKey: effects keyed by the entity (an energy wave's) go too.
    const engine::Entity self = hitbox.EntSelf;
    DestroyEffectAll(sortKey, self.Index, EffectDestroyScope::All);
    Ecb.RemoveComponent<HitboxCompData>(sortKey, self);
    Ecb.RemoveComponent<PlasmaBallTag>(sortKey, self);
    Ecb.RemoveComponent<EnergyWaveTag>(sortKey, self);
    Ecb.RemoveComponent<RedDragonTag>(sortKey, self);
    Ecb.DestroyEntity(sortKey, self);
}

void HitboxMoveJob::OnArrive(const HitboxCompData& hitbox, const engine::LocalTransform& localTrans, int sortKey) const {
    const bool isRailGun = hitbox.BombParticle == ResEntityType::Explosion_RailGun;
    if (hitbox.IsBombOnArrive && hitbox.FireRange > 0.0f && hitbox.BombParticle != ResEntityType::None) {
        StatusEffectConfig status = NoStatus();
        if (isRailGun && WSData_RailGun_2.IsActive) status = StatusEffectConfig{StatusEffectType::Overload, 0.0f, 0.0f, 0.0f};
        CreateExplosionHitbox(sortKey, hitbox.EntOwner, hitbox.FireRange, hitbox.GetFlatPos(), hitbox.CollisionMask,
                              hitbox.BaseAtkDam, hitbox.AtkBonus, hitbox.CriticalRate, hitbox.Critical, status,
                              GameTuningConstants::ExplosionHitboxLifetime);
        CreateExplosionEffect(sortKey, localTrans.Position, hitbox.BombScale, hitbox.BombParticle);
        if (isRailGun && WSData_RailGun_3.IsActive) {
            EnergyWaveTag wave = EnergyWaveTag();
            HitboxSpawner::EnergyWave(wave, WeaponData.Atk * WSData_RailGun_3.WaveDamageRate, WSData_RailGun_3.WaveRadius,
                                      PlayerData.DotDamageInterval);
            CreateEnergyWave(sortKey, engine::Entity::Null, WSData_RailGun_3.WaveRadius, hitbox.PosCurr, EnemyOnlyMask, 0.0f,
                             0.0f, 0.0f, 0.0f, NoStatus(), WSData_RailGun_3.WaveLifeTime, wave);
        }
    }

    switch (hitbox.BulletParticle) {
        case ResEntityType::Pet_BaseAtk_StarBomb_B:
        case ResEntityType::Pet_BaseAtk_StarBomb_P:
        case ResEntityType::Pet_BaseAtk_StarBomb_Y:
            CreateExplosionEffect(sortKey, hitbox.PosCurr, hitbox.BulletScale, ResEntityType::Pet_BaseAtk_StarBomb_Disapear);
            break;
        case ResEntityType::Pet_BaseAtk_FireBurst:
            if (PetAtkData.SkillType == PetSkillType::FireBurst) {
                const StatusEffectConfig burn{StatusEffectType::Burning, PetAtkData.Value1, 0.0f, 0.0f};
                CreateExplosionHitbox(sortKey, hitbox.EntOwner, PetAtkData.Value3, hitbox.GetFlatPos(), hitbox.CollisionMask,
                                      0.0f, 0.0f, 0.0f, 0.0f, burn, GameTuningConstants::ExplosionHitboxLifetime);
                CreateExplosionEffect(sortKey, localTrans.Position, PetAtkData.Value2, ResEntityType::Pet_BaseAtk_FireBurst_Bomb);
            }
            break;
        case ResEntityType::Pet_BaseAtk_StarBomb:
            SplitStarBomb(hitbox, localTrans, sortKey);
            break;
        default:
            break;
    }
}

float HitboxMoveJob::StarBombStartAngle(std::int32_t entityIndex) {
    const std::int32_t k = entityIndex % 6;
    return k < 0 ? 0.0f : StarBombStartAngles[static_cast<std::size_t>(k)];
}

std::array<int, 3> HitboxMoveJob::StarBombColours(std::int32_t entityIndex) {
    const std::int64_t i = std::llabs(static_cast<std::int64_t>(entityIndex));
    std::array<int, 3> left{0, 1, 2};
    int remaining = 3;
    std::array<int, 3> colours{};
    for (int n = 0; n < 3; ++n) {
        const int j = n == 0 ? static_cast<int>(i % 3) : n == 1 ? static_cast<int>(i % 2) : 0;
        colours[static_cast<std::size_t>(n)] = left[static_cast<std::size_t>(j)];
        for (int m = j; m + 1 < remaining; ++m) left[static_cast<std::size_t>(m)] = left[static_cast<std::size_t>(m + 1)];
        --remaining;
    }
    return colours;
}

void HitboxMoveJob::SplitStarBomb(const HitboxCompData& hitbox, const engine::LocalTransform& localTrans, int sortKey) const {
    const std::int32_t i0 = hitbox.EntSelf.Index;
    const float start = StarBombStartAngle(i0);
    engine::float3 facing = Math::Forward(localTrans.Rotation);
    facing.y = 0.0f;
    const engine::float3 d = Math::NormalizeSafe(facing);
    const std::array<int, 3> colours = StarBombColours(i0);
    for (int n = 0; n < 3; ++n) {
        const float angle = start + static_cast<float>(n) * 120.0f;
        const engine::quaternion q = Math::RotateY(angle * Math::Deg2Rad);
        const engine::float3 target = hitbox.PosCurr + Math::Rotate(q, d) * hitbox.AtkDist;
        const auto particle = static_cast<ResEntityType>(static_cast<int>(ResEntityType::Pet_BaseAtk_StarBomb_B) +
                                                         colours[static_cast<std::size_t>(n)]);
        CreateBullet(sortKey, hitbox.EntOwner, hitbox.PosCurr, EnemyOnlyMask, false, particle, hitbox.BaseAtkDam,
                     hitbox.AtkBonus, 0.0f, 0.0f, hitbox.HitboxRadius * hitbox.ReflectValue,
                     hitbox.BulletScale * hitbox.ReflectValue, hitbox.MoveSpeed, hitbox.AtkDist, false, false,
                     Math::Identity(), NoStatus(), 1.0f, true, target, -1.0f, ResEntityType::None, false, 1.0f,
                     WeaponSkillTier::None, 0, 0, 0.0f);
    }
}

void HitboxMoveJob::CreateEffect(int sortKey, const HitboxCompData& hitbox, int mngKey, SoundType spawnSoundType) const {
    ReqParticleSpawnBuffer r = ReqParticleSpawnBuffer();
    r.EntOwner = hitbox.EntSelf;
    r.PosOnOwner = engine::float3(0.0f);
    r.ParticleType = hitbox.BulletParticle;
    r.Pos = hitbox.PosStart;
    r.Scale = engine::float3(hitbox.BulletScale);
    r.MngKey = mngKey;
    r.UsePrefabRot = hitbox.UsePrefabRot;
    r.Rot = hitbox.BulletRot;
    r.SoundType = spawnSoundType;
    Request(sortKey, MonoRequestType::ParticleSpawn, r);
}

void HitboxMoveJob::DestroyEffectAll(int sortKey, int mngKey, EffectDestroyScope category) const {
    Request(sortKey, MonoRequestType::ParticleDestroy_All, ReqParticleDestroyAllBuffer{mngKey, category});
}

engine::Entity HitboxMoveJob::CreateExplosionHitbox(int sortKey, engine::Entity entOwner, float hitboxRadius,
                                                    const engine::float3& posSpawn, std::uint32_t collisionMask,
                                                    float baseAtkDam, float atkBonus, float criticalRate, float critical,
                                                    const StatusEffectConfig& seConfig, float time2Destroy) const {
    HitboxCompData record = HitboxCompData();
    HitboxSpawner::ExplosionRecord(record, entOwner, hitboxRadius, posSpawn, collisionMask, baseAtkDam, atkBonus,
                                   criticalRate, critical, seConfig, time2Destroy);
    return HitboxSpawner::Spawn(Ecb, sortKey, HitboxSpawner::CapsuleTemplate(ResMng), record,
                                HitboxSpawner::ExplosionTransform(record));
}

void HitboxMoveJob::CreateExplosionEffect(int sortKey, const engine::float3& spawnPos, float uniformScale,
                                          ResEntityType effType) const {
    ReqParticleSpawnBuffer r = ReqParticleSpawnBuffer();
    r.EntOwner = engine::Entity::Null;
    r.PosOnOwner = engine::float3(0.0f);
    r.ParticleType = effType;
    r.Pos = spawnPos;
    r.Scale = engine::float3(uniformScale);
    r.MngKey = -1;
    r.UsePrefabRot = true;
    r.Rot = Math::Quat(0.0f, 0.0f, 0.0f, 0.0f);
    r.SoundType = static_cast<SoundType>(0);
    Request(sortKey, MonoRequestType::ParticleSpawn, r);
}

engine::Entity HitboxMoveJob::CreateEnergyWave(int sortKey, engine::Entity entOwner, float hitboxRadius,
                                               const engine::float3& posSpawn, std::uint32_t collisionMask, float baseAtkDam,
                                               float atkBonus, float criticalRate, float critical,
                                               const StatusEffectConfig& seConfig, float time2Destroy,
                                               const EnergyWaveTag& energyWave) const {
    const engine::Entity e = CreateExplosionHitbox(sortKey, entOwner, hitboxRadius, posSpawn, collisionMask, baseAtkDam,
                                                   atkBonus, criticalRate, critical, seConfig, time2Destroy);
    if (!e.IsNull()) Ecb.AddComponent(sortKey, e, energyWave);
    return e;
}

engine::Entity HitboxMoveJob::CreateBullet(int sortKey, engine::Entity entOwnerUnit, const engine::float3& posSpawn,
                                           std::uint32_t collisionMask, bool destroyOnCollision,
                                           ResEntityType bulletParticle, float baseAtkDam, float atkBonus,
                                           float criticalRate, float critical, float hitboxRadius, float bulletScale,
                                           float moveSpeed, float atkDist, bool isTargeting, bool hasTarget,
                                           const engine::quaternion& ownerAgentRot, const StatusEffectConfig& seConfig,
                                           float mul_bulletSize, bool isCustomTarget, const engine::float3& posTarget,
                                           float fireRange, ResEntityType bombParticle, bool isBombOnArrive,
                                           float bombScale, WeaponSkillTier reflectType, std::int32_t currReflectCnt,
                                           std::int32_t maxReflectCnt, float reflectValue) const {
    const engine::Entity templ = HitboxSpawner::CapsuleTemplate(ResMng);
    if (templ.IsNull()) return engine::Entity::Null;

    engine::float3 direction;
    if (isCustomTarget || (isTargeting && hasTarget)) {
        direction = posTarget - posSpawn;
        direction.y = 0.0f;
    } else if (!isTargeting) {
        direction = Math::Forward(ownerAgentRot);
    } else {
        return engine::Entity::Null;
    }
    direction = Math::NormalizeSafe(direction);
    const engine::quaternion rotation = Math::LookRotationSafe(direction, Math::Up());
    if (atkDist <= 0.0f) return engine::Entity::Null;

    HitboxCompData h = HitboxCompData();
    h.EntOwner = entOwnerUnit;
    h.MngKey = -1;
    h.BulletParticle = bulletParticle;
    h.SpawnSound = static_cast<SoundType>(0);
    h.UsePrefabRot = false;
    h.BulletRot = rotation;
    h.BulletScale = bulletScale * mul_bulletSize;
    h.HitboxRadius = hitboxRadius * mul_bulletSize;
    h.IsBoxType = false;
    h.PosStart = posSpawn;
    h.PosCurr = posSpawn;
    h.PosDest = posSpawn + direction * atkDist;
    h.AtkDist = atkDist;
    h.MoveSpeed = moveSpeed;
    h.CollisionDelay = 0.0f;
    h.CollisionMask = collisionMask;
    h.DestroyOnHit = destroyOnCollision;
    h.InheritedCollEntity = engine::Entity::Null;
    h.BaseAtkDam = baseAtkDam;
    h.AtkBonus = atkBonus;
    h.CriticalRate = criticalRate;
    h.Critical = critical;
    h.FireRange = fireRange;
    h.BombParticle = bombParticle;
    h.IsBombOnArrive = isBombOnArrive;
    h.BombScale = bombScale;
    h.IsArrived = false;
    h.Time2Destroy = 0.0f;
    h.SeConfig = seConfig;
    h.ReflectType = reflectType;
    h.CurrReflectCnt = currReflectCnt;
    h.MaxReflectCnt = maxReflectCnt;
    h.ReflectValue = reflectValue;
    const auto transform =
        engine::LocalTransform::FromPositionRotationScale(posSpawn, rotation, 2.0f * hitboxRadius * mul_bulletSize);
    return HitboxSpawner::Spawn(Ecb, sortKey, templ, h, transform);
}
