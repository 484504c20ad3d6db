// The end of a stage: the reward list, the goods granted, mission counters, records and unlocks of a
// clear, one end per stage, and the clean-up on the way out.
#include <gtest/gtest.h>

#include "GameFlowFixture.h"
#include "playerdata/MissionProgressBook.h"
#include "tables/TableWeapon.h"

namespace flow_test {
namespace {

using R = StageRewardType;
using G = GoodsType;

// Ends stages in a started game and checks what reaches the player's data: goods, missions,
// clears, unlocks and best values. End() sets stage and difficulty, spawns a player to open a new
// stage, then passes OnStageEnd the totals made by Run(). BuildStageRewards is also called
// directly, to fix the content and order of the list. Tests that end several stages in a loop call
// CleanUpStage after each one.
StageRewardEntry Entry(R source, G goods, int count) {
    return StageRewardEntry(static_cast<int>(source), static_cast<int>(goods), count);
}

class StageEndTest : public GameFlowTest {
protected:
    void SetUp() override {
        GameFlowTest::SetUp();
        StartGame();
        // This is the value that the best-value checks expect back after a stage ends.
        Stage()->ElapsedPlayTime = 95.0f;
    }

    // Hp stays at 40 of 100 even for lost runs: the outcome is given by the success argument of
    // OnStageEnd, not by the player's health.
    static PlayerCompData Run(int gold, int gem, int chip, int kills) {
        PlayerCompData player;
        player.MaxHp = 100.0f;
        player.Hp = 40.0f;
        player.GainGold = gold;
        player.GainGem = gem;
        player.GainChip = chip;
        player.KillCnt = kills;
        return player;
    }
    // Ends a stage of that index and difficulty as the stage loop or the player's death would.
    static void End(int stage, int difficulty, bool success, const PlayerCompData& player) {
        Main()->CurrStage = stage;
        Main()->CurrDifficulty = difficulty;
        Main()->SpawnPlayer(engine::float3(0.0f));  // a new stage: its end may come once
        Main()->OnStageEnd(success, player);
        Frames(2);
    }
    static int Progress(MissionType type) {
        // Reads the daily mission of that type, which must exist in the tables because the result
        // is used without a null check.
        return Data()->MissionBook->FindMission(MissionPeriodType::Daily, type)->Progress;
    }
    static constexpr int Normal = 1;
    static constexpr int Hard = 2;
};

TEST_F(StageEndTest, RewardListHoldsTheGoodsPickedUpThenTheClearReward) {
    // Goods with a count of 0 get no entry, so the missing gem leaves gold and chip side by side.
    EXPECT_EQ(Main()->BuildStageRewards(false, false, Run(12, 0, 3, 0)),
              (std::vector<StageRewardEntry>{Entry(R::InGmaeDrop, G::Gold, 12), Entry(R::InGmaeDrop, G::Chip, 3)}));
    Main()->CurrStage = 1;
    EXPECT_EQ(Main()->BuildStageRewards(true, false, Run(12, 2, 3, 0)),
              (std::vector<StageRewardEntry>{Entry(R::InGmaeDrop, G::Gold, 12), Entry(R::InGmaeDrop, G::Gem, 2),
                                             Entry(R::InGmaeDrop, G::Chip, 3), Entry(R::StageClear, G::Gold, 150),
                                             Entry(R::StageClear, G::Gem, 5)}));
    // With the second flag set, the clear reward of the same stage is 7 chips instead of 150 gold
    // and 5 gems.
    EXPECT_EQ(Main()->BuildStageRewards(true, true, Run(0, 0, 0, 0)),
              (std::vector<StageRewardEntry>{Entry(R::StageClear, G::Chip, 7)}));
    EXPECT_TRUE(Main()->BuildStageRewards(false, true, Run(0, 0, 0, 0)).empty());
}

TEST_F(StageEndTest, NormalClearOfTheHighestStageUnlocksTheNextStageAndItsWeapons) {
    // Amounts are checked as gains over these, whatever the game starts with.
    const int gold = Data()->GoldCount;
    const int gem = Data()->GemCount;
    const int chip = Data()->ChipCount;
    End(1, Normal, true, Run(12, 0, 3, 9));
    // Pickups and clear reward add up: 12 + 150 gold. The 5 gems come from the clear alone, since
    // the run picked up none.
    EXPECT_EQ(Data()->GoldCount, gold + 12 + 150);
    EXPECT_EQ(Data()->GemCount, gem + 5);
    EXPECT_EQ(Data()->ChipCount, chip + 3);
    EXPECT_EQ(Progress(MissionType::StageClear), 1);
    EXPECT_EQ(Progress(MissionType::KillZombie), 9);
    EXPECT_TRUE(Data()->IsStageCleared(1, Normal));
    EXPECT_EQ(Data()->UnlockedStage, 2);
    EXPECT_EQ(Main()->CurrStage, 2);  // the battle tab offers the next stage
    // A weapon unlock shows as its level going from 0 to 1. Shotgun staying at 0 shows that this
    // clear does not open every weapon.
    EXPECT_EQ(Data()->GetWeaponLevel(WeaponType::Rifle), 1);
    EXPECT_TRUE(Data()->IsWeaponNewlyUnlocked(WeaponType::Rifle));
    EXPECT_EQ(Data()->GetWeaponLevel(WeaponType::Shotgun), 0);
    EXPECT_EQ(Ui()->UIState, UIStateType::Result);
    EXPECT_FLOAT_EQ(Data()->GetStageBestValue(1, Normal), 95.0f);
    EXPECT_FALSE(Data()->BattleRecord->IsValid());
}

TEST_F(StageEndTest, ClearsThatUnlockNothingAreStillRecorded) {
    // Each case blocks the unlock for a different reason: the difficulty is hard, the stage is
    // below the highest unlocked one, or no stage follows it.
    struct Case {
        const char* name;
        int unlocked;
        int stage;
        int difficulty;
    };
    for (const Case c : {Case{"hard clear of the highest stage", 1, 1, Hard}, Case{"an earlier stage", 3, 2, Normal},
                         Case{"the last stage", 4, 4, Normal}}) {
        SCOPED_TRACE(c.name);
        // Sets the unlocked stage directly; the weapon checks below rely on this giving no weapon
        // by itself.
        Data()->SetUnlockedStage(c.unlocked);
        End(c.stage, c.difficulty, true, Run(0, 0, 0, 0));
        EXPECT_TRUE(Data()->IsStageCleared(c.stage, c.difficulty));
        EXPECT_EQ(Data()->UnlockedStage, c.unlocked);
        EXPECT_EQ(Main()->CurrStage, c.stage);
        EXPECT_EQ(Data()->GetWeaponLevel(WeaponType::Rifle), 0);
        EXPECT_EQ(Data()->GetWeaponLevel(WeaponType::Shotgun), 0);
        Main()->CleanUpStage();
    }
}

TEST_F(StageEndTest, DeathGrantsThePickedUpGoodsOnlyAndEndsOnce) {
    const int gold = Data()->GoldCount;
    End(1, Normal, false, Run(20, 1, 0, 6));
    // No player is spawned between these calls, so they belong to the stage that End() already
    // closed and must change nothing. If all three counted, gold would rise by 3 * 20 + 150 = 210
    // instead of 20, and kills by 18 instead of 6.
    Main()->OnStageEnd(false, Run(20, 1, 0, 6));  // a second death in the same stage
    Main()->OnStageEnd(true, Run(20, 1, 0, 6));   // and the loop running out after it
    Frames(2);
    EXPECT_EQ(Data()->GoldCount, gold + 20);
    EXPECT_EQ(Progress(MissionType::StageClear), 0);
    EXPECT_EQ(Progress(MissionType::KillZombie), 6);
    EXPECT_EQ(Data()->UnlockedStage, 1);
    EXPECT_EQ(Data()->GetWeaponLevel(WeaponType::Rifle), 0);
    EXPECT_FLOAT_EQ(Data()->GetStageBestValue(1, Normal), 95.0f);  // updated after a lost run too
}

TEST_F(StageEndTest, KillBossCountsTheBossPeriodsBehindThePlayer) {
    struct Case {
        int front;  // 0: every period passed
        int kills;
    };
    // With the queue empty, both boss periods count. With 302 in front one is behind the player,
    // and with 301 in front none is.
    for (const Case c : {Case{0, 2}, Case{302, 1}, Case{301, 0}}) {
        SCOPED_TRACE(c.front);
        // Progress carries over from case to case (2, then 3, then still 3), so only the
        // difference is compared.
        const int before = Progress(MissionType::KillBoss);
        Stage()->CurrStageData = Data()->GetStageRow(3);
        Stage()->SpawnPeriodQueue = {};
        // The queue gets just its front period, so the result must follow from which period that
        // is, not from the queue's length. The run's own kill count is 0 throughout.
        if (c.front != 0) Stage()->SpawnPeriodQueue.push(Data()->GetSpawnPeriodRow(c.front));
        End(3, Normal, c.front == 0, Run(0, 0, 0, 0));
        EXPECT_EQ(Progress(MissionType::KillBoss) - before, c.kills);
        Main()->CleanUpStage();
    }
}

TEST_F(StageEndTest, CleanUpTurnsTheStageOff) {
    // A position away from the origin, so that finding the unit at zero later shows that it was
    // moved back.
    Main()->SpawnPlayer({12.0f, 0.0f, 3.0f});
    PlayerUnit* unit = Main()->CurrPlayer;
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(Main()->CurrAudioListener->transform()->parent(), unit->transform());
    // Both systems are switched on by hand, so that finding them off later is the work of the
    // clean-up.
    DotsSystemManager::SetSystemEnabled(Dots()->PlayerDataSystem, true);
    DotsSystemManager::SetSystemEnabled(Dots()->EnemySpawnSystem, true);
    auto record = std::make_shared<StageRunRecord>();
    record->StageIndex = 1;
    record->SpawnPeriodIndex = 101;
    Data()->BattleRecord = record;
    Frames(2);
    // No frame is run after this call, so all that is checked below must be done by the time it
    // returns.
    Main()->CleanUpStage();
    EXPECT_FALSE(DotsSystemManager::IsSystemEnabled(Dots()->PlayerDataSystem));
    EXPECT_FALSE(DotsSystemManager::IsSystemEnabled(Dots()->EnemySpawnSystem));
    EXPECT_FALSE(Data()->BattleRecord->IsValid());
    EXPECT_EQ(Main()->CurrPlayer, nullptr);
    EXPECT_FALSE(unit->gameObject()->activeSelf());
    EXPECT_EQ(unit->transform()->position(), engine::float3(0.0f));
    EXPECT_EQ(Main()->CurrAudioListener->transform()->parent(), Main()->transform());
    // The unit is switched off, not destroyed, so the pointer taken earlier stays usable.
    // CurrPlayer is cleared while SpawnedPlayerUnit still holds it.
    EXPECT_EQ(Main()->SpawnedPlayerUnit, unit);  // kept for the next stage
}

}  // namespace
}  // namespace flow_test
