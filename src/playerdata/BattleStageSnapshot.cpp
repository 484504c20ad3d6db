#include "playerdata/BattleStageSnapshot.h"

#include "flow/GameMainManager.h"

BattleStageSnapshot BattleStageSnapshot::FromRunningStage() {
    BattleStageSnapshot snapshot;
    if (GameMainManager::HasInstance()) {
        const GameMainManager* main = GameMainManager::Instance();
        snapshot.StageIndex = main->CurrStage;
        snapshot.Difficulty = main->CurrDifficulty;
    }
    return snapshot;
}
