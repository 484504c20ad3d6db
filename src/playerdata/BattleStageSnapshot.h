#pragma once
// What a battle-resume capture takes from the running stage: the stage and its difficulty, the spawn
// period and the time left in it, the play time, the player's position and the map around it.
#include <cstdint>
#include <memory>

#include <glm/vec3.hpp>

#include "playerdata/StageRunRecord.h"

struct BattleStageSnapshot {
    std::int32_t StageIndex = 0;
    std::int32_t Difficulty = 1;
    std::int32_t SpawnPeriodIndex = 0;
    float RemainPeriodTime = -1.0f;
    float ElapsedPlayTime = 0.0f;
    glm::vec3 PlayerPosition{0.0f, 0.0f, 0.0f};
    std::int32_t HorizontalBlock = 0;
    std::int32_t VerticalBlock = 0;
    std::int32_t HorizontalObstacle = 0;
    std::int32_t VerticalObstacle = 0;
    // The map manager's own saved-block dictionary, shared, not copied.
    std::shared_ptr<MapBlockDataMap> MapBlockDataDict;

    // As the scene side reports it (the main, stage and map managers and the player object); the
    // defaults when it reports nothing.
    static BattleStageSnapshot FromRunningStage();
};
