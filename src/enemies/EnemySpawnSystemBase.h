#pragma once
// The enemy spawner: creates enemy groups and bosses of a stage from table rows at the points the
// stage loop chose, each an instance of its row's template with its transform, record, tags (and
// pattern record for a pattern boss), and tells the scene side when an elite or a boss appears. It
// counts the living enemies, removes far and hidden enemies, and every enemy when it stops running.
// Main thread only: every change goes through a begin-simulation command buffer made per call, so
// what it makes exists from the next playback. Created disabled; DotsSystemManager enables it for
// a stage.
#include <optional>
#include <queue>
#include <vector>

#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/ecs/SystemBase.h"
#include "engine/math/FixedString.h"
#include "engine/math/MathTypes.h"
#include "world/ResEnemyEntityBuffer.h"
#include "world/ResourceCompData.h"

namespace Ostra79 {
struct TableEnemy;
}
struct EnemyUnitCompData;

class EnemySpawnSystemBase : public engine::SystemBase {
public:
    static constexpr int HardDifficulty = 2;

    // Entities with an enemy record, recounted every frame; 0 after a start and after all were removed.
    int SpawnedEnemyCnt = 0;
    // Clock of the far-enemy removal; below 0 it stands.
    float RemainFarEnemyDestroyTime = -1.0f;
    // The copy of the template list, made when the system starts running; none while it is stopped.
    std::optional<std::vector<ResEnemyEntityBuffer>> ResEnemyEntityArr;
    ResourceCompData ResMng;

    bool IsEnemyResLoaded() const { return ResEnemyEntityArr.has_value(); }

    // One count per row, in row order (a missing count counts as 0), and the positions to use in
    // turn, starting again from the first when more enemies are made than positions were given; the
    // queue holds the same positions in the same order afterwards. The new enemies face posPlayer.
    void CreateEnemies(const std::vector<const Ostra79::TableEnemy*>& spawnList, std::queue<int>& spawnCntQ,
                       std::queue<engine::float3>& spawnPosQ, const engine::float3& posPlayer);
    // A boss whatever the row's grade: tagged, recorded and announced as one, so its death ends
    // its period.
    void CreateBoss(const Ostra79::TableEnemy* tData, const engine::float3& spawnPos, const engine::float3& posPlayer);
    // The first template of that exact name; Null without a template copy or match.
    engine::Entity GetEnemyResEntity(const engine::FixedString64Bytes& name) const;

    // Removals without a kill (no drop, no effect, no count); each also releases the enemy's
    // ticket particles and an elite's HP bar. Bosses are never removed as far or hidden.
    // Enemies whose x or z lies outside the rectangle (bounds included).
    void DestroyAllEnemiesOnHiddenArea(float minX, float maxX, float minZ, float maxZ);
    // Enemies at least dist from the player (in three dimensions); nothing without a player.
    void DestroyAllEnemiesOutOfRangeDist(float dist);
    // Every enemy; the count reads 0 at once.
    void DestroyAllEnemies();

protected:
    void OnCreate() override;
    void OnStartRunning() override;
    void OnUpdate() override;
    void OnStopRunning() override;
    void OnDestroy() override;

private:
    enum class Removal { FarOrHidden, All };

    bool MayCreate();
    void CreateOne(engine::EntityCommandBuffer& ecb, engine::Entity templateEntity, const Ostra79::TableEnemy& row,
                   const engine::float3& spawnPos, const engine::float3& posPlayer, bool asBoss, bool hard);
    void RemoveEnemy(engine::EntityCommandBuffer& ecb, engine::Entity visited, const EnemyUnitCompData& enemy,
                     Removal removal);
    void ReleaseSceneViews(engine::EntityCommandBuffer& ecb, const EnemyUnitCompData& enemy);
    void CopyTemplates();
    void RefreshResMng();

    engine::EntityQuery enemies_;
    engine::EntityQuery templateHolder_;
};
