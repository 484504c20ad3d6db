// The UI states: the transitions between them, the panel change behind each state, the in-game
// entry behind the closed curtain and the result entry.
#include <memory>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "flow/DotsSystemManager.h"
#include "flow/GameCameraManager.h"
#include "flow/GameMainManager.h"
#include "flow/GameMapManager.h"
#include "flow/GameSoundManager.h"
#include "flow/GameStageManager.h"
#include "flow/GameUIManager.h"
#include "flow/ResourceManager.h"
#include "framework/GameTuningConstants.h"
#include "playerdata/GameDataManager.h"
#include "playerdata/MissionProgressBook.h"
#include "ui/hud/UIPanel_InGame.h"
#include "ui/hud/UIPanel_Result.h"
#include "ui/lobby/UIPanel_Lobby.h"
#include "ui/lobby/UIPanel_Title.h"
#include "ui/lobby/UIPopup_Pause.h"
#include "ui/lobby/UISubPanel_Battle.h"
#include "ui/lobby/UISubPanel_Character.h"
#include "ui/lobby/UISubPanel_Equipment.h"
#include "ui/lobby/UISubPanel_Weapon.h"
#include "ui/shop/UIPopup_Mission.h"
#include "ui/shop/UISubPanel_Shop.h"
#include "world/PlayerCompData.h"
#include "world/PlayerDataManageSystemBase.h"

namespace {

constexpr float kStageFadeIn = 1.3f;

// The pairs that pass through the black curtain with the asset clean-up: into and out of a stage.
bool UsesBlackCurtain(UIStateType prev, UIStateType next) {
    return (prev == UIStateType::InGame && next == UIStateType::Lobby) ||
           (prev == UIStateType::Result && next == UIStateType::Lobby) ||
           (prev == UIStateType::Lobby && next == UIStateType::InGame);
}

const StageRunRecord* ValidResumeRecord() {
    const GameDataManager* data = GameDataManager::Instance();
    if (data == nullptr || !data->BattleRecord || !data->BattleRecord->IsValid()) return nullptr;
    return data->BattleRecord.get();
}

}  // namespace

void GameUIManager::ChangeUIState(UIStateType state, bool withTransition, std::function<void()> onPanelChanged) {
    if (state == UIState) return;
    const UIStateType prevState = UIState;
    UIState = state;
    if (!withTransition) {
        ApplyUIState(state, prevState);
        return;
    }
    StartRoutine(TransitionRoutine(this, state, prevState, std::move(onPanelChanged)));
}

engine::Routine GameUIManager::TransitionRoutine(GameUIManager* ui, UIStateType state, UIStateType prevState,
                                                 std::function<void()> onPanelChanged) {
    const float duration = GameTuningConstants::FadeDuration;
    if (UsesBlackCurtain(prevState, state)) {
        co_await ui->FadeBlackRoutine(true, duration, nullptr, true);
    } else {
        auto closed = std::make_shared<bool>(false);
        ui->Fade(true, engine::Colors::Black, duration, [closed] { *closed = true; });
        // A named awaiter: GCC 12 destroys a temporary inside a co_await expression twice, which
        // released the flag's shared count twice.
        const engine::WaitUntil untilClosed([closed] { return *closed; });
        co_await untilClosed;
    }
    ui->ApplyUIState(state, prevState);
    if (onPanelChanged) {
        onPanelChanged();
    } else {
        ui->Fade(false, engine::Colors::Black, duration, nullptr);
    }
}

void GameUIManager::ApplyUIState(UIStateType state, UIStateType prevState) {
    SetObjectActive(PnTitle, state == UIStateType::Title);
    SetObjectActive(PnLobby, state == UIStateType::Lobby);
    SetObjectActive(PnInGame, state == UIStateType::InGame);
    SetObjectActive(PnResult, false);
    SetObjectActive(PopupPause, false);
    ShowLoadingPanel(false);
    GameMainManager* main = GameMainManager::HasInstance() ? GameMainManager::Instance() : nullptr;
    // During a stage the listener rides on the player.
    if (state != UIStateType::InGame && state != UIStateType::Result && main != nullptr) main->AttachAudioListener(nullptr);
    ResetInGameControls();
    switch (state) {
        case UIStateType::InGame:
            GameSoundManager::Instance()->PlayMusic(false, 0.0f);
            if (CamMng != nullptr) CamMng->ResetFieldOfView();
            // The stage's fade-in must not block the joystick; every fade end turns it on again.
            if (ImgFade != nullptr) ImgFade->SetRaycastTarget(false);
            break;
        case UIStateType::Lobby:
            ApplyLobbyState(prevState);
            break;
        case UIStateType::Title:
            ApplyTitleState();
            break;
        case UIStateType::Result:
        case UIStateType::None:
            break;
    }
}

