// The stage loop as the battle tab starts it, with the real entity systems: periods on their clocks,
// start groups and the cap of the repeated groups, reward boxes, the boss period, the end of the
// stage, and a stage continued from the battle-resume record.
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "enemies/EnemySpawnSystemBase.h"
#include "GameFlowFixture.h"
#include "playerdata/MissionProgressBook.h"
#include "world/EnemyUnitCompData.h"

namespace flow_test {
namespace {

constexpr float Slow = 0.125f;  // exact in binary, so clocks compare exactly

class StageLoopTest : public GameFlowTest {
protected:
    void SetUp() override {
        GameFlowTest::SetUp();
        StartGame();
    }

    // Frames of `step` seconds until the condition holds or `seconds` went by.
    static bool RunUntilStep(const std::function<bool()>& done, float seconds, float step = Slow) {
        const int frames = static_cast<int>(seconds / step) + 1;
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            Frame(step);
        }
        return done();
    }
    static void RunFor(float seconds, float step = Slow) {
        const int frames = static_cast<int>(seconds / step + 0.5f);
        Frames(frames, step);
    }

    // The battle tab's start: the stage runs its first period once this returns (two frames in).
    void StartStage(int stage) {
        Main()->CurrStage = stage;
        Ui()->OnClickGameStart();
        ASSERT_TRUE(RunUntil([] { return DotsSystemManager::IsSystemEnabled(Dots()->EnemySpawnSystem); }, 5.0f));
        Frames(2);
    }

