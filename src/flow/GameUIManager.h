#pragma once
// The one UI manager: it owns the full-screen panels, the shared popups, the fade curtain and the
// loading panels. Title, lobby, stage and result are values of UIState; a change of state shows and
// hides the panels, changes the music, cleans up a finished stage and resets the lobby. It also
// serves every screen and manager: fades, alerts, toasts, loading panels, grade colours, fonts and
// the right-to-left layout of Arabic, and relays to the HUD, the lobby and the chest view. Every
// reference may be missing; each step that needs a missing one is skipped.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/ecs/Entity.h"
#include "engine/math/MathTypes.h"
#include "engine/text/Color.h"
#include "flow/UIStateType.h"
#include "framework/MonoSingletonDontDestory.h"
#include "tables/TableEnums.h"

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
class GameCameraManager;
struct PlayerCompData;
class StageRewardEntry;
class StageRunRecord;
class UICtrl_3DGacha;
class UIPanel_InGame;
class UIPanel_Lobby;
class UIPanel_Result;
class UIPanel_Title;
class UIPopup_Alert;
class UIPopup_Pause;
class UIPopup_ShopGachaRes;
class UIPopup_SkillInfo;
class UIToastMessage;

class GameUIManager : public MonoSingletonDontDestory<GameUIManager> {
public:
    // Text colours per grade (C to Apex); white for None and any other value.
    engine::Color FontColorGrade_C = Rgb(255, 255, 255);
    engine::Color FontColorGrade_B = Rgb(35, 243, 112);
    engine::Color FontColorGrade_A = Rgb(85, 238, 255);
    engine::Color FontColorGrade_S = Rgb(172, 101, 253);
    engine::Color FontColorGrade_SS = Rgb(254, 235, 23);
    engine::Color FontColorGrade_Apex = Rgb(248, 179, 0);
    // Changes at the request (before any fade), so code asking during a transition sees the new state.
    UIStateType UIState = UIStateType::None;
    engine::Camera* UICam = nullptr;
    GameCameraManager* CamMng = nullptr;
    UIPanel_Title* PnTitle = nullptr;
    UIPanel_Lobby* PnLobby = nullptr;
    UIPanel_InGame* PnInGame = nullptr;
    UIPanel_Result* PnResult = nullptr;
    UICtrl_3DGacha* CtrlGacha = nullptr;
    UIPopup_ShopGachaRes* PopupGachaResult = nullptr;
    UIPopup_SkillInfo* PopupSkillInfo = nullptr;
    UIPopup_Pause* PopupPause = nullptr;
    std::shared_ptr<engine::Font> DefaultFont;
    std::shared_ptr<engine::Font> ThaiFont;
    UIPopup_Alert* PopupAlert = nullptr;
    UIPopup_Alert* GlobalAlert = nullptr;
    UIPopup_Alert* SaveAlert = nullptr;  // problems of the save, above everything
    UIToastMessage* ToastMsg = nullptr;
    engine::Image* ImgFade = nullptr;
    engine::GameObject* GoLoadingPanel = nullptr;
    engine::GameObject* GoNetLoadingPanel = nullptr;
    std::vector<engine::Text*> UpperLeftTexts;
    std::vector<engine::Text*> MiddleLeftTexts;
    std::vector<engine::Text*> LowerLeftTexts;

    // Creation: multi-touch off, the screen kept awake, the invariant culture, the curtain shown
    // clear, the pause popup and the panels hidden, the left-aligned texts collected.
    void Awake() override;
    // First frame: the loading panel (until the first panel change), text direction and fonts.
    void Start() override;
    // The back key, in every frame in which it went down.
    void Update() override;
    void OnApplicationPause(bool paused) override;

