#pragma once
// Keeps each dropped item's looping effect shown while the item lies inside the view window around
// the player, and always while the pet pulls it. A request goes out only when the visibility
// changes; items of no known kind are left undrawn. Runs in parallel: it writes only the item it
// is given, and its requests go through the command buffer writer under the chunk's sort key.
#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/ecs/LocalTransform.h"
#include "engine/math/MathTypes.h"
#include "world/DropItemCompData.h"
#include "world/ResEntityType.h"
#include "world/ResourceCompData.h"

struct DropItemDrawJob {
    engine::float3 PosPlayer{0.0f};
    engine::float3 NormalizedCamRight{0.0f};
    engine::float3 NormalizedCamForward{0.0f};
    ResourceCompData ResMng;
    mutable engine::EntityCommandBuffer::ParallelWriter Ecb;

    void Execute(DropItemCompData& item, const engine::LocalTransform& localTrans, int sortKey) const;

    // Drop_Gold to Drop_Posion_L for the five goods kinds; None for any other.
    static ResEntityType EffectKindOf(::GoodsType type);
    // The player's touch marks an item it took this frame (its destruction plays back at the next
    // frame's start): neither the pull nor the drawing may act on it again.
    static bool IsTakenByPlayer(const DropItemCompData& item) { return item.MagnetSource == MagnetSourceType::Player; }
};
