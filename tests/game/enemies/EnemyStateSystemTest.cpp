// The enemy systems in the world, frame by frame: throws leave on the attack clip's event, an elite
// waits for its die clip, kills reach the player's count once in the next update (however many die
// in a frame), a bomb killed by damage over time still goes off, and a pattern boss walks its list.
#include <gtest/gtest.h>

#include "engine/anim/AnimationEvent.h"
#include "EnemyWorldFixture.h"
#include "world/HitboxCompData.h"

namespace enemy_test {
namespace {

using K = MonoRequestType;

class EnemyStateSystemTest : public EnemyWorldTest {
protected:
    // Runs frames until the condition holds; the frames run, or -1 after the limit.
    template <class F>
    int FramesUntil(F&& done, int limit) {
        for (int i = 1; i <= limit; ++i) {
            Frame();
            if (done()) return i;
        }
        return -1;
    }
    int Count(MonoRequestType kind) { return static_cast<int>(Requests<ReqOnChangeKillCntBuffer>(kind).size()); }
    void KillAll() {
        Em().Query<EnemyUnitCompData>().ForEach([](EnemyUnitCompData& e) { e.Hp = 0.0f; });
    }
};

TEST_F(EnemyStateSystemTest, AThrowerThrowsOncePerAttackClipOnItsEvent) {
    auto row = EnemyRow(1, "Chef", 1, 2);
    row.ATK_DELAY = 0.5f;
    Spawn({&row}, {1}, {{0.0f, 0.0f, 3.0f}});
    const auto thrown = [&] { return All<HitboxCompData>().size(); };
    // The attack clip (0.8 s) lets go halfway; the event is acted on in the next update.
    const int first = FramesUntil([&] { return thrown() == 1; }, 200);
    ASSERT_GT(first, 20);
    EXPECT_LT(first, 40);
    // Every event entity is gone by the next playback.
    Frame();
    EXPECT_EQ(Em().Query<engine::AnimationEvent>().CalculateEntityCount(), 0);
    // The clip's end, the wait of 0.5 s and the next attack's half come before the second bullet.
    const int second = FramesUntil([&] { return thrown() == 2; }, 200);
    EXPECT_GT(second, 50);
    EXPECT_EQ(thrown(), 2u);
}

TEST_F(EnemyStateSystemTest, AnEliteStaysThroughItsDieClipAndCountsOnce) {
    const auto row = EnemyRow(1, "Police", 2, 1);
    Spawn({&row}, {1}, {{0.0f, 0.0f, 20.0f}});
    Frame();
    Frame();
    KillAll();
    ClearRequests<ReqOnChangeKillCntBuffer>(K::OnChangeKillCnt);
    // The die clip (1 s) at 0.6 lasts 1.67 s, about 107 frames; the kill counts in the update
    // after the one that ended it, the frame it is gone.
    int counted = 0;
    const int frames = FramesUntil(
        [&] {
            counted += Enemies().empty() ? 0 : Player().KillCnt;
            return Enemies().empty();
        },
        400);
    EXPECT_GE(frames, 105);
    EXPECT_LE(frames, 110);
    EXPECT_EQ(counted, 0);
    EXPECT_EQ(Player().KillCnt, 1);
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(Player().KillCnt, 1);
    const auto totals = Requests<ReqOnChangeKillCntBuffer>(K::OnChangeKillCnt);
    ASSERT_EQ(totals.size(), 1u);
    EXPECT_EQ(totals[0].KillCnt, 1);
}

TEST_F(EnemyStateSystemTest, EveryKillOfAFrameCountsInTheNextUpdateWithOneReport) {
    const auto row = EnemyRow(1, "Chef");
    std::vector<engine::float3> ring;
    for (int i = 0; i < 300; ++i) ring.push_back({20.0f + 0.01f * static_cast<float>(i), 0.0f, 0.0f});
    Spawn({&row}, {300}, ring);
    Frame();
    Frame();
    Player().KillCnt = 7;
    ClearRequests<ReqOnChangeKillCntBuffer>(K::OnChangeKillCnt);
    KillAll();
    Frame();  // all die and are recorded
    EXPECT_EQ(Player().KillCnt, 7);
    Frame();  // more than the 256 of a fixed list: none is lost
    EXPECT_EQ(Player().KillCnt, 307);
    EXPECT_TRUE(Enemies().empty());
    PlayBack();  // the report of that update
    const auto totals = Requests<ReqOnChangeKillCntBuffer>(K::OnChangeKillCnt);
    ASSERT_EQ(totals.size(), 1u);
    EXPECT_EQ(totals[0].KillCnt, 307);
}

TEST_F(EnemyStateSystemTest, KillsPendingWhenThePlayerIsGoneAreDropped) {
    const auto row = EnemyRow(1, "Chef");
    Spawn({&row}, {3}, {{20.0f, 0.0f, 0.0f}});
    Frame();
    KillAll();
    Frame();
    EXPECT_EQ(States->TmpKillCntSumList.Count(), 3);
    const PlayerCompData player = Player();
    Em().RemoveComponent<PlayerCompData>(PlayerEntity);
    Frame();
    EXPECT_EQ(States->TmpKillCntSumList.Count(), 0);
    Em().AddComponent(PlayerEntity, player);
    Frame();
    EXPECT_EQ(Player().KillCnt, 0);
}

TEST_F(EnemyStateSystemTest, ABombKilledByDamageOverTimeStillGoesOff) {
    auto row = EnemyRow(1, "Mascot", 1, 4);
    row.HP = 1.0f;
    row.MOVE_SPEED = 0.0f;
    Spawn({&row}, {1}, {{0.0f, 0.0f, 10.0f}});
    Frame();
    Frame();
    Em().Query<EnemyUnitCompData>().ForEach([](EnemyUnitCompData& e) {
        e.StatusEffect1 = StatusEffectType::Burning;
        e.RemainSeTime1 = 5.0f;
    });
    Player().FlameDotDamageRate = 1.0f;
    ClearRequests<ReqOnDamageEnemyBuffer>(K::OnDamageEnemy);
    Frame();  // the tick kills and arms it to go at once: the state machine after it counts down
    EXPECT_EQ(Enemies()[0].State, EnemyState::AttackDelay);
    EXPECT_FLOAT_EQ(Enemies()[0].StateTimer, 0.32f);
    const int frames = FramesUntil([&] { return Enemies().empty(); }, 100);
    EXPECT_GE(frames, 21);  // 0.32 s later
    EXPECT_LE(frames, 22);
    const auto damages = Requests<ReqOnDamageEnemyBuffer>(K::OnDamageEnemy);
    ASSERT_EQ(damages.size(), 2u);  // the killing tick, then the detonation
    EXPECT_TRUE(damages[1].WithDeath);
    EXPECT_FLOAT_EQ(damages[1].Damage, 16.0f);  // 10 less a fifth while burning, times 2
    EXPECT_EQ(Player().KillCnt, 1);
}

TEST_F(EnemyStateSystemTest, APatternBossWalksItsListThroughTheStateMachine) {
    auto row = EnemyRow(1, "BossUnit_3", 3, 5);
    row.BOSS_PATTERN = "3/1";
    row.BOSS_PATTERN_COOL = "0.5/0.5";
    row.ATK_RANGE = 100.0f;
    Spawner->CreateBoss(&row, {0.0f, 0.0f, 12.0f}, engine::float3(0.0f));
    bool rushed = false;
    bool backToMelee = false;
    for (int i = 0; i < 400 && !(rushed && backToMelee); ++i) {
        Frame();
        const auto enemies = Enemies();
        ASSERT_EQ(enemies.size(), 1u);
        rushed = rushed || enemies[0].State == EnemyState::Rush;
        backToMelee = rushed && enemies[0].CurrAtkPattern == EnemyAttackType::Melee;
    }
    EXPECT_TRUE(rushed);
    EXPECT_TRUE(backToMelee);
}

}  // namespace
}  // namespace enemy_test
