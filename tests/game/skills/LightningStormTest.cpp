// The lightning storm: the rectangle its targets lie in, the shuffle with the shared generator, how
// many are struck, what a strike is, and its cool-down.
#include <algorithm>
#include <utility>
#include <vector>

#include "BakedSkillWorldFixture.h"
#include "skills/AS_LightningStorm_System.h"
#include "world/ReqParticleSpawnBuffer.h"
#include "world/skills/ActiveSkillComps.h"
#include "world/skills/PassiveSkillComps.h"

namespace skill_test {
namespace {

// Places enemies around the player, lets the lightning storm system cast, and compares the strikes
// with a shuffle worked out beforehand. The expected order comes from a copy of the shared
// generator, so Shuffled has to run before the frame that casts, and its list has to be in the
// order the enemies were made. Strikes are read back from the particle requests, with the hit
// boxes as a cross-check on their number. The skill starts with its cool-down at 0 and casts in
// the first frame that has a length.
class LightningStormTest : public SkillWorldTest {
protected:
    void SetUp() override {
        SkillWorldTest::SetUp();
        sys_ = &MakeSystem<AS_LightningStorm_System>();
        Singleton<ActiveSkill_LightningStorm>([](ActiveSkill_LightningStorm& s) {
            s.CoolTime = 10.0f;
            s.IsActive = true;
            s.StrikeCount = 5;
            s.StrikeRadius = 1.5f;
            s.StatusEffectTime = 2.0f;
        });
        P().Position = engine::float3(4.0f, 0.0f, -2.0f);
    }
    // Turns on the drawing of hit boxes, on which the visibility check of a strike depends.
    bool DrawHitbox() const override { return true; }
    void Run(float dt = Dt) { Frame(dt, *sys_); }
    // Offsets count from the player at (4, -2). The height is 0.5 while the player stands at 0, so
    // a strike placed at the player's height would show up as a mismatch.
    engine::float3 Near(float dx, float dz) const { return engine::float3(4.0f + dx, 0.5f, -2.0f + dz); }
    // Where the strikes fell, in the order they were made (their effects are asked for in that order).
    std::vector<engine::float3> Strikes() {
        std::vector<engine::float3> out;
        for (const auto& r : Requests<ReqParticleSpawnBuffer>(MonoRequestType::ParticleSpawn)) out.push_back(r.Pos);
        // Each strike makes one hit box and one effect. The requests pile up, so the two counts
        // agree after a single cast and not over several.
        EXPECT_EQ(out.size(), Hitboxes().size());
        return out;
    }
    // The order the shuffle gives these positions with the generator as it is now.
    std::vector<engine::float3> Shuffled(std::vector<engine::float3> list) {
        // A copy on purpose: drawing from the shared generator itself would advance it, and the
        // system would then shuffle differently.
        engine::MathRandom r = Random();
        // Goes from the back, swapping slot k - 1 with a drawn slot below k. It stops at 2 because
        // a single remaining entry has nothing to swap with, so n entries cost n - 1 draws.
        for (int k = static_cast<int>(list.size()); k >= 2; --k) {
            std::swap(list[static_cast<std::size_t>(k - 1)], list[static_cast<std::size_t>(r.NextInt(k))]);
        }
        return list;
    }

