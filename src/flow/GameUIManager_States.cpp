// The UI states: the panel change behind each state, the transitions between them, the result
// entry and the fade curtain.
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "flow/GameMainManager.h"
#include "flow/GameSoundManager.h"
#include "flow/GameStageManager.h"
#include "flow/GameUIManager.h"
#include "framework/GameTuningConstants.h"
#include "playerdata/GameDataManager.h"
#include "ui/hud/UIPanel_InGame.h"
#include "ui/hud/UIPanel_Result.h"
#include "ui/lobby/LobbyStateType.h"
#include "ui/lobby/UIPanel_Lobby.h"
#include "ui/lobby/UIPopup_Pause.h"
#include "world/PlayerCompData.h"

namespace {

engine::Routine WaitRealtimeThen(float seconds, std::function<void()> onEnd) {
    co_await engine::WaitForSecondsRealtime(seconds);
    if (onEnd) onEnd();
}

}  // namespace

void GameUIManager::SetObjectActive(engine::Component* component, bool active) {
    if (component != nullptr) component->gameObject()->SetActive(active);
}

void GameUIManager::ChangeUIState(UIStateType state, bool withTransition, std::function<void()> onPanelChanged) {
    if (state == UIState) return;
    const UIStateType prevState = UIState;
    UIState = state;
    if (!withTransition) {
        ApplyUIState(state, prevState);
        return;
    }
    const float duration = GameTuningConstants::FadeDuration;
    Fade(true, engine::Colors::Black, duration, [this, state, prevState, duration, onPanelChanged = std::move(onPanelChanged)] {
        ApplyUIState(state, prevState);
        if (onPanelChanged) {
            onPanelChanged();
        } else {
            Fade(false, engine::Colors::Black, duration, nullptr);
        }
    });
}

void GameUIManager::ApplyUIState(UIStateType state, UIStateType prevState) {
    SetObjectActive(PnLobby, state == UIStateType::Lobby);
    SetObjectActive(PnInGame, state == UIStateType::InGame);
    SetObjectActive(PnResult, false);
    SetObjectActive(PopupPause, false);
    if (GoLoadingPanel != nullptr) GoLoadingPanel->SetActive(false);
    GameMainManager* main = GameMainManager::Instance();
    if (state != UIStateType::InGame && state != UIStateType::Result && main != nullptr) main->AttachAudioListener(nullptr);
    ResetInGameControls();
    GameSoundManager* sound = GameSoundManager::Instance();
    if (state == UIStateType::InGame) sound->PlayMusic(false);
    if (state == UIStateType::Lobby) {
        // Leaving a stage: its sounds, routines and objects go; at start-up there is none.
        sound->StopAllEffects();
        sound->PlayMusic(true);
        if (GameStageManager* stage = GameStageManager::Instance()) stage->StopStageRoutines();
        if (prevState != UIStateType::None && main != nullptr) main->CleanUpStage();
        if (prevState != UIStateType::None && PnInGame != nullptr) PnInGame->HideAllDamageFloating();
        if (GameDataManager* data = GameDataManager::Instance()) {
            SetLobbyChip(data->ChipCount, false);
            SetLobbyGold(data->GoldCount, false);
            SetLobbyGem(data->GemCount, false);
        }
        EnterLobbyPanel();
    } else if (state == UIStateType::Title) {
        if (PnInGame != nullptr) PnInGame->HideAllDamageFloating();
        if (PnLobby != nullptr) PnLobby->LobbyState = LobbyStateType::None;
    }
}

void GameUIManager::ShowResult(bool clear, bool hard, const PlayerCompData& player,
                               const std::vector<StageRewardEntry>& rewards, float playTime,
                               const Ostra79::TableWeapon* unlockedWeapon) {
    ChangeUIState(UIStateType::Result, false, nullptr);
    if (PnResult == nullptr) return;
    const GameStageManager* stage = GameStageManager::HasInstance() ? GameStageManager::Instance() : nullptr;
    const int stageIndex = stage != nullptr && stage->CurrStageData != nullptr ? stage->CurrStageData->STAGE_INDEX : 0;
    PnResult->Init(clear, hard, stageIndex, playTime, player.KillCnt, rewards, unlockedWeapon);
}

void GameUIManager::Fade(bool toFadeOut, const engine::Color& colour, float duration, std::function<void()> onEnd) {
    fadedBlack_ = toFadeOut;
    const float delay = toFadeOut ? 0.0f : GameTuningConstants::FadeInDelay;
    if (ImgFade == nullptr) {
        StartRoutine(WaitRealtimeThen(delay + duration, std::move(onEnd)));
        return;
    }
    engine::Image* image = ImgFade;
    const engine::Color start{colour.r, colour.g, colour.b, toFadeOut ? 0.0f : 1.0f};
    const engine::Color end{colour.r, colour.g, colour.b, toFadeOut ? 1.0f : 0.0f};
    image->SetColor(start);
    image->gameObject()->SetActive(true);
    engine::TweenShortcuts::ColorTo(*image, end, duration)
        .SetEase(engine::Ease::Linear)
        .SetUpdate(true)
        .SetDelay(delay)
        .SetId(std::to_string(image->gameObject()->instanceId()))
        .OnComplete([image, toFadeOut, onEnd = std::move(onEnd)] {
            if (!toFadeOut) image->gameObject()->SetActive(false);
            image->SetRaycastTarget(true);
            if (onEnd) onEnd();
        });
}
