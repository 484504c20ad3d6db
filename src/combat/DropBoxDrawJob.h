#pragma once
// Keeps each reward box's looping effect shown while the box lies inside the view window around
// the player. A request goes out only when the box enters or leaves the window; boxes of a kind
// without an effect are left undrawn. Runs in parallel: it writes only the box it is given, and
// its requests go through the command buffer writer under the chunk's sort key.
#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/ecs/LocalTransform.h"
#include "engine/math/MathTypes.h"
#include "world/DropBoxCompData.h"
#include "world/ResEntityType.h"
#include "world/ResourceCompData.h"

struct DropBoxDrawJob {
    static constexpr float EffectScale = 1.5f;

    engine::float3 PosPlayer{0.0f};
    engine::float3 NormalizedCamRight{0.0f};
    engine::float3 NormalizedCamForward{0.0f};
    ResourceCompData ResMng;
    mutable engine::EntityCommandBuffer::ParallelWriter Ecb;

    void Execute(DropBoxCompData& box, const engine::LocalTransform& localTrans, int sortKey) const;
};
