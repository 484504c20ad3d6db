#include "playerdata/BattleStageSnapshot.h"

#include "engine/core/Transform.h"
#include "flow/GameMainManager.h"
#include "flow/GameStageManager.h"
#include "player/PlayerUnit.h"

BattleStageSnapshot BattleStageSnapshot::FromRunningStage() {
    BattleStageSnapshot snapshot;
    if (GameMainManager::HasInstance()) {
        const GameMainManager* main = GameMainManager::Instance();
        snapshot.Difficulty = main->CurrDifficulty;
        // The player object's own placement (what PlayerUnit::GetPosition reports).
        if (const engine::Component* player = main->CurrPlayer) snapshot.PlayerPosition = player->transform()->position();
    }
    if (GameStageManager::HasInstance()) {
        const GameStageManager* stage = GameStageManager::Instance();
        snapshot.StageIndex = stage->CurrStageData ? stage->CurrStageData->STAGE_INDEX : 0;
        snapshot.SpawnPeriodIndex = stage->GetCurrPeriodIndex();
        snapshot.RemainPeriodTime = stage->GetRemainPeriodTime();
        snapshot.ElapsedPlayTime = stage->ElapsedPlayTime;
    }
    return snapshot;
}
