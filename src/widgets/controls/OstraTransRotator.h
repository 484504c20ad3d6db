#pragma once
// A drag area in the lobby: dragging across it turns the lobby's character about its own up axis,
// half a degree against each pixel of horizontal movement. Designer-set trigger entries keep working.
#include "engine/ui/EventTrigger.h"

namespace engine {
class Transform;
}

class OstraTransRotator : public engine::EventTrigger {
public:
    void OnDrag(engine::PointerEventData& e) override;

private:
    // The lobby's character holder, through the widget host port; null while there is none.
    static engine::Transform* GetRotateTarget();
};
