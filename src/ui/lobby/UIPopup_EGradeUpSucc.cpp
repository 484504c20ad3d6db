/*
 * Shows the result of a raised piece and holds back its close button for a moment. Init fills the
 * popup, shows it and starts a routine that brings the button in after CloseButtonDelay.
 * HasCloseBtnRoutine tells whether that wait is still pending, so that Init and OnDisable stop
 * only a live one.
 */
#include "ui/lobby/UIPopup_EGradeUpSucc.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/GameSoundManager.h"
#include "flow/ResourceManager.h"
#include "playerdata/GameDataManager.h"
#include "playerdata/OwnedEquipRecord.h"

void UIPopup_EGradeUpSucc::Init(const std::shared_ptr<OwnedEquipRecord>& item) {
    if (item == nullptr || !item->IsValid()) return;
    const GameDataManager* data = GameDataManager::Instance();
    if (data == nullptr) return;
    if (ResourceManager::HasInstance()) {
        const SpriteResBundle& sprites = ResourceManager::Instance()->ResSpriteBundle;
        if (ImgIcon != nullptr) {
            ImgIcon->SetSprite(sprites.GetEquipIcon(static_cast<EquipPartType>(item->Part), static_cast<EquipSetType>(item->SetClass)));
        }
        if (ImgGrade != nullptr) ImgGrade->SetSprite(sprites.GetGradeBg(static_cast<GradeType>(item->Grade)));
    }
    // The piece already carries its new grade, so the old cap is that of the grade below.
    if (TxtLvLimitPrev != nullptr) TxtLvLimitPrev->SetText(std::to_string(data->GetEquipMaxLevelForGrade(item->Grade - 1)));
    if (TxtLvLimitNext != nullptr) TxtLvLimitNext->SetText(std::to_string(data->GetEquipMaxLevelForGrade(item->Grade)));
    const std::string unlocked = data->GetEquipClassStatText(static_cast<EquipSetType>(item->SetClass), item->Grade);
    if (TxtUnlockSkillDesc != nullptr) TxtUnlockSkillDesc->SetText(unlocked);
    if (GoUnlockSkill != nullptr) GoUnlockSkill->SetActive(!unlocked.empty());
    gameObject()->SetActive(true);
    if (GoCloseBtn != nullptr) {
        GoCloseBtn->SetActive(false);
        // A second Init during the wait drops the old routine; otherwise the button would appear
        // early, on the first one's time.
        if (HasCloseBtnRoutine) StopRoutine(CloseBtnRoutine);
        CloseBtnRoutine = StartRoutine(ShowCloseButtonLater(this));
        HasCloseBtnRoutine = true;
    }
}

engine::Routine UIPopup_EGradeUpSucc::ShowCloseButtonLater(UIPopup_EGradeUpSucc* popup) {
    co_await engine::WaitForSeconds(CloseButtonDelay);
    // Cleared first, so a later OnDisable does not stop a routine that has finished.
    popup->HasCloseBtnRoutine = false;
    if (popup->GoCloseBtn != nullptr) popup->GoCloseBtn->SetActive(true);
}

bool UIPopup_EGradeUpSucc::IsOpen() const { return gameObject()->activeInHierarchy(); }

// False for the whole wait, and also when no close button is set.
bool UIPopup_EGradeUpSucc::CanClose() const { return GoCloseBtn != nullptr && GoCloseBtn->activeInHierarchy(); }

void UIPopup_EGradeUpSucc::OnClickClose() {
    GameSoundManager::Instance()->PlaySound(SoundType::Click, 0.0f);
    gameObject()->SetActive(false);
}

// Hiding the popup during the wait cancels it, so the button is not switched on behind a hidden
// popup.
void UIPopup_EGradeUpSucc::OnDisable() {
    if (!HasCloseBtnRoutine) return;
    StopRoutine(CloseBtnRoutine);
    HasCloseBtnRoutine = false;
}
