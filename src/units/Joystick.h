#pragma once
// The on-screen stick: the drag of one finger inside a circular background becomes an input vector,
// each axis in -1..1, with a dead zone, an optional axis restriction and snapping; the handle
// follows the finger. Only the finger that touched down last steers it; lifting any finger clears
// the input. The event system hands it the pointer events with their ids (the mouse is pointer 0).
#include "engine/core/Component.h"
#include "engine/math/MathTypes.h"
#include "engine/ui/EventHandlers.h"
#include "units/JoystickAxisType.h"

namespace engine {
class Camera;
class Canvas;
class RectTransform;
}  // namespace engine

class Joystick : public engine::Component,
                 public engine::IPointerDownHandler,
                 public engine::IDragHandler,
                 public engine::IPointerUpHandler {
public:
    float handleRange = 1.0f;  // how far the handle moves, as a share of the background's radius
    float deadZone = 0.0f;     // input lengths up to this count as none
    JoystickAxisType axisOptions = JoystickAxisType::Both;
    bool snapX = false;
    bool snapY = false;
    engine::RectTransform* background = nullptr;
    engine::RectTransform* handle = nullptr;

    engine::RectTransform* OwnRect = nullptr;
    engine::Canvas* ParentCanvas = nullptr;
    engine::Camera* EventCamera = nullptr;
    engine::float2 InputValue{0.0f};
    int TrackedPointerId = -1;

    // (horizontal, 0, vertical) on the ground plane, each snapped when its snap flag is set.
    engine::float3 GetDirection() const;
    float GetVertical() const;
    bool HasInput() const;

    void SetHandleRange(float value);
    void SetAxisOptions(JoystickAxisType value) { axisOptions = value; }
    void SetSnapX(bool value) { snapX = value; }

    void Start() override;
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

    virtual void HandleInput(float magnitude, engine::float2 normalised, engine::float2 radius,
                             const engine::Camera* camera);
    // No input, handle centred, background hidden.
    virtual void ResetJoystick();

    void OnCloned(const engine::CloneMap& map) override;

protected:
    float GetHorizontal() const;
    float SnapAxisValue(float value, JoystickAxisType axis) const;
    // The anchored position of the background that puts its centre under a screen point.
    engine::float2 ScreenToBackgroundPos(engine::float2 screenPoint) const;
};
