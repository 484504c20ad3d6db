// The pet's frame: the pause, the first placement, the states and their changes, following the
// player, turning, the map-wide magnet and the removal of the pet at the end of a stage.
#include <cmath>

#include "PetStateFixture.h"

namespace player_test {
namespace {

// A step time of 0 is the pause. Everything is set up so that a running frame would show: an enemy
// 3 units away within the range of 9, an attack period under way, a player out of reach and a pet
// not yet shown.
TEST_F(PetStateTest, PausedFrameChangesNothing) {
    StartAttack();
    const engine::Entity enemy = Enemy({3.0f, 0.0f, 0.0f});
    Pet().IsEnabled = false;
    // 8 units from the pet, well past NearDist 2.5, so following would move it.
    P().Position = {8.0f, 0.0f, 0.0f};
    const PetAtkCompData before = Atk();
    Frames(5, 0.0f);
    EXPECT_FALSE(Pet().IsEnabled);
    EXPECT_EQ(Pet().State, PetState::Attack);
    EXPECT_TRUE(Pet().EntTarget.IsNull());
    EXPECT_EQ(Atk().AtkDurationTimer, before.AtkDurationTimer);
    EXPECT_EQ(Atk().AtkDelayTimer, before.AtkDelayTimer);
    EXPECT_EQ(PetTrans().Position, engine::float3(0.0f, PetY, 0.0f));
    EXPECT_TRUE(Hitboxes().empty());
    EXPECT_TRUE(Requests<ReqSetFollowUnitBuffer>(MonoRequestType::SetFollowUnit).empty());
    EXPECT_EQ(E(enemy).Hp, 100.0f);
}

TEST_F(PetStateTest, FirstFrameShowsThePetAtItsStartPositionWithItsCollector) {
    const engine::Entity collector = Em().CreateEntity();
    Em().AddComponent(collector, PetItemCollectorCompData{collector, 3.0f});
    Em().AddComponent(collector, engine::LocalTransform::FromPosition(engine::float3(0.0f)));
    Frame();
    EXPECT_TRUE(Pet().IsEnabled);
    const engine::float3 start{-0.27f, PetY, 1.83f};
    // SetUp left both transforms at the origin, so equality proves that the pet and its collector
    // were placed from the record.
    EXPECT_EQ(PetTrans().Position, start);
    EXPECT_EQ(PosOf(collector), start);
    const auto shown = Requests<ReqSetFollowUnitBuffer>(MonoRequestType::SetFollowUnit);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].UnitType, FollowUnitType::Pet);
    EXPECT_EQ(shown[0].EntOwner, pet_);
    // Idle with a living player: Follow, without an attack effect.
    EXPECT_EQ(Pet().State, PetState::Follow);
    EXPECT_EQ(Actions(), std::vector<FollowUnitActionType>{FollowUnitActionType::Deactive_AttackFx});
    Frame();
    // The ticket still holds the first frame's request, so a total of 1 means the second frame
    // sent none.
    EXPECT_EQ(Requests<ReqSetFollowUnitBuffer>(MonoRequestType::SetFollowUnit).size(), 1u);  // once
}

// Idle is left only for a living player. Raising Hp is enough to resume in the next frame, with no
// other reset.
TEST_F(PetStateTest, StaysIdleWhileThePlayerIsDead) {
    P().Hp = 0.0f;
    Frames(20);
    EXPECT_EQ(Pet().State, PetState::Idle);
    EXPECT_TRUE(Actions().empty());
    P().Hp = 50.0f;
    Frame();
    EXPECT_EQ(Pet().State, PetState::Follow);
}

