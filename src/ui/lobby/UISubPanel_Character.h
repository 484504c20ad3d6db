#pragma once
// The character and pet tab. This part holds what the UI manager reaches on every lobby entry: the
// scroll reset and the choice of the character list.
#include "ui/lobby/UISubPanel_Base.h"

class UISubPanel_Character : public UISubPanel_Base {
public:
    bool IsCharTab = true;
    // The character and pet under the tab's cursors (slot index from 0; -1: no pet).
    int CharCursorSlotIdx = 0;
    int PetCursorSlotIdx = -1;
    void ResetScroll() { ++ScrollResets; }
    int ScrollResets = 0;
};
