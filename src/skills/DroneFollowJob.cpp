/*
 * Eases the drone toward a point offset from the player, then turns it as seen from the position
 * it has just reached. Both steps cover a share of what is left, so the drone slows as it closes
 * in.
 */
#include "skills/DroneFollowJob.h"

#include "engine/math/Math.h"
#include "framework/GameTuningConstants.h"

namespace {
constexpr float HoverHeight = 2.77f;
constexpr float HoverOffsetX = -0.21f;
constexpr float HoverOffsetZ = -1.95f;
constexpr float IdleTurnFactor = 0.083f;
}  // namespace

void DroneFollowJob::Execute(engine::LocalTransform& transform) const {
    // Share of the gap closed this frame: 0.02 s at speed 5 gives 0.05, or 5 percent. At player
    // speed 0 the drone keeps its place and just turns.
    const float f = DeltaTime * PlayerSpeed * 0.5f;
    const engine::float3 hover(PosPlayer.x + HoverOffsetX, HoverHeight, PosPlayer.z + HoverOffsetZ);
    engine::float3 p = transform.Position;
    p.y += (HoverHeight - p.y) * f;
    p.z += (hover.z - p.z) * f;
    p.x += (hover.x - p.x) * f;
    transform.Position = p;

    const bool hasTarget = PosTarget.x != 0.0f && PosTarget.y != 0.0f && PosTarget.z != 0.0f;
    const engine::float3 look = hasTarget ? PosTarget : hover;
    const float c = hasTarget ? 1.0f : IdleTurnFactor;
    const engine::quaternion goal = engine::Math::LookRotationSafe(look - p, engine::Math::Up());
    transform.Rotation =
        engine::Math::SlerpUnclamped(transform.Rotation, goal, c * GameTuningConstants::BulletDroneTurnSpeed * DeltaTime);
}
