/*
 * Turns creation arguments, or a record handed over whole, into entities recorded on a command
 * buffer. Bullets and areas follow the same path: a template is picked, the fields that depend on
 * placement are set, and Spawn instantiates the template and attaches the record and its
 * transform. Nothing is recorded until a template is found, and tags go on last, once Spawn has
 * returned an entity. The class keeps no state of its own, so what a hit box remembers is what its
 * record holds.
 */
#include "world/HitboxFactory.h"

#include "engine/ecs/LocalTransform.h"
#include "engine/math/Math.h"
#include "framework/GameTuningConstants.h"
#include "world/EnergyWaveTag.h"
#include "world/PlasmaBallTag.h"
#include "world/ShotGunMuzzleTag.h"

namespace {

// The test template needs both the caller's request and the resource's switch. A Null choice is
// passed on as it is, without falling back to the other template.
engine::Entity Pick(const ResourceCompData& res, bool useTest, engine::Entity normal, engine::Entity test) {
    return useTest && res.IsDrawHitbox ? test : normal;
}

}  // namespace

engine::Entity HitboxFactory::GetShapeTemplate(const ResourceCompData& res, HitboxShape shape, bool isAlly,
                                               bool useTest, bool& isBoxType) {
    // Cleared first, so that the capsule and the Null result also leave the caller with a defined
    // flag.
    isBoxType = false;
    switch (shape) {
        case HitboxShape::Capsule:
            return Pick(res, useTest, res.EntResHitbox_Capsule,
                        isAlly ? res.EntResHitbox_Capsule_Test_Ally : res.EntResHitbox_Capsule_Test_Enemy);
        case HitboxShape::ShotGun:
            isBoxType = true;
            return Pick(res, useTest, res.EntResHitbox_ShotGun, res.EntResHitbox_ShotGun_Test);
        case HitboxShape::FlameThrower:
            isBoxType = true;
            return Pick(res, useTest, res.EntResHitbox_FlameThrower, res.EntResHitbox_FlameThrower_Test);
        case HitboxShape::SwordSlash:
            isBoxType = true;
            return Pick(res, useTest, res.EntResHitbox_SwordSlash, res.EntResHitbox_SwordSlash_Test);
        case HitboxShape::SpearNear:
            isBoxType = true;
            return Pick(res, useTest, res.EntResHitbox_SpearNear, res.EntResHitbox_SpearNear_Test);
        default:
            return engine::Entity::Null;
    }
}

engine::Entity HitboxFactory::GetBulletTemplate(const ResourceCompData& res, ResEntityType particle, bool useTest,
                                                bool& isBoxType) {
    isBoxType = particle == ResEntityType::BulletSwordSlash;
    if (isBoxType) return Pick(res, useTest, res.EntResHitbox_SwordSlash, res.EntResHitbox_SwordSlash_Test);
    return Pick(res, useTest, res.EntResHitbox_Capsule, res.EntResHitbox_Capsule_Test_Ally);
}

engine::float3 HitboxFactory::NormalizeOrZero(const engine::float3& v) {
    return engine::Math::NormalizeSafe(v, engine::float3(0.0f));
}

engine::float3 HitboxFactory::AimDirection(const engine::float3& from, const engine::float3& to, bool flat) {
    engine::float3 d = to - from;
    // The height is dropped before normalising, so the result keeps unit length: from (0, 1, 0) to
    // (3, 5, 4) the flat direction is (0.6, 0, 0.8).
    if (flat) d.y = 0.0f;
    return NormalizeOrZero(d);
}

float HitboxFactory::TransformScale(float radius, bool isBoxType, const HitboxSpawnOptions& options) {
    // An explicit scale wins over radius and box flag. Without one, a radius of 1.5 gives 1.5 for
    // a box and 3 for a capsule.
    if (options.Scale != 0.0f) return options.Scale;
    return radius * (isBoxType ? 1.0f : 2.0f);
}

float HitboxFactory::TransformScale(const HitboxCompData& record) {
    // The record does not store a Scale given at creation, so the result here always follows from
    // radius and box flag.
    return TransformScale(record.HitboxRadius, record.IsBoxType, HitboxSpawnOptions{});
}

