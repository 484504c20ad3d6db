// Skills against enemies through the trigger step, the hit-box movement and the damage pass: blades
// that circle above the ground hit the enemies below them once per revolution, the decoy robot
// draws an enemy that touches it, the rocket's rain burns only after its first second, and the ice
// drone freezes from high above while it waits.
#include "SkillWorldFixture.h"
#include "combat/HitboxDamageSystem.h"
#include "combat/HitboxMoveSystem.h"
#include "engine/physics/PhysicsTriggerSystem.h"
#include "skills/AS_AggroRobot_System.h"
#include "skills/AS_Blade_System.h"
#include "skills/AS_FireworksRocket_System.h"
#include "skills/AS_IceDrone_System.h"
#include "skills/FireworksRocketBulletTag.h"
#include "skills/IceDroneTag.h"
#include "skills/AggroRobotTag.h"
#include "world/PlayerItemCollectorTag.h"

namespace skills_test {
namespace {

using engine::Entity;

class SkillContactTest : public SkillWorld {
public:
    void SetUp() override {
        SkillWorld::SetUp();
        Em().AddComponent(Res().EntTransformCache, TransformCacheCompData{});
        TransformCacheCompData::Bind(Em(), &cache_);
        const Entity collector = Em().CreateEntity();
        Em().AddComponent(collector, PlayerItemCollectorTag{collector, 1.0f});
        physics_ = &engine::PhysicsTriggerSystem::Install(world_);
        world_.CreateSystem<HitboxDamageSystem>(engine::SystemSlot::FixedStep);
        world_.CreateSystem<HitboxMoveSystem>(engine::SystemSlot::Transform);
        ChangePlayer([](PlayerCompData& p) { p.Atk = 100.0f; });
        ChangeWeapon([](WeaponCompData& w) { w.Atk = 20.0f; });
    }
    void TearDown() override { TransformCacheCompData::Bind(Em(), nullptr); }

    // One frame with its fixed step.
    void Step() {
        world_.Update(Dt, 1);
        world_.BeginSimulationCommandBuffers().Update();
    }
    Entity Body(Entity enemy) {
        Em().AddComponent(enemy, engine::PhysicsCollider::Sphere(0.5f));
        return enemy;
    }