    static int Alive() { return Stage()->GetSpawnedEnemyCount(); }
    static int Progress(MissionType type) {
        const MissionRecord* mission = Data()->MissionBook->FindMission(MissionPeriodType::Daily, type);
        return mission != nullptr ? mission->Progress : -1;
    }
};

TEST_F(StageLoopTest, TwoTimedPeriodsAndABossPeriodRunToOneSuccessfulEnd) {
    StartStage(1);
    EXPECT_EQ(Ui()->UIState, UIStateType::InGame);
    ASSERT_NE(Main()->CurrPlayer, nullptr);
    EXPECT_TRUE(DotsSystemManager::IsSystemEnabled(Dots()->PlayerDataSystem));
    EXPECT_TRUE(DotsSystemManager::IsSystemEnabled(Dots()->EnemySpawnSystem));
    EXPECT_EQ(Stage()->GetCurrPeriodIndex(), 101);
    EXPECT_NEAR(Stage()->ElapsedPlayTime, 0.0f, 0.05f);

    // Period 101: the start group of 5 and the first repeated group of 2 arrive; then the cap of 6
    // holds the repeated groups back.
    Frames(4);
    EXPECT_EQ(Alive(), 7);
    RunFor(10.0f);
    EXPECT_EQ(Alive(), 7);

    // Reward boxes at 25, 50 and 75 s of the period, then no more.
    ASSERT_TRUE(RunUntilStep([] { return Stage()->ElapsedPeriodTime >= 24.875f; }, 30.0f));
    EXPECT_EQ(Stage()->SpawnDropBoxCountAtCurrPeriod, 0);
    Frames(2, Slow);
    EXPECT_EQ(Stage()->SpawnDropBoxCountAtCurrPeriod, 1);
    ASSERT_TRUE(RunUntilStep([] { return Stage()->ElapsedPeriodTime >= 49.875f; }, 30.0f));
    EXPECT_EQ(Stage()->SpawnDropBoxCountAtCurrPeriod, 1);
    Frames(2, Slow);
    EXPECT_EQ(Stage()->SpawnDropBoxCountAtCurrPeriod, 2);
    ASSERT_TRUE(RunUntilStep([] { return Stage()->ElapsedPeriodTime >= 75.25f; }, 30.0f));
    EXPECT_EQ(Stage()->SpawnDropBoxCountAtCurrPeriod, 3);
    ASSERT_TRUE(RunUntilStep([] { return Stage()->ElapsedPeriodTime >= 118.0f; }, 60.0f));
    EXPECT_EQ(Stage()->SpawnDropBoxCountAtCurrPeriod, 3);
    EXPECT_GT(Stage()->GetRemainPeriodTime(), 1.0f);
    EXPECT_LE(Stage()->GetRemainPeriodTime(), 2.0f);

    // The period ends after its 120 s of scaled time; the next one starts its own start group even
    // though the cap is reached, and its repeated groups wait.
    const int before = Alive();
    ASSERT_TRUE(RunUntilStep([] { return Stage()->GetCurrPeriodIndex() == 102; }, 3.0f));
    EXPECT_NEAR(Stage()->ElapsedPlayTime, 120.0f, 0.5f);
    Frames(2, Slow);
    EXPECT_EQ(Alive(), before + 4);
    RunFor(10.0f);
    EXPECT_EQ(Alive(), before + 4);

    // A paused game stands still.
    const float playTime = Stage()->ElapsedPlayTime;
    engine::Time::SetTimeScale(0.0f);
    RunFor(5.0f);
    EXPECT_EQ(Stage()->ElapsedPlayTime, playTime);
    engine::Time::SetTimeScale(1.0f);

    // The boss period starts after 60 s; its clocks stand and only the boss's death ends it.
    ASSERT_TRUE(RunUntilStep([] { return Stage()->GetCurrPeriodIndex() == 103; }, 62.0f));
    EXPECT_TRUE(Stage()->IsBossPeriod());
    EXPECT_TRUE(Stage()->TransBossArea->gameObject()->activeSelf());
    const engine::float3 arena = Stage()->TransBossArea->position();
    const float fromPlayer = glm::length(arena - Main()->CurrPlayer->GetPosition());
    EXPECT_GE(fromPlayer, 5.0f - 1e-3f);
    EXPECT_LE(fromPlayer, 8.0f + 1e-3f);
    const float bossTime = Stage()->ElapsedPlayTime;
    RunFor(200.0f);
    EXPECT_EQ(Stage()->GetCurrPeriodIndex(), 103);
    EXPECT_EQ(Stage()->ElapsedPlayTime, bossTime);
    EXPECT_EQ(Stage()->GetRemainPeriodTime(), -1.0f);
    EXPECT_FALSE(Main()->HasStageEnded());

    const int gold = Data()->GoldCount;
    Stage()->OnBossKilled();
    Stage()->OnBossKilled();
    Frames(2);
    const int picked = Em().GetSingleton<PlayerCompData>().GainGold;
    EXPECT_TRUE(Main()->HasStageEnded());
    EXPECT_EQ(Ui()->UIState, UIStateType::Result);
    EXPECT_FALSE(Stage()->TransBossArea->gameObject()->activeSelf());
    EXPECT_EQ(Progress(MissionType::StageClear), 1);
    EXPECT_EQ(Progress(MissionType::KillBoss), 1);
    EXPECT_EQ(Data()->GoldCount, gold + picked + 150);  // the clear reward once: 100 x 1.5
    EXPECT_EQ(Data()->UnlockedStage, 2);
    EXPECT_FALSE(Data()->BattleRecord->IsValid());

    // Another report of the end changes nothing.
    Dots()->PlayerDataSystem->FinishStage(true);
    RunFor(5.0f);
    EXPECT_EQ(Data()->GoldCount, gold + picked + 150);
    EXPECT_EQ(Progress(MissionType::StageClear), 1);
}

TEST_F(StageLoopTest, DyingAsTheLastPeriodEndsGivesOneEndAndStopsTheLoop) {
    StartStage(2);
    ASSERT_TRUE(RunUntilStep([] { return Stage()->ElapsedPeriodTime >= 29.75f; }, 40.0f));
    PlayerCompData player = Em().GetSingleton<PlayerCompData>();
    player.Hp = 0.0f;
    player.KillCnt = 3;
    Main()->OnStageEnd(false, player);
    Main()->OnStageEnd(false, player);  // a second death report
    RunFor(5.0f);
    EXPECT_EQ(Ui()->UIState, UIStateType::Result);
    EXPECT_EQ(Stage()->GetCurrPeriodIndex(), 201);  // the loop stopped with the death
    EXPECT_EQ(Progress(MissionType::StageClear), 0);
    EXPECT_EQ(Progress(MissionType::KillZombie), 3);
    EXPECT_EQ(Data()->UnlockedStage, 1);
    EXPECT_FALSE(Data()->IsStageCleared(2, 1));
    // The best time is kept also for a lost run.
    EXPECT_NEAR(Data()->GetStageBestValue(2, 1), 29.75f, 0.2f);
}

// The server's restart from the account check in the middle of a stage: the stage stops before the
// check, so its end never arrives, and the lobby is entered afresh.
TEST_F(StageLoopTest, ReturnToTheAccountCheckStopsTheStageBeforeItCanEnd) {
    StartStage(2);
    ASSERT_TRUE(RunUntilStep([] { return Stage()->ElapsedPeriodTime >= 29.0f; }, 40.0f));
    const int gold = Data()->GoldCount;
    Main()->ReloadWithFade();  // the check follows the 0.4 s fade, before the period's end at 30 s
    RunFor(10.0f);
    EXPECT_EQ(Ui()->UIState, UIStateType::Lobby);
    EXPECT_EQ(Main()->CurrPlayer, nullptr);
    EXPECT_FALSE(DotsSystemManager::IsSystemEnabled(Dots()->PlayerDataSystem));
    EXPECT_EQ(Progress(MissionType::StageClear), 0);
    EXPECT_EQ(Progress(MissionType::Login), 2);
    EXPECT_EQ(Data()->GoldCount, gold);
    EXPECT_EQ(Stage()->GetCurrPeriodIndex(), 201);
    // An end of the left stage reported late finds it over.
    Main()->OnStageEnd(true, PlayerCompData{});
    Frames(2);
    EXPECT_EQ(Ui()->UIState, UIStateType::Lobby);
    EXPECT_EQ(Progress(MissionType::StageClear), 0);
}

// With no boss to make, a boss period ends after its duration instead of holding the stage, and
// does not count as a boss killed.
TEST_F(StageLoopTest, BossPeriodWithoutABossEndsAsATimedPeriod) {
    StartStage(4);
    EXPECT_TRUE(Stage()->IsBossPeriod());
    EXPECT_FALSE(Stage()->TransBossArea->gameObject()->activeSelf());
    RunFor(39.0f);
    EXPECT_FALSE(Main()->HasStageEnded());
    RunFor(2.0f);
    EXPECT_TRUE(Main()->HasStageEnded());
    EXPECT_EQ(Ui()->UIState, UIStateType::Result);
    EXPECT_EQ(Stage()->CountPassedBossPeriods(), 0);
    EXPECT_EQ(Progress(MissionType::KillBoss), 0);
    EXPECT_EQ(Progress(MissionType::StageClear), 1);
}

TEST_F(StageLoopTest, BossPeriodsCountOnceTheirBossIsKilled) {
    StartStage(3);
    EXPECT_EQ(Stage()->CountPassedBossPeriods(), 0);
    Stage()->OnBossKilled();
    ASSERT_TRUE(RunUntil([] { return Stage()->TransBossArea->gameObject()->activeSelf(); }, 5.0f));
    EXPECT_EQ(Stage()->GetCurrPeriodIndex(), 302);
    EXPECT_EQ(Stage()->CountPassedBossPeriods(), 1);
    Stage()->OnBossKilled();
    Frames(2);
    EXPECT_EQ(Stage()->CountPassedBossPeriods(), 2);
    EXPECT_EQ(Progress(MissionType::KillBoss), 2);
}

// A saved run continues in its period with the time it had left, its play time and its player
// position, on the map it had.
TEST_F(StageLoopTest, ResumeContinuesThePeriodWithItsTimeLeftOnTheSameMap) {
    auto record = std::make_shared<StageRunRecord>();
    record->StageIndex = 1;
    record->SpawnPeriodIndex = 101;
    record->RemainPeriodTime = 30.0f;
    record->ElapsedPlayTime = 200.0f;
    record->PlayerPosition = {70.0f, 0.0f, 5.0f};
    record->HorizontalBlock = 1;
    (*record->MapBlockDataDict)[{1, 0}] = MapBlockEntry{"MAP_T1_1_Fake", 180.0f};
    record->KillCount = 4;
    Data()->BattleRecord = record;
    StartStage(1);
    EXPECT_EQ(Stage()->GetCurrPeriodIndex(), 101);
    EXPECT_NEAR(Stage()->ElapsedPeriodTime, 90.0f, 0.05f);
    EXPECT_NEAR(Stage()->ElapsedPlayTime, 200.0f, 0.1f);
    EXPECT_EQ(Main()->CurrPlayer->GetPosition(), engine::float3(70.0f, 0.0f, 5.0f));
    EXPECT_EQ(Map()->CurrHorizontalBlock, 1);
    EXPECT_EQ(Map()->ActiveMapBlockDict.at({1, 0})->name(), "MAP_T1_1_Fake");
    RunFor(29.5f);
    EXPECT_EQ(Stage()->GetCurrPeriodIndex(), 101);
    EXPECT_EQ(Stage()->GetRemainPeriodTime(), 1.0f);  // never less than 1 in a timed period
    RunFor(1.0f);
    EXPECT_EQ(Stage()->GetCurrPeriodIndex(), 102);
}

TEST_F(StageLoopTest, ResumedPeriodNoLongerInTheStageFallsBackToItsFirstPeriod) {
    auto record = std::make_shared<StageRunRecord>();
    record->StageIndex = 1;
    record->SpawnPeriodIndex = 999;
    record->RemainPeriodTime = 30.0f;
    record->ElapsedPlayTime = 50.0f;
    Data()->BattleRecord = record;
    StartStage(1);
    EXPECT_EQ(Stage()->GetCurrPeriodIndex(), 101);
    EXPECT_NEAR(Stage()->ElapsedPeriodTime, 0.0f, 0.05f);
    EXPECT_NEAR(Stage()->ElapsedPlayTime, 50.0f, 0.1f);
}

TEST_F(StageLoopTest, RingPointsLieOnTheWalkableAreaOrAreInvalid) {
    StartStage(2);
    for (int i = 0; i < 20; ++i) {
        const engine::float3 p = Stage()->GetRandomNavPointInRing({0.0f, 0.0f, 0.0f}, 7.0f, 12.5f);
        const float d = glm::length(p);
        EXPECT_GE(d, 7.0f - 1e-3f);
        EXPECT_LE(d, 12.5f + 1e-3f);
    }
    // The walkable square ends 90 units from the window's centre: a ring wholly outside has no point.
    EXPECT_EQ(Stage()->GetRandomNavPointInRing({0.0f, 0.0f, 0.0f}, 200.0f, 210.0f), GameTuningConstants::GetInvalidFloat3());
    EXPECT_TRUE(Stage()->IsInsideBossArea(500.0f, 0.0f, 500.0f));  // no arena shown
}

TEST_F(StageLoopTest, GroupsPairEachCountWithTheEnemyAtItsPlace) {
    StartStage(2);
    auto ofRow = [](int row) {
        int n = 0;
        Em().CreateEntityQuery(engine::QueryDesc().With<EnemyUnitCompData>()).ForEach([&](const EnemyUnitCompData& e) {
            n += e.EnemyIndex == row;
        });
        return n;
    };
    struct Case {
        const char* Enemies;
        const char* Counts;
        int Added;  // enemies of row 1002 the group adds (the stage itself spawns only 1001)
    };
    const Case cases[] = {
        {"1001/1002/1001", "3/0/2", 0},  // the 0 is row 1002's own count
        {"1001/1002", "0/2", 2},
        {"0/1002", "5/1", 1},             // enemy 0 takes its count with it
        {"1002/1002", "1/2/3", 0},        // lists of different lengths pair nothing
        {"1002/1002/1002", "1/2", 0},
        {"1002//1002", "1/4/2", 3},       // an empty cell keeps its place
    };
    for (const Case& c : cases) {
        const int before = ofRow(1002);
        Stage()->SpawnEnemyGroup(c.Enemies, c.Counts, 0, true);
        Frames(3);
        EXPECT_EQ(ofRow(1002) - before, c.Added) << c.Enemies << " x " << c.Counts;
    }
}

TEST_F(StageLoopTest, StartPressedOutsideTheLobbyDoesNothing) {
    StartStage(2);
    const PlayerUnit* unit = Main()->CurrPlayer;
    Ui()->OnClickGameStart();  // in the stage
    Frames(60);
    EXPECT_EQ(Ui()->UIState, UIStateType::InGame);
    EXPECT_EQ(Main()->CurrPlayer, unit);
}

}  // namespace
}  // namespace flow_test
