/*
 * Turns a held press into a repeating event. Pointer down records the start time, Update starts
 * one routine once the threshold has passed, and IsRepeating keeps later frames from starting a
 * second. Release, sliding off and disabling all go through StopRepeat and clear the press.
 */
#include "widgets/controls/LongPressEventTriggerRepeat.h"

#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"
#include "widgets/WidgetHostPort.h"

void LongPressEventTriggerRepeat::OnPointerDown(engine::PointerEventData&) {
    // Made before isPointerDown is set, because RepeatRoutine dereferences repeatWait and Update
    // starts it only during a press.
    if (!repeatWait) repeatWait.emplace(repeatInterval);
    timePressStarted = engine::Time::time();
    isPointerDown = true;
}

void LongPressEventTriggerRepeat::OnPointerUp(engine::PointerEventData&) {
    StopRepeat();
    isPointerDown = false;
}

void LongPressEventTriggerRepeat::OnPointerExit(engine::PointerEventData&) {
    StopRepeat();
    isPointerDown = false;
}

void LongPressEventTriggerRepeat::Update() {
    if (!isPointerDown || IsRepeating()) return;
    if (engine::Time::time() - timePressStarted <= durationThreshold) return;
    const auto& hostSlot = WidgetHostPort::Main().RoutineHost;
    engine::Component* host = hostSlot ? hostSlot() : nullptr;
    if (!host) host = this;
    repeatRoutine = host->StartRoutine(RepeatRoutine(this));
}

void LongPressEventTriggerRepeat::OnDisable() {
    StopRepeat();
    isPointerDown = false;
}

bool LongPressEventTriggerRepeat::IsRepeating() const { return engine::RoutineScheduler::IsRunning(repeatRoutine); }

void LongPressEventTriggerRepeat::StopRepeat() {
    if (repeatRoutine) engine::RoutineScheduler::Stop(repeatRoutine);
    // Clearing the handle makes a second stop, such as an exit followed by a release, do nothing.
    repeatRoutine = {};
}

engine::Routine LongPressEventTriggerRepeat::RepeatRoutine(LongPressEventTriggerRepeat* trigger) {
    while (true) {
        trigger->onLongPress.Invoke();
        co_await *trigger->repeatWait;
    }
}
