#pragma once
// The pet ultimate's button: a tap fires the ultimate; holding it for 0.5 s of game time picks it up,
// so it can be dragged anywhere between two bounds of the panel and dropped there.
#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

#include <glm/vec2.hpp>

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine
class OstraTweenRotation;

class UICtrl_UltimateBtn : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    static constexpr float LongPressTime = 0.5f;
    static constexpr float DragScale = 0.8f;

    engine::RectTransform* RectButton = nullptr;
    engine::RectTransform* RectTransInGameUI = nullptr;
    OstraTweenRotation* OtwRotActivate = nullptr;
    engine::RectTransform* RectAnchorMin = nullptr;
    engine::RectTransform* RectAnchorMax = nullptr;
    engine::GameObject* GoShortcut = nullptr;

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void Update() override;
    void OnEnable() override;
    // A press is forgotten when the button goes away, so it never fires or drags afterwards.
    void OnDisable() override;

    bool IsPressed() const { return pressed_; }

private:
    void DragTo(glm::vec2 screenPoint);

    bool pressed_ = false;
    float pressTime_ = 0.0f;
    int pointerId_ = 0;
    glm::vec2 pointerPosition_{0.0f};
};
