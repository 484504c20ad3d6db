#include "widgets/controls/PressedEventTrigger.h"

void PressedEventTrigger::OnPointerDown(engine::PointerEventData&) { isPressed = true; }

void PressedEventTrigger::OnPointerUp(engine::PointerEventData&) {
    // The release still reaches the pressed object after the finger slid off it; that press has
    // already ended without onPressedUp.
    const bool wasPressed = isPressed;
    isPressed = false;
    if (wasPressed) onPressedUp.Invoke();
}

void PressedEventTrigger::OnPointerExit(engine::PointerEventData&) { isPressed = false; }

void PressedEventTrigger::Update() {
    if (isPressed) onPressed.Invoke();
}

void PressedEventTrigger::OnDisable() { isPressed = false; }
