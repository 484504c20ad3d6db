/*
 * Carries requests from the player data to the sound, UI, main, stage and map managers. The UI and
 * main managers are looked up through Ui() and Main(), which return null while the manager does
 * not exist. Requests that need an answer then report false or an empty result, and the others are
 * dropped. The sound calls need no such test.
 */
#include "flow/PlayerDataSceneRelay.h"

#include <utility>

#include "engine/core/Transform.h"
#include "flow/GameMainManager.h"
#include "flow/GameMapManager.h"
#include "flow/GameSoundManager.h"
#include "flow/GameStageManager.h"
#include "flow/GameUIManager.h"
#include "units/PlayerUnit.h"
#include "world/DefaultWorld.h"

namespace {

// HasInstance() is asked first, so a lookup never reaches Instance() for an absent manager.
GameUIManager* Ui() { return GameUIManager::HasInstance() ? GameUIManager::Instance() : nullptr; }
GameMainManager* Main() { return GameMainManager::HasInstance() ? GameMainManager::Instance() : nullptr; }

}  // namespace

// The sound manager makes itself on first use.
void PlayerDataSceneRelay::PlaySound(SoundType sound, float delay) {
    GameSoundManager::Instance()->PlaySound(sound, delay);
}
void PlayerDataSceneRelay::SetBgmMute(bool mute) { GameSoundManager::Instance()->SetBgmMute(mute); }
void PlayerDataSceneRelay::SetSfxMute(bool mute) { GameSoundManager::Instance()->SetSfxMute(mute); }

void PlayerDataSceneRelay::ShowToast(const std::string& text, float seconds) {
    if (GameUIManager* ui = Ui()) ui->ShowToast(text, seconds);
}

bool PlayerDataSceneRelay::ShowGlobalAlert(const std::string& message, int firstButtonTextId, int secondButtonTextId,
                                           std::function<void()> onFirst, std::function<void()> onSecond) {
    GameUIManager* ui = Ui();
    // False means no alert was shown and neither callback will run, so the caller has to go on by
    // itself.
    if (ui == nullptr) return false;
    ui->ShowGlobalAlert(message, firstButtonTextId, secondButtonTextId, std::move(onFirst), std::move(onSecond));
    return true;
}

bool PlayerDataSceneRelay::ShowSaveProblem(const std::string& message) {
    GameUIManager* ui = Ui();
    // Also false when the UI manager has no save alert to show the message in.
    if (ui == nullptr || ui->SaveAlert == nullptr) return false;
    ui->ShowSaveAlert(message);
    return true;
}

bool PlayerDataSceneRelay::FadeBlack(bool fadeOut, float duration, std::function<void()> onEnd) {
    GameUIManager* ui = Ui();
    // Here onEnd is not called; a caller waiting for it must act on the false result instead.
    if (ui == nullptr) return false;
    ui->FadeBlack(fadeOut, duration, std::move(onEnd));
    return true;
}

bool PlayerDataSceneRelay::GetStageChoice(int& stage, int& difficulty) {
    const GameMainManager* main = Main();
    // On false both output values are left untouched, so the caller's initial values remain.
    if (main == nullptr) return false;
    stage = main->CurrStage;
    difficulty = main->CurrDifficulty;
    return true;
}

void PlayerDataSceneRelay::SetStageChoice(int stage, int difficulty) {
    if (GameMainManager* main = Main()) {
        main->CurrStage = stage;
        main->CurrDifficulty = difficulty;
    }
}

engine::Routine PlayerDataSceneRelay::LobbyEntryRoutine() {
    GameMainManager* main = Main();
    // Without a main manager the caller gets a default-made routine in place of the lobby entry.
    return main != nullptr ? main->LobbyEntryRoutine() : engine::Routine();
}

// Each manager fills its own part of the snapshot, and the part of an absent one keeps its default
// values. Difficulty and position come from the main manager, stage progress from the stage
// manager, block and obstacle state from the map manager.
BattleStageSnapshot PlayerDataSceneRelay::ReadRunningStage() {
    BattleStageSnapshot snapshot;
    if (const GameMainManager* main = Main()) {
        snapshot.Difficulty = main->CurrDifficulty;
        if (const PlayerUnit* player = main->CurrPlayer) snapshot.PlayerPosition = player->GetPosition();
    }
    if (GameStageManager::HasInstance()) {
        const GameStageManager* stage = GameStageManager::Instance();
        // A stage manager without stage data reports index 0, though the period and time values
        // below are still read from it.
        snapshot.StageIndex = stage->CurrStageData ? stage->CurrStageData->STAGE_INDEX : 0;
        snapshot.SpawnPeriodIndex = stage->GetCurrPeriodIndex();
        snapshot.RemainPeriodTime = stage->GetRemainPeriodTime();
        snapshot.ElapsedPlayTime = stage->ElapsedPlayTime;
    }
    if (GameMapManager::HasInstance()) {
        const GameMapManager* map = GameMapManager::Instance();
        snapshot.HorizontalBlock = map->CurrHorizontalBlock;
        snapshot.VerticalBlock = map->CurrVerticalBlock;
        snapshot.HorizontalObstacle = map->CurrHorizontalObstacle;
        snapshot.VerticalObstacle = map->CurrVerticalObstacle;
        snapshot.MapBlockDataDict = map->SavedMapBlockDataDict;
    }
    return snapshot;
}

engine::JobScheduler* PlayerDataSceneRelay::Workers() { return DefaultWorld::Jobs(); }
