#pragma once
#include "engine/ecs/ComponentSystemGroup.h"

namespace engine {

// Runs its children once per fixed step of the frame (none while paused), with DeltaTime() the
// fixed step. Between two steps of one frame the begin-simulation command buffers play back, so a
// step sees what the steps before it changed and destroyed; what they created is held (Disabled)
// until the next frame, so it acts from the next frame on whatever the number of steps.
class FixedStepSimulationSystemGroup : public ComponentSystemGroup {
protected:
    void OnUpdate() override;
};

}  // namespace engine
