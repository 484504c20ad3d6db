/*
 * Turns pointer events into an input vector measured in radii of the background. OnPointerDown
 * picks the pointer to follow and passes the event to OnDrag, which computes the raw input, lets
 * the virtual HandleInput limit it and then places the handle. The getters read the stored
 * InputValue and snap it on request, without changing it. Start must run before the first drag,
 * since it finds the canvas and camera used for the conversion.
 */
#include "units/Joystick.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace {

constexpr float MinMagnitude = 1e-5f;

bool IsFinite(engine::float2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Degrees between two vectors; 0 when either is (nearly) zero.
float AngleDegrees(engine::float2 a, engine::float2 b) {
    const float lengths = std::sqrt((a.x * a.x + a.y * a.y) * (b.x * b.x + b.y * b.y));
    if (lengths < 1e-15f) return 0.0f;
    float c = (a.x * b.x + a.y * b.y) / lengths;
    // Rounding can push the cosine slightly past 1 or -1, where acos would return NaN.
    c = c < -1.0f ? -1.0f : (c > 1.0f ? 1.0f : c);
    return std::acos(c) * 57.29578f;
}

}  // namespace

void Joystick::SetHandleRange(float value) { handleRange = std::abs(value); }

void Joystick::Start() {
    handleRange = std::abs(handleRange);
    deadZone = std::abs(deadZone);
    OwnRect = dynamic_cast<engine::RectTransform*>(transform());
    ParentCanvas = GetComponentInParent<engine::Canvas>();
    if (ParentCanvas == nullptr) engine::Log::Error("Joystick", "The Joystick is not placed inside a canvas");
    // Stays null unless the canvas renders through a camera; the conversions between screen and
    // canvas are given this value either way.
    EventCamera = nullptr;
    if (ParentCanvas != nullptr && ParentCanvas->renderMode() == engine::RenderMode::ScreenSpaceCamera) {
        EventCamera = ParentCanvas->worldCamera();
    }
    // With the pivot in the middle, background->position() is the centre from which OnDrag
    // measures.
    if (background != nullptr) background->SetPivot({0.5f, 0.5f});
    if (handle != nullptr) {
        // Anchored to the middle of the background, the handle is centred at (0, 0) and its
        // position is simply an offset in canvas units.
        handle->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        handle->SetPivot({0.5f, 0.5f});
        handle->SetAnchoredPosition({0.0f, 0.0f});
    }
}

void Joystick::OnPointerDown(engine::PointerEventData& e) {
    // The newest pointer takes over: if pointer 1 lands while pointer 0 steers, further drags of
    // pointer 0 are ignored by OnDrag.
    TrackedPointerId = e.pointerId;
    OnDrag(e);
}

void Joystick::OnDrag(engine::PointerEventData& e) {
    if (e.pointerId != TrackedPointerId || background == nullptr || ParentCanvas == nullptr) return;
    const engine::float2 centre = engine::RectTransformUtility::WorldToScreenPoint(EventCamera, background->position());
    const engine::float2 radius = background->rect().size() * 0.5f;
    // The pointer is in screen pixels and the radius in canvas units. With radius 150 and scale 2
    // the rim is 300 pixels out, so a finger 150 pixels to the right gives an input of 0.5.
    const engine::float2 scaled = radius * ParentCanvas->scaleFactor();
    // A stick without size on screen, or a point that is not a number, gives no input.
    engine::float2 input = (e.position - centre) / scaled;
    // Written as negated comparisons so that a NaN size is caught as well as a zero or negative
    // one.
    if (!(scaled.x > 0.0f) || !(scaled.y > 0.0f) || !IsFinite(input)) {
        InputValue = engine::float2(0.0f);
        return;
    }
    // The unused axis is dropped before the length is taken, so it counts neither toward the dead
    // zone nor toward the rim.
    if (axisOptions == JoystickAxisType::Horizontal) input.y = 0.0f;
    if (axisOptions == JoystickAxisType::Vertical) input.x = 0.0f;
    // HandleInput overwrites this raw value only in the dead zone or beyond the rim, so it must be
    // stored before the call.
    InputValue = input;
    const float magnitude = std::sqrt(input.x * input.x + input.y * input.y);
    const engine::float2 normalised = magnitude > MinMagnitude ? input / magnitude : engine::float2(0.0f);
    HandleInput(magnitude, normalised, radius, EventCamera);
    // Uses the limited input and the unscaled radius, as anchored positions are in canvas units.
    if (handle != nullptr) handle->SetAnchoredPosition(InputValue * radius * handleRange);
}

