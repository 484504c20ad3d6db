#pragma once
// The character and pet tab. This part holds what the UI manager reaches on every lobby entry: the
// scroll reset and the choice of the character list.
#include "engine/core/Component.h"

class UISubPanel_Character : public engine::Component {
public:
    bool IsCharTab = true;
    void ResetScroll() { ++ScrollResets; }
    int ScrollResets = 0;
};
