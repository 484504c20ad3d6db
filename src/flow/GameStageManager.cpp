/*
 * Runs a stage as a chain of coroutines over a queue of table rows whose front is the period in
 * play. StartStage fills the queue, skips ahead for a saved run and starts StageStartRoutine,
 * which after the fade-in delay hands over to SpawnPeriodRoutine; that one opens the period,
 * restarts ContinuousSpawnRoutine and then waits out the duration or leaves the end to
 * OnBossKilled. Either end pops the front and starts the next period, or calls FinishStage once
 * the queue is empty. Update advances the clocks and the reward-box timer beside the routines, so
 * the clocks report time but do not end a period.
 */
#include "flow/GameStageManager.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/NavMesh.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "enemies/EnemySpawnSystemBase.h"
#include "flow/DotsSystemManager.h"
#include "flow/GameMainManager.h"
#include "framework/CellNumberParser.h"
#include "framework/CommonExtensionUtil.h"
#include "framework/GameTuningConstants.h"
#include "playerdata/GameDataManager.h"
#include "tables/TableEnums.h"
#include "units/PlayerUnit.h"
#include "world/PlayerDataManageSystemBase.h"

namespace {

constexpr const char* kTag = "GameStageManager";

// Null while no instance exists; callers then treat the tables and the saved record as absent.
GameDataManager* Data() { return GameDataManager::HasInstance() ? GameDataManager::Instance() : nullptr; }

DotsSystemManager* Dots() { return DotsSystemManager::HasInstance() ? DotsSystemManager::Instance() : nullptr; }

// Every '/' cell of the text at its place, a cell that is no number reading as 0.
std::vector<int> SplitCellsToInts(std::string_view text) {
    // Never returns an empty list, since even an empty text has one cell. "5//7" gives 5, 0, 7:
    // the empty cell keeps its place, which SpawnEnemyGroup needs to pair two lists by position.
    std::vector<int> values;
    for (size_t start = 0;;) {
        const size_t at = text.find('/', start);
        const std::string_view cell = text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start);
        values.push_back(CellNumberParser::ParseInt(cell).value_or(0));
        if (at == std::string_view::npos) return values;
        start = at + 1;
    }
}

}  // namespace

// --- what others read

const Ostra79::TableSpawnPeriod* GameStageManager::FrontPeriod() const {
    return SpawnPeriodQueue.empty() ? nullptr : SpawnPeriodQueue.front();
}

int GameStageManager::GetCurrPeriodIndex() const {
    const Ostra79::TableSpawnPeriod* period = FrontPeriod();
    return period != nullptr ? period->SPAWN_PERIOD_INDEX : 0;
}

// The floor of 1 covers the last moments before the period's wait fires: with a DURATION of 60 and
// 59.7 s elapsed the result is 1, not 0.3. So -1 stays free to mean that there is no countdown.
float GameStageManager::GetRemainPeriodTime() const {
    const Ostra79::TableSpawnPeriod* period = FrontPeriod();
    if (period == nullptr || period->IS_BOSS_PERIOD == 1) return -1.0f;
    return std::max(1.0f, period->DURATION - ElapsedPeriodTime);
}

bool GameStageManager::IsBossPeriod() const {
    const Ostra79::TableSpawnPeriod* period = FrontPeriod();
    return period != nullptr && period->IS_BOSS_PERIOD == 1;
}

bool GameStageManager::IsInsideBossArea(float x, float /*y*/, float z) const {
    // Without a visible arena there is no border to enforce, so every position counts as inside.
    if (TransBossArea == nullptr || !TransBossArea->gameObject()->activeInHierarchy()) return true;
    const engine::float3 centre = TransBossArea->position();
    const engine::float3 size = TransBossArea->localScale();
    // The scale is the full width, hence the halves: a centre x of 10 with a scale x of 20 accepts
    // 0 to 20. The test runs along the world axes, so a rotation of the marker has no effect, and
    // height is ignored.
    return x >= centre.x - size.x / 2.0f && x <= centre.x + size.x / 2.0f && z >= centre.z - size.z / 2.0f &&
           z <= centre.z + size.z / 2.0f;
}

