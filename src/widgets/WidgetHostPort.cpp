/*
 * Keeps one shared set of slots and can empty them again.
 */
#include "widgets/WidgetHostPort.h"

WidgetHostPort& WidgetHostPort::Main() {
    static WidgetHostPort port;
    return port;
}

void WidgetHostPort::Reset() {
    GetText = nullptr;
    RoutineHost = nullptr;
    LobbyCharacterHolder = nullptr;
}
