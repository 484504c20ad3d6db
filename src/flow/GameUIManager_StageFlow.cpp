// The UI states as the game flow uses them: the start of a stage from the lobby, the in-game entry,
// the result and the way back to the lobby.
#include <utility>

#include "engine/core/Transform.h"
#include "flow/DotsSystemManager.h"
#include "flow/GameMainManager.h"
#include "flow/GameMapManager.h"
#include "flow/GameSoundManager.h"
#include "flow/GameStageManager.h"
#include "flow/GameUIManager.h"
#include "framework/GameTuningConstants.h"
#include "playerdata/GameDataManager.h"
#include "world/PlayerDataManageSystemBase.h"

namespace {

// Duration of the fade in that uncovers a finished stage; other transitions use FadeDuration.
constexpr float kStageFadeIn = 1.3f;

// Null means a fresh run: no data manager, no record, or one that isn't valid. The pointer is
// borrowed from the data manager, so look it up again rather than keep it across a wait.
const StageRunRecord* ValidResumeRecord() {
    const GameDataManager* data = GameDataManager::Instance();
    if (data == nullptr || !data->BattleRecord || !data->BattleRecord->IsValid()) return nullptr;
    return data->BattleRecord.get();
}

}  // namespace

void GameUIManager::OnClickGameStart() {
    // ChangeUIState sets UIState at once, before the curtain has closed, so a second tap during
    // the fade is turned away here.
    if (UIState != UIStateType::Lobby) return;
    if (DotsSystemManager* dots = DotsSystemManager::Instance()) dots->ResetFollowUnits();
    GameSoundManager::Instance()->PlaySound(SoundType::Click);
    ChangeUIState(UIStateType::InGame, true, [] {
        if (GameUIManager* ui = GameUIManager::Instance()) ui->StartStageSequence();
    });
}

// Runs behind the closed curtain. The map is built first, and the stage goes on in OnStageMapReady
// once the build reports back, or directly when there is no map manager.
void GameUIManager::StartStageSequence() {
    const bool resume = ValidResumeRecord() != nullptr;
    const GameMainManager* main = GameMainManager::Instance();
    const int stage = main != nullptr ? main->CurrStage : 0;
    GameMapManager* map = GameMapManager::Instance();
    if (map == nullptr) {
        OnStageMapReady();
        return;
    }
    map->BuildStageMap(stage, resume, [] {
        if (GameUIManager* ui = GameUIManager::Instance()) ui->OnStageMapReady();
    });
}

void GameUIManager::OnStageMapReady() {
    // Fetched anew because the map build may take time, and only the yes or no of the resume was
    // passed to it.
    const StageRunRecord* resume = ValidResumeRecord();
    GameMainManager* main = GameMainManager::Instance();
    // A resumed run puts the player back at the saved position, a fresh one at the origin. The
    // player is spawned before the stage starts.
    if (main != nullptr) main->SpawnPlayer(resume != nullptr ? engine::float3(resume->PlayerPosition) : engine::float3(0.0f));
    if (DotsSystemManager* dots = DotsSystemManager::Instance()) DotsSystemManager::SetSystemEnabled(dots->PlayerDataSystem, true);
    if (GameStageManager* stage = GameStageManager::Instance()) stage->StartStage(main != nullptr ? main->CurrStage : 0);
    // Lifts the curtain that ChangeUIState closed. It left this to the stage sequence because a
    // callback was given.
    FadeBlack(false, kStageFadeIn, nullptr);
}

// UIState changes immediately, but with a transition the effects in ApplyUIState wait until the
// screen is black. A given onPanelChanged replaces the automatic fade in, so it must see to it
// that the curtain opens again. It is called only on the transition path.
void GameUIManager::ChangeUIState(UIStateType state, bool withTransition, std::function<void()> onPanelChanged) {
    if (state == UIState) return;
    const UIStateType prevState = UIState;
    UIState = state;
    if (!withTransition) {
        ApplyUIState(state, prevState);
        return;
    }
    FadeBlack(true, GameTuningConstants::FadeDuration, [state, prevState, onPanelChanged = std::move(onPanelChanged)] {
        GameUIManager* ui = GameUIManager::Instance();
        if (ui == nullptr) return;
        ui->ApplyUIState(state, prevState);
        if (onPanelChanged) {
            onPanelChanged();
        } else {
            ui->FadeBlack(false, GameTuningConstants::FadeDuration, nullptr);
        }
    });
}

void GameUIManager::ApplyUIState(UIStateType state, UIStateType prevState) {
    GameMainManager* main = GameMainManager::Instance();
    // The listener is released before CleanUpStage below. In-game and result keep it, as the stage
    // is still there.
    if (state != UIStateType::InGame && state != UIStateType::Result && main != nullptr) main->AttachAudioListener(nullptr);
    GameSoundManager* sound = GameSoundManager::Instance();
    if (state == UIStateType::InGame) {
        sound->PlayMusic(false);
    } else if (state == UIStateType::Lobby) {
        sound->StopAllEffects();
        sound->PlayMusic(true);
        // The stage's routines are stopped before its content is cleaned up, so they can't run on
        // into a cleared stage.
        if (GameStageManager* stage = GameStageManager::Instance()) stage->StopStageRoutines();
        // Coming from None, the lobby is the first state and there is no stage to clean up.
        if (prevState != UIStateType::None && main != nullptr) main->CleanUpStage();
        if (const GameDataManager* data = GameDataManager::Instance()) {
            SetLobbyChip(data->ChipCount, false);
            SetLobbyGold(data->GoldCount, false);
            SetLobbyGem(data->GemCount, false);
        }
    }
}

void GameUIManager::ShowResult(bool clear, bool hard, const PlayerCompData& player,
                               const std::vector<StageRewardEntry>& rewards, float playTime,
                               const Ostra79::TableWeapon* unlockedWeapon) {
    (void)clear;
    (void)hard;
    (void)player;
    (void)rewards;
    (void)playTime;
    (void)unlockedWeapon;
    // Switches at once, without the curtain. ApplyUIState has no branch for the result, so the
    // music and the stage stay as they are.
    ChangeUIState(UIStateType::Result, false, nullptr);
}
