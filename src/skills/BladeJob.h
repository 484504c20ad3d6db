#pragma once
// Per blade, once a frame, by the skill's phase: Spread eases the blade out to its slot (and asks for
// its effect the first time), Rotate turns it about the player and lets it hit every enemy again
// after each revolution, Gather eases it back into the player's centre, hitting nothing.
#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/ecs/LocalTransform.h"
#include "engine/math/MathTypes.h"
#include "skills/BladeTag.h"
#include "world/HitboxCompData.h"
#include "world/ResourceCompData.h"
#include "world/skills/BladeMoveMode.h"

struct BladeJob {
    float DeltaTime = 0.0f;
    float ElapsedSpreadTime = 0.0f;
    engine::float3 PosPlayer{0.0f};
    BladeMoveMode BladeState = BladeMoveMode::None;
    ResourceCompData ResMng;
    engine::EntityCommandBuffer::ParallelWriter Ecb;

    void Execute(BladeTag& tag, HitboxCompData& hitbox, engine::LocalTransform& transform, int sortKey) const;

    // From `from` to `to` by the ease-out 1 - (1 - elapsed / spread time)^1.3.
    static engine::float3 GetNextBladeSpreadPos(const engine::float3& from, const engine::float3& to, float elapsedTime);
};
