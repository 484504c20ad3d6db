#pragma once
#include "engine/ecs/ComponentSystemGroup.h"

namespace engine {

// Runs its children once per fixed step of the frame (none while paused), with DeltaTime() the
// fixed step. Between two steps of one frame the begin-simulation command buffers play back, so a
// step sees what the steps before it recorded.
class FixedStepSimulationSystemGroup : public ComponentSystemGroup {
protected:
    void OnUpdate() override;
};

}  // namespace engine
