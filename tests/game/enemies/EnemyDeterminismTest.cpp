// A stage's worth of enemies run by the enemy systems' parallel jobs ends in the same world on 1, 2
// and 8 workers: 2,000 enemies of every attack kind and grade, a pattern boss, status effects and
// deaths, under crowd steering and animation, with every request they record kept in its buffer.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <queue>
#include <vector>

#include "enemies/EnemyAnimationSystem.h"
#include "enemies/EnemyAttackPatternSystem.h"
#include "enemies/EnemySpawnSystemBase.h"
#include "enemies/EnemyStateSystem.h"
#include "enemies/ZeroedValue.h"
#include "engine/core/Scene.h"
#include "engine/crowd/CrowdSteeringSystem.h"
#include "engine/ecs/World.h"
#include "engine/math/MathRandom.h"
#include "game/world/WorldTestFixture.h"
#include "EnemyWorldFixture.h"
#include "world/HitboxCompData.h"
#include "world/ItemExpCompData.h"
#include "world/skills/WeaponSkill_RailGun.h"

namespace enemy_test {
namespace {

struct Outcome {
    std::uint64_t Hash = 0;
    int Chunks = 0;
    int Kills = 0;
    int Bullets = 0;
    int Gems = 0;
    int Left = 0;
};

std::vector<Ostra79::TableEnemy> Rows() {
    std::vector<Ostra79::TableEnemy> rows;
    rows.push_back(EnemyRow(1, "Chef", 1, 1));
    rows.push_back(EnemyRow(2, "Nurse", 1, 2));
    rows.push_back(EnemyRow(3, "Worker", 1, 3));
    rows.push_back(EnemyRow(4, "Mascot", 1, 4));
    rows.push_back(EnemyRow(5, "Police", 2, 2));
    rows.push_back(EnemyRow(6, "Soldier", 2, 3));
    rows[1].BULLET_TYPE = 2;
    rows[4].BULLET_TYPE = 3;
    rows[1].ATK_RANGE = rows[4].ATK_RANGE = 9.0f;
    return rows;
}

// Every few frames some enemies take a status effect and a few lose their HP, chosen by their
// entity index, so what happens does not depend on the order the workers took the chunks in.
void Afflict(engine::EntityManager& em, int frame) {
    em.Query<EnemyUnitCompData>().ForEach([frame](EnemyUnitCompData& e) {
        const int k = e.EnemyEntity.Index + frame;
        e.DotDamageInterval = 0.5f;
        if (k % 37 == 0) {
            e.StatusEffect1 = static_cast<StatusEffectType>(1 + k % 4);
            e.RemainSeTime1 = 1.0f;
        } else if (k % 41 == 0) {
            e.StatusEffect2 = StatusEffectType::Electric;
            e.RemainSeTime2 = 2.0f;
        } else if (k % 53 == 0) {
            e.Hp -= 30.0f;
        }
    });
}

Outcome RunStage(int workers) {
    engine::World world;
    world.SetWorkerCount(workers);
    engine::CrowdSteeringSystem::Install(world);
    auto& spawner = world.CreateSystem<EnemySpawnSystemBase>(engine::SystemSlot::Default);
    world.CreateSystem<EnemyAttackPatternSystem>(engine::SystemSlot::Default);
    world.CreateSystem<EnemyStateSystem>(engine::SystemSlot::Default);
    world.CreateSystem<EnemyAnimationSystem>(engine::SystemSlot::Default);
    auto& dispatcher = world.CreateSystemAt<ReqMonoTicketSystemBase>(engine::SystemSlot::Default, engine::GroupPosition::Tail);
    engine::EntityManager& em = world.GetEntityManager();
    ResourceEntityScene::Load(world, world_test::SourceTemplateShapes());
    const float dt = 1.0f / 32.0f;
    world.Update(dt, 1);  // the tickets
    dispatcher.Enabled = false;  // the requests stay in their buffers and in the hash

    auto player = ZeroedValue<PlayerCompData>();
    player.Rotation = engine::Math::Identity();
    player.MaxHp = player.Hp = 100.0f;
    player.Atk = 10.0f;
    player.FlameDotDamageRate = player.ElecDotDamageRate = 0.5f;
    em.AddComponent(em.CreateEntity(), player);
    em.AddComponent(em.CreateEntity(), ZeroedValue<WeaponCompData>());
    auto rail = ZeroedValue<WeaponSkill_RailGun_2>();
    rail.OverloadBlastRadius = 2.0f;
    rail.OverloadDamageRate = 1.0f;
    em.AddComponent(em.CreateEntity(), rail);
    spawner.Enabled = true;
    world.Update(dt, 1);

    const std::vector<Ostra79::TableEnemy> rows = Rows();
    std::vector<const Ostra79::TableEnemy*> list;
    std::queue<int> counts;
    for (const auto& row : rows) {
        list.push_back(&row);
        counts.push(2000 / static_cast<int>(rows.size()) + 1);
    }
    engine::MathRandom random(20260101u);
    std::queue<engine::float3> ring;
    for (int i = 0; i < 2000; ++i) {
        const float angle = random.NextFloat(0.0f, 6.2831853f);
        const float distance = random.NextFloat(7.0f, 30.0f);
        ring.push({distance * std::cos(angle), 0.0f, distance * std::sin(angle)});
    }
    spawner.CreateEnemies(list, counts, ring, engine::float3(0.0f));
    auto boss = EnemyRow(9, "BossUnit_4", 3, 5);
    boss.BOSS_PATTERN = "2/3/4/1";
    boss.BOSS_PATTERN_COOL = "1/1/1/1";
    spawner.CreateBoss(&boss, {0.0f, 0.0f, 6.0f}, engine::float3(0.0f));

    Outcome out;
    for (int frame = 0; frame < 160; ++frame) {
        if (frame % 4 == 0) Afflict(em, frame);
        world.Update(dt, 1);
        if (frame == 10) out.Chunks = static_cast<int>(em.Query<EnemyUnitCompData>().Chunks().size());
    }
    out.Hash = em.ComputeHash();
    out.Kills = em.GetSingleton<PlayerCompData>().KillCnt;
    out.Bullets = em.Query<HitboxCompData>().CalculateEntityCount();
    out.Gems = em.Query<ItemExpCompData>().CalculateEntityCount();
    out.Left = em.Query<EnemyUnitCompData>().CalculateEntityCount();
    engine::Scene::Clear();
    return out;
}

TEST(EnemyDeterminismTest, TwoThousandEnemiesEndTheSameOnOneTwoAndEightWorkers) {
    const Outcome one = RunStage(1);
    // Enough chunks for the workers to share, and a stage where enemies attack, die and drop.
    ASSERT_GT(one.Chunks, 4);
    EXPECT_GT(one.Kills, 50);
    EXPECT_GT(one.Bullets, 0);
    EXPECT_GT(one.Gems, 50);
    EXPECT_GT(one.Left, 500);
    for (const int workers : {2, 8}) {
        SCOPED_TRACE(workers);
        const Outcome many = RunStage(workers);
        EXPECT_EQ(many.Hash, one.Hash);
        EXPECT_EQ(many.Kills, one.Kills);
        EXPECT_EQ(many.Bullets, one.Bullets);
        EXPECT_EQ(many.Left, one.Left);
    }
}

}  // namespace
}  // namespace enemy_test
