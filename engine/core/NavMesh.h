#pragma once
// The walkable area that scene objects move on. The game installs the query (its map manager knows
// the surfaces); without one, the whole ground plane y = 0 is walkable.
#include <functional>
#include <glm/vec3.hpp>

namespace engine {

class NavMesh {
public:
    // Fills `nearest` with the walkable point nearest to `position`; false when there is none.
    using WalkableQuery = std::function<bool(const glm::vec3& position, glm::vec3& nearest)>;

    static void SetWalkableQuery(WalkableQuery query);
    static bool HasWalkableQuery();
    static bool SamplePosition(const glm::vec3& position, glm::vec3& nearest);
    static void Reset();
};

}  // namespace engine
