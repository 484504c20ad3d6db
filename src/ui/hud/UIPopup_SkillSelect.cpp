/*
 * Runs the skill choice as a pause: enabling the popup sets the time scale to 0 and fills the
 * slots, and disabling it sets the scale to 1. The slots for weapon skills, owned skills and
 * suggestions are filled from the player data, and the suggestions on offer are kept in choices_
 * in slot order. The choiceTaken_ flag is cleared at each opening and lets a single choice
 * through.
 */
#include "ui/hud/UIPopup_SkillSelect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "playerdata/GameDataManager.h"
#include "ui/hud/UICtrl_SkillSlot.h"

namespace {

// The WEAPON_SKILL_INDEX of the equipped weapon's row for that tier and level; 0 without one.
int WeaponSkillIndex(const GameDataManager& data, int tier, int level) {
    const Ostra79::TableWeaponSkill* row = data.FindWeaponSkillRow(data.EquippedWeapon, tier, level);
    return row != nullptr ? row->WEAPON_SKILL_INDEX : 0;
}

}  // namespace

void UIPopup_SkillSelect::OnEnable() {
    engine::Time::SetTimeScale(0.0f);
    choiceTaken_ = false;
    RefreshWeaponSkills();
    RefreshOwnedSkills();
    RefreshSuggestions();
    for (engine::GameObject* icon : GoShortcutIconArr) {
        if (icon != nullptr) icon->SetActive(false);
    }
}

void UIPopup_SkillSelect::OnDisable() { engine::Time::SetTimeScale(1.0f); }

void UIPopup_SkillSelect::RefreshWeaponSkills() {
    const GameDataManager* data = GameDataManager::Instance();
    if (data == nullptr) return;
    const int grade = data->GetWeaponGrade(static_cast<WeaponType>(data->EquippedWeapon));
    for (int i = 0; i < static_cast<int>(WSkillSlotArr.size()); ++i) {
        UICtrl_SkillSlot* slot = WSkillSlotArr[static_cast<std::size_t>(i)];
        if (slot == nullptr) continue;
        // Slot i stands for tier i + 1, and the weapon's grade is the number of open tiers. At
        // grade 2, slots 0 and 1 are open and those from 2 on are locked.
        if (i >= grade) {
            slot->SetLocked();
            continue;
        }
        const int level = data->GetBattleWeaponSkillLevelAt(i + 1);
        // A level of 0 leaves the open tier empty, and so does a level for which the table has no
        // row.
        const int index = level > 0 ? WeaponSkillIndex(*data, i + 1, level) : 0;
        if (index > 0) {
            slot->SetWeaponSkill(index);
        } else {
            slot->SetEmpty();
        }
    }
}

void UIPopup_SkillSelect::RefreshOwnedSkills() {
    const GameDataManager* data = GameDataManager::Instance();
    if (data == nullptr) return;
    for (int i = 0; i < static_cast<int>(ASkillSllotArr.size()); ++i) {
        if (UICtrl_SkillSlot* slot = ASkillSllotArr[static_cast<std::size_t>(i)]) slot->SetActiveSkill(data->GetBattleActiveSkillIdAt(i));
    }
    for (int i = 0; i < static_cast<int>(PSkillSlotArr.size()); ++i) {
        if (UICtrl_SkillSlot* slot = PSkillSlotArr[static_cast<std::size_t>(i)]) slot->SetPassiveSkill(data->GetBattlePassiveSkillIdAt(i));
    }
}

void UIPopup_SkillSelect::RefreshSuggestions() {
    GameDataManager* data = GameDataManager::Instance();
    std::optional<std::vector<LevelUpChoice>> built;
    if (data != nullptr) built = data->BuildLevelUpChoices();
    // With no data or nothing left to offer, a single health recovery takes the place of the list,
    // so choices_ is never empty after this line and the first slot has something to show.
    choices_ = built && !built->empty() ? *built : std::vector<LevelUpChoice>{{LevelUpChoiceType::HpRecover, 0}};
    for (int i = 0; i < static_cast<int>(SuggestSlotArr.size()); ++i) {
        UICtrl_SkillSlot* slot = SuggestSlotArr[static_cast<std::size_t>(i)];
        if (slot == nullptr) continue;
        if (i >= static_cast<int>(choices_.size())) {
            slot->gameObject()->SetActive(false);
            continue;
        }
        const LevelUpChoice& choice = choices_[static_cast<std::size_t>(i)];
        switch (static_cast<LevelUpChoiceType>(choice.Type)) {
            case LevelUpChoiceType::WeaponSkill: {
                // For a weapon skill the choice's Value is the tier, not a skill id. The slot
                // shows the level the skill would reach, so a tier now at level 2 looks up the row
                // for level 3.
                const int index =
                    data != nullptr ? WeaponSkillIndex(*data, choice.Value, data->GetBattleWeaponSkillLevelAt(choice.Value) + 1) : 0;
                slot->SetWeaponSkill(index);
                break;
            }
            case LevelUpChoiceType::ActiveSkill:
                slot->SetActiveSkill(choice.Value);
                break;
            case LevelUpChoiceType::PassiveSkill:
                slot->SetPassiveSkill(choice.Value);
                break;
            case LevelUpChoiceType::HpRecover:
                slot->SetHpRecover();
                break;
            default:
                slot->SetEmpty();
                break;
        }
        // Needed because an earlier opening with fewer choices may have switched this slot off.
        slot->gameObject()->SetActive(true);
    }
}

// Only the suggestion slots are refreshed, and the choices are not built anew, so the offer stays
// the same.
void UIPopup_SkillSelect::RefreshTexts() {
    for (UICtrl_SkillSlot* slot : SuggestSlotArr) {
        if (slot != nullptr) slot->RefreshTexts();
    }
}

// Returns true for the first call after an opening and false for later ones. A caller must apply a
// skill only on true; then a second tap before the popup closes cannot take another one.
bool UIPopup_SkillSelect::TakeChoice() {
    if (choiceTaken_) return false;
    choiceTaken_ = true;
    return true;
}
