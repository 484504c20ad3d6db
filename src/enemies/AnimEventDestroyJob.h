#pragma once
// Destroys every animation-event entity of the frame, so each event is acted on in one update.
#include "engine/anim/AnimationEvent.h"
#include "engine/ecs/EntityCommandBuffer.h"

struct AnimEventDestroyJob {
    engine::EntityCommandBuffer::ParallelWriter Ecb;

    void Execute(engine::Entity entity, const engine::AnimationEvent&, int sortKey) { Ecb.DestroyEntity(sortKey, entity); }
};