    // --- UI state (the only way the game changes UIState)
    // No-op for the current state. Without transition the panels change at once and onPanelChanged
    // is not called. With one, the curtain closes (black, with the asset clean-up, between the lobby
    // and a stage), the panels change, then onPanelChanged runs and owns the fade-in, or without it
    // the screen fades in after the fade-in delay.
    void ChangeUIState(UIStateType state, bool withTransition, std::function<void()> onPanelChanged);
    // Switches to Result without transition and fills the result screen.
    void ShowResult(bool clear, bool hard, const PlayerCompData& player, const std::vector<StageRewardEntry>& rewards,
                    float playTime, const Ostra79::TableWeapon* unlockedWeapon);
    // The battle tab's start button, in the lobby only: the follow units reset, every particle back
    // in its pool, the click sound, then InGame behind the black curtain with StartStageSequence.
    void OnClickGameStart();
    // Behind the closed curtain: the map around the start point, then OnStageMapReady.
    void StartStageSequence();
    // The player unit, the camera on it with the weather, the player-data system, the stage loop,
    // the HUD, then the stage's 1.3 s fade-in (and a pending skill choice of a resumed run).
    void OnStageMapReady();
    void OnBackKey();
    // The in-game pause button: the click sound and the pause popup shown.
    void OnClickPause();
    // Paused (not resumed) during a stage: the pause popup opens, without sound.
    void HandleApplicationPause(bool paused);
    // The curtain is up and fully opaque.
    bool IsFadedOut() const;
    engine::GameObject* GetTitlePanelObject() const;
    engine::GameObject* GetLobbyPanelObject() const;
    engine::GameObject* GetInGamePanelObject() const;
    engine::GameObject* GetResultPanelObject() const;
    engine::GameObject* GetPausePopupObject() const;

    // --- fades: 0.4 s by the callers, a fade-in starts after the 0.5 s delay; on real time, so they
    // end while the game is paused. The image catches touches while it shows.
    void Fade(bool toFadeOut, const engine::Color& colour, float duration, std::function<void()> onEnd);
    void FadeBlack(bool toFadeOut, float duration, std::function<void()> onEnd);
    // The same as routines that end when the fade has; with the clean-up on, unused assets are
    // unloaded behind the closed curtain before it ends.
    engine::Routine FadeRoutine(bool toFadeOut, engine::Color colour, float duration, std::function<void()> onEnd,
                                bool unloadUnusedAssetAndCollectGC);
    engine::Routine FadeBlackRoutine(bool toFadeOut, float duration, std::function<void()> onEnd,
                                     bool unloadUnusedAssetAndCollectGC);
    // The last fade asked for covers the screen (a fade-out), whether or not it has ended.
    bool IsFadedBlack() const { return lastFadeOut_; }

    // --- popups, toasts, loading panels, colours
    // Opens PopupAlert (GlobalAlert: the one above every panel) with the message, the yes and no
    // labels (-1: no no button) and the callbacks; nothing without the popup.
    void ShowAlert(const std::string& message, int yesTextIndex, int noTextIndex, std::function<void()> onYes,
                   std::function<void()> onNo);
    void ShowGlobalAlert(const std::string& message, int yesTextIndex, int noTextIndex, std::function<void()> onYes,
                         std::function<void()> onNo);
    // Opens SaveAlert with the message and an OK button.
    void ShowSaveAlert(const std::string& message);
    // Nothing for an empty text or without the toast.
    void ShowToast(const std::string& text, float duration);
    void ShowToastById(int textIndex, float duration = ToastSeconds);
    // A failed server request: text 5000 with the command and the result code.
    void ShowErrorToast(int commandId, int resultCode, float duration);
    void ShowLoadingPanel(bool show);
    void ShowNetLoadingPanel(bool show);
    engine::Color GetGradeFontColor(GradeType grade) const;
    // The last toast shown (the text as given).
    const std::string& LastToast() const { return lastToast_; }

