/*
 * Nests three UI objects: a stretched touch area that carries the FloatingJoystick, the background
 * inside it and the handle inside the background. The stick is added last and given the other two.
 */
#include "units/JoystickBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuilder.h"
#include "units/FloatingJoystick.h"

FloatingJoystick* JoystickBuilder::BuildFloating(engine::Transform* parent) {
    engine::RectTransform* area = engine::UIBuilder::Rect("Joystick", parent);
    engine::UIBuilder::Stretch(*area);
    // An invisible image takes the touches anywhere in the area.
    area->gameObject()->AddComponent<engine::Image>()->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    engine::RectTransform* background =
        engine::UIBuilder::Rect("Background", area, {0.0f, 0.0f}, {BackgroundSize, BackgroundSize});
    // Anchored to the lower-left corner, so the positions from ScreenToBackgroundPos count from
    // that corner of the area.
    background->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    auto* ring = background->gameObject()->AddComponent<engine::Image>();
    ring->SetColor({1.0f, 1.0f, 1.0f, 0.35f});
    // Keeps the ring from taking touches, which are meant for the area that holds the stick; the
    // knob is set likewise.
    ring->SetRaycastTarget(false);
    engine::RectTransform* handle =
        engine::UIBuilder::Rect("Handle", background, {0.0f, 0.0f}, {HandleSize, HandleSize});
    auto* knob = handle->gameObject()->AddComponent<engine::Image>();
    knob->SetColor({1.0f, 1.0f, 1.0f, 0.7f});
    knob->SetRaycastTarget(false);
    auto* stick = area->gameObject()->AddComponent<FloatingJoystick>();
    // Start and the pointer handlers work on these two; without a background OnDrag gives no
    // input.
    stick->background = background;
    stick->handle = handle;
    return stick;
}
