// The game's world with its parallel jobs ends the same on one and on several workers: enemies from
// the baked templates walk through a field of hit boxes under crowd steering (parallel steering and
// separation), the trigger step finds their contacts (parallel broad phase), and a parallel job
// turns each contact into HP lost and a damage request written through sort keys, which the
// dispatcher hands to the scene side (the HUD) in the next frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/crowd/AgentBody.h"
#include "engine/crowd/AgentCollider.h"
#include "engine/crowd/AgentLocomotion.h"
#include "engine/crowd/AgentShape.h"
#include "engine/crowd/CrowdSteeringSystem.h"
#include "engine/ecs/LocalTransform.h"
#include "engine/ecs/World.h"
#include "engine/math/MathRandom.h"
#include "engine/physics/PhysicsTriggerSystem.h"
#include "game/common/RecordingPorts.h"
#include "world/EnemyUnitCompData.h"
#include "world/ReqMonoTicketSystemBase.h"
#include "world/ReqOnDamageEnemyBuffer.h"
#include "world/ResEnemyEntityBuffer.h"
#include "world/ResourceCompData.h"
#include "world/ResourceEntityScene.h"
#include "world/SceneRequestSink.h"
#include "WorldTestFixture.h"

namespace world_test {
namespace {

// The world hashes components as bytes: values start from zeroed storage so padding is equal.
template <class T>
T Zeroed() {
    T value;
    std::memset(static_cast<void*>(&value), 0, sizeof value);
    return value;
}

// Stands in for the damage pass: every enemy in a contact of the last fixed step loses 1 HP and asks
// for a damage number, from a job over the enemies' chunks on the workers.
class ContactDamageSystem : public engine::SystemBase {
protected:
    void OnUpdate() override {
        engine::EntityManager& em = GetEntityManager();
        const auto* triggers = GetWorld().GetExistingSystem<engine::PhysicsTriggerSystem>();
        ResourceCompData resource;
        if (triggers == nullptr || !em.TryGetSingleton(resource) || !resource.IsReady()) return;
        touched_.clear();
        for (const engine::TriggerEvent& contact : triggers->TriggerEvents()) {
            touched_.push_back(contact.EntityA.Index);
            touched_.push_back(contact.EntityB.Index);
        }
        std::sort(touched_.begin(), touched_.end());
        const std::vector<int>* touched = &touched_;
        const engine::Entity ticket = resource.GetReqTicket(MonoRequestType::OnDamageEnemy);
        auto writer = CreateBeginSimulationCommandBuffer().AsParallelWriter();
        em.Query<EnemyUnitCompData, engine::LocalTransform>().ScheduleParallel(
            [=](engine::Entity self, EnemyUnitCompData& enemy, const engine::LocalTransform& t,
                engine::ForEachIndex index) mutable {
                if (!std::binary_search(touched->begin(), touched->end(), self.Index)) return;
                enemy.Hp -= 1.0f;
                auto hit = Zeroed<ReqOnDamageEnemyBuffer>();
                hit.Damage = static_cast<float>(self.Index);
                hit.PosDamage = t.Position;
                hit.EnemyEntityIdx = self.Index;
                hit.Tier = EnemyGrade::Normal;
                hit.HpRatio = enemy.Hp / enemy.MaxHp;
                hit.IsShowDamage = true;
                writer.AppendToBuffer(index.EntityInQueryIndex, ticket, hit);
            });
    }

private:
    std::vector<int> touched_;
};

struct DamageNumber {
    engine::float3 Position{0.0f};
    float Damage = 0.0f;
};

// The HUD as the dispatcher sees it: the damage numbers it is asked to show, in order.
struct DamageNumberSink : SceneRequestSink {
    std::vector<DamageNumber> Shown;
    bool HasUiManager() override { return true; }
    void ShowDamageFloating(const engine::float3& position, float damage, bool) override {
        Shown.push_back({position, damage});
    }
};

struct Outcome {
    std::uint64_t Hash = 0;
    std::vector<DamageNumber> Shown;
    int EnemyChunks = 0;
};

void SpawnEnemies(engine::EntityManager& em, int count) {
    std::vector<engine::Entity> templates;
    for (const ResEnemyEntityBuffer& e : em.GetBuffer<ResEnemyEntityBuffer>(em.GetSingletonEntity<ResourceCompData>()))
        templates.push_back(e.EntPrefab);
    ASSERT_FALSE(templates.empty());
    engine::MathRandom random(4242u);
    for (int i = 0; i < count; ++i) {
        const engine::Entity e = em.Instantiate(templates[static_cast<std::size_t>(i) % templates.size()]);
        const float angle = random.NextFloat(0.0f, 6.2831853f);
        const float distance = random.NextFloat(8.0f, 30.0f);
        em.SetComponent(e, engine::LocalTransform::FromPosition({distance * std::cos(angle), 0.0f, distance * std::sin(angle)}));
        auto unit = Zeroed<EnemyUnitCompData>();
        unit.MaxHp = unit.Hp = 1000.0f;
        em.AddComponent(e, unit);
        auto body = Zeroed<engine::AgentBody>();
        em.AddComponent(e, body);
        auto shape = Zeroed<engine::AgentShape>();
        shape.Radius = 0.5f;
        shape.Height = 2.0f;
        em.AddComponent(e, shape);
        auto locomotion = Zeroed<engine::AgentLocomotion>();
        locomotion.Speed = random.NextFloat(2.0f, 4.0f);
        em.AddComponent(e, locomotion);
        em.AddComponent(e, engine::AgentCollider{});
    }
}

// A square field of hit boxes around the origin that the crowd walks into.
void PlaceHitboxes(engine::EntityManager& em, const ResourceCompData& resource) {
    for (int x = -6; x <= 6; x += 3) {
        for (int z = -6; z <= 6; z += 3) {
            const engine::Entity box = em.Instantiate(resource.EntResHitbox_Capsule);
            em.SetComponent(box, engine::LocalTransform::FromPosition({static_cast<float>(x), 0.0f, static_cast<float>(z)}));
        }
    }
}

Outcome RunCrowdedStage(int workers) {
    engine::World world;
    world.SetWorkerCount(workers);
    engine::PhysicsTriggerSystem::Install(world);
    engine::CrowdSteeringSystem::Install(world);
    world.CreateSystem<ContactDamageSystem>(engine::SystemSlot::Default);
    world.CreateSystemAt<ReqMonoTicketSystemBase>(engine::SystemSlot::Default, engine::GroupPosition::Tail);
    auto hud = std::make_shared<DamageNumberSink>();
    game_test::ScopedPort<SceneRequestSink> hudPort(hud);

    engine::EntityManager& em = world.GetEntityManager();
    ResourceEntityScene::Load(world, SourceTemplateShapes());
    world.Update(1.0f / 64.0f, 1);  // the tickets
    const ResourceCompData resource = em.GetSingleton<ResourceCompData>();
    SpawnEnemies(em, 2400);
    PlaceHitboxes(em, resource);
    for (int frame = 0; frame < 48; ++frame) world.Update(1.0f / 16.0f, 2);

    Outcome outcome;
    outcome.Hash = em.ComputeHash();
    outcome.Shown = hud->Shown;
    outcome.EnemyChunks = static_cast<int>(em.Query<EnemyUnitCompData>().Chunks().size());
    engine::Scene::Clear();
    return outcome;
}

TEST(WorldDeterminismTest, ParallelJobsGiveTheSameWorldAndHudOnOneAndSeveralWorkers) {
    const Outcome one = RunCrowdedStage(1);
    // The crowd spreads over many chunks, so several workers really share the jobs, and it reaches
    // the hit boxes often enough for the order of the requests to matter.
    ASSERT_GT(one.EnemyChunks, 4);
    ASSERT_GT(one.Shown.size(), 200u);
    for (const int workers : {3, 8}) {
        SCOPED_TRACE(workers);
        const Outcome many = RunCrowdedStage(workers);
        EXPECT_EQ(many.Hash, one.Hash);
        ASSERT_EQ(many.Shown.size(), one.Shown.size());
        for (std::size_t i = 0; i < one.Shown.size(); ++i) {
            EXPECT_EQ(many.Shown[i].Damage, one.Shown[i].Damage) << i;
            EXPECT_EQ(many.Shown[i].Position, one.Shown[i].Position) << i;
        }
    }
}

}  // namespace
}  // namespace world_test
