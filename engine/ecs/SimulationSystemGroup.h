#pragma once
#include "engine/ecs/ComponentSystemGroup.h"

namespace engine {

// The frame's entity-world group; World::Update runs it.
class SimulationSystemGroup : public ComponentSystemGroup {};

}  // namespace engine
