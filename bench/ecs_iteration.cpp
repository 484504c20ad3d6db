// Query iteration, entity creation and command-buffer throughput, each beside a plain-vector
// baseline. Run with --benchmark_enable_random_interleaving so both sides of a pair see the same
// machine.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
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

// The frame time as a system sees it: a value known only at run time, not a constant the
// compiler may fold into the loop.
float FrameTime() {
    volatile float dt = 1.0f / 60.0f;
    return dt;
}

Position StartPosition(int i) { return Position{float3(static_cast<float>(i))}; }
Velocity StartVelocity(int i) { return Velocity{float3(static_cast<float>(i % 7), 1.0f, 0.5f)}; }
}  // namespace

static void BM_QueryForEach_TwoComponents_1M(benchmark::State& state) {
    EntityManager em;
    for (int i = 0; i < IterateCount; ++i) em.CreateEntity(Position{}, StartVelocity(i));
    auto q = em.Query<Position, Velocity>();
    const float dt = FrameTime();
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
    for (int i = 0; i < IterateCount; ++i) velocities[static_cast<size_t>(i)] = StartVelocity(i);
    const float dt = FrameTime();
    for (auto _ : state) {
        Position* p = positions.data();
        const Velocity* v = velocities.data();
        for (int i = 0; i < IterateCount; ++i) p[i].Value += v[i].Value * dt;
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * IterateCount);
}
BENCHMARK(BM_PlainVectorLoop_TwoArrays_1M)->Unit(benchmark::kMillisecond);

