/*
 * Aims one unit ahead along the camera's own forward, not at the camera, so objects off to the
 * side stay parallel to the view.
 */
#include "widgets/graphics/Billboard.h"

#include "engine/core/Transform.h"
#include "engine/ui/Camera.h"

void Billboard::Update() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const glm::quat q = camera->transform()->rotation();
    transform()->LookAt(transform()->position() + q * glm::vec3(0.0f, 0.0f, 1.0f), q * glm::vec3(0.0f, 1.0f, 0.0f));
}