// Walks the stage's full period list instead of the queue, because finished periods have already
// been popped from it.
int GameStageManager::CountPassedBossPeriods() const {
    const GameDataManager* data = Data();
    if (CurrStageData == nullptr || data == nullptr) return 0;
    const std::vector<int> list = CommonExtensionUtil::SplitToIntList(CurrStageData->SPAWN_PERIOD_LIST, '/', false);
    const Ostra79::TableSpawnPeriod* front = FrontPeriod();
    int count = 0;
    for (int index : list) {
        const Ostra79::TableSpawnPeriod* row = data->GetSpawnPeriodRow(index);
        if (row == nullptr || row->IS_BOSS_PERIOD != 1) continue;
        // Progress is judged by comparing indices, so this relies on SPAWN_PERIOD_INDEX rising
        // along the stage's list. With the front at 13, boss periods 11 and 12 can count and 13
        // cannot; with an empty queue no period is held back.
        if (front != nullptr && row->SPAWN_PERIOD_INDEX >= front->SPAWN_PERIOD_INDEX) continue;
        // A boss period that ran out on its timer is behind the player too, but nobody was killed
        // in it.
        if (std::find(bossPeriodsWithoutKill_.begin(), bossPeriodsWithoutKill_.end(), index) !=
            bossPeriodsWithoutKill_.end()) {
            continue;
        }
        ++count;
    }
    return count;
}

PlayerUnit* GameStageManager::GetCurrPlayer() const {
    const GameMainManager* main = GameMainManager::HasInstance() ? GameMainManager::Instance() : nullptr;
    return main != nullptr ? main->CurrPlayer : nullptr;
}

EnemySpawnSystemBase* GameStageManager::GetEnemySpawnSystem() const {
    const DotsSystemManager* dots = Dots();
    return dots != nullptr ? dots->EnemySpawnSystem : nullptr;
}

int GameStageManager::GetSpawnedEnemyCount() const {
    const EnemySpawnSystemBase* spawner = GetEnemySpawnSystem();
    return spawner != nullptr ? spawner->SpawnedEnemyCnt : 0;
}

// Only the medium and small sizes have a value in the stage row; any other size gives 0, as does a
// call before a stage row is set.
float GameStageManager::GetDropExpValue(DropExpSize size) const {
    if (CurrStageData == nullptr) return 0.0f;
    if (size == DropExpSize::Midium) return CurrStageData->EXP_M;
    if (size == DropExpSize::Small) return CurrStageData->EXP_S;
    return 0.0f;
}

engine::float3 GameStageManager::GetRandomNavPointInRing(const engine::float3& centre, float minimum,
                                                         float maximum) const {
    for (int attempt = 0; attempt < NavPointAttempts; ++attempt) {
        glm::vec2 direction = engine::Random::insideUnitCircle();
        // Dividing by the length puts the direction on the unit circle, so the distance comes from
        // the range alone. A vector too short to divide by becomes zero, and the candidate is then
        // the centre itself.
        const float length = glm::length(direction);
        direction = length <= 0.00001f ? glm::vec2(0.0f) : direction / length;
        const float distance = engine::Random::Range(minimum, maximum);
        // The 2D direction's y goes to world z; the height stays that of the centre.
        const engine::float3 candidate{centre.x + direction.x * distance, centre.y, centre.z + direction.y * distance};
        engine::float3 nearest{0.0f};
        if (!engine::NavMesh::SamplePosition(candidate, nearest)) continue;
        // The sampled point may lie well away from the candidate, which could put it outside the
        // ring, so only a near-exact hit is taken. The distance includes height: ground more than
        // 0.01 above or below the centre's height is refused.
        if (glm::length(nearest - candidate) <= NavPointTolerance) return nearest;
    }
    return GameTuningConstants::GetInvalidFloat3();
}

// --- the stage

