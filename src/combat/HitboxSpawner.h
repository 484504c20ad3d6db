#pragma once
// What the hit-box movement and the damage pass share when they make hit boxes: the template, the
// record of a standing explosion, and the instantiation itself (the record on the new entity, its
// transform, and the plasma tag that every plasma bullet carries). Everything is recorded through
// a command buffer writer with the caller's sort key.
#include "engine/ecs/Entity.h"
#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/ecs/LocalTransform.h"
#include "world/EnergyWaveTag.h"
#include "world/HitboxCompData.h"
#include "world/ResourceCompData.h"

class HitboxSpawner {
public:
    using Writer = engine::EntityCommandBuffer::ParallelWriter;

    // The capsule, or its visible twin while the hit boxes are drawn; Null when it was not baked.
    static engine::Entity CapsuleTemplate(const ResourceCompData& res);
    // Records and tags are filled in place in a value-initialised HitboxCompData() or
    // EnergyWaveTag(), and reach the command buffer without a copy member by member, so their
    // padding stays zero and worlds that did the same compare equal byte for byte whatever the
    // worker whose stack built them.
    //
    // A standing damage area, already arrived, that lives time2Destroy seconds.
    static void ExplosionRecord(HitboxCompData& out, engine::Entity entOwner, float hitboxRadius,
                                const engine::float3& posSpawn, std::uint32_t collisionMask, float baseAtkDam,
                                float atkBonus, float criticalRate, float critical, const StatusEffectConfig& seConfig,
                                float time2Destroy);
    // Its transform: the position, no rotation, scale twice the radius.
    static engine::LocalTransform ExplosionTransform(const HitboxCompData& record);
    // The uniform scale that gives a trigger shape of the record's radius.
    static float TransformScale(const HitboxCompData& record);
    // The tag of a rail-gun energy wave whose first shock comes after one interval.
    static void EnergyWave(EnergyWaveTag& out, float dotDamage, float radius, float dotInterval);
    // Instantiates the template with the record (its EntSelf becomes the new entity) and the
    // transform; Null, recording nothing, when the template is Null.
    static engine::Entity Spawn(Writer& writer, int sortKey, engine::Entity templateEntity, HitboxCompData& record,
                                const engine::LocalTransform& transform);
};
