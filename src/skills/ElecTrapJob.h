#pragma once
// Per trap, once a frame: asks for the trap's effect the first time, flies it along its arc, and
// once it has landed counts down its time on the ground and removes it when that is over.
#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/ecs/LocalTransform.h"
#include "engine/math/MathTypes.h"
#include "skills/ElectricTrapTag.h"
#include "world/HitboxCompData.h"
#include "world/ResourceCompData.h"

struct ElecTrapJob {
    float DeltaTime = 0.0f;
    ResourceCompData ResMng;
    engine::EntityCommandBuffer::ParallelWriter Ecb;

    void Execute(ElectricTrapTag& tag, const HitboxCompData& hitbox, engine::LocalTransform& transform, int sortKey) const;

    // Where the flight has taken the trap: eased out from the start to the landing point, lifted on
    // an arc of 0.3 × the horizontal throw distance at its highest.
    static engine::float3 GetNextThrowingTrapPos(const ElectricTrapTag& tag);
    static float GetArcHorizontalDistance(const engine::float3& from, const engine::float3& to);
};
