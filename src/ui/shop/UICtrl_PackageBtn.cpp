/*
 * Ties a package button to the offer list: Init shows or hides it and starts a routine that
 * rewrites the remaining time each second and hides the button once that text is empty. A click
 * leads to the package popup, directly when the store is ready, otherwise through the store's
 * initialization callback. The countdown may run on the UI manager or on the button itself, which
 * is why stopping it addresses both.
 */
#include "ui/shop/UICtrl_PackageBtn.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/sdk/Sdk.h"
#include "engine/ui/Text.h"
#include "flow/GameSoundManager.h"
#include "flow/GameUIManager.h"
#include "playerdata/GameDataManager.h"
#include "ui/lobby/UIPanel_Lobby.h"
#include "ui/shop/UIPopup_PackageProduct.h"

namespace {

GameUIManager* Ui() { return GameUIManager::HasInstance() ? GameUIManager::Instance() : nullptr; }

}  // namespace

void UICtrl_PackageBtn::Init(const std::optional<std::vector<PackageType>>& offers) {
    if (PackType == PackageType::None) return;
    const bool offered = offers && std::find(offers->begin(), offers->end(), PackType) != offers->end();
    if (!offered) {
        if (gameObject()->activeSelf()) gameObject()->SetActive(false);
        return;
    }
    // A second Init would otherwise leave two countdowns writing the same text.
    StopCountdown();
    if (TxtTime != nullptr) TxtTime->SetText("");
    gameObject()->SetActive(true);
    // On the UI manager, so that the count goes on while the battle tab is hidden.
    GameUIManager* ui = Ui();
    countdown_ = ui != nullptr ? ui->StartRoutine(Countdown(this)) : StartRoutine(Countdown(this));
}

engine::Routine UICtrl_PackageBtn::Countdown(UICtrl_PackageBtn* button) {
    static engine::WaitForSeconds second(1.0f);
    while (true) {
        const std::string text = GameDataManager::Instance()->GetRecommendPackageTimeText(button->PackType);
        if (button->TxtTime != nullptr) button->TxtTime->SetText(text);
        if (text.empty()) {
            // The handle is dropped first, so that the OnDisable which follows hiding finds
            // nothing to stop and the routine does not stop itself while running.
            button->countdown_ = {};
            button->gameObject()->SetActive(false);
            co_return;
        }
        co_await second;
    }
}

void UICtrl_PackageBtn::StopCountdown() {
    if (!countdown_) return;
    if (GameUIManager* ui = Ui()) ui->StopRoutine(countdown_);
    StopRoutine(countdown_);
    countdown_ = {};
}

void UICtrl_PackageBtn::OnClickOpenPackage() {
    GameSoundManager::Instance()->PlaySound(SoundType::Click, 0.0f);
    engine::StoreSdk& store = engine::Sdk::Store();
    if (!store.IsReady()) {
        store.Initialize([this](bool ready) { OpenPackageWhenStoreReady(ready); });
        return;
    }
    OpenPopup();
}

void UICtrl_PackageBtn::OpenPackageWhenStoreReady(bool ready) {
    (void)ready;
    // The store is asked again instead of relying on the reported result, so the popup opens
    // whenever it is ready by now.
    if (engine::Sdk::Store().IsReady()) {
        OpenPopup();
        return;
    }
    GameUIManager* ui = Ui();
    if (ui != nullptr) ui->ShowAlert(GameDataManager::Instance()->GetText(StoreNotReadyTextIndex), OkTextIndex, -1, nullptr, nullptr);
}

void UICtrl_PackageBtn::OpenPopup() {
    GameUIManager* ui = Ui();
    if (ui == nullptr || ui->PnLobby == nullptr || ui->PnLobby->PopupPackageProduct == nullptr) return;
    ui->PnLobby->PopupPackageProduct->Init(PackType);
}
