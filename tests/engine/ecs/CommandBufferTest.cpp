#include "engine/ecs/EntityCommandBuffer.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ecs/EntityManager.h"

using namespace engine;

namespace {
struct Owner {
    Entity Value;
    int Tag = 0;
};
struct Pair {
    int Before = 0;
    Entity Left;
    float Middle = 0.0f;
    Entity Right;
};
struct Nested {
    Pair Inner;
    Entity Many[3];
};
struct Record {
    Entity Hitbox;
    Entity Target;
};
struct Order {
    int Value = 0;
};
struct Marker {};
}  // namespace

template <>
struct engine::EntityFieldsOf<Nested> {
    static void Collect(std::vector<uint32_t>& offsets, uint32_t base) {
        detail::CollectEntityFields<Pair>(offsets, base + offsetof(Nested, Inner));
        for (uint32_t i = 0; i < 3; ++i) offsets.push_back(base + static_cast<uint32_t>(offsetof(Nested, Many) + i * sizeof(Entity)));
    }
};

TEST(CommandBuffer, PlaceholdersAreRemappedInComponentsAndBufferElements) {
    EntityManager em;
    const Entity tmpl = em.CreateEntity<Prefab, Order>();
    const Entity ticket = em.CreateEntity();
    em.AddBuffer<Record>(ticket);

    EntityCommandBuffer ecb;
    const Entity a = ecb.Instantiate(tmpl);
    const Entity b = ecb.CreateEntity();
    EXPECT_TRUE(a.IsPlaceholder());
    ecb.AddComponent(a, Owner{b, 1});
    ecb.AddComponent(b, Pair{7, a, 1.5f, b});
    ecb.AddComponent(b, Nested{Pair{0, b, 0.0f, a}, {a, Entity::Null, b}});
    ecb.AppendToBuffer(ticket, Record{a, b});
    auto recorded = ecb.AddBuffer<Record>(b);
    recorded.Add(Record{b, a});
    recorded.Add(Record{ticket, Entity::Null});
    const PlaybackResult r = ecb.Playback(em);
    EXPECT_EQ(r.Skipped, 0);

    const auto owners = em.Query<Owner>().ToEntityArray();
    ASSERT_EQ(owners.size(), 1u);
    const Entity realA = owners[0];
    const Entity realB = em.GetComponent<Owner>(realA).Value;
    EXPECT_TRUE(em.Exists(realB));
    EXPECT_FALSE(em.HasComponent<Prefab>(realA));
    EXPECT_TRUE(em.HasComponent<Order>(realA));

    const Pair p = em.GetComponent<Pair>(realB);
    EXPECT_EQ(p.Before, 7);
    EXPECT_EQ(p.Left, realA);
    EXPECT_EQ(p.Right, realB);
    const Nested n = em.GetComponent<Nested>(realB);
    EXPECT_EQ(n.Inner.Left, realB);
    EXPECT_EQ(n.Inner.Right, realA);
    EXPECT_EQ(n.Many[0], realA);
    EXPECT_EQ(n.Many[1], Entity::Null);
    EXPECT_EQ(n.Many[2], realB);

    auto tickets = em.GetBuffer<Record>(ticket);
    ASSERT_EQ(tickets.Length(), 1);
    EXPECT_EQ(tickets[0].Hitbox, realA);
    EXPECT_EQ(tickets[0].Target, realB);
    auto own = em.GetBuffer<Record>(realB);
    ASSERT_EQ(own.Length(), 2);
    EXPECT_EQ(own[0].Hitbox, realB);
    EXPECT_EQ(own[0].Target, realA);
    EXPECT_EQ(own[1].Hitbox, ticket);
    EXPECT_TRUE(ecb.IsEmpty());
}

TEST(CommandBuffer, CommandsOnDeadEntitiesAreSkippedAndCounted) {
    EntityManager em;
    const Entity dead = em.CreateEntity();
    em.AddComponent(dead, Order{1});
    em.AddBuffer<Record>(dead);
    const Entity alive = em.CreateEntity();
    em.DestroyEntity(dead);
    const Entity reused = em.CreateEntity();  // same index, new version: `dead` is stale
    ASSERT_EQ(reused.Index, dead.Index);
    ASSERT_NE(reused.Version, dead.Version);

    EntityCommandBuffer ecb;
    ecb.DestroyEntity(dead);
    ecb.RemoveComponent<Order>(dead);
    ecb.AddComponent(dead, Order{2});
    ecb.SetComponent(dead, Order{3});
    ecb.AppendToBuffer(dead, Record{});
    ecb.AddBuffer<Record>(dead);
    ecb.Instantiate(dead);
    ecb.RemoveComponent<Order>(alive);  // absent: a counted no-op
    ecb.SetComponent(alive, Order{4});  // absent: skipped
    ecb.AppendToBuffer(alive, Record{});
    ecb.AddComponent<Marker>(alive);
    const int entitiesBefore = em.EntityCount();
    const PlaybackResult r = ecb.Playback(em);
    EXPECT_EQ(r.Skipped, 10);
    EXPECT_EQ(r.Played, 1);
    EXPECT_EQ(em.EntityCount(), entitiesBefore);
    EXPECT_TRUE(em.HasComponent<Marker>(alive));
    EXPECT_FALSE(em.HasComponent<Order>(alive));
    EXPECT_EQ(em.Stats().SkippedCommands, 10);
    EXPECT_TRUE(em.Exists(reused));  // nothing aimed at the stale reference reached it
    EXPECT_FALSE(em.HasComponent<Order>(reused));
    EXPECT_FALSE(em.HasBuffer<Record>(reused));

    // Destroying twice: the second is skipped.
    EntityCommandBuffer twice;
    twice.DestroyEntity(alive);
    twice.DestroyEntity(alive);
    twice.AddComponent(alive, Order{5});
    EXPECT_EQ(twice.Playback(em).Skipped, 2);
    EXPECT_FALSE(em.Exists(alive));
}

