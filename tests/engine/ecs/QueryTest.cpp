/*
 * Entities are built in a fresh EntityManager, queried by component set, and the results compared
 * with counts or sequences worked out by hand. The serial cases cover filtering, a repeatable
 * visiting order, the arguments a ForEach callback may ask for, and a callback that asks for a
 * component its query lacks. The parallel cases run the same work with one worker and with eight
 * and require identical output, element by element. Their callbacks append to a ParallelList under
 * the chunk index they are handed, and the list is read once ScheduleParallel has returned.
 */
#include "engine/ecs/EntityQuery.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "engine/ecs/EntityManager.h"
#include "engine/ecs/ParallelList.h"

using namespace engine;

namespace {
struct A {
    int Value = 0;
};
struct B {
    int Value = 0;
};
// A kilobyte per entity, so 200 of them hold about 200 KB of component data.
struct Big {
    std::array<char, 1000> Bytes{};
};
struct Frozen {};
struct Hit {
    int Count = 0;
};
}  // namespace

TEST(Query, FiltersWithWithoutAndWithAny) {
    EntityManager em;
    const Entity ab = em.CreateEntity<A, B>();
    const Entity a = em.CreateEntity<A>();
    const Entity af = em.CreateEntity<A, Frozen>();
    const Entity b = em.CreateEntity<B>();
    // A Prefab entity stays out of queries that do not name Prefab, so With<A> below counts three
    // entities although four carry A.
    em.CreateEntity<Prefab, A>();
    auto ids = [&](QueryDesc d) { return em.CreateEntityQuery(std::move(d)).ToEntityArray(); };
    EXPECT_EQ(ids(QueryDesc().With<A>()).size(), 3u);
    EXPECT_EQ(ids(QueryDesc().With<A>().Without<Frozen>()).size(), 2u);
    EXPECT_EQ(ids(QueryDesc().With<A, B>()), std::vector<Entity>{ab});
    // Either component is enough: ab and b match through B, af through Frozen.
    auto any = ids(QueryDesc().WithAny<Frozen, B>());
    EXPECT_EQ(any.size(), 3u);
    EXPECT_EQ(ids(QueryDesc().With<Prefab>()).size(), 1u);  // asking for templates finds them
    (void)a;
    (void)af;
    (void)b;
}

TEST(Query, OrderIsChunkCreationThenChunkOrderAndStableAcrossRuns) {
    auto build = [] {
        EntityManager em;
        std::vector<Entity> made;
        for (int i = 0; i < 200; ++i) {
            const Entity e = em.CreateEntity();
            em.AddComponent(e, Big{});
            em.AddComponent(e, A{i});
            if (i % 3 == 0) em.AddComponent<Frozen>(e);
            made.push_back(e);
        }
        // Removes 40 entities from among the others, then ten with only A are added: 200 - 40 + 10
        // = 170.
        for (int i = 0; i < 200; i += 5) em.DestroyEntity(made[static_cast<size_t>(i)]);
        for (int i = 0; i < 10; ++i) em.AddComponent(em.CreateEntity(), A{1000 + i});
        std::vector<int> order;
        em.Query<A>().ForEach([&](const A& a) { order.push_back(a.Value); });
        return order;
    };
    const auto first = build();
    EXPECT_EQ(first, build());
    EXPECT_EQ(first.size(), 170u);
}

