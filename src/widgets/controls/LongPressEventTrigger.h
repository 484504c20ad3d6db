#pragma once
// Fires its handlers once when a press on its object is held for longer than durationThreshold
// seconds of game time; releasing or sliding off before that cancels it.
#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIEvent.h"

class LongPressEventTrigger : public engine::Component,
                              public engine::IPointerDownHandler,
                              public engine::IPointerUpHandler,
                              public engine::IPointerExitHandler {
public:
    float durationThreshold = 1.0f;
    engine::UIEvent<> onLongPress;

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnPointerExit(engine::PointerEventData& e) override;
    void Update() override;
    // A press does not outlive the control: disabled, it forgets it, so enabling it again with no
    // finger down fires nothing.
    void OnDisable() override;

    bool IsPointerDown() const { return isPointerDown; }

private:
    bool isPointerDown = false;
    bool longPressTriggered = false;
    float timePressStarted = 0.0f;
};
