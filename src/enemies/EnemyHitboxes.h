#pragma once
// The hit boxes that enemies make: a thrown bullet and a short-lived area (a bomb's detonation, an
// overload's explosion), instantiated from the capsule template (its visible enemy twin while hit
// boxes are drawn) through a job's command-buffer writer and the world's hit-box factory. A Null
// template makes nothing.
#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/math/MathTypes.h"
#include "world/ResEntityType.h"
#include "world/StatusEffectConfig.h"

struct ResourceCompData;

class EnemyHitboxes {
public:
    static engine::Entity CapsuleTemplate(const ResourceCompData& res);

    struct Bullet {
        engine::Entity Owner;
        ResEntityType Particle = ResEntityType::None;
        engine::float3 Start{0.0f};
        engine::float3 Direction{0.0f};  // flat, unit or zero
        float Scale = 0.0f;
        float Radius = 0.0f;
        float Speed = 0.0f;
        float Distance = 0.0f;
        std::uint32_t CollisionMask = 0;
        bool DestroyOnHit = true;
        float Damage = 0.0f;
        StatusEffectConfig SeConfig;
    };
    // A flying bullet; its transform has the flight's rotation and a scale of twice the radius.
    static void MakeBullet(engine::EntityCommandBuffer::ParallelWriter& ecb, int sortKey, engine::Entity templateEntity,
                           const Bullet& bullet);
    // An area that counts as arrived, so it lives ExplosionHitboxLifetime and is then destroyed;
    // not used up by its hits. Its transform scale is twice the radius.
    static void MakeArea(engine::EntityCommandBuffer::ParallelWriter& ecb, int sortKey, engine::Entity templateEntity,
                         engine::Entity owner, float radius, const engine::float3& pos, std::uint32_t collisionMask,
                         float damage);
};
