// The start of a stage from the lobby and the in-game entry behind the closed curtain.
#include "engine/text/Color.h"
#include "flow/DotsSystemManager.h"
#include "flow/GameMainManager.h"
#include "flow/GameMapManager.h"
#include "flow/GameSoundManager.h"
#include "flow/GameStageManager.h"
#include "flow/GameUIManager.h"
#include "playerdata/GameDataManager.h"
#include "world/PlayerDataManageSystemBase.h"

namespace {

constexpr float kStageFadeIn = 1.3f;

const StageRunRecord* ValidResumeRecord() {
    const GameDataManager* data = GameDataManager::Instance();
    if (data == nullptr || !data->BattleRecord || !data->BattleRecord->IsValid()) return nullptr;
    return data->BattleRecord.get();
}

}  // namespace

void GameUIManager::OnClickGameStart() {
    if (UIState != UIStateType::Lobby) return;
    if (DotsSystemManager* dots = DotsSystemManager::Instance()) dots->ResetFollowUnits();
    GameSoundManager::Instance()->PlaySound(SoundType::Click);
    ChangeUIState(UIStateType::InGame, true, [] {
        if (GameUIManager* ui = GameUIManager::Instance()) ui->StartStageSequence();
    });
}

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
    const StageRunRecord* resume = ValidResumeRecord();
    GameMainManager* main = GameMainManager::Instance();
    if (main != nullptr) main->SpawnPlayer(resume != nullptr ? engine::float3(resume->PlayerPosition) : engine::float3(0.0f));
    if (DotsSystemManager* dots = DotsSystemManager::Instance()) DotsSystemManager::SetSystemEnabled(dots->PlayerDataSystem, true);
    if (GameStageManager* stage = GameStageManager::Instance()) stage->StartStage(main != nullptr ? main->CurrStage : 0);
    // A stage that could not start has gone back to the lobby already.
    if (UIState != UIStateType::InGame) return;
    InitInGameHud(resume);
    Fade(false, engine::Colors::Black, kStageFadeIn, [] {
        GameUIManager* ui = GameUIManager::Instance();
        if (ui != nullptr && ui->UIState == UIStateType::InGame) ui->OfferPendingSkillPick(ValidResumeRecord());
    });
}
