/*
 * Fills the skill book whenever it is enabled and puts the list back to its top. Each slot
 * receives its position in its list, counted from 0, and builds its own content from that, so the
 * order of the two lists decides what appears where. Empty entries are skipped but still use up
 * their number.
 */
#include "ui/lobby/UIPopup_SkillBook.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "ui/lobby/UICtrl_ASkillBookSlot.h"
#include "ui/lobby/UICtrl_WSkillBookItem.h"
#include "ui/lobby/WeaponScreenLinks.h"

void UIPopup_SkillBook::OnEnable() {
    Init();
    if (ScrRect != nullptr) ScrRect->SetVerticalNormalizedPosition(1.0f);
}

void UIPopup_SkillBook::Init() {
    for (std::size_t i = 0; i < ASkillBookSlotList.size(); ++i) {
        if (ASkillBookSlotList[i] != nullptr) ASkillBookSlotList[i]->Init(static_cast<int>(i));
    }
    for (std::size_t i = 0; i < WSkillBookSlotList.size(); ++i) {
        if (WSkillBookSlotList[i] != nullptr) WSkillBookSlotList[i]->Init(static_cast<int>(i));
    }
}

bool UIPopup_SkillBook::IsOpen() const { return gameObject()->activeInHierarchy(); }

void UIPopup_SkillBook::Close() { gameObject()->SetActive(false); }

void UIPopup_SkillBook::OnClick_Close() {
    WeaponScreenLinks::Click();
    Close();
}
