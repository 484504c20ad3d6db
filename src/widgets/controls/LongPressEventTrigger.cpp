/*
 * Invokes onLongPress from Update once the pointer has been held longer than durationThreshold;
 * release, leaving or disabling cancels the press.
 */
#include "widgets/controls/LongPressEventTrigger.h"

#include "engine/core/Time.h"

void LongPressEventTrigger::OnPointerDown(engine::PointerEventData&) {
    timePressStarted = engine::Time::time();
    isPointerDown = true;
    longPressTriggered = false;
}

void LongPressEventTrigger::OnPointerUp(engine::PointerEventData&) { isPointerDown = false; }

void LongPressEventTrigger::OnPointerExit(engine::PointerEventData&) { isPointerDown = false; }

void LongPressEventTrigger::Update() {
    // Only a new press clears longPressTriggered, so holding on does not fire again.
    if (!isPointerDown || longPressTriggered) return;
    if (engine::Time::time() - timePressStarted > durationThreshold) {
        longPressTriggered = true;
        onLongPress.Invoke();
    }
}

void LongPressEventTrigger::OnDisable() { isPointerDown = false; }
