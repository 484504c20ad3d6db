#include "framework/CameraSnapshot.h"

#include <utility>

#include "engine/render/CameraCapture.h"

namespace {

struct SnapshotState {
    std::shared_ptr<engine::Texture2D> texture;
    CameraSnapshot::RenderFunction render;
};

SnapshotState& State() {
    static SnapshotState state;
    return state;
}

}  // namespace

std::shared_ptr<engine::Texture2D> CameraSnapshot::Capture(engine::Camera* camera, engine::GameObject* shown,
                                                           int width, int height) {
    if (!camera) return nullptr;
    SnapshotState& s = State();
    if (!s.texture) s.texture = std::make_shared<engine::Texture2D>(width, height);
    const bool hasShown = shown && !shown->isDestroyed();
    if (hasShown) shown->SetActive(true);
    if (s.render) {
        s.render(*camera, *s.texture);
    } else {
        engine::CameraCapture::Render(*camera, *s.texture);
    }
    if (hasShown) shown->SetActive(false);
    return s.texture;
}

void CameraSnapshot::SetRenderFunction(RenderFunction render) {
    State().render = std::move(render);
}

std::shared_ptr<engine::Texture2D> CameraSnapshot::SnapshotTexture() {
    return State().texture;
}
