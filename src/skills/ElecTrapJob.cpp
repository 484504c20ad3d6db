/*
 * Carries one trap through its effect request, throw, time on the ground and removal, driven by
 * the timers in its tag. ThrowTimer counts up to the throw duration, then LifeTimer counts down
 * from what the tag was given. The trap entity's index is the key under which the effect is both
 * requested and destroyed.
 */
#include "skills/ElecTrapJob.h"

#include <cmath>

#include "engine/math/Math.h"
#include "framework/GameTuningConstants.h"
#include "skills/ActiveSkillFrame.h"

float ElecTrapJob::GetArcHorizontalDistance(const engine::float3& from, const engine::float3& to) {
    const float dx = to.x - from.x;
    const float dz = to.z - from.z;
    return std::sqrt(dx * dx + dz * dz);
}

engine::float3 ElecTrapJob::GetNextThrowingTrapPos(const ElectricTrapTag& tag) {
    const float h = GetArcHorizontalDistance(tag.StartPos, tag.DestPos);
    const float t = tag.ThrowTimer / GameTuningConstants::ElectricTrapThrowDuration;
    // Ease-out: t = 0.5 gives m = 1 - 0.5^1.3, about 0.59, so the trap starts fast and slows
    // toward landing. t must not exceed 1, or pow would get a negative base with a fractional
    // exponent and return NaN.
    const float m = static_cast<float>(1.0 - std::pow(1.0 - static_cast<double>(t), static_cast<double>(1.3f)));
    engine::float3 pos = tag.StartPos + (tag.DestPos - tag.StartPos) * m;
    // The sine follows the eased m, so the top of the arc lies halfway along the path and is
    // reached before half the time has passed.
    pos.y += h * GameTuningConstants::ElectricTrapThrowArcHeight * std::sin(m * engine::Math::PI);
    return pos;
}

void ElecTrapJob::Execute(ElectricTrapTag& tag, const HitboxCompData& hitbox, engine::LocalTransform& transform,
                          int sortKey) const {
    CommandRecorder out(Ecb, sortKey);
    if (!tag.IsEffectCreated) {
        ActiveSkillFrame::RequestParticleSpawn(
            out, ResMng,
            ActiveSkillFrame::Particle(ResEntityType::AS_ElectricTrap, tag.TrapEntity, transform.Position,
                                       2.0f * hitbox.HitboxRadius, tag.TrapEntity.Index));
        tag.IsEffectCreated = true;
    }
    constexpr float throwTime = GameTuningConstants::ElectricTrapThrowDuration;
    if (tag.ThrowTimer <= throwTime) {
        tag.ThrowTimer += DeltaTime;
        if (tag.ThrowTimer <= throwTime) {
            transform.Position = GetNextThrowingTrapPos(tag);
            return;
        }
        // Sets the exact landing point, since the curve is not evaluated past the throw duration.
        // The pass then goes on to count LifeTimer at once.
        transform.Position = tag.DestPos;
    }
    // Keeps the removal from being recorded a second time once the timer has run out.
    if (tag.LifeTimer < 0.0f) return;
    tag.LifeTimer -= DeltaTime;
    if (tag.LifeTimer >= 0.0f) return;
    ActiveSkillFrame::RequestDestroyAll(out, ResMng, tag.TrapEntity.Index);
    if (tag.TrapEntity.IsNull()) return;
    out.RemoveComponent<ElectricTrapTag>(tag.TrapEntity);
    out.RemoveComponent<HitboxCompData>(tag.TrapEntity);
    out.DestroyEntity(tag.TrapEntity);
}
