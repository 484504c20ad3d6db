#include "playerdata/BattleStageSnapshot.h"

#include <algorithm>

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

float BattleStageSnapshot::StoredRemainTime(float duration, float spent) { return std::max(1.0f, duration - spent); }
