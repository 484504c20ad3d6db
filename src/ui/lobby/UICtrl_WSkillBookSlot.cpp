/*
 * Shows one weapon-skill tier and opens its info on a tap. Init stores the row, Refresh redraws
 * the images from it, and the tap sends the same row to the shared popup. The cover is set by Init
 * alone, so a bare Refresh leaves it as it is.
 */
#include "ui/lobby/UICtrl_WSkillBookSlot.h"

#include "engine/ui/Image.h"
#include "flow/GameUIManager.h"
#include "flow/SpriteResBundle.h"
#include "playerdata/GameDataManager.h"
#include "ui/lobby/UIPopup_SkillInfo.h"
#include "ui/lobby/WeaponScreenLinks.h"

using L = WeaponScreenLinks;

void UICtrl_WSkillBookSlot::Init(const Ostra79::TableWeaponSkill* row, bool available) {
    CurrData = row;
    if (row == nullptr) return;
    Refresh();
    L::Show(GoDim, !available);
}

void UICtrl_WSkillBookSlot::Refresh() {
    const SpriteResBundle* sprites = L::Sprites();
    if (CurrData == nullptr || sprites == nullptr) return;
    // The icon follows the skill's grade, the background its separate display grade.
    L::SetSprite(ImgIcon, sprites->GetWeaponSkillIcon2(static_cast<WeaponType>(CurrData->WEAPON_TYPE), CurrData->SKILL_GRADE));
    L::SetSprite(ImgBg, sprites->GetWeaponSkillSlotBg(CurrData->DISP_GRADE));
}

void UICtrl_WSkillBookSlot::OnClick_OpenDetail() {
    GameUIManager* ui = GameUIManager::HasInstance() ? GameUIManager::Instance() : nullptr;
    if (ui == nullptr || ui->PopupSkillInfo == nullptr) return;
    L::Click();
    ui->PopupSkillInfo->InitWeaponSkill(CurrData);
}
