#pragma once
// The enemy spawner: creates enemy groups and bosses from table rows around the player and removes
// far and hidden enemies. Found in the world and handed to DotsSystemManager after the entity
// world has loaded; enabled while a stage runs.
#include "engine/ecs/SystemBase.h"

class EnemySpawnSystemBase : public engine::SystemBase {
public:
    // Enemies spawned and alive, as counted by the spawner.
    int SpawnedEnemyCnt = 0;
};
