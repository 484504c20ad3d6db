/*
 * Builds hit-box records and turns them into entities through a command-buffer writer. The caller
 * fills a record, derives a transform from it and hands both to Spawn, which is the one step here
 * that issues commands. The fill functions write into objects the caller owns, and Spawn also
 * changes its record by entering the new entity.
 */
#include "combat/HitboxSpawner.h"

#include "world/PlasmaBallTag.h"

engine::Entity HitboxSpawner::CapsuleTemplate(const ResourceCompData& res) {
    return res.IsDrawHitbox ? res.EntResHitbox_Capsule_Test_Ally : res.EntResHitbox_Capsule;
}

void HitboxSpawner::ExplosionRecord(HitboxCompData& h, engine::Entity entOwner, float hitboxRadius,
                                    const engine::float3& posSpawn, std::uint32_t collisionMask, float baseAtkDam,
                                    float atkBonus, float criticalRate, float critical, const StatusEffectConfig& seConfig,
                                    float time2Destroy) {
    // Start, destination and current position coincide and IsArrived is set, so the area has no
    // flight to make. Fields not assigned here keep what the caller's record already held, which
    // is why it must come in value-initialised.
    h.EntOwner = entOwner;
    h.MngKey = -1;
    h.BulletRot = engine::Math::Quat(0.0f, 0.0f, 0.0f, 0.0f);
    h.HitboxRadius = hitboxRadius;
    h.PosStart = posSpawn;
    h.PosDest = posSpawn;
    h.PosCurr = posSpawn;
    h.CollisionMask = collisionMask;
    h.BaseAtkDam = baseAtkDam;
    h.AtkBonus = atkBonus;
    h.CriticalRate = criticalRate;
    h.Critical = critical;
    h.IsArrived = true;
    h.Time2Destroy = time2Destroy;
    h.SeConfig = seConfig;
}

engine::LocalTransform HitboxSpawner::ExplosionTransform(const HitboxCompData& record) {
    return engine::LocalTransform::FromPositionRotationScale(record.PosStart, engine::Math::Identity(),
                                                             2.0f * record.HitboxRadius);
}

// HitboxRadius serves as the full scale of a box but as half the scale of other shapes: 1.5 gives
// 1.5 for a box and 3 otherwise.
float HitboxSpawner::TransformScale(const HitboxCompData& record) {
    return record.HitboxRadius * (record.IsBoxType ? 1.0f : 2.0f);
}

void HitboxSpawner::EnergyWave(EnergyWaveTag& tag, float dotDamage, float radius, float dotInterval) {
    tag.IsEffectCreated = false;
    tag.DotDamage = dotDamage;
    tag.Radius = radius;
    tag.DotInterval = dotInterval;
    tag.DotTimer = dotInterval;
}

engine::Entity HitboxSpawner::Spawn(Writer& writer, int sortKey, engine::Entity templateEntity, HitboxCompData& record,
                                    const engine::LocalTransform& transform) {
    if (templateEntity.IsNull()) return engine::Entity::Null;
    const engine::Entity e = writer.Instantiate(sortKey, templateEntity);
    if (e.IsNull()) return engine::Entity::Null;
    // The entity must be in the record before the record goes to the writer below. The caller sees
    // it too, since the record comes in by reference.
    record.EntSelf = e;
    writer.AddComponent(sortKey, e, record);
    writer.AddComponent(sortKey, e, transform);
    // The tag follows the record's particle, so BulletParticle has to be set before Spawn is
    // called.
    if (record.BulletParticle == ResEntityType::BulletPlasma) writer.AddComponent(sortKey, e, PlasmaBallTag());
    return e;
}
