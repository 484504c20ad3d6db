#pragma once
// One slot of the level-up choice: a skill the run owns, or a choice on offer. Each operation writes
// only what it names. The suggestion slots carry the button bound to OnClickSelectSkillSlot.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/text/Color.h"
#include "playerdata/PlayerDataEnums.h"

namespace engine {
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace engine

class UICtrl_SkillSlot : public engine::Component {
public:
    static constexpr int Tier2BadgeValue = 20;
    static constexpr int Tier3BadgeValue = 40;
    // The badge's text: its format (one integer argument) in the player's language.
    static constexpr int kTxtAddExpBadge = 40081;
    static constexpr int kBadgeFontSize = 26;
    static constexpr int kBadgeMinFontSize = 18;

    engine::Text* TxtDesc = nullptr;
    engine::Text* TxtCategory = nullptr;
    engine::Image* ImgCategoryBg = nullptr;
    engine::Image* ImgIcon = nullptr;
    std::vector<engine::GameObject*> GoStars;
    engine::GameObject* GoLock = nullptr;
    engine::Text* TxtAddExp = nullptr;
    engine::GameObject* GoAddExp = nullptr;

    void SetWeaponSkill(int weaponSkillIndex);
    void SetActiveSkill(int activeSkillId);
    void SetPassiveSkill(int passiveSkillId);
    void SetHpRecover();
    // Empty and locked slots offer nothing: a tap on them does nothing.
    void SetEmpty();
    void SetLocked();
    void SetIcon(std::shared_ptr<engine::Sprite> sprite);
    void SetStars(int n);
    void SetCategory(LevelUpChoiceType category, const std::string& nameText);
    // Writes the slot again in the current language from what it holds.
    void RefreshTexts();
    // The click of a suggestion: applies it through the player-data system and closes the choice.
    void OnClickSelectSkillSlot();

    int SkillId() const { return skillId_; }
    LevelUpChoiceType Category() const { return category_; }
    static engine::Color CategoryColor(LevelUpChoiceType category);

private:
    void SetBadge(int value, bool shown);
    void FitBadgeText();
    void ClearTexts();

    int skillId_ = 0;
    LevelUpChoiceType category_ = LevelUpChoiceType::None;
};
