#pragma once
// What the player data asks of the lobby when it changes something the lobby shows: the currency
// counters and the battle tab's red dots. The front layer installs the lobby's side at start-up
// (PortSlot); until then nothing is refreshed.
class LobbyRefreshPort {
public:
    virtual ~LobbyRefreshPort() = default;

    // The counter shows the new balance, counted up to it when animated.
    virtual void SetGold(int /*value*/, bool /*animated*/) {}
    virtual void SetGem(int /*value*/, bool /*animated*/) {}
    virtual void SetChip(int /*value*/, bool /*animated*/) {}
    // The battle tab's red dots are worked out again (attendance, missions, rewards).
    virtual void RefreshRedDots() {}
};
