#include "enemies/EnemyHitboxes.h"

#include "enemies/ZeroedValue.h"
#include "engine/ecs/LocalTransform.h"
#include "framework/GameTuningConstants.h"
#include "world/HitboxCompData.h"
#include "world/ResourceCompData.h"

engine::Entity EnemyHitboxes::CapsuleTemplate(const ResourceCompData& res) {
    return res.IsDrawHitbox ? res.EntResHitbox_Capsule_Test_Enemy : res.EntResHitbox_Capsule;
}

void EnemyHitboxes::MakeBullet(engine::EntityCommandBuffer::ParallelWriter& ecb, int sortKey,
                               engine::Entity templateEntity, const Bullet& b) {
    if (templateEntity.IsNull()) return;
    const engine::quaternion rotation = engine::Math::LookRotationSafe(b.Direction, engine::Math::Up());
    const engine::Entity e = ecb.Instantiate(sortKey, templateEntity);
    auto h = ZeroedValue<HitboxCompData>();
    h.EntSelf = e;
    h.EntOwner = b.Owner;
    h.MngKey = -1;
    h.BulletParticle = b.Particle;
    h.BulletRot = rotation;
    h.BulletScale = b.Scale;
    h.HitboxRadius = b.Radius;
    h.PosStart = b.Start;
    h.PosDest = b.Start + b.Distance * b.Direction;
    h.AtkDist = b.Distance;
    h.MoveSpeed = b.Speed;
    h.CollisionMask = b.CollisionMask;
    h.DestroyOnHit = b.DestroyOnHit;
    h.BaseAtkDam = b.Damage;
    h.SeConfig = b.SeConfig;
    h.PosCurr = b.Start;
    ecb.AddComponent(sortKey, e, h);
    ecb.SetComponent(sortKey, e, engine::LocalTransform::FromPositionRotationScale(b.Start, rotation, 2.0f * b.Radius));
}

void EnemyHitboxes::MakeArea(engine::EntityCommandBuffer::ParallelWriter& ecb, int sortKey,
                             engine::Entity templateEntity, engine::Entity owner, float radius,
                             const engine::float3& pos, std::uint32_t collisionMask, float damage) {
    if (templateEntity.IsNull()) return;
    const engine::Entity e = ecb.Instantiate(sortKey, templateEntity);
    auto h = ZeroedValue<HitboxCompData>();
    h.EntSelf = e;
    h.EntOwner = owner;
    h.MngKey = -1;
    h.HitboxRadius = radius;
    h.PosStart = pos;
    h.PosDest = pos;
    h.PosCurr = pos;
    h.CollisionMask = collisionMask;
    h.BaseAtkDam = damage;
    h.IsArrived = true;
    h.Time2Destroy = GameTuningConstants::ExplosionHitboxLifetime;
    ecb.AddComponent(sortKey, e, h);
    ecb.SetComponent(sortKey, e, engine::LocalTransform::FromPositionRotationScale(pos, engine::Math::Identity(), 2.0f * radius));
}
