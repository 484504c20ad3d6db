/*
 * Moves a thrown item along its arc by elapsed time, recomputing the position from both end points
 * each frame.
 */
#include "combat/DropItemJob.h"

#include <cmath>

#include "framework/GameTuningConstants.h"

void DropItemJob::Execute(DropItemCompData& item, engine::LocalTransform& localTrans, int /*sortKey*/) const {
    constexpr float duration = GameTuningConstants::DropThrowDuration;
    // Once the time has passed the duration the position is left alone, so the pet's pull can move
    // the item.
    if (item.ThrowTime > duration) return;
    item.ThrowTime += DeltaTime;
    localTrans.Position = item.ThrowTime > duration ? item.PosTarget : GetNextThrowingItemPos(item);
}

engine::float3 DropItemJob::GetNextThrowingItemPos(const DropItemCompData& item) {
    const float s = 1.0f - item.ThrowTime / GameTuningConstants::DropThrowDuration;
    // Fast at first, slow at the end: at half the time s is 0.5 and t already about 0.59.
    const float t = static_cast<float>(1.0 - std::pow(static_cast<double>(s), EaseExponent));
    const float h = GetArcHorizontalDistance(item.PosStart, item.PosTarget);
    engine::float3 pos = item.PosStart + (item.PosTarget - item.PosStart) * t;
    // The sine is zero at t = 0 and peaks at t = 0.5. An item landing on its starting spot has h =
    // 0 and does not rise.
    pos.y += h * GameTuningConstants::DropThrowArcHeight * static_cast<float>(std::sin(static_cast<double>(t * Pi)));
    return pos;
}

float DropItemJob::GetArcHorizontalDistance(const engine::float3& from, const engine::float3& to) {
    const float dx = to.x - from.x;
    const float dz = to.z - from.z;
    return std::sqrt(dx * dx + dz * dz);
}