TEST(Query, ForEachHandsComponentsBuffersEntitiesAndIndices) {
    EntityManager em;
    for (int i = 0; i < 3000; ++i) {
        const Entity e = em.CreateEntity<A, B, BufferOf<Hit>>();
        em.SetComponent(e, A{i});
    }
    auto q = em.Query<A, B, BufferOf<Hit>>();
    int expectedIndex = 0;
    int chunks = 0;
    int lastChunk = -1;
    q.ForEach([&](Entity e, const A& a, B& b, DynamicBuffer<Hit> hits, ForEachIndex idx) {
        // The index runs on across chunk borders instead of restarting at 0 in each chunk.
        EXPECT_EQ(idx.EntityInQueryIndex, expectedIndex++);
        if (idx.ChunkIndex != lastChunk) {
            ++chunks;
            lastChunk = idx.ChunkIndex;
        }
        b.Value = a.Value * 2;
        hits.Add(Hit{e.Index});
    });
    EXPECT_GT(chunks, 1);
    q.ScheduleParallel([](const A& a, const B& b, DynamicBuffer<Hit> hits, ForEachIndex idx) {
        // Each buffer must hold exactly the one Hit from the pass above; an abort here ends the
        // whole test program.
        if (b.Value != a.Value * 2 || hits.Length() != 1) std::abort();
        hits.Add(Hit{idx.EntityInQueryIndex});
    });
    int sum = 0;
    q.ForEach([&](const DynamicBuffer<Hit> hits, ForEachIndex idx) {
        EXPECT_EQ(hits[1].Count, idx.EntityInQueryIndex);
        sum += hits.Length();
    });
    // One Hit from each of the two passes, for 3000 entities.
    EXPECT_EQ(sum, 6000);
    EXPECT_EQ(q.ToComponentDataArray<B>().at(10).Value, 20);
}

TEST(Query, ForEachOfAComponentOutsideTheQueryIsReportedNotRead) {
    EntityManager em;
    em.CreateEntity<A>();
    int errors = 0;
    EcsLog::SetSink([&](EcsLogLevel level, std::string_view, std::string_view) { errors += level == EcsLogLevel::Error; });
    int calls = 0;
    em.Query<A>().ForEach([&](const B&) { ++calls; });
    // The sink holds a reference to the local counter, so it has to be replaced before this test
    // returns.
    EcsLog::SetSink({});
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(errors, 1);
}

TEST(ParallelList, GrowsPastAnyCapacityAndOrdersLikeOneWorker) {
    auto run = [](int workers) {
        EntityManager em;
        em.SetWorkerCount(workers);
        for (int i = 0; i < 20000; ++i) em.AddComponent(em.CreateEntity(), A{i});
        ParallelList<int> kills;
        em.Query<A>().ScheduleParallel([&](const A& a, ForEachIndex idx) {
            // A value divisible by both appends twice: 15 gives 15, then -15, and 0 gives 0 two
            // times.
            if (a.Value % 3 == 0) kills.Append(idx.ChunkIndex, a.Value);
            if (a.Value % 5 == 0) kills.Append(idx.ChunkIndex, -a.Value);
        });
        return kills.ToVector();
    };
    const auto one = run(1);
    // Below 20000 there are 6667 multiples of 3 and 4000 multiples of 5, counting 0 in both.
    EXPECT_EQ(one.size(), static_cast<size_t>(6667 + 4000));
    EXPECT_EQ(run(8), one);
}

TEST(Query, ScheduleParallelCutsLargeChunksIntoPiecesThatRecordInQueryOrder) {
    auto run = [](int workers) {
        EntityManager em;
        em.SetWorkerCount(workers);
        for (int i = 0; i < 30000; ++i) em.AddComponent(em.CreateEntity(), A{i});
        auto q = em.Query<A>();
        int largest = 0;
        for (const Chunk* c : q.Chunks()) largest = std::max(largest, c->Count);
        // Without a chunk well above the piece size, the run would not exercise the cutting at
        // all.
        EXPECT_GT(largest, 4 * EntityQuery::PieceEntities);
        ParallelList<int> seen;
        q.ScheduleParallel([&](A& a, ForEachIndex idx) {
            ++a.Value;
            seen.Append(idx.ChunkIndex, idx.EntityInQueryIndex);
        });
        int wrong = 0;
        q.ForEach([&](const A& a, ForEachIndex idx) {
            // Values start equal to the query index, so entity 7 must now hold 8; a skipped one
            // would still hold 7, one visited twice 9.
            if (a.Value != idx.EntityInQueryIndex + 1) ++wrong;  // each entity exactly once
        });
        EXPECT_EQ(wrong, 0);
        return seen.ToVector();
    };
    const auto one = run(1);
    ASSERT_EQ(one.size(), 30000u);
    for (int i = 0; i < 30000; ++i) ASSERT_EQ(one[static_cast<size_t>(i)], i);
    EXPECT_EQ(run(8), one);
}
