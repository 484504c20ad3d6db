#pragma once
// Fires its handlers while a press on its object is held: first once the press has lasted longer
// than durationThreshold seconds of game time, then every repeatInterval seconds until the press
// ends. The repeat runs as a routine on the host the widget port names (the main manager), else on
// this control's own object.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIEvent.h"

class LongPressEventTriggerRepeat : public engine::Component,
                                    public engine::IPointerDownHandler,
                                    public engine::IPointerUpHandler,
                                    public engine::IPointerExitHandler {
public:
    float durationThreshold = 1.0f;
    // Read at the first press only: the wait is made once and kept.
    float repeatInterval = 0.2f;
    engine::UIEvent<> onLongPress;

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnPointerExit(engine::PointerEventData& e) override;
    void Update() override;
    // Stops the repeat and forgets the press, so enabling it again with no finger down fires nothing.
    void OnDisable() override;

    bool IsPointerDown() const { return isPointerDown; }
    bool IsRepeating() const;

private:
    static engine::Routine RepeatRoutine(LongPressEventTriggerRepeat* trigger);
    void StopRepeat();

    std::optional<engine::WaitForSeconds> repeatWait;
    engine::RoutineHandle repeatRoutine;
    bool isPointerDown = false;
    float timePressStarted = 0.0f;
};
