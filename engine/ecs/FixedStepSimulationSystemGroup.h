#pragma once
#include "engine/ecs/ComponentSystemGroup.h"

namespace engine {

// Runs its children once per fixed step of the frame (none while paused), with DeltaTime() the
// fixed step.
class FixedStepSimulationSystemGroup : public ComponentSystemGroup {
protected:
    void OnUpdate() override;
};

}  // namespace engine
