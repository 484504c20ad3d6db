#pragma once
// A capsule or a box as the step placed it in the world, with its bounds.
#include "engine/physics/Aabb.h"
#include "engine/physics/WorldShape.h"

namespace engine {

struct PlacedShape {
    WorldShape Shape;
    Aabb Bounds;
};

}  // namespace engine
