#pragma once
// The shop tab. This part holds what the UI manager reaches on every lobby entry: the scroll reset.
#include "engine/core/Component.h"

class UISubPanel_Shop : public engine::Component {
public:
    void ResetScroll() { ++ScrollResets; }
    int ScrollResets = 0;
};
