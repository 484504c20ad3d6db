#pragma once
// The weapon tab. This part holds what the UI manager reaches on every lobby entry: the scroll reset.
#include "engine/core/Component.h"

class UISubPanel_Weapon : public engine::Component {
public:
    void ResetScroll() { ++ScrollResets; }
    int ScrollResets = 0;
};
