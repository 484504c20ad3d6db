// The bullet drone: the drone's life with the skill, the choice and loss of its target, the shots of
// an activation and their muzzles and damage, following and turning, and the frame's rules.
#include <cmath>

#include "SkillWorldFixture.h"
#include "skills/AS_BulletDrone_System.h"
#include "skills/BulletDroneTag.h"
#include "skills/DroneAttackJob.h"
#include "skills/DroneFollowJob.h"

namespace skills_test {
namespace {

using engine::Entity;
using engine::Math;

// Plays the bullet drone skill frame by frame and checks the drone, its target, its bullets and
// the requests to its follow unit. The first Frame() only makes the drone; the next starts the
// activation, whose ShotTimer and DurationTimer then decide when shots come and when it ends. Most
// tests therefore begin with DroneAt, which runs that first frame and puts the drone at a known
// place. Targets are read from the skill's EntTarget, shots from the hitbox entities that
// Bullets() picks out. Muzzle places and the follow step are checked directly on the jobs.
class BulletDroneTest : public SkillWorld {
public:
    void SetUp() override {
        SkillWorld::SetUp();
        world_.CreateSystem<AS_BulletDrone_System>(engine::SystemSlot::Default);
        ActiveSkill_BulletDrone s{};
        s.CoolTime = 10.0f;
        s.Duration = 3.0f;
        s.IsActive = true;
        s.DurationTimer = 3.0f;
        s.ShotInterval = 0.5f;
        s.ShotTimer = 0.5f;
        s.AlternateBarrel = true;
        // Together with the attack values and the range bonus below, a bullet does (100 + 20) *
        // 0.4 * (1 + 0.5) = 72 damage.
        s.DamageRate = 0.4f;
        AddSkill(s);
        ChangePlayer([](PlayerCompData& p) {
            p.Position = {1.0f, 0.0f, 2.0f};
            p.Atk = 100.0f;
            p.RangeAtkBonus = 0.5f;
        });
        ChangeWeapon([](WeaponCompData& w) { w.Atk = 20.0f; });
    }
    ActiveSkill_BulletDrone State() { return Skill<ActiveSkill_BulletDrone>(); }
    std::vector<Entity> Drones() { return Tagged<BulletDroneTag>(); }
    // The drone made and standing still at pos (the player does not move, so neither does it).
    Entity DroneAt(engine::float3 pos) {
        Frame();
        const Entity d = Drones().at(0);
        // Replaces the whole transform, so the rotation is reset along with the position.
        Em().SetComponent(d, engine::LocalTransform::FromPosition(pos));
        return d;
    }
    std::vector<Entity> Bullets() {
        std::vector<Entity> out;
        for (Entity e : Tagged<HitboxCompData>()) {
            // The bullets have no tag of their own to query here; they are told from other
            // hitboxes by the particle they carry.
            if (Hitbox(e).BulletParticle == ResEntityType::AS_BulletDrone) out.push_back(e);
        }
        return out;
    }
};

TEST_F(BulletDroneTest, TheDroneLivesWhileTheSkillIsHeld) {
    Frame();
    const auto drones = Drones();
    ASSERT_EQ(drones.size(), 1u);
    const engine::LocalTransform t = Transform(drones[0]);
    // The drone enters far from the player, at an offset of 11.91 in x and -14.11 in z, and has to
    // fly in from there.
    EXPECT_EQ(t.Position, engine::float3(1.0f + 11.91f, 3.8f, 2.0f - 14.11f));
    EXPECT_FLOAT_EQ(t.Scale, 1.0f);
    ASSERT_EQ(FollowUnits().size(), 1u);
    EXPECT_EQ(FollowUnits()[0].UnitType, FollowUnitType::BulletDrone);
    EXPECT_EQ(FollowUnits()[0].EntOwner, drones[0]);
    EXPECT_FLOAT_EQ(State().CoolTimer, 0.0f);  // no timer moves before the drone exists

    ClearRequests();
    ChangeSkill<ActiveSkill_BulletDrone>([](ActiveSkill_BulletDrone& s) { s.IsActive = false; });
    Frame();
    EXPECT_FALSE(Em().Exists(drones[0]));
    ASSERT_EQ(FollowUnits().size(), 1u);
    // Switching the skill off sends a follow unit request with a null owner. Removing the skill
    // altogether, at the end of this test, sends none.
    EXPECT_TRUE(FollowUnits()[0].EntOwner.IsNull());
    ChangeSkill<ActiveSkill_BulletDrone>([](ActiveSkill_BulletDrone& s) { s.IsActive = true; });
    Frame();
    ASSERT_EQ(Drones().size(), 1u);
    // Switching the skill on again makes a new drone at the entry point; it does not go on from
    // where the old one was.
    EXPECT_EQ(Transform(Drones()[0]).Position, t.Position);

    ClearRequests();
    RemoveSkill<ActiveSkill_BulletDrone>();
    Frame();
    EXPECT_TRUE(Drones().empty());
    EXPECT_TRUE(FollowUnits().empty());
}

TEST_F(BulletDroneTest, TheFirstActivationStartsWhenTheDroneIsThere) {
    DroneAt({0.0f, 2.77f, 0.0f});
    Frame();
    EXPECT_FLOAT_EQ(State().CoolTimer, 10.0f);
    // The starting frame already counts against the duration, while the cool timer is set to its
    // full 10 s in that same frame.
    EXPECT_FLOAT_EQ(State().DurationTimer, 3.0f - Dt);
    ASSERT_EQ(Actions().size(), 1u);
    EXPECT_EQ(Actions()[0].ActionType, FollowUnitActionType::Active_BulletDrone);
}

TEST_F(BulletDroneTest, TheHigherGradeWinsOverTheNearerEnemy) {
    DroneAt({0.0f, 2.77f, 0.0f});
    // At 6.5 the elite is still within the reach of 7, and more than three times as far away as
    // the normal enemy at 2.
    const Entity elite = MakeEnemy({6.5f, 0.0f, 0.0f}, EnemyGrade::Elite);
    MakeEnemy({0.0f, 0.0f, 2.0f}, EnemyGrade::Normal);
    Frame();
    EXPECT_EQ(State().EntTarget, elite);
}

TEST_F(BulletDroneTest, OverloadedEnemiesAreNoTargets) {
    DroneAt({0.0f, 2.77f, 0.0f});
    const Entity only = MakeEnemy({1.0f, 0.0f, 0.0f});
    ChangeEnemy(only, [](EnemyUnitCompData& d) { d.StatusEffect1 = StatusEffectType::Overload; });
    Frame();
    EXPECT_TRUE(State().EntTarget.IsNull());
    ChangeEnemy(only, [](EnemyUnitCompData& d) { d.StatusEffect1 = StatusEffectType::None; });
    Frame();
    EXPECT_EQ(State().EntTarget, only);
    // An enemy has two effect slots and Overload in either rules it out. This enemy is the current
    // target at this point, so the check also covers dropping a target already held.
    ChangeEnemy(only, [](EnemyUnitCompData& d) { d.StatusEffect2 = StatusEffectType::Overload; });
    Frame();
    EXPECT_TRUE(State().EntTarget.IsNull());
}

TEST_F(BulletDroneTest, ReachIsSevenUnitsOnTheGroundPlane) {
    DroneAt({0.0f, 2.77f, 0.0f});
    const Entity edge = MakeEnemy({7.0f, 5.0f, 0.0f});
    Frame();
    EXPECT_EQ(State().EntTarget, edge);  // exactly 7 is in reach, whatever the height
    // Keeping a target is a separate decision from choosing one; this second frame shows that
    // exactly 7 counts as within reach for both.
    Frame();
    EXPECT_EQ(State().EntTarget, edge);
    ChangeEnemy(edge, [](EnemyUnitCompData& d) { d.Position = {7.01f, 0.0f, 0.0f}; });
    Frame();
    EXPECT_TRUE(State().EntTarget.IsNull());  // dropped at once
    const Entity near = MakeEnemy({3.0f, 0.0f, 0.0f});
    Frame();
    EXPECT_EQ(State().EntTarget, near);  // a new one in the next frame
}

TEST_F(BulletDroneTest, AnActivationFiresAtMostFiveBulletsFromAlternatingMuzzles) {
    DroneAt({0.0f, 2.77f, 0.0f});
    const Entity target = MakeEnemy({3.0f, 0.0f, 0.0f});
    ClearRequests();
    Frame();  // the activation starts and the target is taken
    EXPECT_EQ(State().EntTarget, target);
    int firstShotFrame = -1;
    // The activation ends in the first frame that takes DurationTimer below 0. At 1/64 s a frame
    // that is the 192nd of this loop, so 200 is just a stop against running forever.
    for (int i = 1; i <= 200 && State().DurationTimer >= 0.0f; ++i) {
        Frame();
        if (firstShotFrame < 0 && !Bullets().empty()) firstShotFrame = i;
    }
    EXPECT_EQ(firstShotFrame, 32);  // the first frame more than 0.5 s after the start
    const auto bullets = Bullets();
    // Five and not six, although 3 s hold six intervals of 0.5 s: a shot waits until more than 0.5
    // s have gone, so the sixth would fall due no earlier than the end of the activation.
    EXPECT_EQ(bullets.size(), 5u);
    std::vector<FollowUnitActionType> muzzles;
    for (const auto& a : Actions()) {
        if (a.ActionType == FollowUnitActionType::PlayFx_BulletDrone_Muzzle_L ||
            a.ActionType == FollowUnitActionType::PlayFx_BulletDrone_Muzzle_R) {
            muzzles.push_back(a.ActionType);
        }
    }
    ASSERT_EQ(muzzles.size(), 5u);
    for (size_t i = 0; i < muzzles.size(); ++i) {
        // Even shots, counted from 0, come from the left, so an activation begins with the left
        // muzzle.
        EXPECT_EQ(muzzles[i], i % 2 == 0 ? FollowUnitActionType::PlayFx_BulletDrone_Muzzle_L
                                         : FollowUnitActionType::PlayFx_BulletDrone_Muzzle_R);
    }
    // The end of the activation is the last thing reported, after the fifth shot.
    EXPECT_EQ(Actions().back().ActionType, FollowUnitActionType::Deactive_BulletDrone);
    const HitboxCompData h = Hitbox(bullets[0]);
    EXPECT_FLOAT_EQ(h.BaseAtkDam, 72.0f);
    EXPECT_FLOAT_EQ(h.HitboxRadius, 0.2f);
    EXPECT_FLOAT_EQ(h.MoveSpeed, 20.0f);
    EXPECT_FLOAT_EQ(h.AtkDist, 10.0f);
    EXPECT_TRUE(h.DestroyOnHit);
    EXPECT_FALSE(h.IsArrived);
    EXPECT_FLOAT_EQ(h.CriticalRate, 0.0f);
    EXPECT_FLOAT_EQ(Transform(bullets[0]).Scale, 1.0f);
    // Aimed at the target's centre.
    const engine::float3 dir = Math::NormalizeSafe(h.PosDest - h.PosStart);
    const engine::float3 aim = Math::NormalizeSafe(Enemy(target).GetCenterPos() - h.PosStart);
    EXPECT_NEAR(Math::Dot(dir, aim), 1.0f, 1e-5f);
}

TEST_F(BulletDroneTest, ADeadPlayerGetsNoShotsButTheActivationStillEnds) {
    DroneAt({0.0f, 2.77f, 0.0f});
    MakeEnemy({3.0f, 0.0f, 0.0f});
    ChangePlayer([](PlayerCompData& p) { p.Hp = 0.0f; });
    ClearRequests();
    // The timers have to run without a living player; otherwise this loop would use up its 200
    // frames and the Deactive request below would be absent.
    for (int i = 0; i < 200 && State().DurationTimer >= 0.0f; ++i) Frame();
    EXPECT_TRUE(Bullets().empty());
    // One request in all: neither the start of the activation nor a muzzle effect is reported for
    // a dead player.
    ASSERT_EQ(Actions().size(), 1u);
    EXPECT_EQ(Actions()[0].ActionType, FollowUnitActionType::Deactive_BulletDrone);
}

TEST(BulletDroneRules, TheMuzzlesSitBesideTheDronesNose) {
    const engine::float3 at(1.0f, 2.0f, 3.0f);
    const engine::float3 left = DroneAttackJob::MuzzlePos(at, Math::Identity(), true);
    const engine::float3 right = DroneAttackJob::MuzzlePos(at, Math::Identity(), false);
    // With no rotation the muzzle lies 0.3 to the side, 0.08 up and 0.9 ahead along z. The flag
    // only flips the side: true gives x + 0.3, false x - 0.3.
    EXPECT_NEAR(left.x, 1.3f, 1e-6f);
    EXPECT_NEAR(left.y, 2.08f, 1e-6f);
    EXPECT_NEAR(left.z, 3.9f, 1e-6f);
    EXPECT_NEAR(right.x, 0.7f, 1e-6f);
    EXPECT_NEAR(right.z, 3.9f, 1e-6f);
}

TEST(BulletDroneRules, TheDroneFollowsAtThePlayersPaceAndTurnsByItsFactor) {
    DroneFollowJob job;
    job.DeltaTime = 0.02f;
    job.PlayerSpeed = 5.0f;
    job.PosPlayer = {10.0f, 0.0f, 10.0f};
    engine::LocalTransform t = engine::LocalTransform::FromPosition({0.0f, 2.77f, 0.0f});
    // The goal is not the player's own position but a point beside and above: (10, 0, 10) plus
    // (-0.21, 2.77, -1.95).
    const engine::float3 hover(9.79f, 2.77f, 8.05f);
    const float before = Math::Distance(t.Position, hover);
    job.Execute(t);
    EXPECT_NEAR(Math::Distance(t.Position, hover), 0.95f * before, 1e-4f);  // 5 % closer
    const float turned = Math::AngleDegrees(Math::Identity(), t.Rotation);
    // Measured after the move, which is harmless: the drone moves straight towards the hover
    // point, so the direction to it stays the same.
    const float wanted = Math::AngleDegrees(Math::Identity(), Math::LookRotationSafe(hover - t.Position, Math::Up()));
    // Without a target the turn is damped by 0.083: the step covers 0.083 * 44.5 * 0.02, about 7.4
    // % of the angle.
    EXPECT_NEAR(turned, 0.083f * 44.5f * 0.02f * wanted, 0.05f);

    // With a target it turns by the full factor (here more than the way to the goal: it overshoots).
    DroneFollowJob aim = job;
    // A player speed of 0 keeps the drone in place, so the angle to the target taken before the
    // step still holds after it.
    aim.PlayerSpeed = 0.0f;
    aim.PosTarget = {3.0f, 1.0f, 2.0f};
    engine::LocalTransform s = engine::LocalTransform::FromPosition({0.0f, 2.77f, 0.0f});
    const float toGoal = Math::AngleDegrees(Math::Identity(), Math::LookRotationSafe(aim.PosTarget - s.Position, Math::Up()));
    // The factor for this step is 44.5 * 0.01 = 0.445, without the damping of 0.083.
    aim.DeltaTime = 0.01f;
    aim.Execute(s);
    EXPECT_NEAR(Math::AngleDegrees(Math::Identity(), s.Rotation), 0.445f * toGoal, 0.05f);
}

TEST_F(BulletDroneTest, ThePauseMovesNothing) {
    const Entity drone = DroneAt({0.0f, 2.77f, 0.0f});
    MakeEnemy({3.0f, 0.0f, 0.0f});
    // Long enough for the activation to be running and the target taken, so that the pause has
    // moving timers and a turning drone to hold.
    Frames(3);
    const ActiveSkill_BulletDrone held = State();
    const engine::LocalTransform at = Transform(drone);
    ClearRequests();
    Frames(5, 0.0f);
    EXPECT_FLOAT_EQ(State().CoolTimer, held.CoolTimer);
    EXPECT_FLOAT_EQ(State().DurationTimer, held.DurationTimer);
    EXPECT_FLOAT_EQ(State().ShotTimer, held.ShotTimer);
    EXPECT_EQ(Transform(drone).Position, at.Position);
    EXPECT_EQ(Transform(drone).Rotation, at.Rotation);
    EXPECT_TRUE(Actions().empty());
}

}  // namespace
}  // namespace skills_test