void GameStageManager::StartStage(int stageIndex) {
    // An arena left visible by an earlier stage would still limit IsInsideBossArea in this one.
    if (TransBossArea != nullptr) TransBossArea->gameObject()->SetActive(false);
    GameDataManager* data = Data();
    CurrStageData = data != nullptr ? data->GetStageRow(stageIndex) : nullptr;
    SpawnPeriodQueue = data != nullptr ? data->BuildSpawnPeriodQueue(stageIndex)
                                       : std::queue<const Ostra79::TableSpawnPeriod*>{};
    bossAlive_ = false;
    bossPeriodsWithoutKill_.clear();

    ResumeInfo resume;
    const StageRunRecord* record = data != nullptr ? data->BattleRecord.get() : nullptr;
    // The saved run is re-entered by popping periods until the saved index is in front: with 11,
    // 12, 13 queued and 12 saved, 11 is dropped and 12 becomes current. An index that is not in
    // the stage empties the queue, which is how the failure is noticed below.
    if (record != nullptr && record->IsValid()) {
        resume = {true, record->RemainPeriodTime, record->ElapsedPlayTime};
        ElapsedPlayTime = record->ElapsedPlayTime;
        while (!SpawnPeriodQueue.empty() && GetCurrPeriodIndex() != record->SpawnPeriodIndex) SpawnPeriodQueue.pop();
        if (SpawnPeriodQueue.empty()) {
            engine::Log::Warning(kTag, engine::Format::String("saved period {0} is not in stage {1}; the stage continues "
                                                              "from its first period",
                                                              record->SpawnPeriodIndex, stageIndex));
            // The search consumed the queue, so it is built again. A record was read, so data
            // cannot be null here. Clearing Valid makes the first period run its full duration,
            // while the saved play time in resume is kept.
            SpawnPeriodQueue = data->BuildSpawnPeriodQueue(stageIndex);
            resume.RemainPeriodTime = -1.0f;
            resume.Valid = false;
        }
    }
    if (SpawnPeriodQueue.empty()) {
        engine::Log::Warning(kTag, engine::Format::String("stage {0} has no spawn periods; it does not start", stageIndex));
        return;
    }
    SpawnDropBoxCountAtCurrPeriod = 0;
    RemainDropBoxSpawnTime = FrontPeriod()->REWARD_BOX_COOL;
    // Has to come before the new routine starts: the handles are overwritten then, and routines of
    // an earlier stage could no longer be stopped through them. It also clears isRunning_, so the
    // clocks stand still until StageStartRoutine sets it again.
    StopStageRoutines();
    if (GetCurrPlayer() == nullptr) {
        engine::Log::Error(kTag, engine::Format::String("stage {0} has no player unit; back to the lobby", stageIndex));
        if (GameMainManager::HasInstance()) GameMainManager::Instance()->ReturnToLobbyKeepingRecord();
        return;
    }
    PeriodRoutineHandle = StartRoutine(StageStartRoutine(resume));
}

// Takes resume by value because the coroutine goes on after StartStage has returned and its local
// is gone.
engine::Routine GameStageManager::StageStartRoutine(ResumeInfo resume) {
    if (CurrStageData == nullptr || SpawnPeriodQueue.empty() || GetEnemySpawnSystem() == nullptr) {
        engine::Log::Warning(kTag, "no stage row, no period or no spawner: the stage loop does not run");
        co_return;
    }
    // During the fade-in delay both clocks carry the stopped marker -1; the play clock gets its
    // real start value, 0 for a fresh stage, only after the wait.
    ElapsedPlayTime = -1.0f;
    ElapsedPeriodTime = -1.0f;
    co_await engine::WaitForSeconds(GameTuningConstants::FadeInDelay);
    DotsSystemManager::SetSystemEnabled(GetEnemySpawnSystem(), true);
    isRunning_ = true;
    ElapsedPlayTime = resume.ElapsedPlayTime;
    // Started last: it replaces this routine's handle.
    StartPeriod(resume.Valid, resume.RemainPeriodTime);
}

