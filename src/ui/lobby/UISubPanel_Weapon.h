#pragma once
// The weapon tab. This part holds what the UI manager reaches on every lobby entry: the scroll reset.
#include "ui/lobby/UISubPanel_Base.h"

class UISubPanel_Weapon : public UISubPanel_Base {
public:
    void ResetScroll() { ++ScrollResets; }
    int ScrollResets = 0;
};
