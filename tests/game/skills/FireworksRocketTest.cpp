// The fireworks rocket: launch from the shared generator's draws, flight and burst, the rain's
// area, the stay of a burst rocket, the paused game and the end of the stage.
#include <cmath>
#include <numbers>

#include "BakedSkillWorldFixture.h"
#include "framework/GameTuningConstants.h"
#include "skills/AS_FireworksRocket_System.h"
#include "skills/BulletFlyingJob.h"
#include "skills/FireworksRocketBulletDestroyerTag.h"
#include "skills/FireworksRocketBulletTag.h"
#include "world/ReqParticleDestroyAllBuffer.h"
#include "world/ReqParticleSpawnBuffer.h"
#include "world/skills/ActiveSkillComps.h"
#include "world/skills/PassiveSkillComps.h"

namespace skill_test {
namespace {

using Spawns = std::vector<ReqParticleSpawnBuffer>;

// Plays the fireworks rocket skill in steps of 0.125 s and follows a rocket from launch to
// removal. A launch draws a burst point from the shared random generator; the flying rocket
// carries one tag, and at the burst the same entity changes to a second tag and leaves an effect
// in the sky and a burning area on the ground. Flying() and Burst() query these two tags, so they
// show which stage a rocket is in. Requests stay in their buffers between frames, so counts in a
// test include earlier ones unless it clears them.
class FireworksRocketTest : public SkillWorldTest {
protected:
    void SetUp() override {
        SkillWorldTest::SetUp();
        sys_ = &MakeSystem<AS_FireworksRocket_System>();
        skill_ = Singleton<ActiveSkill_FireworksRocket>([](ActiveSkill_FireworksRocket& s) {
            s.CoolTime = 10.0f;
            s.IsActive = true;
            s.StatusEffectTime = 3.0f;
            s.ExplosionRadius = 1.25f;
        });
        // The height of 3 differs from both the launch height and the ground, so a rocket or area
        // that wrongly took the player's height would show.
        P().Position = engine::float3(2.0f, 3.0f, -1.0f);  // on raised ground
    }
    void Run(float dt) { Frame(dt, *sys_); }
    ActiveSkill_FireworksRocket& Skill() { return Get<ActiveSkill_FireworksRocket>(); }
    std::vector<engine::Entity> Flying() { return Em().Query<FireworksRocketBulletTag>().ToEntityArray(); }
    std::vector<engine::Entity> Burst() { return Em().Query<FireworksRocketBulletDestroyerTag>().ToEntityArray(); }
    Spawns SpawnsOf(ResEntityType kind) {
        Spawns out;
        for (const auto& r : Requests<ReqParticleSpawnBuffer>(MonoRequestType::ParticleSpawn)) {
            if (r.ParticleType == kind) out.push_back(r);
        }
        return out;
    }