// Overwrites the handle without stopping what it referred to, so a caller has to be done with the
// previous period routine first.
void GameStageManager::StartPeriod(bool runSaveData, float remainPeriod) {
    PeriodRoutineHandle = StartRoutine(SpawnPeriodRoutine(runSaveData, remainPeriod));
}

// Plays the front period from its opening group to its end. With runSaveData a timed period lasts
// only remainPeriod; otherwise that argument is unused. A boss period ignores both arguments, so a
// resumed one starts over with a new boss.
engine::Routine GameStageManager::SpawnPeriodRoutine(bool runSaveData, float remainPeriod) {
    SpawnDropBoxCountAtCurrPeriod = 0;
    ElapsedPeriodTime = -1.0f;
    if (SpawnPeriodQueue.empty()) co_return;
    while (GetEnemySpawnSystem() == nullptr || !GetEnemySpawnSystem()->IsEnemyResLoaded()) co_await engine::NextFrame{};

    const Ostra79::TableSpawnPeriod* period = FrontPeriod();
    if (period == nullptr) co_return;
    RemainDropBoxSpawnTime = period->REWARD_BOX_COOL;
    // The opening group ignores the cap on living enemies, so it comes even when the previous
    // period left the field full.
    SpawnEnemyGroup(period->START_SPAWN_ENEMY_LIST, period->START_SPAWN_ENEMY_CNT, period->MAX_SPAWN_CNT, true);

    // ContinuousSpawnRoutine creates its wait only when none is set; without this reset the new
    // period would keep the spawn interval of the one before.
    SpawnCoolWait.reset();
    StopRoutine(SpawnRoutineHandle);
    SpawnRoutineHandle = StartRoutine(ContinuousSpawnRoutine());

    if (period->IS_BOSS_PERIOD == 1) {
        ElapsedPeriodTime = -1.0f;
        // With a boss standing the routine ends here without a timer, and only OnBossKilled moves
        // the stage on. The spawn routine started above keeps sending groups during the fight.
        if (period->BOSS_ENEMY_IDX > 0 && SpawnBoss(period->BOSS_ENEMY_IDX)) co_return;
        // No boss to end it: the period runs out like a timed one instead of holding the stage.
        engine::Log::Warning(kTag, engine::Format::String("boss period {0} has no boss that can be made; it ends after "
                                                          "its duration",
                                                          period->SPAWN_PERIOD_INDEX));
        // Noted before the period ends, so that CountPassedBossPeriods leaves it out as soon as
        // the queue moves on.
        bossPeriodsWithoutKill_.push_back(period->SPAWN_PERIOD_INDEX);
        if (period->DURATION > 0.0f) co_await engine::WaitForSeconds(period->DURATION);
        EndCurrentPeriod();
        co_return;
    }
    float wait = period->DURATION;
    if (runSaveData) {
        // Sets the clock to match the time left: a DURATION of 60 with 20 s remaining starts at
        // 40, and GetRemainPeriodTime then gives 20 again.
        ElapsedPeriodTime = std::max(1.0f, period->DURATION - remainPeriod);
        wait = remainPeriod;
    } else {
        ElapsedPeriodTime = 0.0f;
    }
    // This wait, not ElapsedPeriodTime, decides when the period is over; a change to the clock
    // alone neither shortens nor extends it.
    co_await engine::WaitForSeconds(wait);
    EndCurrentPeriod();
}

// Spawns first and waits afterwards, so a period's first regular group follows its opening group
// at once, if the cap allows it. The front period is read anew in every round, and the loop ends
// when the queue is empty.
engine::Routine GameStageManager::ContinuousSpawnRoutine() {
    while (!SpawnPeriodQueue.empty()) {
        const Ostra79::TableSpawnPeriod* period = FrontPeriod();
        if (!SpawnCoolWait) SpawnCoolWait.emplace(period->SPAWN_COOL);
        SpawnEnemyGroup(period->SPAWN_ENEMY_LIST, period->SPAWN_ENEMY_CNT, period->MAX_SPAWN_CNT, false);
        co_await *SpawnCoolWait;
    }
}

