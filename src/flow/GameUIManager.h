#pragma once
// Switches the panels and shows the global popups and toasts.
#include <string>

#include "framework/MonoSingletonDontDestory.h"

class UIPanel_Lobby;

class GameUIManager : public MonoSingletonDontDestory<GameUIManager> {
public:
    // The lobby panel; absent outside the lobby and during start-up.
    UIPanel_Lobby* PnLobby = nullptr;

    // The lobby's currency counters: counted to the value over LobbyGoodsCountDuration when
    // animated, else set at once. Nothing without a lobby panel.
    void SetLobbyGold(int value, bool animated);
    void SetLobbyGem(int value, bool animated);
    void SetLobbyChip(int value, bool animated);
    // Nothing for an empty text.
    void ShowToast(const std::string& text, float seconds);

    const std::string& LastToast() const { return lastToast_; }

private:
    std::string lastToast_;
};
