#include "flow/GameUIManager.h"

#include <utility>

#include "engine/core/Routine.h"
#include "flow/GameSoundManager.h"

#include "ui/lobby/UIPanel_Lobby.h"

void GameUIManager::SetLobbyGold(int value, bool animated) {
    if (PnLobby != nullptr) PnLobby->SetGold(value, animated);
}

void GameUIManager::SetLobbyGem(int value, bool animated) {
    if (PnLobby != nullptr) PnLobby->SetGem(value, animated);
}

void GameUIManager::SetLobbyChip(int value, bool animated) {
    if (PnLobby != nullptr) PnLobby->SetChip(value, animated);
}

void GameUIManager::ShowToast(const std::string& text, float seconds) {
    (void)seconds;
    if (text.empty()) return;
    lastToast_ = text;
}

void GameUIManager::ShowGlobalAlert(const std::string& message, int firstButtonTextId, int secondButtonTextId,
                                    std::function<void()> onFirst, std::function<void()> onSecond) {
    globalAlert_ = GlobalAlertState{true, message, firstButtonTextId, secondButtonTextId};
    onGlobalAlertFirst_ = std::move(onFirst);
    onGlobalAlertSecond_ = std::move(onSecond);
}

void GameUIManager::PressGlobalAlertButton(int button) {
    if (!globalAlert_.Visible) return;
    if (button == 2 && globalAlert_.SecondButtonTextId == -1) return;
    GameSoundManager::Instance()->PlaySound(SoundType::Click);
    globalAlert_.Visible = false;
    std::function<void()> action = button == 2 ? std::move(onGlobalAlertSecond_) : std::move(onGlobalAlertFirst_);
    onGlobalAlertFirst_ = nullptr;
    onGlobalAlertSecond_ = nullptr;
    if (action) action();
}

void GameUIManager::FadeBlack(bool fadeOut, float duration, std::function<void()> onEnd) {
    fadedBlack_ = fadeOut;
    Fade(fadeOut, engine::Colors::Black, duration, std::move(onEnd));
}