    TransformCacheMap cache_;
    engine::PhysicsTriggerSystem* physics_ = nullptr;
};

class BladeContactTest : public SkillContactTest, public ::testing::WithParamInterface<bool> {};

TEST_P(BladeContactTest, BladesAboveTheGroundHitTheEnemyBelowOncePerRevolutionOnTheGroundPlane) {
    const bool groundPlane = GetParam();
    physics_->SetGroundPlane(groundPlane);
    world_.CreateSystem<AS_Blade_System>(engine::SystemSlot::Default);
    ActiveSkill_Blade s{};
    s.CoolTime = 100.0f;
    s.Duration = 1.0f;
    s.DurationTimer = 1.0f;
    s.IsActive = true;
    s.BladeCount = 1;
    s.DamageRate = 0.5f;
    s.OrbitRadius = 1.35f;
    AddSkill(s);
    // Straight behind the player: the blade starts 45 degrees before it and turns through it.
    const Entity enemy = Body(MakeEnemy({0.0f, 0.0f, -1.35f}));
    ChangeEnemy(enemy, [](EnemyUnitCompData& d) {
        d.MaxHp = 1000.0f;
        d.Hp = 1000.0f;
    });
    for (int i = 0; i < 120; ++i) Step();
    // Two revolutions in the skill's second; in space the blade at 1.4 passes over the enemy.
    EXPECT_FLOAT_EQ(Enemy(enemy).Hp, groundPlane ? 1000.0f - 2.0f * 60.0f : 1000.0f);
}

INSTANTIATE_TEST_SUITE_P(TriggerWorlds, BladeContactTest, ::testing::Values(true, false));

TEST_F(SkillContactTest, TheRobotDrawsAnEnemyThatTouchesItAfterItsDelay) {
    physics_->SetGroundPlane(true);
    world_.CreateSystem<AS_AggroRobot_System>(engine::SystemSlot::Default);
    ActiveSkill_AggroRobot s{};
    s.CoolTime = 100.0f;
    s.Duration = 2.0f;
    s.DurationTimer = 2.0f;
    s.IsActive = true;
    s.AggroRadius = 1.0f;
    s.ExplosionRadius = 1.0f;
    s.DamageRate = 1.0f;
    AddSkill(s);
    ChangePlayer([](PlayerCompData& p) { p.Position = {10.0f, 0.0f, 10.0f}; });
    Step();
    const Entity robot = Tagged<AggroRobotTag>().at(0);
    const engine::float3 at = Transform(robot).Position;
    const Entity enemy = Body(MakeEnemy({at.x + 1.2f, 0.0f, at.z}));
    for (int i = 0; i < 8; ++i) Step();  // within the robot's first 0.15 s
    EXPECT_FALSE(Enemy(enemy).IsAggro);
    for (int i = 0; i < 4; ++i) Step();
    EXPECT_TRUE(Enemy(enemy).IsAggro);
    EXPECT_FLOAT_EQ(Enemy(enemy).AggroTargetPos.x, at.x);
    EXPECT_FLOAT_EQ(Enemy(enemy).AggroTargetPos.z, at.z);
    EXPECT_FLOAT_EQ(Enemy(enemy).Hp, 100.0f);  // the decoy does no harm
    // The robot's time ends: the enemy is released and takes the blast.
    for (int i = 0; i < 125; ++i) Step();
    EXPECT_FALSE(Enemy(enemy).IsAggro);
    EXPECT_LT(Enemy(enemy).Hp, 100.0f);
}

TEST_F(SkillContactTest, TheRocketsRainBurnsAnEnemyBelowOnlyAfterItsFirstSecond) {
    physics_->SetGroundPlane(true);
    world_.CreateSystem<AS_FireworksRocket_System>(engine::SystemSlot::Default);
    ActiveSkill_FireworksRocket s{};
    s.CoolTime = 100.0f;
    s.IsActive = true;
    s.StatusEffectTime = 3.0f;
    s.ExplosionRadius = 1.0f;
    AddSkill(s);
    Step();
    const Entity rocket = Tagged<FireworksRocketBulletTag>().at(0);
    const engine::float3 burst = Em().GetComponent<FireworksRocketBulletTag>(rocket).DestPos;
    const Entity enemy = Body(MakeEnemy({burst.x, 0.0f, burst.z}));
    ChangeEnemy(enemy, [](EnemyUnitCompData& d) {
        d.MaxHp = 1.0e6f;
        d.Hp = 1.0e6f;
    });
    int frames = 0;
    while (Tagged<HitboxCompData>().empty() && frames < 200) {
        Step();
        ++frames;
    }
    ASSERT_EQ(Tagged<HitboxCompData>().size(), 1u);  // the rain's area, on the ground under the burst
    for (int i = 0; i < 60; ++i) Step();  // 0.94 s: the rain still falls
    EXPECT_EQ(Enemy(enemy).StatusEffect1, StatusEffectType::None);
    for (int i = 0; i < 10; ++i) Step();  // past 1 s
    EXPECT_EQ(Enemy(enemy).StatusEffect1, StatusEffectType::Burning);
    EXPECT_FLOAT_EQ(Enemy(enemy).Hp, 1.0e6f);  // the rain itself does no damage
}

TEST_F(SkillContactTest, TheIceDroneFreezesTheEnemyBelowWhileItWaitsAndDealsNoDamage) {
    physics_->SetGroundPlane(true);
    world_.CreateSystem<AS_IceDrone_System>(engine::SystemSlot::Default);
    ActiveSkill_IceDrone s{};
    s.CoolTime = 100.0f;
    s.IsActive = true;
    s.FlyDistance = 3.0f;
    s.StatusEffectTime = 2.0f;
    s.HitRadius = 0.5f;
    AddSkill(s);
    const Entity below = Body(MakeEnemy({0.0f, 0.0f, 0.0f}));
    const Entity aside = Body(MakeEnemy({0.0f, 0.0f, -3.0f}));  // behind the player, off its way
    Step();
    ASSERT_EQ(Tagged<IceDroneTag>().size(), 1u);
    for (int i = 0; i < 10; ++i) Step();
    EXPECT_EQ(Enemy(below).StatusEffect1, StatusEffectType::Frozen);
    EXPECT_FLOAT_EQ(Enemy(below).Hp, 100.0f);
    EXPECT_EQ(Enemy(aside).StatusEffect1, StatusEffectType::None);
}

}  // namespace
}  // namespace skills_test
