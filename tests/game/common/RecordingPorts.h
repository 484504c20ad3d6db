#pragma once
// Ports of the player data installed for a test: they record what the player data asks of the lobby
// and the scene side and answer with what the test sets, so the lower layers test without the
// managers. ScopedPort installs one for the life of a fixture and puts the previous one back.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/PortSlot.h"
#include "playerdata/LobbyRefreshPort.h"
#include "playerdata/PlayerDataScenePort.h"

namespace game_test {

template <class Port>
class ScopedPort {
public:
    explicit ScopedPort(std::shared_ptr<Port> port)
        : previous_(PortSlot<Port>::IsInstalled() ? PortSlot<Port>::Shared() : nullptr) {
        PortSlot<Port>::Install(std::move(port));
    }
    ~ScopedPort() { PortSlot<Port>::Install(previous_); }
    ScopedPort(const ScopedPort&) = delete;
    ScopedPort& operator=(const ScopedPort&) = delete;

private:
    std::shared_ptr<Port> previous_;
};

struct RecordingLobby : LobbyRefreshPort {
    struct Counter {
        int Value = 0;
        bool Animated = false;
        int Updates = 0;
    };
    Counter Gold, Gem, Chip;
    int RedDotRefreshes = 0;

    static void Show(Counter& c, int value, bool animated) {
        c.Value = value;
        c.Animated = animated;
        ++c.Updates;
    }
    void SetGold(int value, bool animated) override { Show(Gold, value, animated); }
    void SetGem(int value, bool animated) override { Show(Gem, value, animated); }
    void SetChip(int value, bool animated) override { Show(Chip, value, animated); }
    void RefreshRedDots() override { ++RedDotRefreshes; }
};

struct RecordingPlayerDataScene : PlayerDataScenePort {
    std::vector<SoundType> Sounds;
    bool BgmMuted = false;
    bool SfxMuted = false;
    std::vector<std::string> Toasts;
    // The main manager's stage choice; none until HasStageChoice.
    bool HasStageChoice = false;
    int Stage = 0;
    int Difficulty = 0;
    BattleStageSnapshot RunningStage;

    void PlaySound(SoundType sound, float) override { Sounds.push_back(sound); }
    void SetBgmMute(bool mute) override { BgmMuted = mute; }
    void SetSfxMute(bool mute) override { SfxMuted = mute; }
    void ShowToast(const std::string& text, float) override { Toasts.push_back(text); }
    bool GetStageChoice(int& stage, int& difficulty) override {
        if (!HasStageChoice) return false;
        stage = Stage;
        difficulty = Difficulty;
        return true;
    }
    void SetStageChoice(int stage, int difficulty) override {
        if (!HasStageChoice) return;
        Stage = stage;
        Difficulty = difficulty;
    }
    BattleStageSnapshot ReadRunningStage() override { return RunningStage; }
};

}  // namespace game_test
