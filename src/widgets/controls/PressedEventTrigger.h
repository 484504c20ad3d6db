#pragma once
// Runs onPressed every frame while its object is pressed, and onPressedUp when the press is
// released; sliding off ends the press without onPressedUp, also when the finger is lifted later.
#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIEvent.h"

class PressedEventTrigger : public engine::Component,
                            public engine::IPointerDownHandler,
                            public engine::IPointerUpHandler,
                            public engine::IPointerExitHandler {
public:
    engine::UIEvent<> onPressed;
    engine::UIEvent<> onPressedUp;

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnPointerExit(engine::PointerEventData& e) override;
    void Update() override;
    // Disabled, it forgets the press (without onPressedUp), so it does not fire on once enabled again.
    void OnDisable() override;

    bool IsPressed() const { return isPressed; }

private:
    bool isPressed = false;
};
