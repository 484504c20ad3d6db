#pragma once
#include "engine/ecs/EntityCommandBufferSystem.h"

namespace engine {

// Plays back first in the frame: commands recorded during frame N take effect at the start of N+1.
class BeginSimulationEntityCommandBufferSystem : public EntityCommandBufferSystem {};

}  // namespace engine
