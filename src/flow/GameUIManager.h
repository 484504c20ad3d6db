#pragma once
// Switches the panels and shows the global popups and toasts.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ecs/Entity.h"
#include "engine/math/MathTypes.h"
#include "engine/text/Color.h"
#include "flow/UIStateType.h"
#include "framework/MonoSingletonDontDestory.h"

namespace engine {
class Camera;
class Font;
class GameObject;
class Image;
class Text;
}  // namespace engine
namespace Ostra79 {
struct TableWeapon;
}
class UIPanel_Lobby;
class UICtrl_3DGacha;
class UIPopup_ShopGachaRes;
enum class GoodsType : int;
enum class RewardType : int;
class UIPanel_Title;
class UIPopup_Alert;
class UIPopup_Pause;
class UIPanel_InGame;
class UIPanel_Result;
class GameCameraManager;
class StageRunRecord;
class StageRewardEntry;
struct PlayerCompData;

class GameUIManager : public MonoSingletonDontDestory<GameUIManager> {
public:
    // The lobby panel; absent outside the lobby and during start-up.
    UIPanel_Lobby* PnLobby = nullptr;

    // --- the lobby's side of the manager: the title panel, the settings and pause popup, the alert
    // inside the panels, the fonts of the languages.
    UIPanel_Title* PnTitle = nullptr;
    UIPopup_Pause* PopupPause = nullptr;
    UIPopup_Alert* PopupAlert = nullptr;
    std::shared_ptr<engine::Font> DefaultFont;
    std::shared_ptr<engine::Font> ThaiFont;
    static constexpr int YesTextIndex = 1008;
    static constexpr int NoTextIndex = 1009;
    // Opens PopupAlert with the message, the yes and no labels (-1: no no button) and the callbacks;
    // nothing without the popup.
    void ShowAlert(const std::string& message, int yesTextIndex, int noTextIndex, std::function<void()> onYes,
                   std::function<void()> onNo);
    void ShowToastById(int textIndex, float duration = 3.0f);
    // The battle tab's ad-free button shows while the ad-free product is not owned.
    void RefreshAdFreeButton();
    // The Thai font for Thai, the default font otherwise, on every text without OstraFixFont.
    void ApplyFonts();
    // Arabic: the texts that were left-aligned when collected right-aligned with a negative line
    // spacing (stacked from the last line); any other language: left-aligned with a positive one.
    void ApplyTextDirection();
    void CollectLeftAlignedTexts(const std::vector<engine::Text*>& texts);
    void RegisterLeftAlignedText(engine::Text* text);
    std::vector<engine::Text*> UpperLeftTexts;
    std::vector<engine::Text*> MiddleLeftTexts;
    std::vector<engine::Text*> LowerLeftTexts;
    // Entering the lobby: the ad-free and package buttons, the tabs reset, the battle tab's cursor
    // back on the chosen stage, the notice fetch, the missions renewed when due, the battle tab.
    void EnterLobbyPanel();
    // --- end of the lobby's side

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
    // The in-game panel and the result screen; either may be missing. The camera manager may be unset.
    UIPanel_InGame* PnInGame = nullptr;
    UIPanel_Result* PnResult = nullptr;
    GameCameraManager* CamMng = nullptr;
    // The camera of the UI canvas; HUD controls convert screen points into the canvas through it.
    engine::Camera* UICam = nullptr;
    // The full-screen fade curtain and the loading panel; either may be missing.
    engine::Image* ImgFade = nullptr;
    engine::GameObject* GoLoadingPanel = nullptr;

