// The ice drone: how it is made, its wait, flight, stop and burst, a flight of no length, the player
// dying under it, and a firing that replaces a drone still out.
#include <vector>

#include "BakedSkillWorldFixture.h"
#include "framework/GameTuningConstants.h"
#include "skills/AS_IceDrone_System.h"
#include "skills/IceDroneTag.h"
#include "world/ReqFollowUnitActionBuffer.h"
#include "world/ReqParticleSpawnBuffer.h"
#include "world/ReqPlayStopSoundBuffer.h"
#include "world/ReqSetFollowUnitBuffer.h"
#include "world/ReqSetFollowUnitScaleBuffer.h"
#include "world/skills/ActiveSkillComps.h"
#include "world/skills/ActiveSkillInit.h"

namespace skill_test {
namespace {

using Sounds = std::vector<ReqPlayStopSoundBuffer>;
using Actions = std::vector<ReqFollowUnitActionBuffer>;
using Follows = std::vector<ReqSetFollowUnitBuffer>;

// Steps the ice drone system frame by frame in a small world and checks the drone entity together
// with the follow unit, sound and particle requests it sends. SetUp gives one active skill and a
// player facing +x; the first Run fires at once, and the tests then count frames until the drone
// stops, bursts or is replaced. The counts rest on a step of 0.125 s, so a change of Dt or of a
// delay shifts them. Requests pile up over a test: index 0 belongs to the firing, and later
// entries follow in the order they were sent.
class IceDroneTest : public SkillWorldTest {
protected:
    void SetUp() override {
        SkillWorldTest::SetUp();
        sys_ = &MakeSystem<AS_IceDrone_System>();
        Singleton<ActiveSkill_IceDrone>([](ActiveSkill_IceDrone& s) {
            // Long enough that no second firing falls into a test that keeps this value; the
            // longest of those runs 52 frames, which is 6.5 s.
            s.CoolTime = 20.0f;
            s.IsActive = true;
            s.FlyDistance = 3.0f;
            s.StatusEffectTime = 2.0f;
            s.HitRadius = 0.4f;
        });
        P().Position = engine::float3(1.0f, 0.5f, 2.0f);
        // With this facing the flight changes x alone, so progress is read from Position.x while y
        // has to stay at 5.
        P().Rotation = engine::Math::RotateY(engine::Math::Deg2Rad * 90.0f);  // facing +x
    }
    void Run(float dt = Dt) { Frame(dt, *sys_); }
    engine::Entity Drone() {
        // One drone is out at a time, so the first match is the current one, and after a
        // replacement it is the new one. Null also differs from an earlier drone, so waiting for
        // Drone() != first needs a separate check that a drone is there.
        const auto drones = Em().Query<IceDroneTag>().ToEntityArray();
        return drones.empty() ? engine::Entity::Null : drones[0];
    }
    // Frames until the condition holds (at most limit); the number run.
    template <class F>
    int RunUntil(F&& done, int limit = 100) {
        // The limit keeps a condition that is never met from hanging the run; the caller then gets
        // the limit back and its exact count fails. A condition that already holds gives 0.
        int n = 0;
        while (!done() && n < limit) {
            Run();
            ++n;
        }
        return n;
    }
    Sounds SoundRequests() { return Requests<ReqPlayStopSoundBuffer>(MonoRequestType::PlayStopSound); }
    Actions ActionRequests() { return Requests<ReqFollowUnitActionBuffer>(MonoRequestType::FollowUnitAction); }
    Follows FollowRequests() { return Requests<ReqSetFollowUnitBuffer>(MonoRequestType::SetFollowUnit); }
    std::vector<ReqParticleSpawnBuffer> Bursts() {
        return Requests<ReqParticleSpawnBuffer>(MonoRequestType::ParticleSpawn);
    }

