/*
 * Shows one weapon skill with its name, description and lock, and runs an action supplied by the
 * caller on a tap. Each Init replaces both the row and the action.
 */
#include "ui/lobby/UICtrl_WSkillSlot.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/SpriteResBundle.h"
#include "playerdata/GameDataManager.h"
#include "ui/lobby/WeaponScreenLinks.h"

using L = WeaponScreenLinks;

void UICtrl_WSkillSlot::Init(const Ostra79::TableWeaponSkill* row, std::function<void()> action) {
    CurrData = row;
    ClickAction = std::move(action);
    const GameDataManager* data = L::Data();
    // Blanks the slot so that a reused one does not keep the previous skill; the new action stays
    // set and a tap still runs it.
    if (row == nullptr || data == nullptr) {
        L::SetSprite(ImgBg, nullptr);
        L::Show(ImgIcon != nullptr ? ImgIcon->gameObject() : nullptr, false);
        L::SetText(TxtName, std::string());
        L::SetText(TxtUIDesc, std::string());
        L::Show(GoLock, true);
        return;
    }
    const auto weapon = static_cast<WeaponType>(row->WEAPON_TYPE);
    // A weapon of grade 2 opens skills of grade 1 and 2 and leaves grade 3 locked.
    const bool locked = !data->IsWeaponOwned(weapon) || data->GetWeaponGrade(weapon) < row->SKILL_GRADE;
    const SpriteResBundle* sprites = L::Sprites();
    if (sprites != nullptr) {
        L::SetSprite(ImgBg, sprites->GetWeaponSkillSlotBg(row->DISP_GRADE));
        L::SetSprite(ImgIcon, sprites->GetWeaponSkillIcon2(weapon, row->SKILL_GRADE));
    }
    L::Show(ImgIcon != nullptr ? ImgIcon->gameObject() : nullptr, !locked);
    L::SetText(TxtName, data->GetText(row->SKILL_NAME_IDX));
    L::SetText(TxtUIDesc, data->GetText(row->UI_DESC_IDX));
    L::Show(GoLock, locked);
}

void UICtrl_WSkillSlot::OnClickSlot() {
    L::Click();
    // Calling an empty std::function throws, so a slot without an action only clicks.
    if (ClickAction) ClickAction();
}
