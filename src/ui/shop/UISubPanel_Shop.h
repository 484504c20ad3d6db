#pragma once
// The shop tab. This part holds what the UI manager reaches on every lobby entry: the scroll reset.
#include "ui/lobby/UISubPanel_Base.h"

class UISubPanel_Shop : public UISubPanel_Base {
public:
    void ResetScroll() { ++ScrollResets; }
    // The shop scrolled to its gold and gem section; counted until the shop's screen comes.
    void ScrollToGoldGem() { ++GoldGemScrolls; }
    int GoldGemScrolls = 0;
    int ScrollResets = 0;
};
