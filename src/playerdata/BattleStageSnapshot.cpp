#include "playerdata/BattleStageSnapshot.h"

#include "engine/core/Transform.h"
#include "flow/GameMainManager.h"
#include "player/PlayerUnit.h"

BattleStageSnapshot BattleStageSnapshot::FromRunningStage() {
    BattleStageSnapshot snapshot;
    if (GameMainManager::HasInstance()) {
        const GameMainManager* main = GameMainManager::Instance();
        snapshot.StageIndex = main->CurrStage;
        snapshot.Difficulty = main->CurrDifficulty;
        // The player object's own placement (what PlayerUnit::GetPosition reports).
        if (const engine::Component* player = main->CurrPlayer) snapshot.PlayerPosition = player->transform()->position();
    }
    return snapshot;
}
