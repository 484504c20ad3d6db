#pragma once
// One frame of one tier-3 rail-gun energy wave: its effect is asked for once, on the ground under
// the wave; then every DotInterval (plus the frame that fires) it drops a shock on the ground that
// deals DotDamage to the enemies inside Radius. The wave itself is aged and removed with the other
// hit boxes. Runs in parallel: it writes only its own tag; new entities and requests go through
// the command buffer writer under the wave's sort key.
#include <cstdint>

#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/ecs/LocalTransform.h"
#include "engine/math/MathTypes.h"
#include "world/EnergyWaveTag.h"
#include "world/HitboxCompData.h"
#include "world/ResourceCompData.h"

struct EnergyWaveJob {
    // The wave's effect lies just above the ground so it does not flicker with it.
    static constexpr float EffectHeight = 0.1f;

    float DeltaTime = 0.0f;
    ResourceCompData ResMng;
    mutable engine::EntityCommandBuffer::ParallelWriter Ecb;

    void Execute(EnergyWaveTag& energywave, const HitboxCompData& hitbox, const engine::LocalTransform& localTrans,
                 int sortKey) const;
    // One shock from the plain capsule template (never its visible twin); nothing without it.
    engine::Entity CreateEnergyWaveShock(float dotDamage, const engine::float3& posSpawn, float hitboxRadius,
                                         std::uint32_t collisionMask, int sortKey) const;
};
