#pragma once
// The level-up choice. While it is open the game stands still (time scale 0): it shows what the run
// owns (weapon-skill tiers, active and passive skills) and up to three choices from the player data;
// a tap on a choice applies it and closes the popup, and closing lets time run again.
#include <vector>

#include "engine/core/Component.h"
#include "playerdata/LevelUpChoice.h"

namespace engine {
class GameObject;
}
class UICtrl_SkillSlot;

class UIPopup_SkillSelect : public engine::Component {
public:
    std::vector<UICtrl_SkillSlot*> WSkillSlotArr;
    std::vector<UICtrl_SkillSlot*> ASkillSllotArr;
    std::vector<UICtrl_SkillSlot*> PSkillSlotArr;
    std::vector<UICtrl_SkillSlot*> SuggestSlotArr;
    std::vector<engine::GameObject*> GoShortcutIconArr;

    // Opening: time stops and every row is written.
    void OnEnable() override;
    // Closing: time runs again.
    void OnDisable() override;
    // The suggestion slots in the current language (the owned rows wait for the next opening).
    void RefreshTexts();
    void RefreshSuggestions();
    // One choice per opening: true for the first tap after the popup opened, false afterwards.
    bool TakeChoice();

    // The choices written at the last opening (the HP recovery when the player data had none).
    const std::vector<LevelUpChoice>& Choices() const { return choices_; }

private:
    void RefreshWeaponSkills();
    void RefreshOwnedSkills();

    std::vector<LevelUpChoice> choices_;
    bool choiceTaken_ = false;
};
