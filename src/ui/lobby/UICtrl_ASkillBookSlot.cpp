/*
 * Fills one skill book slot from an active skill's row and opens the shared info popup on a tap.
 * Init keeps the row in CurrData and the tap hands that same pointer on, so Init has to come
 * first.
 */
#include "ui/lobby/UICtrl_ASkillBookSlot.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/GameUIManager.h"
#include "flow/SpriteResBundle.h"
#include "playerdata/GameDataManager.h"
#include "ui/lobby/UIPopup_SkillInfo.h"
#include "ui/lobby/WeaponScreenLinks.h"

using L = WeaponScreenLinks;

void UICtrl_ASkillBookSlot::Init(int index) {
    const GameDataManager* data = L::Data();
    // Each skill kind takes a block of 1000 ids: index 0 reads 101001 and index 7 reads 108001.
    // Icons count from 1, hence the index + 1 below.
    CurrData = data != nullptr ? data->GetActiveSkillRow(index * 1000 + 101001) : nullptr;
    if (CurrData == nullptr) return;
    SetName(data->GetText(CurrData->SKILL_NAME_IDX));
    if (const SpriteResBundle* sprites = L::Sprites()) SetIcon(sprites->GetActiveSkillIcon(index + 1));
}

void UICtrl_ASkillBookSlot::SetName(const std::string& name) { L::SetText(Txt_Name, name); }

void UICtrl_ASkillBookSlot::SetIcon(std::shared_ptr<engine::Sprite> sprite) { L::SetSprite(Img_Icon, std::move(sprite)); }

void UICtrl_ASkillBookSlot::OnClick_OpenDetail() {
    GameUIManager* ui = GameUIManager::HasInstance() ? GameUIManager::Instance() : nullptr;
    if (ui == nullptr || ui->PopupSkillInfo == nullptr) return;
    L::Click();
    ui->PopupSkillInfo->InitActiveSkill(CurrData);
}
