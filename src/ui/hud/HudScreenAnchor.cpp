/*
 * Projects a world point through the main camera and writes the matching canvas position to the
 * control.
 */
#include "ui/hud/HudScreenAnchor.h"

#include "engine/core/Transform.h"
#include "engine/ui/Camera.h"
#include "flow/GameUIManager.h"

bool HudScreenAnchor::Place(engine::Transform& control, const engine::float3& worldPoint) {
    GameUIManager* ui = GameUIManager::Instance();
    engine::Camera* world = ui != nullptr ? ui->GetMainCamera() : nullptr;
    if (world == nullptr) return false;
    const glm::vec3 screen = world->WorldToScreenPoint(worldPoint);
    // Read before the move, because SetPosition replaces all three coordinates.
    const float depth = control.position().z;
    // Without a UI camera, screen coordinates are used directly as canvas coordinates.
    if (engine::Camera* uiCam = ui->UICam) {
        const glm::vec3 canvasPoint = uiCam->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
        control.SetPosition({canvasPoint.x, canvasPoint.y, depth});
    } else {
        control.SetPosition({screen.x, screen.y, depth});
    }
    return true;
}
