#pragma once
// Renders a camera once into a texture that is created on first need and kept for the rest of the
// run: later captures reuse it whatever size they ask for.
#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Texture2D.h"

class CameraSnapshot {
public:
    // Draws what the camera sees into the target; without one installed the engine's off-screen
    // renderer draws it.
    using RenderFunction = std::function<void(const engine::Camera& camera, engine::Texture2D& target)>;

    // Activates `shown`, renders the camera once into the cached texture, deactivates `shown` again
    // and returns the texture. Null without a camera.
    static std::shared_ptr<engine::Texture2D> Capture(engine::Camera* camera, engine::GameObject* shown, int width,
                                                      int height);

    static void SetRenderFunction(RenderFunction render);
    // The cached texture, null before the first capture.
    static std::shared_ptr<engine::Texture2D> SnapshotTexture();
};