// The handle stopped here belongs to the very routine that makes this call, so the call has to
// stay the last step in SpawnPeriodRoutine.
void GameStageManager::EndCurrentPeriod() {
    StopRoutine(PeriodRoutineHandle);
    if (!SpawnPeriodQueue.empty()) SpawnPeriodQueue.pop();
    if (SpawnPeriodQueue.empty()) {
        // False also when the last period was a boss period that ran out without a boss.
        FinishStage(false);
    } else {
        StartPeriod(false, -1.0f);
    }
}

void GameStageManager::OnBossKilled() {
    // bossAlive_ lets one report through per spawned boss. A second report would otherwise pop a
    // following boss period whose own boss has not been beaten. IsBossPeriod also guarantees a
    // non-empty queue for the pop below.
    if (!IsBossPeriod() || !bossAlive_) return;
    bossAlive_ = false;
    StopRoutine(PeriodRoutineHandle);
    if (TransBossArea != nullptr) TransBossArea->gameObject()->SetActive(false);
    SpawnPeriodQueue.pop();
    if (SpawnPeriodQueue.empty()) {
        FinishStage(true);
    } else {
        StartPeriod(false, -1.0f);
    }
}

// Only passes the end on to the player-data system; the routines and isRunning_ are not touched
// here, that is the work of StopStageRoutines. Without that system the stage gets no result, just
// the log entry.
void GameStageManager::FinishStage(bool withBossKill) {
    const DotsSystemManager* dots = Dots();
    if (dots == nullptr || dots->PlayerDataSystem == nullptr) {
        engine::Log::Error(kTag, "the stage is over but no player-data system can end it");
        return;
    }
    dots->PlayerDataSystem->FinishStage(withBossKill);
}

// Leaves the queue, the stage row and both clocks as they are, so their values can still be read
// after the stop.
void GameStageManager::StopStageRoutines() {
    StopRoutine(PeriodRoutineHandle);
    StopRoutine(SpawnRoutineHandle);
    PeriodRoutineHandle = {};
    SpawnRoutineHandle = {};
    SpawnCoolWait.reset();
    isRunning_ = false;
}

// --- spawning

void GameStageManager::SpawnEnemyGroup(const std::string& enemyList, const std::string& countList, int maxAlive,
                                       bool ignoreCap) {
    PlayerUnit* player = GetCurrPlayer();
    EnemySpawnSystemBase* spawner = GetEnemySpawnSystem();
    if (player == nullptr || player->IsDeadState() || spawner == nullptr) return;
    // The group is not trimmed to the room left: with a cap of 50 and 49 alive, a group of 7 still
    // brings the field to 56.
    if (!ignoreCap && GetSpawnedEnemyCount() >= maxAlive) return;
    // Enemies and counts pair by their place in the lists, so a count of 0 leaves out its own enemy
    // and gives no other its count; lists of different lengths cannot pair and the group is skipped.
    const std::vector<int> enemyCells = SplitCellsToInts(enemyList);
    const std::vector<int> countCells = SplitCellsToInts(countList);
    if (enemyCells.size() != countCells.size()) return;
    std::vector<int> enemies;
    std::vector<int> counts;
    for (size_t i = 0; i < enemyCells.size(); ++i) {
        // Enemies "101/102/103" with counts "5/0/2" leave 101 five times and 103 twice.
        if (enemyCells[i] <= 0 || countCells[i] <= 0) continue;
        enemies.push_back(enemyCells[i]);
        counts.push_back(countCells[i]);
    }
    if (enemies.empty()) return;

    const GameDataManager* data = Data();
    const engine::float3 centre = player->GetPosition();
    std::vector<const Ostra79::TableEnemy*> rows;
    std::queue<int> countQueue;
    std::queue<engine::float3> positions;
    for (size_t i = 0; i < enemies.size(); ++i) {
        // Rows and counts hold one entry per kind, positions one per single enemy: counts of 5 and
        // 2 give two rows and seven positions. The spawner receives them in this matching order,
        // so all three have to be filled together. A row may be null when there is no player data.
        rows.push_back(data != nullptr ? data->GetEnemyRow(enemies[i]) : nullptr);
        countQueue.push(counts[i]);
        for (int k = 0; k < counts[i]; ++k) {
            const engine::float3 point = GetRandomNavPointInRing(centre, GameTuningConstants::EnemySpawnRingMin,
                                                                 GameTuningConstants::EnemySpawnRingMax);
            // One failed position drops the whole group, since fewer positions than the counts ask
            // for would no longer match. Nothing has been handed to the spawner yet, so the next
            // round simply tries again.
            if (point == GameTuningConstants::GetInvalidFloat3()) return;
            positions.push(point);
        }
    }
    spawner->CreateEnemies(rows, countQueue, positions, engine::float3(centre.x, 0.0f, centre.z));
}

