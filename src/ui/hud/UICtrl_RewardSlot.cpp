/*
 * Fills one reward slot from a kind, a goods number and a count, and keeps the three as the slot's
 * current entry. The kind decides only the clear tag, while the goods number picks the icon.
 */
#include "ui/hud/UICtrl_RewardSlot.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/ResourceManager.h"
#include "framework/CommonExtensionUtil.h"
#include "playerdata/PlayerDataEnums.h"

void UICtrl_RewardSlot::Set(int kind, int goods, int count) {
    CurrInfo = StageRewardEntry(kind, goods, count);
    SetIcon(goods);
    if (TxtCnt != nullptr) TxtCnt->SetText(CommonExtensionUtil::ToNumberText(count));
    if (GoClearRewardTag != nullptr) GoClearRewardTag->SetActive(kind == static_cast<int>(StageRewardType::StageClear));
}

void UICtrl_RewardSlot::SetIcon(int goods) {
    if (ImgIcon == nullptr) return;
    const ResourceManager* resources = ResourceManager::Instance();
    ImgIcon->SetSprite(resources != nullptr ? resources->ResSpriteBundle.GetItemIcon(static_cast<GoodsType>(goods)) : nullptr);
    // With no sprite found the image is hidden rather than left as a blank square.
    ImgIcon->gameObject()->SetActive(ImgIcon->sprite() != nullptr);
}

void UICtrl_RewardSlot::Clear() { CurrInfo = StageRewardEntry(); }