void Joystick::HandleInput(float magnitude, engine::float2 normalised, engine::float2 /*radius*/,
                           const engine::Camera* /*camera*/) {
    // With a dead zone of 0.2, a length of 0.2 gives zero, 0.5 passes unchanged and 1.4 is cut to
    // length 1. The range is not stretched, so input starts just above 0.2.
    if (magnitude > deadZone) {
        if (magnitude > 1.0f) InputValue = normalised;
    } else {
        InputValue = engine::float2(0.0f);
    }
}

// The tracked id is kept, so if a different finger lifted, the next drag of the steering one
// brings the input back.
void Joystick::OnPointerUp(engine::PointerEventData& /*e*/) {
    InputValue = engine::float2(0.0f);
    if (handle != nullptr) handle->SetAnchoredPosition({0.0f, 0.0f});
}

void Joystick::ResetJoystick() {
    InputValue = engine::float2(0.0f);
    if (handle != nullptr) handle->SetAnchoredPosition({0.0f, 0.0f});
    if (background != nullptr) background->gameObject()->SetActive(false);
}

float Joystick::GetHorizontal() const {
    return snapX ? SnapAxisValue(InputValue.x, JoystickAxisType::Horizontal) : InputValue.x;
}

float Joystick::GetVertical() const {
    return snapY ? SnapAxisValue(InputValue.y, JoystickAxisType::Vertical) : InputValue.y;
}

engine::float3 Joystick::GetDirection() const { return engine::float3(GetHorizontal(), 0.0f, GetVertical()); }

bool Joystick::HasInput() const { return InputValue.x * InputValue.x + InputValue.y * InputValue.y > 0.0f; }

float Joystick::SnapAxisValue(float value, JoystickAxisType axis) const {
    if (value == 0.0f) return 0.0f;
    const float sign = value > 0.0f ? 1.0f : -1.0f;
    // With a single axis there is no diagonal to tell apart, so a push of whatever size gives a
    // full 1 or -1.
    if (axisOptions != JoystickAxisType::Both) return sign;
    // Measured from straight up, 0 to 180 degrees and alike for left and right; the sign supplies
    // the side. Input (0.5, 0.5) is at 45 degrees and snaps to (1, 1), while (0.1, 0.9) is at
    // about 6 degrees and snaps to (0, 1).
    const float angle = AngleDegrees(InputValue, {0.0f, 1.0f});
    if (axis == JoystickAxisType::Horizontal) return angle < 22.5f || angle > 157.5f ? 0.0f : sign;
    if (axis == JoystickAxisType::Vertical) return angle > 67.5f && angle < 112.5f ? 0.0f : sign;
    return value;
}

engine::float2 Joystick::ScreenToBackgroundPos(engine::float2 screenPoint) const {
    engine::float2 local(0.0f);
    if (OwnRect == nullptr || background == nullptr ||
        !engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*OwnRect, screenPoint, EventCamera, local)) {
        return engine::float2(0.0f);
    }
    const engine::float2 size = OwnRect->rect().size();
    // The local point counts from the area's pivot, the anchored position from the background's
    // anchor. In a 1000 by 600 area with a central pivot and a lower-left anchor, local (-200,
    // 100) becomes (300, 400).
    return local - background->anchorMax() * size + OwnRect->pivot() * size;
}

void Joystick::OnCloned(const engine::CloneMap& map) {
    background = map.Map(background);
    handle = map.Map(handle);
    // These three are not remapped but cleared; Start looks them up again for the clone, and until
    // then OnDrag returns early.
    OwnRect = nullptr;
    ParentCanvas = nullptr;
    EventCamera = nullptr;
}