void GameUIManager::CleanUpFinishedStage() {
    if (GameMainManager::HasInstance()) GameMainManager::Instance()->CleanUpStage();
    if (PnInGame != nullptr) PnInGame->HideAllDamageFloating();
}

void GameUIManager::ApplyLobbyState(UIStateType prevState) {
    GameSoundManager* sound = GameSoundManager::Instance();
    sound->StopAllEffects();
    sound->PlayMusic(true, 0.0f);
    if (GameStageManager* stage = GameStageManager::Instance()) stage->StopStageRoutines();
    if (prevState != UIStateType::None) CleanUpFinishedStage();
    GameDataManager* data = GameDataManager::Instance();
    if (data != nullptr) {
        SetLobbyChip(data->ChipCount, false);
        SetLobbyGold(data->GoldCount, false);
        SetLobbyGem(data->GemCount, false);
    }
    RefreshAdFreeButton();
    RefreshBattlePackageButtons();
    if (PnLobby == nullptr) return;
    if (PnLobby->PnShop != nullptr) PnLobby->PnShop->ResetScroll();
    if (PnLobby->PnWeapon != nullptr) PnLobby->PnWeapon->ResetScroll();
    if (PnLobby->PnCharacter != nullptr) {
        PnLobby->PnCharacter->ResetScroll();
        PnLobby->PnCharacter->IsCharTab = true;
    }
    if (PnLobby->PnEquipment != nullptr) PnLobby->PnEquipment->ResetView();
    if (PnLobby->PnBattle != nullptr) PnLobby->PnBattle->CursorStage = -1;
    if (PnLobby->PopupMission != nullptr) PnLobby->PopupMission->ResetScroll();
    PnLobby->StartNoticeFetch();
    if (data != nullptr && data->MissionBook) {
        for (MissionPeriodType period : {MissionPeriodType::Daily, MissionPeriodType::Weekly}) {
            if (data->MissionBook->IsResetDue(period)) data->MissionBook->GetMissions(period, true);
        }
    }
    PnLobby->ChangeLobbyState(LobbyStateType::Battle);
}

void GameUIManager::ApplyTitleState() {
    GameSoundManager* sound = GameSoundManager::Instance();
    sound->StopMusic();
    sound->StopAllEffects();
    if (GameStageManager* stage = GameStageManager::Instance()) stage->StopStageRoutines();
    sound->PlayMusic(true, 1.0f);
    CleanUpFinishedStage();
    if (PnLobby != nullptr) PnLobby->LobbyState = LobbyStateType::None;
}

// --- the in-game entry

void GameUIManager::OnClickGameStart() {
    if (UIState != UIStateType::Lobby) return;
    if (DotsSystemManager* dots = DotsSystemManager::Instance()) dots->ResetFollowUnits();
    if (ResourceManager* res = ResourceManager::Instance()) res->ClearAllParticles();
    GameSoundManager::Instance()->PlaySound(SoundType::Click, 0.0f);
    ChangeUIState(UIStateType::InGame, true, [] {
        if (GameUIManager* ui = GameUIManager::Instance()) ui->StartStageSequence();
    });
}

void GameUIManager::StartStageSequence() {
    const bool resume = ValidResumeRecord() != nullptr;
    const GameMainManager* main = GameMainManager::HasInstance() ? GameMainManager::Instance() : nullptr;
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
    const StageRunRecord* resume = ValidResumeRecord();
    GameMainManager* main = GameMainManager::HasInstance() ? GameMainManager::Instance() : nullptr;
    const int stage = main != nullptr ? main->CurrStage : 0;
    if (main != nullptr) main->SpawnPlayer(resume != nullptr ? engine::float3(resume->PlayerPosition) : engine::float3(0.0f));
    if (CamMng != nullptr) {
        CamMng->FollowTarget(true);
        CamMng->SetWeatherEffects(stage, main != nullptr && main->CurrDifficulty == static_cast<int>(DifficultyType::Hard));
    }
    if (DotsSystemManager* dots = DotsSystemManager::Instance()) DotsSystemManager::SetSystemEnabled(dots->PlayerDataSystem, true);
    if (GameStageManager* stageManager = GameStageManager::Instance()) stageManager->StartStage(stage);
    // A stage that could not start has gone back to the lobby already.
    if (UIState != UIStateType::InGame) return;
    InitInGameHud(resume);
    Fade(false, engine::Colors::Black, kStageFadeIn, [] {
        GameUIManager* ui = GameUIManager::Instance();
        if (ui != nullptr && ui->UIState == UIStateType::InGame) ui->OfferPendingSkillPick(ValidResumeRecord());
    });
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
