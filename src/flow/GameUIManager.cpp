#include "flow/GameUIManager.h"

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
