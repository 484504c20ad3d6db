#pragma once
#include "engine/math/MathTypes.h"

namespace engine {

// Where a crowd agent goes. A stopped agent holds its place (separation may still push it).
struct AgentBody {
    float3 Destination{0.0f};
    bool IsStopped = false;
    // Set by the steering: the agent's velocity of the last step.
    float3 Velocity{0.0f};
};

}  // namespace engine
