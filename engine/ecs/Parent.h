#pragma once
#include "engine/ecs/Entity.h"

namespace engine {

// The entity whose LocalToWorld this entity's LocalTransform is relative to.
struct Parent {
    Entity Value;
};

}  // namespace engine