TEST_F(PetStateTest, FollowsThePlayerEasingInAndStopsNearDistShort) {
    PlacePet(0.0f, 0.0f);
    Pet().State = PetState::Follow;
    // 100 s of cool-down outlast the 20 s walked below, so no attack period interrupts the
    // following.
    Atk().CoolTimer = 100.0f;
    const engine::Entity collector = Em().CreateEntity();
    Em().AddComponent(collector, PetItemCollectorCompData{collector, 3.0f});
    Em().AddComponent(collector, engine::LocalTransform::FromPosition(engine::float3(0.0f)));
    P().Position = {10.0f, 0.0f, 0.0f};
    Frame();
    // The eased share of the way for one frame, about 0.0307. The goal is 2.5 short of the player
    // at 10, so the first step is 7.5 × 0.0307, about 0.23.
    const float f = std::sin(1.25f * Dt * engine::Math::PI * 0.5f);
    EXPECT_NEAR(PetTrans().Position.x, 7.5f * f, 1e-5f);
    EXPECT_EQ(PetTrans().Position.y, PetY);
    EXPECT_EQ(Pet().Position, PetTrans().Position);
    EXPECT_EQ(PosOf(collector), PetTrans().Position);
    EXPECT_GT(engine::Math::Forward(PetTrans().Rotation).x, 0.0f);  // turning toward the player
    Frames(64 * 20);
    // After 1280 frames the pet has closed in on 10 - 2.5 = 7.5 and has not run on to the player.
    EXPECT_NEAR(PetTrans().Position.x, 7.5f, 0.01f);
    EXPECT_EQ(Pet().State, PetState::Follow);
}

TEST_F(PetStateTest, AttackPeriodAfterTheCoolDownThenIdleAndFollowAgain) {
    PlacePet(0.0f, 0.0f);
    Pet().State = PetState::Follow;
    // One and a half steps: the first frame leaves half a step, the second takes the timer below
    // 0. The half keeps the test off the boundary at exactly 0.
    Atk().CoolTimer = 1.5f * Dt;
    Frame();
    EXPECT_EQ(Pet().State, PetState::Follow);
    Frame();  // the cool-down runs out: the period starts in the same frame
    EXPECT_EQ(Pet().State, PetState::Attack);
    // Still the full duration: the frame that starts the period does not count against it.
    EXPECT_EQ(Atk().AtkDurationTimer, Atk().AtkDuration);
    EXPECT_EQ(Atk().AtkDelayTimer, 0.0f);
    EXPECT_EQ(Actions().back(), FollowUnitActionType::Active_AttackFx);
    // No enemy near: the whole period passes without a shot.
    Frames(3 * 64 + 1);
    // 192 frames bring the 3 s to exactly 0 and the 193rd takes it below. The timer is looked at
    // before it is lowered, so the period ends one frame later.
    EXPECT_EQ(Pet().State, PetState::Attack);
    Frame();
    EXPECT_EQ(Pet().State, PetState::Idle);
    EXPECT_EQ(Atk().CoolTimer, Atk().CoolTime);
    EXPECT_EQ(Actions().back(), FollowUnitActionType::Deactive_AttackFx);
    EXPECT_TRUE(Hitboxes().empty());
}

// With the player dead neither the period nor the shot delay runs, and the pet does not follow,
// although the player lies 8 units away.
TEST_F(PetStateTest, DeadPlayerHoldsTheAttackPeriod) {
    StartAttack();
    Enemy({12.0f, 0.0f, 0.0f});  // beyond the search radius
    P().Position = {8.0f, 0.0f, 0.0f};
    P().Hp = 0.0f;
    Frames(10);
    EXPECT_EQ(Atk().AtkDurationTimer, Atk().AtkDuration);
    EXPECT_EQ(Atk().AtkDelayTimer, 0.0f);
    EXPECT_EQ(PetTrans().Position, engine::float3(0.0f, PetY, 0.0f));
}

