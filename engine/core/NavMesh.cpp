/*
 * Holds one process-wide walkable query that SamplePosition asks, with flat ground standing in
 * while it is empty.
 */
#include "engine/core/NavMesh.h"

#include <utility>

namespace engine {

namespace {

NavMesh::WalkableQuery& Query() {
    static NavMesh::WalkableQuery query;
    return query;
}

}  // namespace

void NavMesh::SetWalkableQuery(WalkableQuery query) { Query() = std::move(query); }

bool NavMesh::HasWalkableQuery() { return static_cast<bool>(Query()); }

bool NavMesh::SamplePosition(const glm::vec3& position, glm::vec3& nearest) {
    if (!Query()) {
        // Only the height changes: (3, 5, 2) gives (3, 0, 2).
        nearest = glm::vec3(position.x, 0.0f, position.z);
        return true;
    }
    return Query()(position, nearest);
}

void NavMesh::Reset() { Query() = nullptr; }

}  // namespace engine