    AS_IceDrone_System* sys_ = nullptr;
};

TEST_F(IceDroneTest, IsMadeHighAboveThePlayerFacingItsWayAsAFreezingAreaWithItsFollowUnit) {
    Run();
    const engine::Entity drone = Drone();
    ASSERT_FALSE(drone.IsNull());
    const IceDroneTag tag = Em().GetComponent<IceDroneTag>(drone);
    EXPECT_EQ(tag.DroneEntity, drone);
    // The frame that makes the drone takes nothing off its delays or its distance, so the 1.2 s
    // start counting with the next Run.
    EXPECT_EQ(tag.StartDelay, 1.2f);
    EXPECT_EQ(tag.DistLeft, 3.0f);
    EXPECT_EQ(tag.EndDelay, 1.4664f);
    const engine::LocalTransform t = TransformOf(drone);
    EXPECT_EQ(t.Position, engine::float3(1.0f, 5.0f, 2.0f));
    EXPECT_NEAR(t.Forward().x, 1.0f, 1e-5f);
    // Twice the hit radius of 0.4, since the scale is a diameter; the scale request below carries
    // the same value.
    EXPECT_FLOAT_EQ(t.Scale, 0.8f);
    const HitboxCompData h = Em().GetComponent<HitboxCompData>(drone);
    EXPECT_EQ(h.HitboxRadius, 0.4f);
    EXPECT_EQ(h.BaseAtkDam, 0.0f);
    EXPECT_EQ(h.CollisionDelay, 0.0f);
    EXPECT_EQ(h.CollisionMask, 1u);
    // Far beyond the drone's whole life of about 3.2 s, so the freezing ends when the component is
    // taken off at the stop, not when this time runs out.
    EXPECT_EQ(h.Time2Destroy, 100.0f);
    EXPECT_TRUE(h.IsArrived);
    EXPECT_EQ(h.SeConfig.SeType, StatusEffectType::Frozen);
    EXPECT_EQ(h.SeConfig.SeTime, 2.0f);

    const auto scales = Requests<ReqSetFollowUnitScaleBuffer>(MonoRequestType::SetFollowUnitScale);
    ASSERT_EQ(scales.size(), 1u);
    // The size is meant for the air gun particle named in ParticleType, so no follow unit is named
    // here.
    EXPECT_EQ(scales[0].UnitType, FollowUnitType::None);
    EXPECT_EQ(scales[0].ParticleType, FollowParticleType::IceDrone_AirGun);
    EXPECT_FLOAT_EQ(scales[0].UniformScale, 0.8f);
    EXPECT_TRUE(scales[0].IsLocalScale);
    ASSERT_EQ(ActionRequests().size(), 1u);
    EXPECT_EQ(ActionRequests()[0].ActionType, FollowUnitActionType::Active_IceDroneAirGun);
    ASSERT_EQ(FollowRequests().size(), 1u);
    EXPECT_EQ(FollowRequests()[0].UnitType, FollowUnitType::IceDrone);
    EXPECT_EQ(FollowRequests()[0].EntOwner, drone);
    ASSERT_EQ(SoundRequests().size(), 1u);
    EXPECT_EQ(SoundRequests()[0].Type, SoundType::AS_IceDrone);
    EXPECT_TRUE(SoundRequests()[0].PlayOrStop);
}

TEST_F(IceDroneTest, WaitsFliesThreeUnitsInHalfASecondStopsAndBurstsAboutThreeSecondsAfterItWasMade) {
    Run();
    const engine::Entity drone = Drone();
    // 1.2 s of wait: the tenth step of 0.125 s moves it first.
    for (int i = 0; i < 9; ++i) Run();
    // Nine steps leave 1.2 - 1.125 = 0.075 s of the wait, so the drone still hangs where it was
    // made.
    EXPECT_EQ(TransformOf(drone).Position, engine::float3(1.0f, 5.0f, 2.0f));
    Run();
    // The tenth step takes the wait to -0.05 s and moves a full step in the same frame: 0.75
    // units, or 6 units a second, leaving 2.25 of the 3.
    EXPECT_NEAR(TransformOf(drone).Position.x, 1.75f, 1e-5f);
    // The flight ends when the distance left drops below 0: at 1.75 s, the frame after 1.2 + 0.5.
    const int flight = RunUntil([&] { return !Em().HasComponent<HitboxCompData>(drone); });
    // The distance left goes 2.25, 1.5, 0.75, 0, -0.75. Exactly 0 still counts as flying, hence
    // four frames and not three.
    EXPECT_EQ(flight, 4);
    EXPECT_EQ(TransformOf(drone).Position.y, 5.0f);
    ASSERT_EQ(SoundRequests().size(), 2u);
    EXPECT_EQ(SoundRequests()[1].Type, SoundType::AS_IceDrone);
    EXPECT_FALSE(SoundRequests()[1].PlayOrStop);
    EXPECT_EQ(ActionRequests().back().ActionType, FollowUnitActionType::Deactive_IceDroneAirGun);
    EXPECT_TRUE(Bursts().empty());
    const engine::float3 stop = TransformOf(drone).Position;

    // The burst 1.4664 s after the stop: 1.2 + 0.5 + 1.4664 = 3.17 s, to within a frame.
    const int wait = RunUntil([&] { return !Em().Exists(drone); });
    // 1.4664 s take twelve steps of 0.125 s, so the frame of the stop has to count as the first of
    // them.
    EXPECT_EQ(wait, 11);
    // 26 frames are 3.25 s against 3.1664 s; the tolerance of two frames absorbs the rounding up
    // of each phase.
    EXPECT_NEAR((1 + 10 + flight + wait) * Dt, 1.2f + 0.5f + 1.4664f, 2.0f * Dt);
    ASSERT_EQ(Bursts().size(), 1u);
    EXPECT_EQ(Bursts()[0].ParticleType, ResEntityType::EnemyHit_Frozen);
    EXPECT_EQ(Bursts()[0].Pos, stop);
    EXPECT_EQ(Bursts()[0].Scale, engine::float3(3.0f));  // whatever the drone's radius
    EXPECT_EQ(Bursts()[0].MngKey, -1);
    ASSERT_EQ(FollowRequests().size(), 2u);
    // A request with a null owner releases the follow unit from the drone that is gone.
    EXPECT_TRUE(FollowRequests()[1].EntOwner.IsNull());
}

// The value "3" carries the flight alone. SetUp left 2 s and 0.4 in the component, so reading 1 s
// and 0.1 proves that the defaults are written over old values and not just left out.
TEST_F(IceDroneTest, ARowWithOnlyTheFlightGivesTheDefaultFreezeAndSize) {
    Ostra79::TableActiveSkill row;
    row.ACTIVE_SKILL_INDEX = 103002;
    row.SKILL_LEVEL = 2;
    row.COOLTIME = 20.0f;
    row.SKILL_VALUE = "3";
    engine::EntityCommandBuffer& ecb = world_.BeginSimulationCommandBuffers().CreateCommandBuffer();
    ActiveSkillInit::Apply(ecb, Em(), row, Em().GetSingletonEntity<ActiveSkill_IceDrone>(), true, false);
    // Apply records into the command buffer, so its values reach the component when this update
    // plays the buffer back; the checks have to come after it.
    world_.BeginSimulationCommandBuffers().Update();
    EXPECT_FLOAT_EQ(Get<ActiveSkill_IceDrone>().FlyDistance, 3.0f);
    EXPECT_FLOAT_EQ(Get<ActiveSkill_IceDrone>().StatusEffectTime, 1.0f);
    EXPECT_FLOAT_EQ(Get<ActiveSkill_IceDrone>().HitRadius, 0.1f);
    Run();
    const auto areas = Hitboxes();
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_FLOAT_EQ(areas[0].HitboxRadius, 0.1f);
    EXPECT_FLOAT_EQ(areas[0].SeConfig.SeTime, 1.0f);
    EXPECT_FLOAT_EQ(TransformOf(Drone()).Scale, 0.2f);
}

TEST_F(IceDroneTest, WithNoFlightItFreezesOnlyWhileItWaits) {
    // A distance of 0 is not yet below 0, so the flight is not over before it starts; its first
    // step of 0.75 units takes it there.
    Get<ActiveSkill_IceDrone>().FlyDistance = 0.0f;
    Run();
    const engine::Entity drone = Drone();
    for (int i = 0; i < 9; ++i) Run();
    EXPECT_TRUE(Em().HasComponent<HitboxCompData>(drone));
    Run();  // the wait runs out, and the first step ends the flight
    EXPECT_FALSE(Em().HasComponent<HitboxCompData>(drone));
}

TEST_F(IceDroneTest, APlayerWhoDiesInTheFlightLeavesTheDroneStandingWithoutItsHitBox) {
    Run();
    const engine::Entity drone = Drone();
    // Two of these eleven frames are flight, so the player dies with the drone at x = 2.5 and 1.5
    // units still to go.
    for (int i = 0; i < 11; ++i) Run();
    const engine::float3 where = TransformOf(drone).Position;
    const IceDroneTag before = Em().GetComponent<IceDroneTag>(drone);
    P().Hp = 0.0f;
    // 5 s are more than the rest of the flight and the 1.4664 s after it, so a drone whose clock
    // still ran would have burst by now.
    for (int i = 0; i < 40; ++i) Run();
    EXPECT_TRUE(Em().Exists(drone));
    EXPECT_FALSE(Em().HasComponent<HitboxCompData>(drone));
    EXPECT_EQ(TransformOf(drone).Position, where);
    EXPECT_EQ(Em().GetComponent<IceDroneTag>(drone).DistLeft, before.DistLeft);
    EXPECT_TRUE(Bursts().empty());
}

TEST_F(IceDroneTest, AFiringWhileADroneIsOutReplacesItWithoutItsBurst) {
    Get<ActiveSkill_IceDrone>().CoolTime = 2.0f;
    Run();
    const engine::Entity first = Drone();
    // The first drone would burst 25 frames after its making, so a firing on frame 17 meets it
    // stopped but not yet finished.
    const int n = RunUntil([&] { return Drone() != first; });
    EXPECT_EQ(n, 17);  // 2 s of cool-down and the frame that crosses 0
    EXPECT_FALSE(Em().Exists(first));
    EXPECT_FALSE(Drone().IsNull());
    EXPECT_TRUE(Bursts().empty());
    // The first drone's stop came at 1.75 s; nothing more of it, the new one only announces itself.
    ASSERT_EQ(FollowRequests().size(), 2u);
    EXPECT_EQ(FollowRequests()[1].EntOwner, Drone());
}

TEST_F(IceDroneTest, AFiringInTheFrameOfTheOldDronesBurstLeavesTheNewDroneItsFollowUnit) {
    // A cool-down of 3 s runs out in the very frame in which the first drone would burst.
    Get<ActiveSkill_IceDrone>().CoolTime = 3.0f;
    Run();
    const engine::Entity first = Drone();
    const int n = RunUntil([&] { return Drone() != first; });
    // 24 steps bring 3 s down to 0 and the next one crosses it; the drone's own 10 + 4 + 11 frames
    // end on the same one.
    EXPECT_EQ(n, 25);
    EXPECT_FALSE(Em().Exists(first));
    ASSERT_FALSE(Drone().IsNull());
    EXPECT_TRUE(Bursts().empty());  // removed without its end, as any replaced drone
    const Follows follows = FollowRequests();
    ASSERT_EQ(follows.size(), 2u);
    // The order counts here: a null owner sent after the new drone's request would take the follow
    // unit away from it again.
    EXPECT_EQ(follows.back().EntOwner, Drone());
    const Sounds sounds = SoundRequests();
    ASSERT_FALSE(sounds.empty());
    EXPECT_TRUE(sounds.back().PlayOrStop);  // the new drone's sound plays on
}

TEST_F(IceDroneTest, NothingMovesWhilePaused) {
    Run();
    const IceDroneTag before = Em().GetComponent<IceDroneTag>(Drone());
    const float timer = Get<ActiveSkill_IceDrone>().CoolTimer;
    // Steps of 0 s must leave both clocks alone, which fails if anything counts frames instead of
    // time.
    for (int i = 0; i < 20; ++i) Run(0.0f);
    EXPECT_EQ(Em().GetComponent<IceDroneTag>(Drone()).StartDelay, before.StartDelay);
    EXPECT_EQ(Get<ActiveSkill_IceDrone>().CoolTimer, timer);
}

}  // namespace
}  // namespace skill_test
