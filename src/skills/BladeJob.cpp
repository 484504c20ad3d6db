/*
 * Moves one blade according to the phase that the system sets for the whole job. Positions are
 * worked out from the player's current position in each frame, so the blades keep up with a moving
 * player, and effect and hit-record requests go through the parallel writer under the blade's sort
 * key.
 */
#include "skills/BladeJob.h"

#include <cmath>

#include "framework/GameTuningConstants.h"
#include "skills/ActiveSkillFrame.h"
#include "world/HitboxFactory.h"

namespace {
constexpr float BladeEffectScale = 0.5f;
// Added to each blade's angle, so a blade with StartDegree 0 begins its orbit at 135 degrees.
constexpr float SlotTurnDegrees = 135.0f;
}  // namespace

engine::float3 BladeJob::GetNextBladeSpreadPos(const engine::float3& from, const engine::float3& to, float elapsedTime) {
    const float left = 1.0f - elapsedTime / GameTuningConstants::BladeSpreadDuration;
    // Halfway through, left is 0.5 and t is about 0.59, so the blade is fast at first and slows at
    // the end. elapsedTime must not exceed the spread duration: the base would turn negative and
    // pow would give NaN.
    const float t = static_cast<float>(1.0 - std::pow(static_cast<double>(left), static_cast<double>(1.3f)));
    return from + (to - from) * t;
}

void BladeJob::Execute(BladeTag& tag, HitboxCompData& hitbox, engine::LocalTransform& transform, int sortKey) const {
    CommandRecorder out(Ecb, sortKey);
    switch (BladeState) {
        case BladeMoveMode::Spread:
            if (!tag.IsEffectCreated) {
                ActiveSkillFrame::RequestParticleSpawn(
                    out, ResMng,
                    ActiveSkillFrame::Particle(ResEntityType::AS_Blade, tag.BladeEntity, transform.Position, BladeEffectScale,
                                               tag.BladeEntity.Index));
                tag.IsEffectCreated = true;
            }
            transform.Position = GetNextBladeSpreadPos(PosPlayer, PosPlayer + tag.RelativeInitialPos, ElapsedSpreadTime);
            break;
        case BladeMoveMode::Rotate: {
            tag.RotateDegree += GameTuningConstants::BladeOrbitSpeed * DeltaTime;
            const engine::float3 dir = ActiveSkillFrame::TurnedForward(tag.StartDegree + tag.RotateDegree + SlotTurnDegrees);
            transform.Position = PosPlayer + dir * tag.BladeRadius;
            // RotateDegree leaves out the slot's angle, so each blade clears its hit record after
            // its own full turn, wherever it started.
            if (tag.RotateDegree >= 360.0f) {
                tag.RotateDegree = 0.0f;
                ActiveSkillFrame::RequestCollRecdReset(out, ResMng, tag.BladeEntity);
            }
            break;
        }
        case BladeMoveMode::Gather: {
            if (hitbox.CollisionMask != 0) hitbox.CollisionMask = 0;
            const engine::float3 u = HitboxFactory::NormalizeOrZero(PosPlayer - transform.Position);
            // The start is rebuilt from the blade's present side of the player, as no gather start
            // is stored. With the player at the origin, radius 2 and the blade at x = 1, the start
            // is x = 2, and t = 0.75 puts the blade at x = 0.5. A blade already at the centre
            // stays there.
            const engine::float3 start(PosPlayer.x - u.x * tag.BladeRadius, PosPlayer.y, PosPlayer.z - u.z * tag.BladeRadius);
            transform.Position = GetNextBladeSpreadPos(start, PosPlayer, ElapsedSpreadTime);
            break;
        }
        case BladeMoveMode::None:
            break;
    }
}
