// The end of an enemy: a Normal one at once with its effect, drop, removal and kill entry; an Elite
// or Boss after its die clip; the three kinds of drop.
#include <gtest/gtest.h>

#include "EnemyRig.h"

namespace enemy_test {
namespace {

using A = EnemyAttackType;
using G = EnemyGrade;
using S = EnemyState;

// The job runs straight on the rig's components, while creations, removals and requests wait in
// the command buffer. State and kill count can therefore be checked before Play(), entities and
// request buffers after it.
TEST_F(EnemyStateJobTest, ANormalEnemyDiesInTheUpdateItsHpIsGoneAndDropsAGem) {
    EnemyRig r = Enemy(A::Melee, G::Normal, {3.0f, 0.0f, 0.0f});
    r.T.Scale = 1.25f;
    r.E.ExpType = DropExpSize::Midium;
    r.E.Hp = 0.0f;
    Step(r);
    EXPECT_EQ(r.E.State, S::Die);
    EXPECT_EQ(Bench.Kills.Count(), 1);
    // The entity exists until the buffer is played, so a second update can still reach it. The Die
    // state must keep that update from recording another kill, gem or effect, which the counts of
    // one below confirm.
    Step(r);  // already recorded: nothing more
    EXPECT_EQ(Bench.Kills.Count(), 1);
    Bench.Play();
    EXPECT_FALSE(Bench.Em.Exists(r.E.EnemyEntity));
    const auto death = Bench.Effects(ResEntityType::EnemyDeath);
    ASSERT_EQ(death.size(), 1u);
    // The rig's record has a Height of 2, so the centre is at y = 2 / 2 = 1. The transform's scale
    // of 1.25 goes to the effect's own scale and does not raise this point.
    EXPECT_EQ(death[0].Pos, engine::float3(3.0f, 1.0f, 0.0f));  // the centre of the body
    EXPECT_EQ(death[0].Scale, engine::float3(1.25f));
    EXPECT_TRUE(death[0].EntOwner.IsNull());
    EXPECT_EQ(death[0].MngKey, 0);
    const auto released = Bench.Requests<ReqParticleDestroyAllBuffer>(MonoRequestType::ParticleDestroy_All);
    ASSERT_EQ(released.size(), 1u);
    EXPECT_EQ(released[0].MngKey, r.E.EnemyEntity.Index);
    EXPECT_EQ(released[0].Category, EffectDestroyScope::All);

    const auto gems = Bench.Em.Query<ItemExpCompData>().ToComponentDataArray<ItemExpCompData>();
    ASSERT_EQ(gems.size(), 1u);
    EXPECT_EQ(gems[0].ExpSize, DropExpSize::Midium);
    EXPECT_FALSE(gems[0].IsMagnetized());
    // The gem comes into being during playback, so EntSelf has to name the entity that exists
    // afterwards and not something from recording time.
    EXPECT_TRUE(Bench.Em.Exists(gems[0].EntSelf));
    EXPECT_EQ(Bench.Em.GetComponent<engine::LocalTransform>(gems[0].EntSelf).Position, engine::float3(3.0f, 0.0f, 0.0f));
}

TEST_F(EnemyStateJobTest, DropsAreARewardBoxTheLuckyRifleRequestOrAGem) {
    struct Case {
        int RewardIdx;
        WeaponType Weapon;
        int Boxes;
        int LuckyRifle;
        int Gems;
    };
    const Case cases[] = {
        {4, WeaponType::Pistol, 1, 0, 0},
        {4, WeaponType::LuckyRifle, 1, 0, 0},  // a reward row wins whatever the weapon
        {0, WeaponType::LuckyRifle, 0, 1, 0},
        {0, WeaponType::Pistol, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.RewardIdx * 100 + static_cast<int>(c.Weapon));
        // A bench per case keeps requests, gems and kills from adding up across cases, so every
        // expected count is 0 or 1.
        EnemyJobBench bench;
        // Job() copies the player into the job, so the weapon has to be set before that call.
        Player.WeaponType = c.Weapon;
        EnemyRig r;
        r.E = MakeRecord(A::Melee, G::Normal);
        r.E.State = S::Chase;
        r.E.Position = r.T.Position = {5.0f, 0.0f, 1.0f};
        r.E.RewardIdx = c.RewardIdx;
        r.E.Hp = 0.0f;
        bench.MakeEnemy(r.E);
        EnemyStateJob job = Job(0.125f, {});
        // Job() fills these three from the fixture's bench. They have to be replaced together,
        // because the ticket entities, the command buffer and the kill list belong to one bench,
        // and the assertions read this local one.
        job.ResMng = bench.Res;
        job.TmpKillCnt = &bench.Kills;
        job.Ecb = bench.Writer();
        job.Execute(r.T, r.E, r.Shape, r.Body, r.Loco, r.Play, r.Clip, 0);
        bench.Play();
        const auto boxes = bench.Requests<ReqRewardDropBoxSpawningBuffer>(MonoRequestType::RewardDropBox_Spawning);
        const auto lucky = bench.Requests<ReqOnDeathEnemyWithLuckyRifleBuffer>(MonoRequestType::OnDeathEnemyWithLuckyRifle);
        EXPECT_EQ(static_cast<int>(boxes.size()), c.Boxes);
        EXPECT_EQ(static_cast<int>(lucky.size()), c.LuckyRifle);
        EXPECT_EQ(bench.Em.Query<ItemExpCompData>().CalculateEntityCount(), c.Gems);
        if (!boxes.empty()) {
            EXPECT_EQ(boxes[0].RewardIdx, 4);
            EXPECT_EQ(boxes[0].ExpSize, DropExpSize::Small);
            EXPECT_EQ(boxes[0].Pos, engine::float3(5.0f, 0.0f, 1.0f));
        }
        if (!lucky.empty()) {
            EXPECT_EQ(lucky[0].Pos, engine::float3(5.0f, 0.0f, 1.0f));
        }
        EXPECT_EQ(bench.Kills.Count(), 1);
    }
}

TEST_F(EnemyStateJobTest, FrozenOrSupernovaKillsShowNoDeathEffectButStillDropAndCount) {
    for (const StatusEffectType kind : {StatusEffectType::Frozen, StatusEffectType::KilledBySupernova}) {
        EnemyRig r = Enemy(A::Melee, G::Normal, {3.0f, 0.0f, 0.0f});
        r.E.StatusEffect2 = kind;
        r.E.Hp = 0.0f;
        Step(r);
        EXPECT_EQ(r.E.State, S::Die);
    }
    Bench.Play();
    EXPECT_TRUE(Bench.Effects(ResEntityType::EnemyDeath).empty());
    EXPECT_EQ(Bench.Kills.Count(), 2);
    EXPECT_EQ(Bench.Em.Query<ItemExpCompData>().CalculateEntityCount(), 2);
}

TEST_F(EnemyStateJobTest, AnEliteStaysThroughItsDieClipAndThenEnds) {
    EnemyRig r = Enemy(A::Melee, G::Elite, {3.0f, 0.0f, 0.0f});
    r.E.StatusEffect1 = StatusEffectType::Frozen;  // a frozen elite still gets its death effect
    r.Body.IsStopped = false;
    r.E.Hp = -5.0f;
    // For an elite this step enters Die, stops the agent and records the removal of its collider;
    // the entity itself stays.
    Step(r);
    EXPECT_EQ(r.E.State, S::Die);
    EXPECT_TRUE(r.Body.IsStopped);
    Bench.Play();
    EXPECT_TRUE(Bench.Em.Exists(r.E.EnemyEntity));
    EXPECT_FALSE(Bench.Em.HasComponent<engine::AgentCollider>(r.E.EnemyEntity));

    // A stopped clip ends the enemy only if it is the die clip. The first step sees run stopped,
    // the next five see die still playing for 5 * 0.125 = 0.625 s, and neither removes the enemy
    // or counts a kill.
    r.Playing(EnemyClipId::run, true);
    Step(r);
    r.Playing(EnemyClipId::die, false);
    for (int i = 0; i < 5; ++i) Step(r);
    EXPECT_EQ(r.T.Position.x, 3.0f);
    Bench.Play();
    EXPECT_TRUE(Bench.Em.Exists(r.E.EnemyEntity));
    EXPECT_EQ(Bench.Kills.Count(), 0);

    r.Playing(EnemyClipId::die, true);
    Step(r);
    Bench.Play();
    EXPECT_FALSE(Bench.Em.Exists(r.E.EnemyEntity));
    EXPECT_EQ(Bench.Kills.Count(), 1);
    const auto death = Bench.Effects(ResEntityType::EnemyDeath);
    ASSERT_EQ(death.size(), 1u);
    EXPECT_EQ(death[0].Pos.y, 1.0f);
}

TEST_F(EnemyStateJobTest, ABossDeathEffectSitsAtItsHead) {
    // The rig starts in Die with the die clip stopped, so one step is enough. With a Height of 2
    // the effect sits at y = 1.8, where an elite of the same height has it at 1.
    EnemyRig r = Enemy(A::Melee, G::Boss, {3.0f, 0.0f, 0.0f}, S::Die);
    r.E.Hp = 0.0f;
    r.Playing(EnemyClipId::die, true);
    Step(r);
    Bench.Play();
    const auto death = Bench.Effects(ResEntityType::EnemyDeath);
    ASSERT_EQ(death.size(), 1u);
    EXPECT_FLOAT_EQ(death[0].Pos.y, 1.8f);
}

TEST_F(EnemyStateJobTest, AnEnemyKilledInItsSpawnFrameFirstLeavesNone) {
    // From None the step is spent on the first update, which moves on to Chase without acting on
    // the HP; the zero HP takes effect one step later.
    EnemyRig r = Enemy(A::Melee, G::Normal, {3.0f, 0.0f, 0.0f}, S::None);
    r.E.Hp = 0.0f;
    Step(r);
    EXPECT_EQ(r.E.State, S::Chase);
    EXPECT_EQ(Bench.Kills.Count(), 0);
    Step(r);
    EXPECT_EQ(r.E.State, S::Die);
    EXPECT_EQ(Bench.Kills.Count(), 1);
}

TEST_F(EnemyStateJobTest, ARecordWithoutItsEntityIsNeitherDroppedNorCounted) {
    EnemyRig r = Enemy(A::Melee, G::Normal, {3.0f, 0.0f, 0.0f});
    // Enemy() has made a real entity, but the job goes by the handle in the record: null there
    // means no gem and no kill entry, even with HP at 0.
    r.E.EnemyEntity = engine::Entity::Null;
    r.E.Hp = 0.0f;
    Step(r);
    Bench.Play();
    EXPECT_EQ(Bench.Kills.Count(), 0);
    EXPECT_EQ(Bench.Em.Query<ItemExpCompData>().CalculateEntityCount(), 0);
}

}  // namespace
}  // namespace enemy_test