static void BM_QueryChunks_TwoComponents_1M(benchmark::State& state) {
    EntityManager em;
    for (int i = 0; i < IterateCount; ++i) em.CreateEntity(Position{}, StartVelocity(i));
    auto q = em.Query<Position, Velocity>();
    const float dt = FrameTime();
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

// Creation of N entities with two components, as a world spawns a wave: the store (and the
// command buffer) already held N entities once and keeps its memory, so no side pays for first
// touching it; the wave is removed again outside the timing. Run once before timing to warm up.
namespace {
void DestroyAll(EntityManager& em, EntityQuery& all, std::vector<Entity>& scratch) {
    scratch = all.ToEntityArray();
    for (const Entity e : scratch) em.DestroyEntity(e);
}

void CreateDirect(EntityManager& em, int n) {
    for (int i = 0; i < n; ++i) em.CreateEntity(StartPosition(i), StartVelocity(i));
}

// A create and two adds per entity, recorded and played back.
void CreateThroughBuffer(EntityManager& em, EntityCommandBuffer& ecb, int n) {
    for (int i = 0; i < n; ++i) {
        const Entity e = ecb.CreateEntity();
        ecb.AddComponent(e, StartPosition(i));
        ecb.AddComponent(e, StartVelocity(i));
    }
    benchmark::DoNotOptimize(ecb.Playback(em).Played);
}
}  // namespace

static void BM_Create_Direct(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    EntityManager em;
    auto all = em.Query<Position, Velocity>();
    std::vector<Entity> scratch;
    CreateDirect(em, n);
    DestroyAll(em, all, scratch);
    for (auto _ : state) {
        CreateDirect(em, n);
        benchmark::DoNotOptimize(em.EntityCount());
        state.PauseTiming();
        DestroyAll(em, all, scratch);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_Create_Direct)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

static void BM_Create_CommandBuffer(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    EntityManager em;
    auto all = em.Query<Position, Velocity>();
    std::vector<Entity> scratch;
    EntityCommandBuffer ecb;
    CreateThroughBuffer(em, ecb, n);
    DestroyAll(em, all, scratch);
    for (auto _ : state) {
        CreateThroughBuffer(em, ecb, n);
        state.PauseTiming();
        DestroyAll(em, all, scratch);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_Create_CommandBuffer)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// The same wave created as one batch of one archetype, each chunk filled in place.
static void BM_Create_DirectBatch(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    EntityManager em;
    auto all = em.Query<Position, Velocity>();
    std::vector<Entity> scratch;
    auto fill = [&] {
        em.CreateEntities<Position, Velocity>(n, [](int i, Position& p, Velocity& v) {
            p = StartPosition(i);
            v = StartVelocity(i);
        });
    };
    fill();
    DestroyAll(em, all, scratch);
    for (auto _ : state) {
        fill();
        benchmark::DoNotOptimize(em.EntityCount());
        state.PauseTiming();
        DestroyAll(em, all, scratch);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_Create_DirectBatch)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// The floor: two vectors that keep their capacity, one value each per entity.
static void BM_Create_PlainVectors(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<Position> positions;
    std::vector<Velocity> velocities;
    auto fill = [&] {
        for (int i = 0; i < n; ++i) {
            positions.push_back(StartPosition(i));
            velocities.push_back(StartVelocity(i));
        }
    };
    fill();
    for (auto _ : state) {
        state.PauseTiming();
        positions.clear();
        velocities.clear();
        state.ResumeTiming();
        fill();
        benchmark::DoNotOptimize(positions.data());
        benchmark::DoNotOptimize(velocities.data());
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_Create_PlainVectors)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// The other common store layout, as the yardstick for direct creation: entity ids with versions
// and a free list, and per component a sparse array (in pages) from entity to slot plus packed
// entity and value arrays. Creating an entity with two components is one id and two emplaces.
// Like the store, it keeps its memory between waves: removing a wave frees the ids and empties the
// packed arrays outside the timing.
namespace {
class SparseSetStore {
public:
    template <class T>
    class Pool {
    public:
        void Emplace(uint32_t index, const T& value) {
            const size_t page = index / PageSize;
            if (page >= pages_.size()) pages_.resize(page + 1);
            if (!pages_[page]) pages_[page] = std::make_unique<uint32_t[]>(PageSize);
            pages_[page][index % PageSize] = static_cast<uint32_t>(dense_.size());
            dense_.push_back(index);
            values_.push_back(value);
        }
        void Clear() {
            dense_.clear();
            values_.clear();
        }
        const T* Values() const { return values_.data(); }

    private:
        static constexpr size_t PageSize = 4096;
        std::vector<std::unique_ptr<uint32_t[]>> pages_;
        std::vector<uint32_t> dense_;
        std::vector<T> values_;
    };

    // Index in the low 20 bits, version above; freed ids wait in a list, the last freed first.
    uint32_t Create() {
        if (!free_.empty()) {
            const uint32_t index = free_.back();
            free_.pop_back();
            return index | (versions_[index] << IndexBits);
        }
        versions_.push_back(0);
        return static_cast<uint32_t>(versions_.size() - 1);
    }
    void DestroyAll() {
        for (size_t i = versions_.size(); i-- > 0;) {
            ++versions_[i];
            free_.push_back(static_cast<uint32_t>(i));
        }
        positions.Clear();
        velocities.Clear();
    }
    static uint32_t IndexOf(uint32_t id) { return id & ((1u << IndexBits) - 1); }

    Pool<Position> positions;
    Pool<Velocity> velocities;

private:
    static constexpr uint32_t IndexBits = 20;
    std::vector<uint32_t> versions_;
    std::vector<uint32_t> free_;
};
}  // namespace

static void BM_Create_SparseSet(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    SparseSetStore store;
    auto fill = [&] {
        for (int i = 0; i < n; ++i) {
            const uint32_t index = SparseSetStore::IndexOf(store.Create());
            store.positions.Emplace(index, StartPosition(i));
            store.velocities.Emplace(index, StartVelocity(i));
        }
    };
    fill();
    for (auto _ : state) {
        state.PauseTiming();
        store.DestroyAll();
        state.ResumeTiming();
        fill();
        benchmark::DoNotOptimize(store.positions.Values());
        benchmark::DoNotOptimize(store.velocities.Values());
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_Create_SparseSet)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// Steady state of a store that spawns and removes a wave each frame: chunks and buffers keep
// their memory between iterations.
static void BM_CommandBuffer_CreateThenDestroy_100k(benchmark::State& state) {
    EntityManager em;
    auto spawned = em.Query<Position, Velocity>();
    std::vector<Entity> made;
    made.reserve(CreateCount);
    EntityCommandBuffer create;
    EntityCommandBuffer destroy;
    for (auto _ : state) {
        for (int i = 0; i < CreateCount; ++i) {
            const Entity e = create.CreateEntity();
            create.AddComponent(e, StartPosition(i));
            create.AddComponent(e, Velocity{float3(1.0f)});
        }
        create.Playback(em);
        made = spawned.ToEntityArray();
        for (const Entity e : made) destroy.DestroyEntity(e);
        destroy.Playback(em);
        benchmark::DoNotOptimize(em.EntityCount());
    }
    state.SetItemsProcessed(state.iterations() * CreateCount);
}
BENCHMARK(BM_CommandBuffer_CreateThenDestroy_100k)->Unit(benchmark::kMillisecond);

// The same wave in plain vectors: rows keep their capacity like the store's chunks, and each row
// is removed by its handle (swap with the last row, as the store does), so both create and remove
// as many things one at a time.
static void BM_PlainVector_CreateThenDestroy_100k(benchmark::State& state) {
    struct Row {
        Position P;
        Velocity V;
        int Handle;
    };
    std::vector<Row> rows;
    std::vector<int> slotOf;  // handle -> row
    for (auto _ : state) {
        slotOf.clear();
        for (int i = 0; i < CreateCount; ++i) {
            slotOf.push_back(static_cast<int>(rows.size()));
            rows.push_back(Row{StartPosition(i), Velocity{float3(1.0f)}, i});
        }
        for (int h = 0; h < CreateCount; ++h) {
            const int slot = slotOf[static_cast<size_t>(h)];
            rows[static_cast<size_t>(slot)] = rows.back();
            slotOf[static_cast<size_t>(rows.back().Handle)] = slot;
            rows.pop_back();
        }
        benchmark::DoNotOptimize(rows.data());
    }
    state.SetItemsProcessed(state.iterations() * CreateCount);
}
BENCHMARK(BM_PlainVector_CreateThenDestroy_100k)->Unit(benchmark::kMillisecond);
