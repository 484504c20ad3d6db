#include "flow/LobbyRefreshRelay.h"

#include "flow/GameUIManager.h"
#include "ui/lobby/UIPanel_Lobby.h"
#include "ui/lobby/UISubPanel_Battle.h"

void LobbyRefreshRelay::SetGold(int value, bool animated) {
    if (GameUIManager::HasInstance()) GameUIManager::Instance()->SetLobbyGold(value, animated);
}

void LobbyRefreshRelay::SetGem(int value, bool animated) {
    if (GameUIManager::HasInstance()) GameUIManager::Instance()->SetLobbyGem(value, animated);
}

void LobbyRefreshRelay::SetChip(int value, bool animated) {
    if (GameUIManager::HasInstance()) GameUIManager::Instance()->SetLobbyChip(value, animated);
}

void LobbyRefreshRelay::RefreshRedDots() {
    if (!GameUIManager::HasInstance()) return;
    UIPanel_Lobby* lobby = GameUIManager::Instance()->PnLobby;
    if (lobby != nullptr && lobby->PnBattle != nullptr) lobby->PnBattle->RefreshRedDots();
}
