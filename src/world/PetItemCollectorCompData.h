#pragma once
// The pet's magnet collector: its own entity and its pick-up radius. Made at the start of a stage only
// for a pet whose magnet skill works by a standing range; the pet system moves it with the pet.
#include "engine/ecs/Entity.h"

struct PetItemCollectorCompData {
    engine::Entity EntSelf;
    float Radius = 0.0f;
};
