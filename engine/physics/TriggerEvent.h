#pragma once
#include "engine/ecs/Entity.h"

namespace engine {

// Two overlapping trigger bodies of one fixed step; EntityA has the lower index.
struct TriggerEvent {
    Entity EntityA;
    Entity EntityB;

    friend bool operator==(const TriggerEvent&, const TriggerEvent&) = default;
};

}  // namespace engine
