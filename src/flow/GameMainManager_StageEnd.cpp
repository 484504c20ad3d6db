#include "flow/GameMainManager.h"

void GameMainManager::OnStageEnd(bool success, const PlayerCompData& player) {
    (void)player;
    ++StageEndCount;
    LastStageSuccess = success;
}