    AS_FireworksRocket_System* sys_ = nullptr;
    // Kept so that a test can destroy the skill's entity, which is how the end of the stage is
    // played.
    engine::Entity skill_;
};

TEST_F(FireworksRocketTest, ARocketLeavesAtLaunchHeightForABurstPointFromTheTwoDraws) {
    Random().state = 987654321u;
    // The copy makes the same draws ahead of the launch, so the expected burst point can be worked
    // out without touching the shared state.
    engine::MathRandom copy = Random();
    const float r1 = copy.NextFloat();
    const float r2 = copy.NextFloat();
    Run(Dt);
    // Equal states show that the launch drew exactly twice; another draw would change what later
    // users of the generator get.
    EXPECT_EQ(Random().state, copy.state);  // two draws, angle first
    EXPECT_EQ(Skill().CoolTimer, 10.0f);
    const auto rockets = Flying();
    ASSERT_EQ(rockets.size(), 1u);
    const FireworksRocketBulletTag tag = Em().GetComponent<FireworksRocketBulletTag>(rockets[0]);
    EXPECT_EQ(tag.BulletEntity, rockets[0]);
    EXPECT_EQ(tag.StartPos, engine::float3(2.0f, 1.4f, -1.0f));
    EXPECT_EQ(tag.DestPos.y, 12.0f);
    const float theta = r1 * 360.0f * (std::numbers::pi_v<float> / 180.0f);
    // Draws from 0 up to but not including 1 give distances from 4.5 up to 7, which the two bounds
    // below check on the ground plane.
    const float distance = r2 * 2.5f + 4.5f;
    EXPECT_FLOAT_EQ(tag.DestPos.x, 2.0f + std::sin(theta) * distance);
    EXPECT_FLOAT_EQ(tag.DestPos.z, -1.0f + std::cos(theta) * distance);
    const float flat = std::hypot(tag.DestPos.x - 2.0f, tag.DestPos.z + 1.0f);
    EXPECT_GE(flat, 4.5f - 1e-4f);
    EXPECT_LT(flat, 7.0f);
    EXPECT_EQ(TransformOf(rockets[0]).Position, tag.StartPos);
}

TEST_F(FireworksRocketTest, FlightBurstRainAndTheBurstRocketsRemoval) {
    Run(Dt);  // launched
    const engine::Entity rocket = Flying().at(0);
    const FireworksRocketBulletTag tag = Em().GetComponent<FireworksRocketBulletTag>(rocket);
    Run(Dt);  // first step: the trail, and the first move
    const Spawns trail = SpawnsOf(ResEntityType::AS_RocketBullet);
    ASSERT_EQ(trail.size(), 1u);
    EXPECT_EQ(trail[0].EntOwner, rocket);
    EXPECT_EQ(trail[0].MngKey, rocket.Index);
    // The trail is asked for at the launch point, although the same step already moves the rocket.
    EXPECT_EQ(trail[0].Pos, tag.StartPos);

    // Half-way (m = 0.5) it is 4.5 above the straight line.
    FireworksRocketBulletTag probe = tag;
    // The ease is 1 - (1 - t)^2.2, solved here for 0.5. The straight line is then at (1.4 + 12) /
    // 2 = 6.7, so the curve must be at 11.2.
    probe.FlyTimer = GameTuningConstants::RocketFlightDuration * (1.0f - std::pow(0.5f, 1.0f / 2.2f));
    const engine::float3 mid = BulletFlyingJob::GetNextFlyingBulletPos(probe);
    EXPECT_NEAR(mid.y, (1.4f + 12.0f) / 2.0f + 4.5f, 1e-3f);

    // 1.7 s of flight at 0.125 s a frame: the 14th step bursts.
    for (int i = 0; i < 12; ++i) Run(Dt);
    EXPECT_EQ(Flying().size(), 1u);
    // A flying rocket has no hitbox, so it cannot hit anything on its way.
    EXPECT_TRUE(Hitboxes().empty());
    Run(Dt);
    EXPECT_TRUE(Flying().empty());
    ASSERT_EQ(Burst().size(), 1u);
    EXPECT_EQ(TransformOf(rocket).Position, tag.DestPos);
    const Spawns burst = SpawnsOf(ResEntityType::Explosion_Pistol);
    ASSERT_EQ(burst.size(), 1u);
    EXPECT_EQ(burst[0].Pos, tag.DestPos);
    EXPECT_EQ(burst[0].Scale, engine::float3(1.5f));
    // This effect is not filed under the rocket's index, so the removal request sent later for
    // that key does not name it.
    EXPECT_EQ(burst[0].MngKey, -1);
    const Spawns rain = SpawnsOf(ResEntityType::AS_RocketRain);
    ASSERT_EQ(rain.size(), 1u);
    EXPECT_EQ(rain[0].Pos, tag.DestPos);  // in the sky
    // Twice the explosion radius of 1.25, the same as the scale of the area below.
    EXPECT_EQ(rain[0].Scale, engine::float3(2.5f));
    const auto areas = Hitboxes();
    ASSERT_EQ(areas.size(), 1u);
    const HitboxCompData& area = areas[0];
    // The rain effect is at height 12 but the area that hits enemies lies at 0, straight below.
    EXPECT_EQ(area.PosCurr, engine::float3(tag.DestPos.x, 0.0f, tag.DestPos.z));  // on the ground
    EXPECT_EQ(TransformOf(area.EntSelf).Position, area.PosCurr);
    EXPECT_EQ(TransformOf(area.EntSelf).Scale, 2.5f);
    EXPECT_EQ(area.HitboxRadius, 1.25f);
    EXPECT_EQ(area.CollisionDelay, 1.0f);
    EXPECT_EQ(area.Time2Destroy, 1.3f);
    EXPECT_TRUE(area.IsArrived);
    // The area does no damage of its own; it brings the burning effect, for the skill's
    // StatusEffectTime of 3 s.
    EXPECT_EQ(area.BaseAtkDam, 0.0f);
    EXPECT_EQ(area.CollisionMask, 1u);
    EXPECT_EQ(area.SeConfig.SeType, StatusEffectType::Burning);
    EXPECT_EQ(area.SeConfig.SeTime, 3.0f);

    // Its 0.7 s start in the frame after the burst: 0.575 ... -0.05 on the sixth step.
    for (int i = 0; i < 5; ++i) Run(Dt);
    EXPECT_EQ(Burst().size(), 1u);
    EXPECT_TRUE(Requests<ReqParticleDestroyAllBuffer>(MonoRequestType::ParticleDestroy_All).empty());
    Run(Dt);
    EXPECT_FALSE(Em().Exists(rocket));
    const auto destroyed = Requests<ReqParticleDestroyAllBuffer>(MonoRequestType::ParticleDestroy_All);
    ASSERT_EQ(destroyed.size(), 1u);
    // The same key under which the trail was asked for, so the trail goes together with the
    // rocket.
    EXPECT_EQ(destroyed[0].MngKey, rocket.Index);
    EXPECT_EQ(destroyed[0].Category, EffectDestroyScope::All);
}

TEST_F(FireworksRocketTest, APausedGameStillRunsAndAsksForTheTrailUntilTheFlightBegins) {
    Skill().CoolTimer = 0.0f;
    Run(0.0f);  // 0 - 0 is not below 0: no launch while paused
    EXPECT_TRUE(Flying().empty());
    Run(Dt);
    ASSERT_EQ(Flying().size(), 1u);
    // The trail is asked for in each step that finds FlyTimer at 0. A step of 0 s leaves it there,
    // so two paused frames ask twice; the next real step asks a third time and moves the timer on,
    // and the last pause adds nothing.
    Run(0.0f);
    Run(0.0f);
    EXPECT_EQ(SpawnsOf(ResEntityType::AS_RocketBullet).size(), 2u);
    EXPECT_EQ(Em().GetComponent<FireworksRocketBulletTag>(Flying()[0]).FlyTimer, 0.0f);
    Run(Dt);
    Run(0.0f);
    EXPECT_EQ(SpawnsOf(ResEntityType::AS_RocketBullet).size(), 3u);
}

TEST_F(FireworksRocketTest, AFullCoolDownReductionStillLeavesTheFloorBetweenLaunches) {
    Singleton<PassiveSkill_ActSkillCool>([](PassiveSkill_ActSkillCool& s) {
        s.Value = 1.0f;
        s.IsActive = true;
    });
    Run(Dt);
    EXPECT_FLOAT_EQ(Skill().CoolTimer, 0.1f);
    Run(0.0625f);
    // The timer goes 0.1, 0.0375, -0.025. The first rocket is still in flight, so both are
    // counted.
    Run(0.0625f);  // below 0 after 0.125 s: the next launch
    EXPECT_EQ(Flying().size(), 2u);
}

TEST_F(FireworksRocketTest, ADeadPlayerLaunchesNothingButTheCoolDownRestarts) {
    P().Hp = 0.0f;
    Run(Dt);
    EXPECT_TRUE(Flying().empty());
    EXPECT_EQ(Skill().CoolTimer, 10.0f);
}

TEST_F(FireworksRocketTest, AtTheEndOfTheStageEveryRocketGoesWithItsTrailBurstOnesToo) {
    Skill().CoolTime = 1.0f;
    Run(Dt);
    // The timer is exactly 0 after eight steps, which is not yet below 0, so the second rocket
    // leaves in the ninth.
    for (int i = 0; i < 9; ++i) Run(Dt);  // a second rocket leaves 1 s later
    ASSERT_EQ(Flying().size(), 2u);
    // Nine steps and these five make 14 for the first rocket, while the second has flown only
    // five.
    for (int i = 0; i < 5; ++i) Run(Dt);  // the first bursts
    ASSERT_EQ(Flying().size(), 1u);
    ASSERT_EQ(Burst().size(), 1u);
    const engine::Entity flying = Flying()[0];
    const engine::Entity burst = Burst()[0];
    ClearRequests<ReqParticleDestroyAllBuffer>(MonoRequestType::ParticleDestroy_All);
    Em().DestroyEntity(skill_);
    Run(Dt);
    EXPECT_FALSE(Em().Exists(flying));
    EXPECT_FALSE(Em().Exists(burst));
    const auto destroyed = Requests<ReqParticleDestroyAllBuffer>(MonoRequestType::ParticleDestroy_All);
    ASSERT_EQ(destroyed.size(), 2u);
    // Flying rockets are cleared before burst ones, and the requests keep that order.
    EXPECT_EQ(destroyed[0].MngKey, flying.Index);
    EXPECT_EQ(destroyed[1].MngKey, burst.Index);
    Run(Dt);
    // Nothing is cleared in between, so a count still at 2 shows that a further frame without the
    // skill does not ask again.
    EXPECT_EQ(Requests<ReqParticleDestroyAllBuffer>(MonoRequestType::ParticleDestroy_All).size(), 2u);
}

}  // namespace
}  // namespace skill_test