// Every check that can fail comes before the first change, so a false result leaves no visible
// arena and no bossAlive_ behind, and SpawnPeriodRoutine can fall back to the timer.
bool GameStageManager::SpawnBoss(int enemyIndex) {
    PlayerUnit* player = GetCurrPlayer();
    EnemySpawnSystemBase* spawner = GetEnemySpawnSystem();
    if (player == nullptr || player->IsDeadState() || spawner == nullptr) return false;
    const GameDataManager* data = Data();
    const Ostra79::TableEnemy* row = data != nullptr ? data->GetEnemyRow(enemyIndex) : nullptr;
    if (row == nullptr) return false;
    const engine::float3 point = GetRandomNavPointInRing(player->GetPosition(), GameTuningConstants::BossSpawnRingMin,
                                                         GameTuningConstants::BossSpawnRingMax);
    if (point == GameTuningConstants::GetInvalidFloat3()) return false;
    if (TransBossArea != nullptr) {
        // The arena is centred on the boss's point, not on the player, and laid at height 0. It is
        // moved before it is shown.
        TransBossArea->SetPosition(engine::float3(point.x, 0.0f, point.z));
        TransBossArea->gameObject()->SetActive(true);
    }
    spawner->CreateBoss(row, point, player->GetPosition());
    // Arms OnBossKilled; without it the boss's death would be ignored and the period would never
    // end.
    bossAlive_ = true;
    return true;
}

// --- every frame

void GameStageManager::Update() {
    if (!isRunning_) return;
    const float dt = engine::Time::deltaTime();
    // Boss fights count neither as play time nor as period time, but the reward-box timer below
    // keeps running through them.
    if (!IsBossPeriod()) {
        // Comparing a float exactly is fine here because -1 is an assigned marker, not a computed
        // value.
        if (ElapsedPlayTime != -1.0f) ElapsedPlayTime += dt;
        if (ElapsedPeriodTime != -1.0f) ElapsedPeriodTime += dt;
    }
    UpdateRewardBox(dt);
}

void GameStageManager::UpdateRewardBox(float deltaTime) {
    const Ostra79::TableSpawnPeriod* period = FrontPeriod();
    const DotsSystemManager* dots = Dots();
    if (period == nullptr || dots == nullptr || !DotsSystemManager::IsSystemEnabled(dots->PlayerDataSystem)) return;
    // A negative timer at this point comes from a negative REWARD_BOX_COOL and means no boxes for
    // the period, since after each box the timer is set back to that value.
    if (SpawnDropBoxCountAtCurrPeriod >= period->MAX_REWARD_BOX_CNT || RemainDropBoxSpawnTime < 0.0f) return;
    RemainDropBoxSpawnTime -= deltaTime;
    if (RemainDropBoxSpawnTime >= 0.0f) return;
    dots->PlayerDataSystem->SpawnRewardDropBox(period->REWARD_BOX_IDX);
    ++SpawnDropBoxCountAtCurrPeriod;
    // The full interval starts again and the overshoot of the frame is dropped. With an interval
    // of 30 and a maximum of 2, boxes come just after 30 s and 60 s, then none until the next
    // period resets the count.
    RemainDropBoxSpawnTime = period->REWARD_BOX_COOL;
}
