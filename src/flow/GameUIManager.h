#pragma once
// Switches the panels and shows the global popups and toasts.
#include <functional>
#include <string>
#include <vector>

#include "engine/ecs/Entity.h"
#include "engine/math/MathTypes.h"
#include "flow/UIStateType.h"
#include "framework/MonoSingletonDontDestory.h"

namespace Ostra79 {
struct TableWeapon;
}
class StageRewardEntry;
struct PlayerCompData;
class UIPanel_Lobby;
class UIPanel_InGame;
class GameCameraManager;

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

public:
    // The global alert, above every panel: the message and two button labels from the text tables;
    // a second-button id of -1 hides the second button. A press hides the alert and runs that
    // button's callback once (an absent one does nothing).
    struct GlobalAlertState {
        bool Visible = false;
        std::string Message;
        int FirstButtonTextId = -1;
        int SecondButtonTextId = -1;
    };
    void ShowGlobalAlert(const std::string& message, int firstButtonTextId, int secondButtonTextId,
                         std::function<void()> onFirst, std::function<void()> onSecond);
    // The alert's buttons: 1 or 2.
    void PressGlobalAlertButton(int button);
    const GlobalAlertState& GlobalAlert() const { return globalAlert_; }
    // Fades the full-screen fade image to black (fadeOut) or from it over `duration` seconds of real
    // time, whatever the time scale, then runs onEnd.
    void FadeBlack(bool fadeOut, float duration, std::function<void()> onEnd);
    bool IsFadedBlack() const { return fadedBlack_; }
    // The network loading panel, shown while server requests are in flight.
    void ShowNetLoadingPanel(bool show) { netLoadingPanelShown_ = show; }
    bool IsNetLoadingPanelShown() const { return netLoadingPanelShown_; }

private:
    GlobalAlertState globalAlert_;
    std::function<void()> onGlobalAlertFirst_;
    std::function<void()> onGlobalAlertSecond_;
    bool fadedBlack_ = false;
    bool netLoadingPanelShown_ = false;
public:
    // The in-game panel; absent outside a stage. The camera manager may be unset.
    UIPanel_InGame* PnInGame = nullptr;
    GameCameraManager* CamMng = nullptr;

    // Relays to the in-game panel; nothing without one.
    // Binds the first free elite HP bar to the entity (index and version).
    void AddEliteHp(engine::Entity enemy);
    // Hides the bar bound to that entity index.
    void HideEliteHp(int entityIndex);
    // Sets the ratio of the active bar bound to that entity index; nothing when none is bound.
    void SetEliteHp(int entityIndex, float hpRatio);
    void SetKillCount(int count);
    // A floating damage number at the world position, in the critical style when critical.
    void ShowDamageFloating(const engine::float3& position, float damage, bool critical);
    // The level and experience bar; withLevelUp opens the level-up choice (see UIPanel_InGame).
    void SetPlayerExp(int level, float ratio, bool withLevelUp, bool immediate);

    // --- UI state
    UIStateType UIState = UIStateType::None;
    // No-op for the current state. Without transition the panels change at once and onPanelChanged
    // is not called. With one, the screen fades to black, the panels change, then onPanelChanged
    // runs (and owns the fade-in) or, without it, the screen fades in.
    void ChangeUIState(UIStateType state, bool withTransition, std::function<void()> onPanelChanged);
    // Switches to Result without transition and fills the result screen.
    void ShowResult(bool clear, bool hard, const PlayerCompData& player, const std::vector<StageRewardEntry>& rewards,
                    float playTime, const Ostra79::TableWeapon* unlockedWeapon);
    // The battle tab's start button: in the lobby only, the stage starts behind the black curtain
    // (fresh, or the unfinished battle of a valid resume record).
    void OnClickGameStart();
    // The in-game entry behind the closed curtain: the map, the player unit, the player-data system,
    // the stage loop, then the fade-in.
    void StartStageSequence();

private:
    void ApplyUIState(UIStateType state, UIStateType prevState);
    void OnStageMapReady();
};
