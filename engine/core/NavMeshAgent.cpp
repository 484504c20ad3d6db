/*
 * Both moves ask NavMesh::SamplePosition for a point first and write the transform only on
 * success.
 */
#include "engine/core/NavMeshAgent.h"

#include "engine/core/NavMesh.h"
#include "engine/core/Transform.h"

namespace engine {

bool NavMeshAgent::Warp(const glm::vec3& position) {
    glm::vec3 nearest(0.0f);
    if (!NavMesh::SamplePosition(position, nearest)) return false;
    transform()->SetPosition(nearest);
    return true;
}

bool NavMeshAgent::Move(const glm::vec3& offset) {
    glm::vec3 nearest(0.0f);
    // The offset is added to the current position, so repeated calls accumulate.
    if (!NavMesh::SamplePosition(transform()->position() + offset, nearest)) return false;
    transform()->SetPosition(nearest);
    return true;
}

}  // namespace engine
