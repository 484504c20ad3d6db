#pragma once
// Stays on the pet entity after its PetCompData is removed at the end of a stage, so the pet system
// can still hide the pet's scene object and destroy the entity.
#include "engine/ecs/Entity.h"

struct PetLinkTag {
    engine::Entity EntPet;
};