    AS_LightningStorm_System* sys_ = nullptr;
};

TEST_F(LightningStormTest, TheAreaIsARectangleAlongTheCameraAxes) {
    struct Case {
        float Dx, Dz;
        bool In;
    };
    // The two diagonals have different reach: (7, 7) is out while the farther (10, -10) is in. A
    // circle or a square along the world axes could not give both answers.
    for (const Case c : {Case{6.0f, 6.0f, true}, Case{7.0f, 7.0f, false}, Case{10.0f, -10.0f, true},
                         Case{-10.0f, 10.0f, true}, Case{11.0f, -11.0f, false}, Case{0.0f, 0.0f, true}}) {
        EXPECT_EQ(AS_LightningStorm_System::IsInStormArea(c.Dx, c.Dz), c.In) << c.Dx << ", " << c.Dz;
    }
}

TEST_F(LightningStormTest, StrikesTheLivingEnemiesInTheAreaOverloadedOnesToo) {
    // More strikes than candidates, so the count cannot hide an enemy that was wrongly left out.
    Get<ActiveSkill_LightningStorm>().StrikeCount = 10;
    Enemy(Near(6.0f, 6.0f));
    Enemy(Near(7.0f, 7.0f));
    Enemy(Near(10.0f, -10.0f));
    Enemy(Near(1.0f, 0.0f), 0.0f);  // dead
    const engine::Entity overloaded = Enemy(Near(-2.0f, 1.0f));
    EnemyUnitCompData u = Em().GetComponent<EnemyUnitCompData>(overloaded);
    u.StatusEffect1 = StatusEffectType::Overload;
    Em().SetComponent(overloaded, u);
    // The dead enemy and the one at (7, 7) are missing from the list before the shuffle; filtering
    // afterwards would cost more draws and give another order.
    const auto expected = Shuffled({Near(6.0f, 6.0f), Near(10.0f, -10.0f), Near(-2.0f, 1.0f)});
    Run();
    EXPECT_EQ(Strikes(), expected);
}

TEST_F(LightningStormTest, FewerCandidatesThanStrikesAreEachStruckOnceInShuffledOrder) {
    const std::vector<engine::float3> at{Near(1.0f, 1.0f), Near(2.0f, -1.0f), Near(-3.0f, 0.0f)};
    for (const auto& p : at) Enemy(p);
    const std::uint32_t before = Random().state;
    const auto expected = Shuffled(at);
    Run();
    EXPECT_EQ(Strikes(), expected);
    // Replays the generator from its earlier state. It is shared, so an extra draw here would
    // change the random results of whatever uses it next.
    engine::MathRandom r(before);
    r.NextState();
    r.NextState();
    EXPECT_EQ(Random().state, r.state);  // two draws for three candidates
}

TEST_F(LightningStormTest, TenCandidatesAndThreeStrikesHitTheFirstThreeOfTheShuffle) {
    Get<ActiveSkill_LightningStorm>().StrikeCount = 3;
    std::vector<engine::float3> at;
    // Ten different positions from x offset -5 to 4, all inside the area, so equal positions can
    // only mean the same enemy struck twice.
    for (int i = 0; i < 10; ++i) at.push_back(Near(static_cast<float>(i - 5), 1.0f));
    for (const auto& p : at) Enemy(p);
    Random().state = 424242u;
    auto expected = Shuffled(at);
    // The shuffle settles the front slots last, so the whole list has to be shuffled before it is
    // cut; stopping after three swaps would settle the back instead.
    expected.resize(3);
    Run();
    const auto struck = Strikes();
    EXPECT_EQ(struck, expected);
    EXPECT_NE(struck[0], struck[1]);
    EXPECT_NE(struck[1], struck[2]);
    EXPECT_NE(struck[0], struck[2]);
}

TEST_F(LightningStormTest, AStrikeIsAShortElectricAreaWithItsEffect) {
    Enemy(Near(1.0f, 1.0f));
    Run();
    const auto strikes = Hitboxes();
    ASSERT_EQ(strikes.size(), 1u);
    const HitboxCompData& s = strikes[0];
    EXPECT_EQ(s.HitboxRadius, 1.5f);
    // Twice the strike radius of 1.5, as the scale is a diameter; the effect is asked for at the
    // same size.
    EXPECT_EQ(TransformOf(s.EntSelf).Scale, 3.0f);
    EXPECT_EQ(TransformOf(s.EntSelf).Position, Near(1.0f, 1.0f));
    EXPECT_EQ(s.CollisionDelay, 0.1f);
    EXPECT_EQ(s.Time2Destroy, 0.4f);
    EXPECT_TRUE(s.IsArrived);
    EXPECT_EQ(s.BaseAtkDam, 0.0f);
    EXPECT_EQ(s.CollisionMask, 1u);
    EXPECT_FALSE(s.DestroyOnHit);
    EXPECT_EQ(s.SeConfig.SeType, StatusEffectType::Electric);
    EXPECT_EQ(s.SeConfig.SeTime, 2.0f);
    EXPECT_TRUE(IsVisible(s.EntSelf));  // hit boxes are drawn in this fixture
    const auto effects = Requests<ReqParticleSpawnBuffer>(MonoRequestType::ParticleSpawn);
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0].ParticleType, ResEntityType::AS_LightningStorm);
    EXPECT_EQ(effects[0].Pos, Near(1.0f, 1.0f));
    EXPECT_EQ(effects[0].Scale, engine::float3(3.0f));
    EXPECT_EQ(effects[0].MngKey, -1);
}

TEST_F(LightningStormTest, CastsOnItsCoolDownEvenWithoutTargetsAndStandsStillWhilePaused) {
    Singleton<PassiveSkill_ActSkillCool>([](PassiveSkill_ActSkillCool& s) {
        s.Value = 0.3f;
        s.IsActive = true;
    });
    // The cool-down is already at 0, yet a frame of no length must not cast.
    Run(0.0f);
    EXPECT_EQ(Get<ActiveSkill_LightningStorm>().CoolTimer, 0.0f);
    Run();
    // The passive skill takes 30 percent off: 10 * (1 - 0.3) = 7 s. The cool-down starts although
    // there was nothing to strike.
    EXPECT_FLOAT_EQ(Get<ActiveSkill_LightningStorm>().CoolTimer, 7.0f);
    EXPECT_TRUE(Hitboxes().empty());
    Enemy(Near(1.0f, 1.0f));
    int frames = 0;
    while (Hitboxes().empty() && frames < 100) {
        Run();
        ++frames;
    }
    // 7 s, give or take the frame that crosses 0.
    EXPECT_GE(frames, 56);
    // 56 steps of 0.125 s make exactly 7 s; rounding in the reduced cool-down decides whether one
    // more is needed to get below 0.
    EXPECT_LE(frames, 57);
}

TEST_F(LightningStormTest, ADeadPlayerLosesTheCastAndWaitsAFullCoolDown) {
    Enemy(Near(1.0f, 1.0f));
    P().Hp = 0.0f;
    Run();
    EXPECT_TRUE(Hitboxes().empty());
    // The cast is used up and not held back until the player lives again.
    EXPECT_EQ(Get<ActiveSkill_LightningStorm>().CoolTimer, 10.0f);
}

}  // namespace
}  // namespace skill_test
