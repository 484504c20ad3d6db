#pragma once
// Keeps each experience gem's effect shown while the gem lies inside the view window around the
// player, and always while it flies to the player. A request goes out only when the visibility
// changes; isDrawn remembers what was asked last. Runs in parallel: it writes only the gem it is
// given, and its requests go through the command buffer writer under the gem's sort key.
#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/ecs/LocalTransform.h"
#include "engine/math/MathTypes.h"
#include "world/ItemExpCompData.h"
#include "world/ResEntityType.h"
#include "world/ResourceCompData.h"

struct DropExpDrawingJob {
    engine::float3 PosPlayer{0.0f};
    engine::float3 NormalizedCamRight{0.0f};
    engine::float3 NormalizedCamForward{0.0f};
    ResourceCompData ResMng;
    mutable engine::EntityCommandBuffer::ParallelWriter Ecb;

    void Execute(ItemExpCompData& item, const engine::LocalTransform& localTrans, int sortKey) const;

    static ResEntityType EffectKindOf(DropExpSize size);
};
