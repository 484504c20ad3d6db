#pragma once
// The base of the lobby's five tabs: the highlight of the tab's button and the switch the lobby
// frame opens and closes a tab with.
#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

class UISubPanel_Base : public engine::Component {
public:
    // The highlight object of the tab's button; may be missing.
    engine::GameObject* GoCursor = nullptr;

    // The highlight and the tab's own object shown or hidden together.
    virtual void SetTabActive(bool active);
};
