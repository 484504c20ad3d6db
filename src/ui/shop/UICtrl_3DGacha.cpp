#include "ui/shop/UICtrl_3DGacha.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "flow/GameSoundManager.h"
#include "flow/GameUIManager.h"
#include "tables/TableEnums.h"
#include "ui/shop/GachaChestAnimation.h"
#include "widgets/tween/OstraTweenShakePosition.h"

void UICtrl_3DGacha::PlayBoxOpenAnim(RewardType boxKind, bool special, std::function<void()> onEnd) {
    const bool chip = boxKind == RewardType::WChipBox;
    const bool equip = boxKind == RewardType::EquipBox;
    if (chip) current_ = special ? AnimChipSpecial : AnimChipNormal;
    if (equip) current_ = special ? AnimEquipSpecial : AnimEquipNormal;
    ShowChest(AnimChipNormal, chip && !special);
    ShowChest(AnimChipSpecial, chip && special);
    ShowChest(AnimEquipNormal, equip && !special);
    ShowChest(AnimEquipSpecial, equip && special);
    ShowChest(AnimWeaponNormal, false);
    ShowChest(AnimWeaponSpecial, false);
    Begin(std::move(onEnd));
}

void UICtrl_3DGacha::PlayWeaponBoxOpenAnim(bool special, std::function<void()> onEnd) {
    current_ = special ? AnimWeaponSpecial : AnimWeaponNormal;
    ShowChest(AnimChipNormal, false);
    ShowChest(AnimChipSpecial, false);
    ShowChest(AnimEquipNormal, false);
    ShowChest(AnimEquipSpecial, false);
    ShowChest(AnimWeaponNormal, !special);
    ShowChest(AnimWeaponSpecial, special);
    Begin(std::move(onEnd));
}

void UICtrl_3DGacha::Begin(std::function<void()> onEnd) {
    GameSoundManager::Instance()->PlaySound(SoundType::GachaBoxOpen, 0.0f);
    if (current_ != nullptr) current_->Stop();
    onEnd_ = std::move(onEnd);
    for (engine::Transform* lid : TransChestTopArr) {
        if (lid != nullptr) lid->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    }
    gameObject()->SetActive(true);
    // The completion is the draw and its reward: the routine runs on the UI manager, so hiding the
    // chest or leaving the lobby early cannot lose it.
    GameUIManager* ui = GameUIManager::HasInstance() ? GameUIManager::Instance() : nullptr;
    if (ui != nullptr) {
        ui->StartRoutine(OpenRoutine(this, current_));
    } else {
        StartRoutine(OpenRoutine(this, current_));
    }
}

void UICtrl_3DGacha::ShowChest(GachaChestAnimation* anim, bool show) {
    if (anim != nullptr) anim->gameObject()->SetActive(show);
}

engine::Routine UICtrl_3DGacha::OpenRoutine(UICtrl_3DGacha* self, GachaChestAnimation* anim) {
    if (self->OtwShake != nullptr) self->OtwShake->Play();
    co_await engine::WaitForSeconds(ShakeSeconds);
    if (anim != nullptr) anim->Play();
    co_await engine::WaitForSeconds(OpenSeconds);
    self->RunCompletion();
}

void UICtrl_3DGacha::RunCompletion() {
    if (!onEnd_) return;
    std::function<void()> action = std::move(onEnd_);
    onEnd_ = nullptr;
    action();
}

bool UICtrl_3DGacha::IsOpen() const { return gameObject()->activeInHierarchy(); }
