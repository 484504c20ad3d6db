/*
 * Turns horizontal drag into rotation of the transform the widget host port supplies, after the
 * base trigger has handled the event; 10 pixels to the right give -5 degrees.
 */
#include "widgets/controls/OstraTransRotator.h"

#include "engine/core/Transform.h"
#include "widgets/WidgetHostPort.h"

void OstraTransRotator::OnDrag(engine::PointerEventData& e) {
    EventTrigger::OnDrag(e);
    if (e.delta.x == 0.0f) return;  // a vertical drag leaves the character as it is
    if (engine::Transform* target = GetRotateTarget()) target->Rotate({0.0f, e.delta.x * -0.5f, 0.0f}, false);
}

engine::Transform* OstraTransRotator::GetRotateTarget() {
    const auto& holder = WidgetHostPort::Main().LobbyCharacterHolder;
    return holder ? holder() : nullptr;
}