    // Relays to the in-game panel; nothing without one.
    // Binds the first free elite HP bar to the entity.
    void AddEliteHp(int entityIndex, int entityVersion);
    // Hides the bar bound to that entity index.
    void HideEliteHp(int entityIndex);
    // Sets the ratio of the active bar bound to that entity index; nothing when none is bound.
    void SetEliteHp(int entityIndex, float hpRatio);
    void SetKillCount(int count);
    // A floating damage number at the world position, in the critical style when critical.
    void ShowDamageFloating(const engine::float3& position, float damage, bool critical);
    // The level and experience bar; withLevelUp opens the level-up choice (see UIPanel_InGame).
    void SetPlayerExp(int level, float ratio, bool withLevelUp, bool immediate);
    void SetLevelUpVisible(bool visible);
    // The joystick reset, then the ultimate button's set-up.
    void ResetInGameControls();
    // The HUD at the start of a stage (fresh, or continued from the record): kills, ammunition,
    // level and experience, gained goods, no boss bar and no level-up choice.
    void InitInGameHud(const StageRunRecord* resume);
    // After the stage's fade-in: a continued stage whose record has a skill pick pending offers it again.
    void OfferPendingSkillPick(const StageRunRecord* resume);
    // The world camera of the camera manager; null without one.
    engine::Camera* GetMainCamera() const;
    // The in-game pause button; nothing until the pause popup exists.
    void OnClickPause();
    // The chest view's weapon chest; without a chest view the animation is skipped and onEnd runs at once.
    void PlayGachaOpenAnim(bool special, std::function<void()> onEnd);
    // The battle tab's package buttons; nothing until the lobby has them.
    void RefreshBattlePackageButtons();
    // After a language change: every static text under the manager reads its text again, and in a
    // stage the level-up choice rewrites its suggestions.
    void RefreshTexts();

    // --- UI state
    UIStateType UIState = UIStateType::None;
    // No-op for the current state. Without transition the panels change at once and onPanelChanged
    // is not called. With one, the screen fades to black, the panels change, then onPanelChanged
    // runs (and owns the fade-in) or, without it, the screen fades in after the fade-in delay.
    void ChangeUIState(UIStateType state, bool withTransition, std::function<void()> onPanelChanged);
    // Switches to Result without transition and fills the result screen.
    void ShowResult(bool clear, bool hard, const PlayerCompData& player, const std::vector<StageRewardEntry>& rewards,
                    float playTime, const Ostra79::TableWeapon* unlockedWeapon);
    // The fade curtain from clear to the colour (fade out) or back (fade in, after the fade-in
    // delay), on real time whatever the time scale; onEnd runs at the end. Without a curtain only
    // the time passes.
    void Fade(bool toFadeOut, const engine::Color& colour, float duration, std::function<void()> onEnd);
    // The battle tab's start button: in the lobby only, the stage starts behind the black curtain
    // (fresh, or the unfinished battle of a valid resume record).
    void OnClickGameStart();
    // The in-game entry behind the closed curtain: the map, the player unit, the player-data system,
    // the stage loop, the HUD, then the fade-in.
    void StartStageSequence();

    // --- the shop's side: the chest view and the chest result popup (either may be missing), the
    // reward popup's relay.
    UICtrl_3DGacha* CtrlGacha = nullptr;
    UIPopup_ShopGachaRes* PopupGachaResult = nullptr;
    // A chip (1) or equipment (2) chest; without a chest view onEnd runs at once, so a draw is never
    // left waiting for a chest that cannot open.
    void PlayGachaBoxOpenAnim(RewardType boxKind, bool special, std::function<void()> onEnd);
    void HideGachaCtrl();
    // The reward popup with the goods and count; its close runs onClose. The reward popup installs
    // the opener; without one onClose runs at once (the reward is already in the player data).
    void ShowRewardComplete(GoodsType goods, int count, std::function<void()> onClose);
    std::function<void(GoodsType goods, int count, std::function<void()> onClose)> RewardCompleteOpener;
    struct RewardShown {
        GoodsType Goods;
        int Count;
    };
    const std::vector<RewardShown>& RewardsShown() const { return rewardsShown_; }
    // --- end of the shop's side

private:
    std::vector<RewardShown> rewardsShown_;
    void ApplyUIState(UIStateType state, UIStateType prevState);
    static void SetObjectActive(engine::Component* component, bool active);
    void OnStageMapReady();
};
