// The aggro robot: where a firing places it, its effect and rescaling, the explosion and the release
// of the drawn enemies when the activation ends (also when the robot's hit box is already gone), and
// the frame's rules (pause, end of stage, the first firing, a dead player).
#include <cmath>

#include "SkillWorldFixture.h"
#include "skills/AS_AggroRobot_System.h"
#include "skills/AggroRobotTag.h"

namespace skills_test {
namespace {

using engine::Entity;

// Drives the aggro robot's system frame by frame and reads back its skill record, hit boxes and
// effect requests. SetUp leaves the skill active with its cool-down at 0, so the first frame with
// time in it fires. The firing frame only resets the timers and places the robot; later frames run
// its effect, rescaling and duration. When the duration drops below 0 the explosion is made and
// drawn enemies are released. Effects are tied to the robot by its entity index, used as MngKey.
class AggroRobotTest : public SkillWorld {
public:
    void SetUp() override {
        SkillWorld::SetUp();
        world_.CreateSystem<AS_AggroRobot_System>(engine::SystemSlot::Default);
        ActiveSkill_AggroRobot s{};
        s.CoolTime = 10.0f;
        s.Duration = 2.0f;
        s.IsActive = true;
        // The cool-down fires on crossing below 0, so starting at 0 makes the first frame the
        // firing one.
        s.CoolTimer = 0.0f;
        s.DurationTimer = 2.0f;
        s.AggroRadius = 2.0f;
        s.ExplosionRadius = 1.5f;
        s.DamageRate = 2.0f;
        AddSkill(s);
        ChangePlayer([](PlayerCompData& p) {
            p.Position = {3.0f, 0.7f, -1.0f};
            p.Atk = 100.0f;
            p.RangeAtkBonus = 0.5f;
        });
        ChangeWeapon([](WeaponCompData& w) { w.Atk = 20.0f; });
    }
    ActiveSkill_AggroRobot State() { return Skill<ActiveSkill_AggroRobot>(); }
    std::vector<Entity> Robots() { return Tagged<AggroRobotTag>(); }
    // Hit boxes that are not the robot.
    std::vector<Entity> Explosions() {
        std::vector<Entity> out;
        for (Entity e : Tagged<HitboxCompData>()) {
            // The robot is a hit box too, so its tag is what tells it from an explosion.
            if (!Em().HasComponent<AggroRobotTag>(e)) out.push_back(e);
        }
        return out;
    }
};

TEST_F(AggroRobotTest, AFiringPlacesTheRobotNearThePlayerOnTheGroundAndRunsNothingElse) {
    // NextDraws looks ahead without advancing the generator, so the system's own draws in the next
    // frame are these same values.
    const std::vector<float> u = NextDraws(2);
    // The baked generator's first two draws: the distance near its low end, the angle just past +z.
    EXPECT_FLOAT_EQ(u[0], 6.29425049e-05f);
    EXPECT_FLOAT_EQ(u[1], 0.0157474279f);
    Frame();
    // The firing frame: timers reset, no duration step, no job yet.
    EXPECT_FLOAT_EQ(State().CoolTimer, 10.0f);
    EXPECT_FLOAT_EQ(State().DurationTimer, 2.0f);
    EXPECT_TRUE(Spawns().empty());
    const auto robots = Robots();
    ASSERT_EQ(robots.size(), 1u);
    const engine::LocalTransform t = Transform(robots[0]);
    // The distance is the aggro radius times 0.8 to just under 1.3, so 1.6 to 2.6 here. The first
    // draw is almost 0 and gives about 1.6; the second gives about 5.7 degrees, which puts the
    // robot almost straight along +z from the player.
    const float distance = 2.0f * (0.8f + u[0] * 0.49999994f);
    const float angle = u[1] * 360.0f * engine::Math::Deg2Rad;
    EXPECT_FLOAT_EQ(t.Position.x, 3.0f + distance * std::sin(angle));
    EXPECT_FLOAT_EQ(t.Position.y, 0.1f);
    EXPECT_FLOAT_EQ(t.Position.z, -1.0f + distance * std::cos(angle));
    EXPECT_NEAR(t.Position.x, 3.1580584f, 1e-5f);
    EXPECT_NEAR(t.Position.z, 0.592237234f, 1e-5f);
    const float ground = std::hypot(t.Position.x - 3.0f, t.Position.z + 1.0f);
    EXPECT_GE(ground, 1.6f - 1e-5f);
    EXPECT_LT(ground, 2.6f);
    // The scale is the diameter, twice the aggro radius of 2.
    EXPECT_FLOAT_EQ(t.Scale, 4.0f);
    const HitboxCompData h = Hitbox(robots[0]);
    EXPECT_EQ(h.BulletParticle, ResEntityType::AS_AggroRobot);
    EXPECT_FLOAT_EQ(h.HitboxRadius, 2.0f);
    EXPECT_FLOAT_EQ(h.BaseAtkDam, 0.0f);
    EXPECT_FLOAT_EQ(h.CollisionDelay, 0.15f);
    EXPECT_FLOAT_EQ(h.Time2Destroy, 2.0f);
    EXPECT_TRUE(h.UsePrefabRot);
    EXPECT_EQ(Em().GetComponent<AggroRobotTag>(robots[0]).RobotEntity, robots[0]);

    Frame();  // the first job run asks for the effect, once
    const auto fx = Spawns();
    ASSERT_EQ(fx.size(), 1u);
    EXPECT_EQ(fx[0].ParticleType, ResEntityType::AS_AggroRobot);
    EXPECT_EQ(fx[0].Scale, engine::float3(4.0f));
    EXPECT_EQ(fx[0].MngKey, robots[0].Index);
    EXPECT_EQ(fx[0].Pos, t.Position);
    Frame();
    EXPECT_EQ(Spawns().size(), 1u);
    // Three frames have run, but the firing frame takes no duration step, so only two are
    // subtracted.
    EXPECT_FLOAT_EQ(State().DurationTimer, 2.0f - 2.0f * Dt);
}

TEST_F(AggroRobotTest, ALargerAggroRadiusRescalesTheRobotOnce) {
    // The first frame places the robot and the second asks for its effect, so the changed radius
    // meets a robot that is already running.
    Frames(2);
    ChangeSkill<ActiveSkill_AggroRobot>([](ActiveSkill_AggroRobot& s) { s.AggroRadius = 3.0f; });
    Frame();
    const Entity robot = Robots().at(0);
    EXPECT_FLOAT_EQ(Transform(robot).Scale, 6.0f);
    // Only the transform and the effect grow, to 2 * 3 = 6; the HitboxRadius field keeps the value
    // it was made with.
    EXPECT_FLOAT_EQ(Hitbox(robot).HitboxRadius, 2.0f);
    ASSERT_EQ(Scales().size(), 1u);
    EXPECT_FLOAT_EQ(Scales()[0].UniformScale, 6.0f);
    EXPECT_EQ(Scales()[0].MngKey, robot.Index);
    // The scale now matches the radius, so further frames must not ask again.
    Frames(3);
    EXPECT_EQ(Scales().size(), 1u);
}

TEST_F(AggroRobotTest, TheEndOfTheActivationExplodesAtTheRobotAndReleasesEveryDrawnEnemy) {
    const Entity drawn = MakeEnemy({1.0f, 0.0f, 1.0f});
    // Never marked as drawn, to show that the release leaves other enemies as they were.
    const Entity free = MakeEnemy({9.0f, 0.0f, 9.0f});
    Frame();
    const Entity robot = Robots().at(0);
    const engine::float3 at = Transform(robot).Position;
    ChangeEnemy(drawn, [&](EnemyUnitCompData& d) {
        d.IsAggro = true;
        d.AggroTargetPos = at;
    });
    ClearRequests();
    // 2 s of frames after the firing: the timer is exactly 0, not yet below.
    Frames(128);
    EXPECT_TRUE(Explosions().empty());
    EXPECT_TRUE(Enemy(drawn).IsAggro);
    Frame();
    const auto blasts = Explosions();
    ASSERT_EQ(blasts.size(), 1u);
    const HitboxCompData h = Hitbox(blasts[0]);
    // (100 + 20) attack * (1 + 0.5) bonus * 2 damage rate = 360.
    EXPECT_FLOAT_EQ(h.BaseAtkDam, 360.0f);
    EXPECT_FLOAT_EQ(h.HitboxRadius, 1.5f);
    EXPECT_FLOAT_EQ(h.Time2Destroy, 0.1f);
    EXPECT_FLOAT_EQ(h.CriticalRate, 0.0f);
    const engine::LocalTransform t = Transform(blasts[0]);
    EXPECT_EQ(t.Position, engine::float3(at.x, 1.5f, at.z));
    EXPECT_FLOAT_EQ(t.Scale, 3.0f);
    ASSERT_EQ(DestroyAll().size(), 1u);
    // The same key the robot's effect was requested with, so the request removes that effect and
    // no other.
    EXPECT_EQ(DestroyAll()[0].MngKey, robot.Index);
    bool explosionFx = false;
    for (const auto& r : Spawns()) {
        // The robot's own effect was asked for after the requests were cleared, so it is on this
        // list as well and has to be passed over.
        if (r.ParticleType != ResEntityType::AS_AggroRobotExplosion) continue;
        explosionFx = true;
        EXPECT_EQ(r.Scale, engine::float3(3.0f));
        EXPECT_EQ(r.MngKey, -1);
        EXPECT_EQ(r.Pos, t.Position);
    }
    EXPECT_TRUE(explosionFx);
    EXPECT_FALSE(Enemy(drawn).IsAggro);
    EXPECT_EQ(Enemy(drawn).AggroTargetPos, at);  // the decoy point stays
    EXPECT_FALSE(Enemy(free).IsAggro);
}

TEST_F(AggroRobotTest, TheExplosionAndTheReleaseDoNotNeedTheRobotToStillStand) {
    const Entity drawn = MakeEnemy({1.0f, 0.0f, 1.0f});
    Frame();
    const Entity robot = Robots().at(0);
    const engine::float3 at = Transform(robot).Position;
    ChangeEnemy(drawn, [](EnemyUnitCompData& d) { d.IsAggro = true; });
    // 120 steps leave 2 - 1.875 = 0.125 s. Of the 9 frames run later, 8 bring the timer to 0 and
    // the ninth ends the activation.
    Frames(120);
    // The hit-box movement ended the robot's time first.
    Em().DestroyEntity(robot);
    ClearRequests();
    Frames(9);
    const auto blasts = Explosions();
    ASSERT_EQ(blasts.size(), 1u);
    // The robot's transform is gone by now, so the explosion has to use a position kept since the
    // firing.
    EXPECT_EQ(Transform(blasts[0]).Position, engine::float3(at.x, 1.5f, at.z));
    EXPECT_TRUE(DestroyAll().empty());  // its hit box took its effect along
    EXPECT_FALSE(Enemy(drawn).IsAggro);
    EXPECT_FALSE(State().IsRobotPlaced);
}

TEST_F(AggroRobotTest, ADeadPlayerGetsNoRobotAndNoExplosionButTheEnemiesAreReleased) {
    ChangePlayer([](PlayerCompData& p) { p.Hp = 0.0f; });
    const Entity drawn = MakeEnemy({1.0f, 0.0f, 1.0f});
    // Taken before the firing and compared after it: a dead player must not use up random numbers,
    // or every later draw would shift.
    const std::vector<float> before = NextDraws(1);
    Frame();
    EXPECT_FLOAT_EQ(State().CoolTimer, 10.0f);  // timers reset as at any firing
    EXPECT_TRUE(Robots().empty());
    EXPECT_EQ(NextDraws(1), before);  // nothing drawn
    ChangeEnemy(drawn, [](EnemyUnitCompData& d) { d.IsAggro = true; });
    // 128 frames to reach 0 and one to cross it; the release happens even though no robot was
    // placed.
    Frames(129);
    EXPECT_TRUE(Explosions().empty());
    EXPECT_FALSE(Enemy(drawn).IsAggro);
}

TEST_F(AggroRobotTest, ThePauseMovesNothingAndTheEndOfTheStageRemovesTheRobotAtOnce) {
    Frame();
    const Entity robot = Robots().at(0);
    const ActiveSkill_AggroRobot held = State();
    // A frame time of 0 is the pause. The robot's first run would ask for its effect, so an empty
    // spawn list shows that the run was skipped.
    Frames(5, 0.0f);
    EXPECT_FLOAT_EQ(State().CoolTimer, held.CoolTimer);
    EXPECT_FLOAT_EQ(State().DurationTimer, held.DurationTimer);
    EXPECT_TRUE(Spawns().empty());  // no job ran
    // Without the skill record the next frame removes the robot directly, with no explosion and no
    // request to destroy its effect.
    RemoveSkill<ActiveSkill_AggroRobot>();
    const Entity drawn = MakeEnemy({1.0f, 0.0f, 1.0f});
    ChangeEnemy(drawn, [](EnemyUnitCompData& d) { d.IsAggro = true; });
    Frame();
    EXPECT_FALSE(Em().Exists(robot));
    EXPECT_TRUE(Explosions().empty());
    EXPECT_TRUE(DestroyAll().empty());
}

TEST_F(AggroRobotTest, ASkillPickedAtALevelUpFiresInTheNextFrameAndTheCoolDownHasItsFloor) {
    ChangeSkill<ActiveSkill_AggroRobot>([](ActiveSkill_AggroRobot& s) {
        s.IsActive = false;
        s.Duration = 8.0f;
        s.DurationTimer = 8.0f;
    });
    // An inactive skill's timer is not stepped. It is still 0 when the skill is switched on, which
    // is why it fires in the very next frame.
    Frames(3);
    EXPECT_TRUE(Robots().empty());
    EXPECT_FLOAT_EQ(State().CoolTimer, 0.0f);
    AddCoolPassive(0.3f);
    ChangeSkill<ActiveSkill_AggroRobot>([](ActiveSkill_AggroRobot& s) { s.IsActive = true; });
    Frame();
    EXPECT_EQ(Robots().size(), 1u);
    EXPECT_FLOAT_EQ(State().CoolTimer, 8.5f);  // max(7, 8 + 0.5)
}

TEST_F(AggroRobotTest, WithoutTheAggroTemplateTheTimersStillRun) {
    ResourceCompData r = Res();
    // With no template the firing resets the timers but places nothing, so the end of the duration
    // has no robot to explode at.
    r.EntResHitbox_Aggro = Entity::Null;
    Em().SetSingleton(r);
    Frame();
    EXPECT_TRUE(Robots().empty());
    EXPECT_FLOAT_EQ(State().CoolTimer, 10.0f);
    Frames(129);
    EXPECT_TRUE(Explosions().empty());
    // 129 steps of 1/64 s take the timer from 2 to -1/64, so the activation ran to its end.
    EXPECT_LT(State().DurationTimer, 0.0f);
}

}  // namespace
}  // namespace skills_test