// Copies only what the arguments decide. Positions, rotation, IsBoxType and IsArrived are left to
// CreateBullet, which knows the spawn point, the direction and the template.
void HitboxFactory::WriteBullet(HitboxCompData& h, const BulletArgs& a) {
    h.EntOwner = a.EntOwner;
    h.BulletParticle = a.BulletParticle;
    h.SpawnSound = a.SpawnSound;
    h.UsePrefabRot = false;
    // MulBulletSize resizes the look and the hit area together: at 1.5, a scale of 2 becomes 3 and
    // a radius of 0.4 becomes 0.6. BombScale and FireRange are not multiplied.
    h.BulletScale = a.BulletScale * a.MulBulletSize;
    h.HitboxRadius = a.HitboxRadius * a.MulBulletSize;
    h.AtkDist = a.AtkDist;
    h.MoveSpeed = a.MoveSpeed;
    h.CollisionDelay = 0.0f;
    h.CollisionMask = a.CollisionMask;
    h.DestroyOnHit = a.DestroyOnCollision;
    h.InheritedCollEntity = a.InheritedCollEntity;
    h.BaseAtkDam = a.BaseAtkDam;
    h.AtkBonus = a.AtkBonus;
    h.CriticalRate = a.CriticalRate;
    h.Critical = a.Critical;
    h.FireRange = a.FireRange;
    h.BombParticle = a.BombParticle;
    h.IsBombOnArrive = a.IsBombOnArrive;
    h.BombScale = a.BombScale;
    h.Time2Destroy = a.Time2Destroy;
    h.SeConfig = a.SeConfig;
    h.ReflectType = a.ReflectType;
    h.CurrReflectCnt = a.CurrReflectCnt;
    h.MaxReflectCnt = a.MaxReflectCnt;
    h.ReflectValue = a.ReflectValue;
}

// Speed, distance, explosion and reflection fields are not written here. They hold their defaults
// because CreateArea passes a fresh record; a used one would keep its old values.
void HitboxFactory::WriteArea(HitboxCompData& h, const AreaArgs& a) {
    h.EntOwner = a.EntOwner;
    h.BulletParticle = a.BulletParticle;
    h.UsePrefabRot = a.UsePrefabRot;
    h.HitboxRadius = a.HitboxRadius;
    h.IsBoxType = false;
    h.CollisionDelay = a.CollisionDelay;
    h.CollisionMask = a.CollisionMask;
    h.DestroyOnHit = false;
    h.BaseAtkDam = a.BaseAtkDam;
    h.AtkBonus = a.AtkBonus;
    h.CriticalRate = a.CriticalRate;
    h.Critical = a.Critical;
    h.Time2Destroy = a.Time2Destroy;
    h.SeConfig = a.SeConfig;
}

engine::Entity HitboxFactory::Spawn(CommandRecorder& out, engine::Entity templateEntity, HitboxCompData& record,
                                    const engine::float3& pos, const engine::quaternion& rotation, float scale) {
    const engine::Entity e = out.Instantiate(templateEntity);
    if (e.IsNull()) return e;
    // Both fields are set before the record is handed to the buffer. A re-fired copy would
    // otherwise still name the entity and effect key of the hit box it came from.
    record.EntSelf = e;
    record.MngKey = -1;
    out.AddComponent(e, record);
    out.AddComponent(e, engine::LocalTransform::FromPositionRotationScale(pos, rotation, scale));
    return e;
}

engine::Entity HitboxFactory::CreateBullet(CommandRecorder& out, const ResourceCompData& res, const BulletArgs& a,
                                           const engine::float3& direction, const HitboxSpawnOptions& options) {
    HitboxCompData record = HitboxCompData();
    WriteBullet(record, a);
    // This lasts only with EndAtTarget; otherwise the overload below replaces it with a point
    // along the direction.
    record.PosDest = a.PosTarget;
    return CreateBullet(out, res, record, a.PosSpawn, direction, options);
}

