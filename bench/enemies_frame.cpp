// One frame of a crowd of enemies under the enemy systems (patterns, status effects, states,
// animation) with crowd steering and the animation advance, on 1 and 8 workers, and the heap
// allocations a steady frame makes once the buffers have their size. The runs with the enemy
// systems switched off (third argument 0) give the world's own share: the enemy systems themselves
// are expected to add no allocation.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <queue>
#include <string>

#include "enemies/EnemyAnimationSystem.h"
#include "enemies/EnemyAttackPatternSystem.h"
#include "enemies/EnemySpawnSystemBase.h"
#include "enemies/EnemyStateSystem.h"
#include "enemies/ZeroedValue.h"
#include "engine/crowd/CrowdSteeringSystem.h"
#include "engine/ecs/World.h"
#include "engine/math/Math.h"
#include "engine/math/MathRandom.h"
#include "tables/TableEnemy.h"
#include "world/EntityTemplateShapes.h"
#include "world/PlayerCompData.h"
#include "world/ReqMonoTicketSystemBase.h"
#include "world/ResourceEntityScene.h"
#include "world/WeaponCompData.h"

namespace {
std::atomic<long> allocations{0};
}  // namespace

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

Ostra79::TableEnemy Row(int index, const char* prefab, int attack) {
    Ostra79::TableEnemy row;
    row.ENEMY_INDEX = index;
    row.PREFAB_NAME = prefab;
    row.ENEMY_SIZE = 1.0f;
    row.GRADE = 1;
    row.ATTACK_TYPE = attack;
    row.HP = 1000.0f;
    row.MOVE_SPEED = 1.0f;
    row.ATK_RANGE = 2.0f;
    row.ATK_DELAY = 1.0f;
    row.BULLET_SPEED = 8.0f;
    row.BULLET_HITBOX_RADIUS = 0.3f;
    row.RUSH_DIST = 4.0f;
    row.RUSH_SPEED = 8.0f;
    return row;
}

void BM_EnemyFrame(benchmark::State& state) {
    engine::World world;
    world.SetWorkerCount(static_cast<int>(state.range(1)));
    engine::CrowdSteeringSystem::Install(world);
    auto& spawner = world.CreateSystem<EnemySpawnSystemBase>(engine::SystemSlot::Default);
    world.CreateSystem<EnemyAttackPatternSystem>(engine::SystemSlot::Default);
    world.CreateSystem<EnemyStateSystem>(engine::SystemSlot::Default);
    world.CreateSystem<EnemyAnimationSystem>(engine::SystemSlot::Default);
    world.CreateSystemAt<ReqMonoTicketSystemBase>(engine::SystemSlot::Default, engine::GroupPosition::Tail);
    const std::string shapesFile =
        (std::filesystem::path(__FILE__).parent_path().parent_path() / "data" / "config" / EntityTemplateShapes::FileName)
            .string();
    std::string error;
    const auto shapes = EntityTemplateShapes::ReadFile(shapesFile, ResourceEntityScene::ShapeNames(), error);
    if (!shapes) {
        state.SkipWithError(error.c_str());
        return;
    }
    ResourceEntityScene::Load(world, *shapes);
    const float dt = 1.0f / 60.0f;
    world.Update(dt, 1);

    engine::EntityManager& em = world.GetEntityManager();
    auto player = ZeroedValue<PlayerCompData>();
    player.MaxHp = player.Hp = 100.0f;
    player.Rotation = engine::Math::Identity();
    em.AddComponent(em.CreateEntity(), player);
    em.AddComponent(em.CreateEntity(), ZeroedValue<WeaponCompData>());
    spawner.Enabled = true;
    world.Update(dt, 1);

    // Chasers and throwers far enough out that nobody reaches the player during the run.
    const Ostra79::TableEnemy melee = Row(1, "Chef", 1);
    const Ostra79::TableEnemy thrower = Row(2, "Nurse", 2);
    const int count = static_cast<int>(state.range(0));
    std::queue<int> counts;
    counts.push(count / 2);
    counts.push(count - count / 2);
    std::queue<engine::float3> ring;
    engine::MathRandom random(7u);
    for (int i = 0; i < count; ++i) {
        const float angle = random.NextFloat(0.0f, 6.2831853f);
        const float distance = random.NextFloat(60.0f, 90.0f);
        ring.push({distance * std::cos(angle), 0.0f, distance * std::sin(angle)});
    }
    spawner.CreateEnemies({&melee, &thrower}, counts, ring, engine::float3(0.0f));
    spawner.RemainFarEnemyDestroyTime = -1.0f;  // the far check stands, so the crowd stays
    for (int i = 0; i < 30; ++i) world.Update(dt, 1);  // every buffer at its size
    const bool enemySystems = state.range(2) != 0;
    world.GetExistingSystem<EnemyAttackPatternSystem>()->Enabled = enemySystems;
    world.GetExistingSystem<EnemyStateSystem>()->Enabled = enemySystems;
    world.GetExistingSystem<EnemyAnimationSystem>()->Enabled = enemySystems;
    for (int i = 0; i < 5; ++i) world.Update(dt, 1);

    const long before = allocations.load();
    for (auto _ : state) world.Update(dt, 1);
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(allocations.load() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_EnemyFrame)
    ->Args({2000, 1, 1})
    ->Args({2000, 8, 1})
    ->Args({2000, 1, 0})
    ->Args({2000, 8, 0})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