    // --- texts and fonts after a change of language
    void RefreshTexts();
    // The Thai font for Thai, the default font otherwise, on every text without OstraFixFont.
    void ApplyFonts();
    // Arabic: the texts that were left-aligned at creation right-aligned with a negative line spacing
    // (stacked from the last line); any other language: left-aligned with a positive one.
    void ApplyTextDirection();
    void CollectLeftAlignedTexts(const std::vector<engine::Text*>& texts);
    void RegisterLeftAlignedText(engine::Text* text);

    // --- relays to the in-game panel; nothing without one
    void ResetInGameControls();
    void ShowDamageFloating(const engine::float3& position, float damage, bool critical);
    // Binds the first free elite HP bar to the entity (index and version).
    void AddEliteHp(int entityIndex, int entityVersion);
    void SetEliteHp(int entityIndex, float hpRatio);
    void HideEliteHp(int entityIndex);
    void SetKillCount(int count);
    void SetLevelUpVisible(bool visible);
    // The level and experience bar; withLevelUp opens the level-up choice.
    void SetPlayerExp(int level, float ratio, bool withLevelUp, bool immediate);
    // The HUD at the start of a stage (fresh, or continued from the record): kills, ammunition,
    // level and experience, gained goods, no boss bar and no level-up choice.
    void InitInGameHud(const StageRunRecord* resume);
    // After the stage's fade-in: a continued stage whose record has a skill pick pending offers it again.
    void OfferPendingSkillPick(const StageRunRecord* resume);

    // --- relays to the lobby; nothing without it
    void SetLobbyGold(int value, bool animate);
    void SetLobbyChip(int value, bool animate);
    void SetLobbyGem(int value, bool animate);
    // The battle tab's ad-free button shows while the ad-free product is not owned.
    void RefreshAdFreeButton();
    void RefreshBattlePackageButtons();
    void ShowRewardComplete(GoodsType item, int count, std::function<void()> onClose);
    // The reward popup's equipment form: one piece by table id with its grade frame.
    void ShowRewardComplete(int equipmentId, GradeType grade, std::function<void()> onClose);

    // --- relays to the chest view; without it nothing happens and onEnd does not run
    void PlayGachaOpenAnim(bool special, std::function<void()> onEnd);
    void PlayGachaBoxOpenAnim(RewardType boxKind, bool special, std::function<void()> onEnd);
    void HideGachaCtrl();

    // The world camera of the camera manager; null without one.
    engine::Camera* GetMainCamera() const;

    static constexpr float ToastSeconds = 3.0f;
    static constexpr int ErrorToastTextIndex = 5000;
    static constexpr int QuitQuestionTextIndex = 1104;
    static constexpr int YesTextIndex = 1008;
    static constexpr int NoTextIndex = 1009;
    static constexpr int OkTextIndex = 1010;

private:
    static constexpr engine::Color Rgb(int r, int g, int b) {
        return engine::Color(static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
                             static_cast<float>(b) / 255.0f, 1.0f);
    }
    void ApplyUIState(UIStateType state, UIStateType prevState);
    void ApplyLobbyState(UIStateType prevState);
    void ApplyTitleState();
    void CleanUpFinishedStage();
    static engine::Routine TransitionRoutine(GameUIManager* ui, UIStateType state, UIStateType prevState,
                                             std::function<void()> onPanelChanged);
    // Steps 1 to 3 of a fade; returns the fade's serial, whose completion is the fade's end.
    std::uint64_t StartFade(bool toFadeOut, const engine::Color& colour, float duration, std::function<void()> onEnd);
    void EndFade(std::uint64_t serial, bool toFadeOut, std::function<void()> onEnd);
    bool BackKeyLobby();
    void AskQuit();
    static void SetObjectActive(engine::Component* component, bool active);
    static bool IsShown(const engine::Component* component);

    std::string lastToast_;
    bool lastFadeOut_ = false;
    // Only the newest fade writes the curtain: an earlier fade still ends and calls back, but no
    // longer colours or hides the image under a later one.
    std::uint64_t fadeSerial_ = 0;
};