// 20 × 0.125 s is a factor of 2.5: without a limit the turn swings far past the wanted facing.
TEST_F(PetStateTest, TurnDoesNotOvershootAtLowFrameRates) {
    const engine::float3 right{1.0f, 0.0f, 0.0f};
    const engine::quaternion look = engine::Math::LookRotationSafe(right, engine::Math::Up());
    // Turn factors of 2.5, 5 and 20; held at 1, each reaches the wanted facing in a single step.
    for (const float dt : {0.125f, 0.25f, 1.0f}) {
        engine::LocalTransform t = engine::LocalTransform::FromPosition(engine::float3(0.0f));
        PetStateSystem::RotatePet(t, right, dt);
        EXPECT_LT(engine::Math::AngleDegrees(t.Rotation, look), 0.01f) << dt;
    }
    engine::LocalTransform t = engine::LocalTransform::FromPosition(engine::float3(0.0f));
    PetStateSystem::RotatePet(t, right, Dt);
    // At 1/64 s the factor is 20/64 = 0.3125, so 0.6875 of the 90 degrees remain, about 61.9.
    EXPECT_NEAR(engine::Math::AngleDegrees(t.Rotation, look), 90.0f * (1.0f - 20.0f * Dt), 0.05f);
    PetStateSystem::RotatePet(t, engine::float3(0.0f), Dt);  // a zero direction turns toward the identity
    EXPECT_LT(engine::Math::AngleDegrees(t.Rotation, engine::Math::Identity()), 90.0f);
}

class PetMagnetTest : public PetStateTest {
protected:
    void SetUp() override {
        PetStateTest::SetUp();
        // A negative Range selects the map-wide magnet. Its cool-down is already below 0, so it is
        // due in the first frame.
        Mag().Range = -1.0f;
        Mag().CoolTime = 25.0f;
        Mag().Duration = 1.0f;
        Mag().CoolTimer = -1.0f;
        Mag().DurationTimer = 1.0f;
        PlacePet(0.0f, 0.0f);
        Pet().State = PetState::Follow;
        // Half a step, so the attack falls due in that same frame and the two compete.
        Atk().CoolTimer = 0.5f * Dt;
    }
};

TEST_F(PetMagnetTest, StartsInsteadOfTheDueAttackAndBringsFarDropsWithin20To40) {
    const engine::Entity at20 = Drop<ItemExpCompData>({20.0f, 0.0f, 0.0f});
    const engine::Entity near = Drop<ItemExpCompData>({19.9f, 0.0f, 0.0f});
    const engine::Entity far = Drop<ItemExpCompData>({0.0f, 0.0f, -55.0f});
    // Already claimed by the player's magnet: it must keep both its claim and its place, even at
    // 60 units.
    const engine::Entity claimed = Drop<ItemExpCompData>({60.0f, 0.0f, 0.0f}, MagnetSourceType::Player);
    const engine::Entity item = Drop<DropItemCompData>({-30.0f, 0.5f, 30.0f});
    Frame();
    EXPECT_EQ(Pet().State, PetState::SuperMagnet);
    EXPECT_EQ(Mag().DurationTimer, Mag().Duration);
    // The single entry also shows that the attack effect was not switched on in the same frame.
    EXPECT_EQ(Actions(), std::vector<FollowUnitActionType>{FollowUnitActionType::Active_SuperMagnetic});

    auto expectBrought = [&](engine::Entity e, const engine::float3& dir, float y) {
        const engine::float3 p = PosOf(e);
        // Distance on the ground, without y. The checks fix the direction and the 20 to 40 ring
        // but leave the exact distance open, and y has to stay as it was.
        const float d = std::sqrt(p.x * p.x + p.z * p.z);
        EXPECT_GE(d, 20.0f - 1e-4f);
        EXPECT_LE(d, 40.0f + 1e-4f);
        EXPECT_NEAR(p.x / d, dir.x, 1e-5f);
        EXPECT_NEAR(p.z / d, dir.z, 1e-5f);
        EXPECT_EQ(p.y, y);
    };
    expectBrought(at20, {1.0f, 0.0f, 0.0f}, 0.0f);  // exactly 20: moved
    expectBrought(far, {0.0f, 0.0f, -1.0f}, 0.0f);
    // From (-30, 30) the flat distance is about 42.4, so the item is moved, along the diagonal and
    // still at height 0.5.
    expectBrought(item, {-std::sqrt(0.5f), 0.0f, std::sqrt(0.5f)}, 0.5f);
    EXPECT_EQ(PosOf(near), engine::float3(19.9f, 0.0f, 0.0f));  // only claimed
    EXPECT_EQ(PosOf(claimed), engine::float3(60.0f, 0.0f, 0.0f));
    for (engine::Entity e : {at20, near, far}) {
        EXPECT_EQ(Em().GetComponent<ItemExpCompData>(e).MagnetSource, MagnetSourceType::PetMagSuper);
    }
    EXPECT_EQ(Em().GetComponent<ItemExpCompData>(claimed).MagnetSource, MagnetSourceType::Player);
    EXPECT_EQ(Em().GetComponent<DropItemCompData>(item).MagnetSource, MagnetSourceType::PetMagSuper);
}

