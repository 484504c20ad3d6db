#pragma once
// The throw of one dropped item: for its first 0.2 s it follows an arc from where it was dropped
// to where it lands, easing out and peaking at 0.8 times its own ground length, and is then set
// exactly onto its landing point. Only the position is written. Runs in parallel over the items.
#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/ecs/LocalTransform.h"
#include "engine/math/MathTypes.h"
#include "world/DropItemCompData.h"
#include "world/ResourceCompData.h"

struct DropItemJob {
    static constexpr float Pi = 3.14159274f;
    static constexpr double EaseExponent = static_cast<double>(1.3f);

    float DeltaTime = 0.0f;
    ResourceCompData ResMng;
    mutable engine::EntityCommandBuffer::ParallelWriter Ecb;

    void Execute(DropItemCompData& item, engine::LocalTransform& localTrans, int sortKey) const;

    // Where the arc has the item at its current throw time.
    static engine::float3 GetNextThrowingItemPos(const DropItemCompData& item);
    static float GetArcHorizontalDistance(const engine::float3& from, const engine::float3& to);
};
