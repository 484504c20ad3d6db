#pragma once
// The enemy spawner: creates enemy groups and bosses from table rows around the player and removes
// far and hidden enemies. Found in the world and handed to DotsSystemManager after the entity
// world has loaded; enabled while a stage runs.
#include <queue>
#include <vector>

#include "engine/ecs/SystemBase.h"
#include "engine/math/MathTypes.h"

namespace Ostra79 {
struct TableEnemy;
}

class EnemySpawnSystemBase : public engine::SystemBase {
public:
    // Enemies spawned and alive, as counted by the spawner.
    int SpawnedEnemyCnt = 0;

    // Stand-ins until the spawner's own issue lands: the templates count as loaded, a group adds its
    // counts to the living enemies, a boss adds one, and the hidden-area removal removes nothing.
    bool IsEnemyResLoaded() const { return true; }
    void CreateEnemies(const std::vector<const Ostra79::TableEnemy*>& spawnList, std::queue<int>& spawnCntQ,
                       std::queue<engine::float3>& spawnPosQ, const engine::float3& posPlayer) {
        (void)spawnList;
        (void)spawnPosQ;
        (void)posPlayer;
        for (std::queue<int> counts = spawnCntQ; !counts.empty(); counts.pop()) SpawnedEnemyCnt += counts.front();
    }
    void CreateBoss(const Ostra79::TableEnemy* tData, const engine::float3& spawnPos, const engine::float3& posPlayer) {
        (void)tData;
        (void)spawnPos;
        (void)posPlayer;
        ++SpawnedEnemyCnt;
    }
    void DestroyAllEnemiesOnHiddenArea(float minX, float maxX, float minZ, float maxZ) {
        (void)minX;
        (void)maxX;
        (void)minZ;
        (void)maxZ;
    }
};