// Overwrites the placement fields, EntSelf and MngKey in the caller's record, while damage, mask
// and owner pass through unchanged. If no template is found the record is left untouched.
engine::Entity HitboxFactory::CreateBullet(CommandRecorder& out, const ResourceCompData& res, HitboxCompData& record,
                                           const engine::float3& spawn, const engine::float3& direction,
                                           const HitboxSpawnOptions& options) {
    bool isBox = false;
    engine::Entity t = options.Template;
    // A template from the options counts as not box-shaped: isBox stays false, so the scale is
    // twice the radius unless options.Scale is set.
    if (t.IsNull()) {
        // Only the template choice sees None. The record keeps its particle, so a plasma bullet
        // re-fired with CapsuleOnly still gets its tag below.
        const ResEntityType kind = options.CapsuleOnly ? ResEntityType::None : record.BulletParticle;
        t = GetBulletTemplate(res, kind, options.UseTestTemplate, isBox);
    }
    if (t.IsNull()) return engine::Entity::Null;
    const engine::quaternion rotation = engine::Math::LookRotationSafe(direction, engine::Math::Up());
    // EndDistance moves the end point but leaves AtkDist in the record alone. From (1, 0, 0) along
    // (0, 0, 1) with AtkDist 10 the bullet ends at (1, 0, 10); an EndDistance of 4 ends it at (1,
    // 0, 4).
    const float distance = options.EndDistance != 0.0f ? options.EndDistance : record.AtkDist;
    record.BulletRot = rotation;
    record.IsBoxType = isBox;
    record.PosStart = spawn;
    record.PosCurr = spawn;
    if (!options.EndAtTarget) record.PosDest = spawn + direction * distance;
    record.IsArrived = false;
    const engine::Entity e =
        Spawn(out, t, record, spawn, rotation, TransformScale(record.HitboxRadius, isBox, options));
    if (!e.IsNull() && record.BulletParticle == ResEntityType::BulletPlasma) out.AddComponent(e, PlasmaBallTag());
    return e;
}

AreaArgs HitboxFactory::Blast(const HitboxCompData& from, float radius, const StatusEffectConfig& seConfig,
                              bool withDamage) {
    AreaArgs a;
    a.EntOwner = from.EntOwner;
    a.PosSpawn = from.GetFlatPos();
    a.CollisionMask = from.CollisionMask;
    a.HitboxRadius = radius;
    // The mask and the status effect are passed on either way, so a blast without damage can still
    // carry an effect.
    if (withDamage) {
        a.BaseAtkDam = from.BaseAtkDam;
        a.AtkBonus = from.AtkBonus;
        a.CriticalRate = from.CriticalRate;
        a.Critical = from.Critical;
    }
    a.Time2Destroy = GameTuningConstants::ExplosionHitboxLifetime;
    a.SeConfig = seConfig;
    return a;
}

engine::Entity HitboxFactory::CreateArea(CommandRecorder& out, const ResourceCompData& res, const AreaArgs& a,
                                         const HitboxSpawnOptions& options) {
    bool isBox = false;
    engine::Entity t = options.Template;
    if (t.IsNull()) t = GetShapeTemplate(res, a.HitboxType, a.IsAlly, options.UseTestTemplate, isBox);
    if (t.IsNull()) return engine::Entity::Null;
    HitboxCompData record = HitboxCompData();
    WriteArea(record, a);
    record.PosStart = a.PosSpawn;
    record.PosDest = a.PosSpawn;
    record.PosCurr = a.PosSpawn;
    record.IsArrived = true;
    const engine::Entity e =
        Spawn(out, t, record, a.PosSpawn, a.HitboxRot, TransformScale(record.HitboxRadius, isBox, options));
    // The tag follows the requested shape, so a ShotGun area built from a template in the options
    // gets it too.
    if (!e.IsNull() && a.HitboxType == HitboxShape::ShotGun) out.AddComponent(e, ShotGunMuzzleTag{});
    return e;
}

engine::Entity HitboxFactory::CreateEnergyWave(CommandRecorder& out, const ResourceCompData& res, const engine::float3& pos,
                                               float radius, float lifeTime, float dotDamage, float dotInterval) {
    AreaArgs a;
    a.PosSpawn = pos;
    a.HitboxRadius = radius;
    a.Time2Destroy = lifeTime;
    const engine::Entity e = CreateArea(out, res, a);
    if (e.IsNull()) return e;
    // Value-initialised like the records, because the tag is a component and its padding is hashed
    // as well.
    EnergyWaveTag wave = EnergyWaveTag();
    wave.IsEffectCreated = false;
    wave.DotDamage = dotDamage;
    wave.Radius = radius;
    wave.DotInterval = dotInterval;
    wave.DotTimer = dotInterval;
    out.AddComponent(e, wave);
    return e;
}
