/*
 * Translates an enemy's bullet or area into the argument structs of HitboxFactory and issues it
 * through a recorder bound to the caller's writer and sort key. The template is chosen before
 * either maker is called, for instance with CapsuleTemplate, and travels in the spawn options.
 */
#include "enemies/EnemyHitboxes.h"

#include "framework/GameTuningConstants.h"
#include "world/CommandRecorder.h"
#include "world/HitboxFactory.h"
#include "world/ResourceCompData.h"

// Differs from HitboxSpawner::CapsuleTemplate only in the visible twin; with drawing off both
// return the same capsule.
engine::Entity EnemyHitboxes::CapsuleTemplate(const ResourceCompData& res) {
    return res.IsDrawHitbox ? res.EntResHitbox_Capsule_Test_Enemy : res.EntResHitbox_Capsule;
}

void EnemyHitboxes::MakeBullet(engine::EntityCommandBuffer::ParallelWriter& ecb, int sortKey,
                               engine::Entity templateEntity, const Bullet& b) {
    if (templateEntity.IsNull()) return;
    BulletArgs a;
    a.EntOwner = b.Owner;
    a.PosSpawn = b.Start;
    a.CollisionMask = b.CollisionMask;
    a.DestroyOnCollision = b.DestroyOnHit;
    a.BulletParticle = b.Particle;
    a.SpawnSound = static_cast<SoundType>(0);
    a.BaseAtkDam = b.Damage;
    a.HitboxRadius = b.Radius;
    a.BulletScale = b.Scale;
    a.MoveSpeed = b.Speed;
    a.AtkDist = b.Distance;
    a.SeConfig = b.SeConfig;
    a.FireRange = 0.0f;
    a.BombScale = 0.0f;
    // The caller hands the template, so the factory picks none from a resource set: an empty one serves.
    HitboxSpawnOptions options;
    options.Template = templateEntity;
    CommandRecorder out(ecb, sortKey);
    // The direction is passed on as it came, so the caller must already have made it flat and of
    // unit length, or zero.
    HitboxFactory::CreateBullet(out, ResourceCompData(), a, b.Direction, options);
}

void EnemyHitboxes::MakeArea(engine::EntityCommandBuffer::ParallelWriter& ecb, int sortKey,
                             engine::Entity templateEntity, engine::Entity owner, float radius,
                             const engine::float3& pos, std::uint32_t collisionMask, float damage) {
    if (templateEntity.IsNull()) return;
    AreaArgs a;
    a.EntOwner = owner;
    a.PosSpawn = pos;
    a.CollisionMask = collisionMask;
    a.HitboxRadius = radius;
    a.BaseAtkDam = damage;
    // The lifetime is a shared constant, not a parameter, so areas made here live equally long
    // whatever their radius or damage.
    a.Time2Destroy = GameTuningConstants::ExplosionHitboxLifetime;
    HitboxSpawnOptions options;
    options.Template = templateEntity;
    CommandRecorder out(ecb, sortKey);
    HitboxFactory::CreateArea(out, ResourceCompData(), a, options);
}
