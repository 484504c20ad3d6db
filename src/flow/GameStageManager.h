#pragma once
// The stage loop's manager. This part holds what the entity world asks of it: the current player
// object, a random walkable point in a ring, and the report of a boss kill. Kept for the whole run;
// Instance gives none until one is in the scene.
#include <algorithm>
#include <functional>
#include <queue>

#include "engine/math/MathTypes.h"
#include "framework/MonoSingletonDontDestory.h"
#include "tables/TableSpawnPeriod.h"
#include "tables/TableStage.h"

namespace engine {
class Transform;
}
class PlayerUnit;

class GameStageManager : public MonoSingletonDontDestory<GameStageManager> {
public:
    static constexpr int NavPointAttempts = 50;
    static constexpr float NavPointTolerance = 0.01f;

    // The stage row being played (null outside a stage) and the seconds played in it.
    const Ostra79::TableStage* CurrStageData = nullptr;
    float ElapsedPlayTime = 0.0f;

    // The walkable navigation area: the nearest walkable point to a position and whether one
    // exists. Unset: every point is walkable.
    std::function<bool(const engine::float3& position, engine::float3& nearest)> SampleWalkable;

    // Marker of the boss arena: its x/z scale is the arena's size; hidden outside boss periods.
    engine::Transform* TransBossArea = nullptr;
    // True without a shown arena; else whether (x, z) lies in the arena, edges included.
    bool IsInsideBossArea(float x, float y, float z) const;

    // GameMainManager's current player object, or null outside a stage.
    PlayerUnit* GetCurrPlayer() const;
    // Up to 50 tries at a random heading and a uniform distance in [minimum, maximum] around the
    // centre on the ground plane, each accepted when the walkable area has a point within 0.01 of
    // it; the invalid-position sentinel after 50 failures.
    engine::float3 GetRandomNavPointInRing(const engine::float3& centre, float minimum, float maximum) const;
    // Ends the current boss period. Counted here; the period queue acts on it.
    void OnBossKilled();
    int BossKilledCount() const { return bossKilledCount_; }

private:
    int bossKilledCount_ = 0;

public:
    // Spawn periods still to run, the front one being the current period, and the seconds spent in
    // the current timed period.
    std::queue<const Ostra79::TableSpawnPeriod*> SpawnPeriodQueue;
    float ElapsedPeriodTime = -1.0f;

    // SPAWN_PERIOD_INDEX of the current period; 0 when the queue is empty.
    int GetCurrPeriodIndex() const {
        return SpawnPeriodQueue.empty() || !SpawnPeriodQueue.front() ? 0 : SpawnPeriodQueue.front()->SPAWN_PERIOD_INDEX;
    }
    // Seconds left in the current period: -1 for a boss period or none, else at least 1.
    float GetRemainPeriodTime() const {
        if (SpawnPeriodQueue.empty() || !SpawnPeriodQueue.front()) return -1.0f;
        const Ostra79::TableSpawnPeriod& period = *SpawnPeriodQueue.front();
        if (period.IS_BOSS_PERIOD == 1) return -1.0f;
        return std::max(1.0f, period.DURATION - ElapsedPeriodTime);
    }
};
