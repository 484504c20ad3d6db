// The trigger step of the game's world: of all the hit boxes standing in each other, only pairs
// with a slash (or with a member of the Hitbox layer that is no plain hit box) are made; every
// other pair is the one the colliders alone make.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/ecs/LocalTransform.h"
#include "engine/ecs/World.h"
#include "engine/physics/PhysicsTriggerSystem.h"
#include "flow/GameWorldSystems.h"
#include "game/world/WorldTestFixture.h"
#include "world/EnemyUnitCompData.h"
#include "world/HitboxCompData.h"
#include "world/ResourceCompData.h"
#include "world/ResourceEntityScene.h"

namespace {

class SlashLayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        world_.SetWorkerCount(2);
        GameWorldSystems::Create(world_);
        ASSERT_FALSE(ResourceEntityScene::Load(world_, world_test::SourceTemplateShapes()).IsNull());
        world_.Update(1.0f / 64.0f, 1);
        physics_ = world_.GetExistingSystem<engine::PhysicsTriggerSystem>();
        ASSERT_NE(physics_, nullptr);
    }
    engine::EntityManager& Em() { return world_.GetEntityManager(); }
    ResourceCompData Res() { return Em().GetSingleton<ResourceCompData>(); }

    engine::Entity Place(engine::Entity templateEntity, engine::float3 at) {
        const engine::Entity e = Em().Instantiate(templateEntity);
        Em().GetComponentRW<engine::LocalTransform>(e).Position = at;
        return e;
    }
    engine::Entity Hitbox(engine::Entity templateEntity, ResEntityType particle, engine::float3 at) {
        const engine::Entity e = Place(templateEntity, at);
        HitboxCompData h = HitboxCompData();
        h.EntSelf = e;
        h.BulletParticle = particle;
        Em().AddComponent(e, h);
        return e;
    }
    // The pairs the colliders alone make, without the pairs of two of `plain`.
    std::vector<engine::TriggerEvent> ByCollidersWithout(const std::vector<engine::Entity>& plain) {
        physics_->SetFilterRule(nullptr);
        physics_->StepAllPairs();
        std::vector<engine::TriggerEvent> events = physics_->TriggerEvents();
        const auto isPlain = [&](engine::Entity e) { return std::find(plain.begin(), plain.end(), e) != plain.end(); };
        std::erase_if(events, [&](const engine::TriggerEvent& e) { return isPlain(e.EntityA) && isPlain(e.EntityB); });
        return events;
    }

    engine::World world_;
    engine::PhysicsTriggerSystem* physics_ = nullptr;
};

TEST_F(SlashLayerTest, StandingHitBoxesPairOnlyWithSlashesAndWhatElseTheyCanMeet) {
    const ResourceCompData r = Res();
    std::vector<engine::Entity> plain;
    // A heap of bullets, a slash and an enemy in the middle of it, a reward box and the player.
    for (int i = 0; i < 12; ++i) {
        const float x = 0.2f * static_cast<float>(i % 4);
        const float z = 0.2f * static_cast<float>(i / 4);
        plain.push_back(Hitbox(r.EntResHitbox_Capsule, i % 2 ? ResEntityType::BulletNormal : ResEntityType::EnemyBullet_Rock, {x, 0, z}));
    }
    plain.push_back(Hitbox(r.EntResHitbox_ShotGun, ResEntityType::BulletNormal, {0.3f, 0, 0.3f}));
    const engine::Entity slash = Hitbox(r.EntResHitbox_SwordSlash, ResEntityType::BulletSwordSlash, {0.3f, 0, 0.2f});
    const engine::Entity slashOnCapsule = Hitbox(r.EntResHitbox_Capsule, ResEntityType::BulletSwordSlash, {0.5f, 0, 0.1f});
    const engine::Entity box = Place(r.EntResHitbox_Dropbox, {0.1f, 0, 0.1f});
    // A hit box that is an enemy too is sorted as an enemy first: it keeps meeting hit boxes.
    const engine::Entity enemyHitbox = Hitbox(r.EntResHitbox_Capsule, ResEntityType::BulletNormal, {0.4f, 0, 0.4f});
    Em().AddComponent(enemyHitbox, EnemyUnitCompData{});
    Place(r.EntResDotsPlayer, {0.2f, 0, 0.2f});

    // As the game's world meets them, by the grid and by testing every pair.
    physics_->Step();
    const std::vector<engine::TriggerEvent> grid = physics_->TriggerEvents();
    physics_->StepAllPairs();
    const std::vector<engine::TriggerEvent> allPairs = physics_->TriggerEvents();

    const std::vector<engine::TriggerEvent> expected = ByCollidersWithout(plain);
    physics_->Step();
    ASSERT_GT(physics_->TriggerEvents().size(), expected.size() + 40) << "the heap's bullets overlap each other";
    EXPECT_EQ(grid, expected);
    EXPECT_EQ(allPairs, expected);
    auto met = [&](engine::Entity a, engine::Entity b) {
        return std::any_of(expected.begin(), expected.end(), [&](const engine::TriggerEvent& e) {
            return (e.EntityA == a && e.EntityB == b) || (e.EntityA == b && e.EntityB == a);
        });
    };
    for (engine::Entity p : {plain[5], plain[6], plain.back()}) {
        EXPECT_TRUE(met(slash, p));
        EXPECT_TRUE(met(enemyHitbox, p));
    }
    EXPECT_TRUE(met(slashOnCapsule, plain[3]));
    EXPECT_TRUE(met(slash, slashOnCapsule));
    EXPECT_TRUE(met(box, plain[0]));
}

}  // namespace
