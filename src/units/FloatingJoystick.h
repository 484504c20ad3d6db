#pragma once
// The stage's stick: its background appears where the finger touches down, is dragged along when
// the finger goes beyond its rim, and hides when the finger that steers it lifts.
#include "units/Joystick.h"

class FloatingJoystick : public Joystick {
public:
    bool isFollowPoint = true;
    float moveThreshold = 1.0f;  // input length beyond which the background follows

    void SetMoveThreshold(float value);
    void SetFollowPoint(bool value) { isFollowPoint = value; }
    // The background is shown.
    bool IsShown() const;

    void Start() override;
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void HandleInput(float magnitude, engine::float2 normalised, engine::float2 radius,
                     const engine::Camera* camera) override;
};
