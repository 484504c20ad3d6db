/*
 * Shows one reward and withholds the close button until a short reveal has run. Both Init variants
 * store the callback, set the icon and go through Open, which hides the count and button and
 * starts the reveal routine. The routine plays the sound, starts the icon's growth and brings the
 * button; a pending flag lets OnEnable start it again if it did not finish.
 */
#include "ui/shop/UIPopup_RewardComplete.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/GameSoundManager.h"
#include "flow/ResourceManager.h"
#include "widgets/tween/OstraTweenScale.h"

namespace {

SpriteResBundle* Sprites() { return ResourceManager::HasInstance() ? &ResourceManager::Instance()->ResSpriteBundle : nullptr; }

void PlaySound(SoundType sound) {
    if (GameSoundManager* sounds = GameSoundManager::Instance()) sounds->PlaySound(sound, 0.0f);
}

void Show(engine::GameObject* object, bool visible) {
    if (object != nullptr) object->SetActive(visible);
}

void ShowOf(engine::Component* component, bool visible) {
    if (component != nullptr) component->gameObject()->SetActive(visible);
}

}  // namespace

void UIPopup_RewardComplete::Init(GoodsType type, int count, std::function<void()> onClose) {
    OnClose = std::move(onClose);
    if (ImgIcon != nullptr) {
        SpriteResBundle* sprites = Sprites();
        ImgIcon->SetSprite(sprites != nullptr ? sprites->GetItemIcon(type) : nullptr);
    }
    ShowOf(ImgGrade, false);
    if (TxtCount != nullptr) TxtCount->SetText(std::to_string(count));
    Open(false);
}

void UIPopup_RewardComplete::InitEquip(int equipmentId, GradeType grade, std::function<void()> onClose) {
    OnClose = std::move(onClose);
    SpriteResBundle* sprites = Sprites();
    if (ImgIcon != nullptr) {
        // The id's millions are the part and its thousands digit the set: 2013004 gives part 2,
        // and 2013004 % 10000 = 3004 gives set 3.
        const auto part = static_cast<EquipPartType>(equipmentId / 1000000);
        const auto set = static_cast<EquipSetType>((equipmentId % 10000) / 1000);
        ImgIcon->SetSprite(sprites != nullptr ? sprites->GetEquipIcon(part, set) : nullptr);
    }
    if (ImgGrade != nullptr) {
        ImgGrade->SetSprite(sprites != nullptr ? sprites->GetGradeBg(grade) : nullptr);
        ImgGrade->gameObject()->SetActive(false);
    }
    if (TxtCount != nullptr) TxtCount->SetText("");
    Open(true);
}

void UIPopup_RewardComplete::Open(bool isEquipments) {
    if (OtwIcon != nullptr) OtwIcon->Init(true);
    ShowOf(TxtCount, false);
    Show(GoCloseBtn, false);
    gameObject()->SetActive(true);
    // Raised only after SetActive, so an OnEnable run by that call does not see this opening's
    // flag and start a second reveal beside the one below.
    revealPending_ = true;
    pendingEquipments_ = isEquipments;
    // Opened on a hidden lobby, the reveal waits for the popup to show (OnEnable).
    if (gameObject()->activeInHierarchy()) StartRoutine(RewardCompleteFxRoutine(this, isEquipments));
}

// A reveal cut short by a hidden parent, or never started under one, runs again when the popup
// shows, so its close button always comes.
void UIPopup_RewardComplete::OnEnable() {
    if (revealPending_) StartRoutine(RewardCompleteFxRoutine(this, pendingEquipments_));
}

engine::Routine UIPopup_RewardComplete::RewardCompleteFxRoutine(UIPopup_RewardComplete* popup, bool isEquipments) {
    const RewardCompleteShowArgs onGrown{popup, isEquipments};
    co_await popup->StepWait;
    PlaySound(SoundType::RewardPopup);
    if (popup->OtwIcon != nullptr) popup->OtwIcon->Play(onGrown);
    // Two more steps, about 0.02 seconds, bring the button; it does not wait for the growth to
    // end.
    co_await popup->StepWait;
    co_await popup->StepWait;
    Show(popup->GoCloseBtn, true);
    // Cleared only now, so a reveal stopped at one of the waits above still counts as owed.
    popup->revealPending_ = false;
    ++popup->RevealsEnded;
}

void UIPopup_RewardComplete::RewardCompleteShowArgs::operator()() const {
    if (Popup == nullptr) return;
    ShowOf(Popup->TxtCount, true);
    ShowOf(Popup->ImgGrade, isEquipments);
}

bool UIPopup_RewardComplete::IsOpen() const { return gameObject()->activeInHierarchy(); }

bool UIPopup_RewardComplete::CanClose() const { return GoCloseBtn != nullptr && GoCloseBtn->activeInHierarchy(); }

// The callback runs after the popup is hidden, so it may open the popup again for the next reward.
void UIPopup_RewardComplete::OnClickClose() {
    if (!CanClose()) return;
    PlaySound(SoundType::Click);
    gameObject()->SetActive(false);
    if (OnClose) {
        // Called through a copy, because the callback may call Init, which assigns OnClose and
        // would destroy the function while it runs.
        const std::function<void()> onClose = OnClose;
        onClose();
    }
}
