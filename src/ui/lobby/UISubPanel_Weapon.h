#pragma once
// The weapon tab: a vertical scroll view with one list item per weapon, in weapon-type order. It fills
// its list whenever it is shown and after every change the weapon screens make; leaving it closes
// the weapon popups.
#include <vector>

#include "ui/lobby/UISubPanel_Base.h"

namespace engine {
class ScrollRect;
}
class UIListItem_Weapon;

class UISubPanel_Weapon : public UISubPanel_Base {
public:
    engine::ScrollRect* ScrRect = nullptr;
    // Empty until the first Refresh, which takes every list item under the tab, hidden ones too.
    std::vector<UIListItem_Weapon*> ListItems;

    void Refresh();
    void RefreshRedDots();
    void ResetScroll();
    void OnEnable() override;
    void OnDisable() override;

    int ScrollResets = 0;
};
