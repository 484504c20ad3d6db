#pragma once
#include "engine/ecs/EntityCommandBufferSystem.h"

namespace engine {

// Plays back last in the frame: commands recorded during frame N take effect at the end of N.
class EndSimulationEntityCommandBufferSystem : public EntityCommandBufferSystem {};

}  // namespace engine
