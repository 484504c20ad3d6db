#include "flow/GameMainManager.h"

#include "world/PlayerCompData.h"

void GameMainManager::OnStageEnd(bool success, const PlayerCompData& player) {
    ++StageEndCount;
    LastStageSuccess = success;
    LastStagePlayer = std::make_shared<const PlayerCompData>(player);
}
