/*
 * Moves, shows and hides the background around the input logic of Joystick. The pointer and input
 * overrides do their background work first and then call the base method, which measures the
 * finger from wherever the background now stands.
 */
#include "units/FloatingJoystick.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/RectTransform.h"

void FloatingJoystick::SetMoveThreshold(float value) { moveThreshold = std::abs(value); }

bool FloatingJoystick::IsShown() const {
    return background != nullptr && background->gameObject()->activeInHierarchy();
}

void FloatingJoystick::Start() {
    moveThreshold = std::abs(moveThreshold);
    Joystick::Start();
    if (background != nullptr) background->gameObject()->SetActive(false);
    // The UI manager turns multi-touch off when it is made; the stick needs a second finger.
    engine::Input::SetMultiTouchEnabled(true);
}

void FloatingJoystick::OnPointerDown(engine::PointerEventData& e) {
    if (background != nullptr) {
        // Has to come before the base call, which runs OnDrag at once: with the centre already
        // under the finger the first input is about zero instead of a jump.
        background->SetAnchoredPosition(ScreenToBackgroundPos(e.position));
        background->gameObject()->SetActive(true);
    }
    Joystick::OnPointerDown(e);
}

void FloatingJoystick::OnPointerUp(engine::PointerEventData& e) {
    // Another finger's lift leaves the background shown, although the base call still clears the
    // input.
    if (e.pointerId == TrackedPointerId && background != nullptr) background->gameObject()->SetActive(false);
    Joystick::OnPointerUp(e);
}

void FloatingJoystick::HandleInput(float magnitude, engine::float2 normalised, engine::float2 radius,
                                   const engine::Camera* camera) {
    if (isFollowPoint && magnitude > moveThreshold && background != nullptr) {
        // Moves the background by just the excess: with radius 150, threshold 1 and a push of 1.4
        // to the right it shifts 0.4 * 150 = 60 units, which puts the finger back on the rim.
        const engine::float2 shift = normalised * (magnitude - moveThreshold) * radius;
        background->SetAnchoredPosition(background->anchoredPosition() + shift);
    }
    Joystick::HandleInput(magnitude, normalised, radius, camera);
}