TEST(CommandBuffer, InstantiateOfANullTemplateMakesNothing) {
    EntityManager em;
    EntityCommandBuffer ecb;
    const Entity p = ecb.Instantiate(Entity::Null);
    EXPECT_EQ(p, Entity::Null);
    ecb.AddComponent(p, Order{1});  // on Null: skipped at playback
    EXPECT_EQ(ecb.NullInstantiatesRecorded(), 1);
    const PlaybackResult r = ecb.Playback(em);
    EXPECT_EQ(r.NullInstantiates, 1);
    EXPECT_EQ(r.Skipped, 1);
    EXPECT_EQ(em.EntityCount(), 0);
    EXPECT_EQ(em.Stats().NullInstantiates, 1);
}

TEST(CommandBuffer, PlaceholderOfAnotherBufferOrOfASkippedInstantiateBecomesNull) {
    EntityManager em;
    const Entity tmpl = em.CreateEntity();
    EntityCommandBuffer first;
    const Entity foreign = first.CreateEntity();
    EntityCommandBuffer second;
    em.DestroyEntity(tmpl);
    const Entity fromDead = second.Instantiate(tmpl);
    const Entity holder = second.CreateEntity();
    second.AddComponent(holder, Owner{foreign, 1});
    second.AddComponent(holder, Pair{0, fromDead, 0.0f, holder});
    second.AddComponent(fromDead, Order{1});
    const PlaybackResult r = second.Playback(em);
    EXPECT_EQ(r.Skipped, 2);  // the instantiate and the add on its placeholder
    const Entity real = em.Query<Owner>().ToEntityArray().at(0);
    EXPECT_EQ(em.GetComponent<Owner>(real).Value, Entity::Null);
    EXPECT_EQ(em.GetComponent<Pair>(real).Left, Entity::Null);
    EXPECT_EQ(em.GetComponent<Pair>(real).Right, real);
    first.Playback(em);
}

TEST(CommandBuffer, PlaybackSortsBySortKeyThenRecordingOrder) {
    EntityManager em;
    const Entity log = em.CreateEntity();
    em.AddBuffer<Order>(log);
    EntityCommandBuffer ecb;
    auto writer = ecb.AsParallelWriter();
    writer.AppendToBuffer(5, log, Order{50});
    writer.AppendToBuffer(1, log, Order{10});
    writer.AppendToBuffer(5, log, Order{51});
    ecb.AppendToBuffer(log, Order{-1});  // the buffer's own commands come first
    writer.AppendToBuffer(0, log, Order{0});
    writer.AppendToBuffer(1, log, Order{11});
    ecb.Playback(em);
    const int expected[] = {-1, 0, 10, 11, 50, 51};
    auto b = em.GetBuffer<Order>(log);
    ASSERT_EQ(b.Length(), 6);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(b[i].Value, expected[i]);
}

TEST(CommandBuffer, ParallelJobsRecordTheSameOrderForAnyWorkerCount) {
    auto run = [](int workers) {
        EntityManager em;
        em.SetWorkerCount(workers);
        for (int i = 0; i < 5000; ++i) em.AddComponent(em.CreateEntity(), Order{i});
        const Entity log = em.CreateEntity();
        em.AddBuffer<Order>(log);
        EntityCommandBuffer ecb;
        auto writer = ecb.AsParallelWriter();
        // Same sort key for every entity of a chunk: order inside the chunk must still hold.
        em.Query<Order>().ScheduleParallel([&](Entity e, const Order& o, ForEachIndex idx) {
            writer.AppendToBuffer(idx.ChunkIndex, log, Order{o.Value});
            if (o.Value % 7 == 0) {
                const Entity made = writer.CreateEntity(idx.ChunkIndex);
                writer.AddComponent(idx.ChunkIndex, made, Owner{e, o.Value});
            }
        });
        ecb.Playback(em);
        std::vector<int> seen;
        for (const Order& o : em.GetBuffer<Order>(log)) seen.push_back(o.Value);
        return std::make_pair(seen, em.ComputeHash());
    };
    const auto one = run(1);
    ASSERT_EQ(one.first.size(), 5000u);
    for (int i = 0; i < 5000; ++i) ASSERT_EQ(one.first[static_cast<size_t>(i)], i);
    for (int workers : {2, 8}) {
        const auto other = run(workers);
        EXPECT_EQ(other.first, one.first);
        EXPECT_EQ(other.second, one.second);
    }
}
