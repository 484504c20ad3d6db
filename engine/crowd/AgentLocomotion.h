#pragma once

namespace engine {

// Speed in units per second; the agent stops this far short of its destination.
struct AgentLocomotion {
    float Speed = 3.5f;
    float StoppingDistance = 0.0f;
};

}  // namespace engine
