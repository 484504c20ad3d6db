#pragma once
#include "engine/ecs/Entity.h"

namespace engine {

// Made, one entity per crossing, when a playing clip passes one of its events.
struct AnimationEvent {
    Entity Source;
    int ClipIndex = 0;
    int EventId = 0;
};

}  // namespace engine
