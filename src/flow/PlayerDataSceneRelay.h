#pragma once
// The managers' side of what the player data and the account move ask of the scene: the sound
// manager, the UI manager's toasts, alert and fade, the main manager's stage choice and lobby entry,
// the running stage as the main and stage managers and the player object show it, and the entity
// world's workers. Installed at start-up (ScenePorts).
#include "playerdata/PlayerDataScenePort.h"

class PlayerDataSceneRelay : public PlayerDataScenePort {
public:
    void PlaySound(SoundType sound, float delay) override;
    void SetBgmMute(bool mute) override;
    void SetSfxMute(bool mute) override;
    void ShowToast(const std::string& text, float seconds) override;
    bool ShowGlobalAlert(const std::string& message, int firstButtonTextId, int secondButtonTextId,
                         std::function<void()> onFirst, std::function<void()> onSecond) override;
    bool ShowSaveProblem(const std::string& message) override;
    bool FadeBlack(bool fadeOut, float duration, std::function<void()> onEnd) override;
    bool GetStageChoice(int& stage, int& difficulty) override;
    void SetStageChoice(int stage, int difficulty) override;
    engine::Routine LobbyEntryRoutine() override;
    BattleStageSnapshot ReadRunningStage() override;
    engine::JobScheduler* Workers() override;
};
