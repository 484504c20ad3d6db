#pragma once
// The lobby's side of what the player data asks of it: the UI manager's currency counters and the
// battle tab's red dots. Installed at start-up (ScenePorts); nothing without a UI manager or lobby.
#include "playerdata/LobbyRefreshPort.h"

class LobbyRefreshRelay : public LobbyRefreshPort {
public:
    void SetGold(int value, bool animated) override;
    void SetGem(int value, bool animated) override;
    void SetChip(int value, bool animated) override;
    void RefreshRedDots() override;
};
