#pragma once
// One frame of one fireworks rocket in flight: its trail is asked for while its flight has not
// begun, then it climbs on an eased arc; at the end of its flight it bursts: the burst effect, the
// rain and its burning area on the ground below, and the rocket turns into a burst rocket that waits
// for its removal. Runs in parallel: it writes only its own rocket; the rest goes through the
// command buffer writer under the rocket's sort key.
#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/ecs/LocalTransform.h"
#include "engine/math/MathTypes.h"
#include "skills/FireworksRocketBulletTag.h"
#include "world/ResEntityType.h"
#include "world/ResourceCompData.h"
#include "world/skills/ActiveSkillComps.h"

struct BulletFlyingJob {
    // A burst rocket and its trail stay this long before they go.
    static constexpr float BurstStayTime = 0.7f;
    // The rain's area harms nothing while the rain falls, then lives a little longer.
    static constexpr float ExplosionCollisionDelay = 1.0f;
    static constexpr float ExplosionLifeTime = 1.3f;

    float DeltaTime = 0.0f;
    ActiveSkill_FireworksRocket SkillData;
    ResourceCompData ResMng;
    mutable engine::EntityCommandBuffer::ParallelWriter Ecb;

    void Execute(engine::Entity self, FireworksRocketBulletTag& bullet, engine::LocalTransform& localTrans,
                 int sortKey) const;

    // The point of the flight arc at the rocket's FlyTimer.
    static engine::float3 GetNextFlyingBulletPos(const FireworksRocketBulletTag& bullet);
    // An effect that follows followEntity (keyed by its index), or stands free (key -1) for Null.
    void ReqCreateEffect(engine::Entity followEntity, const engine::float3& pos, ResEntityType particleType,
                         float particleScale, int sortKey) const;
    // The rain at the burst point and its burning area on the ground below it.
    void CreateExplosion(const engine::float3& posExplosion, float radius, float setime, int sortKey) const;
};