TEST_F(PetMagnetTest, HoldsStillForItsDurationThenSwitchesItsEffectOffAndCoolsDown) {
    // Far enough away that a following pet would move, which gives the check of the held position
    // its meaning.
    P().Position = {10.0f, 0.0f, 0.0f};
    Frame();
    ASSERT_EQ(Pet().State, PetState::SuperMagnet);
    const engine::float3 held = PetTrans().Position;
    // Drops the switch-on request of the first frame, so the list at the end holds only what the
    // magnet sends when it stops.
    ClearRequests<ReqFollowUnitActionBuffer>(MonoRequestType::FollowUnitAction);
    Frames(64);  // 1 s: the magnet's time reaches 0
    EXPECT_EQ(Pet().State, PetState::SuperMagnet);
    EXPECT_EQ(PetTrans().Position, held);
    // The 65th frame takes the time below 0; the change of state waits for the 66th.
    Frame();
    EXPECT_EQ(Pet().State, PetState::SuperMagnet);
    Frame();
    EXPECT_EQ(Pet().State, PetState::Idle);
    EXPECT_EQ(Mag().CoolTimer, Mag().CoolTime);
    EXPECT_EQ(Mag().DurationTimer, Mag().Duration);
    // The attack that gave way is not made up for: its cool-down starts again in full.
    EXPECT_EQ(Atk().CoolTimer, Atk().CoolTime);
    EXPECT_EQ(Actions(), std::vector<FollowUnitActionType>{FollowUnitActionType::Deactive_SuperMagnetic});
}

TEST_F(PetMagnetTest, StandingRangeMagnetNeverStartsTheMapWideOne) {
    Mag().Range = 3.0f;
    // Both timers could be counted down here; only the attack's, half a step long, is, and so the
    // attack starts.
    Mag().CoolTimer = 5.0f;
    Frame();
    EXPECT_EQ(Pet().State, PetState::Attack);
    Frames(10);
    EXPECT_EQ(Mag().CoolTimer, 5.0f);  // its cool-down does not run
}

// The link tag outlives the pet's own record and is what tells the system that a pet has to be
// taken away.
TEST_F(PetStateTest, RemovalHidesTheScenePetAndDestroysThePetEntity) {
    Frame();
    ClearRequests<ReqSetFollowUnitBuffer>(MonoRequestType::SetFollowUnit);
    ClearRequests<ReqFollowUnitActionBuffer>(MonoRequestType::FollowUnitAction);
    // What the end of a stage leaves: the link tag on the pet entity.
    Em().RemoveComponent<PetAtkCompData>(atk_);
    Em().RemoveComponent<PetCompData>(pet_);
    Frame();
    const auto hidden = Requests<ReqSetFollowUnitBuffer>(MonoRequestType::SetFollowUnit);
    ASSERT_EQ(hidden.size(), 1u);
    EXPECT_EQ(hidden[0].UnitType, FollowUnitType::Pet);
    // A null owner asks the scene side to let go of the pet. The magnet effect is switched off
    // too, though no magnet ran in this test.
    EXPECT_TRUE(hidden[0].EntOwner.IsNull());
    EXPECT_EQ(Actions(), std::vector<FollowUnitActionType>{FollowUnitActionType::Deactive_SuperMagnetic});
    EXPECT_FALSE(Em().Exists(pet_));
    // The tag went with the entity, so the removal does not repeat: the ticket still holds the one
    // request.
    Frame();  // nothing left to remove
    EXPECT_EQ(Requests<ReqSetFollowUnitBuffer>(MonoRequestType::SetFollowUnit).size(), 1u);
}

}  // namespace
}  // namespace player_test
