#pragma once
// The equipment tab. This part holds what the UI manager reaches: the view reset on every lobby entry
// and the switch between equipping and crafting, which the back key uses to leave crafting.
#include "ui/lobby/UISubPanel_Base.h"

class UISubPanel_Equipment : public UISubPanel_Base {
public:
    enum class EquipMode : int { Equip = 0, Craft = 1 };

    EquipMode CurrMode = EquipMode::Equip;
    void ResetView() { ++ViewResets; }
    // Switches between equipping and crafting.
    void OnClickEquipMode();
    int ViewResets = 0;
};
