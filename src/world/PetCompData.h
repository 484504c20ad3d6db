#pragma once
// The pet of a stage: one singleton component on the pet entity, present while a pet is selected.
#include "engine/ecs/Entity.h"
#include "engine/math/MathTypes.h"
#include "world/PetElementType.h"
#include "world/PetState.h"

struct PetCompData {
    engine::Entity EntPet;
    PetElementType PetElement = PetElementType::None;
    PetState State = PetState::None;
    float NearDist = 0.0f;
    engine::Entity EntTarget;
    engine::float3 Position{0.0f};
    bool IsEnabled = false;

    bool HasTarget() const { return !EntTarget.IsNull(); }
};
