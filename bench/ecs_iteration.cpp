// Query iteration and command-buffer throughput, each beside a plain-vector baseline.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/ecs/EntityManager.h"
#include "engine/math/MathTypes.h"

using namespace engine;

namespace {
struct Position {
    float3 Value{0.0f};
};
struct Velocity {
    float3 Value{0.0f};
};
constexpr int IterateCount = 1'000'000;
constexpr int CreateCount = 100'000;
}  // namespace

static void BM_QueryForEach_TwoComponents_1M(benchmark::State& state) {
    EntityManager em;
    for (int i = 0; i < IterateCount; ++i) {
        const Entity e = em.CreateEntity<Position, Velocity>();
        em.SetComponent(e, Velocity{float3(static_cast<float>(i % 7), 1.0f, 0.5f)});
    }
    auto q = em.Query<Position, Velocity>();
    const float dt = 1.0f / 60.0f;
    for (auto _ : state) {
        q.ForEach([dt](Position& p, const Velocity& v) { p.Value += v.Value * dt; });
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * IterateCount);
}
BENCHMARK(BM_QueryForEach_TwoComponents_1M)->Unit(benchmark::kMillisecond);

static void BM_PlainVectorLoop_TwoArrays_1M(benchmark::State& state) {
    std::vector<Position> positions(IterateCount);
    std::vector<Velocity> velocities(IterateCount);
    for (int i = 0; i < IterateCount; ++i) velocities[static_cast<size_t>(i)].Value = float3(static_cast<float>(i % 7), 1.0f, 0.5f);
    const float dt = 1.0f / 60.0f;
    for (auto _ : state) {
        Position* p = positions.data();
        const Velocity* v = velocities.data();
        for (int i = 0; i < IterateCount; ++i) p[i].Value += v[i].Value * dt;
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * IterateCount);
}
BENCHMARK(BM_PlainVectorLoop_TwoArrays_1M)->Unit(benchmark::kMillisecond);

static void BM_CommandBuffer_CreateThenDestroy_100k(benchmark::State& state) {
    EntityManager em;
    std::vector<Entity> made;
    made.reserve(CreateCount);
    for (auto _ : state) {
        EntityCommandBuffer create;
        for (int i = 0; i < CreateCount; ++i) {
            const Entity e = create.CreateEntity();
            create.AddComponent(e, Position{float3(static_cast<float>(i))});
            create.AddComponent(e, Velocity{float3(1.0f)});
        }
        create.Playback(em);
        made = em.Query<Position, Velocity>().ToEntityArray();
        EntityCommandBuffer destroy;
        for (const Entity e : made) destroy.DestroyEntity(e);
        destroy.Playback(em);
        benchmark::DoNotOptimize(em.EntityCount());
    }
    state.SetItemsProcessed(state.iterations() * CreateCount);
}
BENCHMARK(BM_CommandBuffer_CreateThenDestroy_100k)->Unit(benchmark::kMillisecond);

static void BM_PlainVector_CreateThenDestroy_100k(benchmark::State& state) {
    struct Row {
        Position P;
        Velocity V;
    };
    std::vector<Row> rows;
    for (auto _ : state) {
        for (int i = 0; i < CreateCount; ++i) rows.push_back(Row{Position{float3(static_cast<float>(i))}, Velocity{float3(1.0f)}});
        benchmark::DoNotOptimize(rows.data());
        rows.clear();
        rows.shrink_to_fit();
    }
    state.SetItemsProcessed(state.iterations() * CreateCount);
}
BENCHMARK(BM_PlainVector_CreateThenDestroy_100k)->Unit(benchmark::kMillisecond);

static void BM_QueryChunks_TwoComponents_1M(benchmark::State& state) {
    EntityManager em;
    for (int i = 0; i < IterateCount; ++i) {
        const Entity e = em.CreateEntity<Position, Velocity>();
        em.SetComponent(e, Velocity{float3(static_cast<float>(i % 7), 1.0f, 0.5f)});
    }
    auto q = em.Query<Position, Velocity>();
    const float dt = 1.0f / 60.0f;
    for (auto _ : state) {
        q.ForEachChunk([dt](const ChunkView& c) {
            Position* p = c.Components<Position>();
            const Velocity* v = c.Components<Velocity>();
            for (int i = 0; i < c.Count(); ++i) p[i].Value += v[i].Value * dt;
        });
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * IterateCount);
}
BENCHMARK(BM_QueryChunks_TwoComponents_1M)->Unit(benchmark::kMillisecond);
