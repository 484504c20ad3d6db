#pragma once
// The skill book: every active skill, and every weapon with its three skill tiers marked by the
// weapon's grade. It holds no state and fills itself from the player data each time it is shown.
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class ScrollRect;
}
class UICtrl_ASkillBookSlot;
class UICtrl_WSkillBookItem;

class UIPopup_SkillBook : public engine::Component {
public:
    engine::ScrollRect* ScrRect = nullptr;
    std::vector<UICtrl_ASkillBookSlot*> ASkillBookSlotList;
    std::vector<UICtrl_WSkillBookItem*> WSkillBookSlotList;

    void OnEnable() override;
    void Init();
    bool IsOpen() const;
    void Close();
    // Plays the click sound and hides the popup.
    void OnClick_Close();
};
