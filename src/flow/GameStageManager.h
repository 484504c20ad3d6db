#pragma once
// The stage loop: once a stage has started it walks the stage's spawn periods one after another,
// keeps the play and period clocks, asks the enemy spawner for groups in a ring around the player
// and, in boss periods, for the boss (with its arena), times the reward boxes of each period, and
// ends the stage through the player-data system when the last period is over. A stage continued
// from the battle-resume record re-enters its period with the time that was left. Kept for the
// whole run.
//
// A boss period always ends: by its boss's death, or, when it has no boss that could be made, as a
// timed period of its duration. The loop stops when the stage ends (the player's death included).
#include <optional>
#include <queue>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/math/MathTypes.h"
#include "framework/MonoSingletonDontDestory.h"
#include "tables/TableSpawnPeriod.h"
#include "tables/TableStage.h"

namespace engine {
class Transform;
}
class EnemySpawnSystemBase;
class PlayerUnit;
enum class DropExpSize : int;

class GameStageManager : public MonoSingletonDontDestory<GameStageManager> {
public:
    static constexpr int NavPointAttempts = 50;
    static constexpr float NavPointTolerance = 0.01f;

    // Marker of the boss arena: its x/z scale is the arena's size; hidden outside boss periods.
    engine::Transform* TransBossArea = nullptr;
    // The stage row being played (null before the first stage).
    const Ostra79::TableStage* CurrStageData = nullptr;
    // Spawn periods still to run, the front one being the current period.
    std::queue<const Ostra79::TableSpawnPeriod*> SpawnPeriodQueue;
    std::optional<engine::WaitForSeconds> SpawnCoolWait;
    engine::RoutineHandle PeriodRoutineHandle;
    engine::RoutineHandle SpawnRoutineHandle;
    int SpawnDropBoxCountAtCurrPeriod = 0;
    float RemainDropBoxSpawnTime = 0.0f;
    // Seconds of play and of the current timed period; -1 when stopped.
    float ElapsedPlayTime = -1.0f;
    float ElapsedPeriodTime = -1.0f;

    void Update() override;

    // Sets the stage up, fresh or from a valid battle-resume record, and starts it when the player
    // unit stands.
    void StartStage(int stageIndex);
    // The boss of the current boss period died: the period ends (once per spawned boss).
    void OnBossKilled();
    void StopStageRoutines();

    // SPAWN_PERIOD_INDEX of the current period; 0 when the queue is empty.
    int GetCurrPeriodIndex() const;
    // Seconds left in the current period: -1 for a boss period or none, else at least 1.
    float GetRemainPeriodTime() const;
    bool IsBossPeriod() const;
    // True without a shown arena; else whether (x, z) lies in the arena, edges included.
    bool IsInsideBossArea(float x, float y, float z) const;
    // Boss periods of the stage behind the player whose boss was killed.
    int CountPassedBossPeriods() const;
    // Up to 50 tries at a random direction and a uniform distance in [minimum, maximum] around the
    // centre on the ground plane, each accepted when the walkable area has a point within 0.01 of
    // it; the invalid-position sentinel after 50 failures.
    engine::float3 GetRandomNavPointInRing(const engine::float3& centre, float minimum, float maximum) const;

    // GameMainManager's current player object, or null outside a stage.
    PlayerUnit* GetCurrPlayer() const;
    EnemySpawnSystemBase* GetEnemySpawnSystem() const;
    int GetSpawnedEnemyCount() const;
    float GetDropExpValue(DropExpSize size) const;

    // Asks the spawner for one group; the cap of living enemies is tested once, before the group.
    void SpawnEnemyGroup(const std::string& enemyList, const std::string& countList, int maxAlive, bool ignoreCap);
    // False when no boss could be asked for (no player, no row, no place for it).
    bool SpawnBoss(int enemyIndex);

private:
    // What the stage start takes of the battle-resume record.
    struct ResumeInfo {
        bool Valid = false;
        float RemainPeriodTime = -1.0f;
        float ElapsedPlayTime = 0.0f;
    };

    engine::Routine StageStartRoutine(ResumeInfo resume);
    engine::Routine SpawnPeriodRoutine(bool runSaveData, float remainPeriod);
    engine::Routine ContinuousSpawnRoutine();
    void StartPeriod(bool runSaveData, float remainPeriod);
    void EndCurrentPeriod();
    void FinishStage(bool withBossKill);
    void UpdateRewardBox(float deltaTime);
    const Ostra79::TableSpawnPeriod* FrontPeriod() const;

    // Between a started stage and its end or StopStageRoutines: the clocks and boxes run.
    bool isRunning_ = false;
    // The boss of the current period stands and has not been reported dead.
    bool bossAlive_ = false;
    // Boss periods of this stage that ended on their timer because no boss could be made.
    std::vector<int> bossPeriodsWithoutKill_;
};
