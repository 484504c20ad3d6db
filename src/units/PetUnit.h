#pragma once
// The pet's scene object: it follows the player entity through a follow unit, draws its electric
// line to a target and shows its attack effect.
#include <vector>

#include "engine/core/Component.h"
#include "engine/ecs/Entity.h"

namespace engine {
class GameObject;
}

class PetUnit : public engine::Component {
public:
    int PetIdx = 0;  // 1 to 4
    engine::GameObject* GoAttackFx = nullptr;

    // Draws the next pooled electric line from the pet to the target and plays Pet_Spark.
    void PlayElecLine(engine::Entity target);
    void SetActiveFx(bool shown);

    // The targets of the electric lines drawn, in order.
    const std::vector<engine::Entity>& ElecLineTargets() const { return elecLineTargets_; }

private:
    std::vector<engine::Entity> elecLineTargets_;
};
