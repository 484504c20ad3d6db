#include "engine/ecs/EntityCommandBuffer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ecs/EcsLog.h"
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

TEST(CommandBuffer, PlaybackFollowsRecordingStepsThenSortKeys) {
    EntityManager em;
    const Entity log = em.CreateEntity();
    em.AddBuffer<Order>(log);
    EntityCommandBuffer ecb;
    auto writer = ecb.AsParallelWriter();
    ecb.AppendToBuffer(log, Order{-2});  // recorded first: plays first
    writer.AppendToBuffer(5, log, Order{50});
    writer.AppendToBuffer(1, log, Order{10});
    writer.AppendToBuffer(5, log, Order{51});
    ecb.AppendToBuffer(log, Order{-1});  // after the writers' commands above, before those below
    ecb.AppendToBuffer(log, Order{-3});
    writer.AppendToBuffer(0, log, Order{0});
    writer.AppendToBuffer(1, log, Order{11});
    ecb.Playback(em);
    const std::vector<int> expected{-2, 10, 50, 51, -1, -3, 0, 11};
    std::vector<int> seen;
    for (const Order& o : em.GetBuffer<Order>(log)) seen.push_back(o.Value);
    EXPECT_EQ(seen, expected);
}

TEST(CommandBuffer, MainThreadCommandsAfterAJobPlayAfterItAndNameItsPlaceholders) {
    for (int workers : {1, 8}) {
        EntityManager em;
        em.SetWorkerCount(workers);
        for (int i = 0; i < 3000; ++i) em.CreateEntity(Order{i});
        const Entity doomed = em.CreateEntity(Order{-1});
        EntityCommandBuffer ecb;
        ecb.AddComponent(doomed, Marker{});  // before the job: plays before it
        auto writer = ecb.AsParallelWriter();
        std::vector<Entity> made(3001);
        em.Query<Order>().ScheduleParallel([&](const Order& o, ForEachIndex idx) {
            const Entity m = writer.CreateEntity(idx.EntityInQueryIndex);
            writer.AddComponent(idx.EntityInQueryIndex, m, Owner{Entity::Null, o.Value});
            made[static_cast<size_t>(idx.EntityInQueryIndex)] = m;
            if (o.Value == -1) writer.SetComponent(idx.EntityInQueryIndex, doomed, Order{-5});
        });
        // The main thread names the job's placeholders, in commands and inside values.
        for (size_t i = 0; i + 1 < made.size(); ++i) ecb.AddComponent(made[i], Pair{1, made[i + 1], 0.0f, Entity::Null});
        ecb.DestroyEntity(doomed);  // after the job's SetComponent on it
        const PlaybackResult r = ecb.Playback(em);
        EXPECT_EQ(r.Skipped, 0) << workers;
        EXPECT_EQ(r.OutOfOrderPlaceholders, 0) << workers;
        EXPECT_FALSE(em.Exists(doomed));
        const auto owners = em.Query<Owner>().ToEntityArray();
        ASSERT_EQ(owners.size(), 3001u);
        int linked = 0;
        for (const Entity e : owners) {
            if (!em.HasComponent<Pair>(e)) continue;
            ++linked;
            const Entity next = em.GetComponent<Pair>(e).Left;
            ASSERT_TRUE(em.Exists(next));
            EXPECT_TRUE(em.HasComponent<Owner>(next));
        }
        EXPECT_EQ(linked, 3000) << workers;
    }
}

TEST(CommandBuffer, APlaceholderUsedBeforeItsCreationPlaysIsAReportedError) {
    std::vector<std::string> errors;
    EcsLog::SetSink([&](EcsLogLevel level, std::string_view, std::string_view m) {
        if (level == EcsLogLevel::Error) errors.emplace_back(m);
    });
    EntityManager em;
    EntityCommandBuffer ecb;
    auto writer = ecb.AsParallelWriter();
    const Entity late = writer.CreateEntity(5);
    writer.AddComponent(1, late, Order{1});  // sort key 1 plays before the create at 5
    const Entity holder = writer.CreateEntity(2);
    writer.AddComponent(2, holder, Owner{late, 2});
    const PlaybackResult r = ecb.Playback(em);
    EcsLog::SetSink({});
    EXPECT_EQ(r.Skipped, 1);
    EXPECT_EQ(r.OutOfOrderPlaceholders, 2);
    EXPECT_EQ(em.Stats().OutOfOrderPlaceholders, 2);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(em.EntityCount(), 2);
    const Entity real = em.Query<Owner>().ToEntityArray().at(0);
    EXPECT_EQ(em.GetComponent<Owner>(real).Value, Entity::Null);
    EXPECT_EQ(em.Query<Order>().CalculateEntityCount(), 0);
}

TEST(CommandBuffer, AReusedBufferDoesNotResolvePlaceholdersOfAnEarlierRecording) {
    EntityManager em;
    EntityCommandBuffer ecb;
    const Entity first = ecb.CreateEntity();
    ecb.AddComponent(first, Order{1});
    ecb.Playback(em);
    const Entity second = ecb.CreateEntity();
    ecb.AddComponent(second, Order{2});
    ecb.AddComponent(first, Marker{});  // stale: must not land on `second`'s entity
    const Entity holder = ecb.CreateEntity();
    ecb.AddComponent(holder, Owner{first, 3});
    const PlaybackResult r = ecb.Playback(em);
    EXPECT_EQ(r.Skipped, 1);
    EXPECT_EQ(em.Query<Marker>().CalculateEntityCount(), 0);
    const Entity real = em.Query<Owner>().ToEntityArray().at(0);
    EXPECT_EQ(em.GetComponent<Owner>(real).Value, Entity::Null);
}

TEST(CommandBuffer, CreateWithAddsPlacesEveryValueAndTheLaterOfTwoAdds) {
    EntityManager em;
    EntityCommandBuffer ecb;
    for (int i = 0; i < 3; ++i) {
        const Entity e = ecb.CreateEntity();
        ecb.AddComponent(e, Order{i});
        ecb.AddComponent<Marker>(e);
        ecb.AddComponent(e, Order{10 + i});
        ecb.AddComponent(e, Owner{e, i});
    }
    const Entity bare = ecb.CreateEntity();
    ecb.AddBuffer<Record>(bare).Add(Record{bare, Entity::Null});
    const PlaybackResult r = ecb.Playback(em);
    EXPECT_EQ(r.Played, 3 * 5 + 2);
    EXPECT_EQ(r.Skipped, 0);
    const auto made = em.Query<Order, Marker, Owner>().ToEntityArray();
    ASSERT_EQ(made.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const Entity e = made[static_cast<size_t>(i)];
        EXPECT_EQ(em.GetComponent<Order>(e).Value, 10 + i);
        EXPECT_EQ(em.GetComponent<Owner>(e).Value, e);
        EXPECT_EQ(em.GetComponent<Owner>(e).Tag, i);
    }
    const Entity b = em.Query<BufferOf<Record>>().ToEntityArray().at(0);
    EXPECT_EQ(em.GetBuffer<Record>(b)[0].Hitbox, b);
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

namespace {
// How one recorded create looks: the adds that follow it on its placeholder.
enum class Spawn { OrderOwner, OrderOnly, OrderPair, Bare, OrderOwnerMarker, OwnerOrder };

struct SpawnedWant {
    Spawn Kind;
    int Value;
    int Previous;  // the create whose placeholder the values name, -1 for none
};
}  // namespace

// Creates of one kind in a row play as one batch; a create that starts like the run before it and
// then has fewer, other or more adds leaves it and starts a run of its own; other commands end a
// run. Every entity still gets its values, its index in recording order and the real entity of
// the placeholder its values name.
TEST(CommandBuffer, CreateRunsPlaceEveryEntityInRecordingOrderAcrossPatternChanges) {
    std::vector<SpawnedWant> wants;
    // A long run that fills several chunks, then kinds mixed by a fixed sequence.
    for (int i = 0; i < 6000; ++i) wants.push_back({Spawn::OrderOwner, i, i > 0 ? i - 1 : -1});
    uint32_t seed = 12345;
    for (int i = 6000; i < 9000; ++i) {
        seed = seed * 1664525u + 1013904223u;
        const auto kind = static_cast<Spawn>((seed >> 24) % 6);
        // Kinds repeat in stretches so runs form and break.
        const Spawn k = (seed >> 20) % 4 == 0 ? kind : wants.back().Kind;
        wants.push_back({k, i, (seed >> 16) % 3 == 0 ? -1 : i - 1 - static_cast<int>((seed >> 8) % 40)});
    }

    EntityManager em;
    const Entity log = em.CreateEntity();
    em.AddBuffer<Order>(log);
    EntityCommandBuffer ecb;
    std::vector<Entity> placeholders;
    int appends = 0;
    for (size_t i = 0; i < wants.size(); ++i) {
        const SpawnedWant& w = wants[i];
        const Entity prev = w.Previous >= 0 ? placeholders[static_cast<size_t>(w.Previous)] : Entity::Null;
        const Entity e = ecb.CreateEntity();
        placeholders.push_back(e);
        switch (w.Kind) {
            case Spawn::OrderOwner:
                ecb.AddComponent(e, Order{w.Value});
                ecb.AddComponent(e, Owner{prev, w.Value});
                break;
            case Spawn::OrderOnly:
                ecb.AddComponent(e, Order{w.Value});
                break;
            case Spawn::OrderPair:
                ecb.AddComponent(e, Order{w.Value});
                ecb.AddComponent(e, Pair{w.Value, prev, 0.5f, e});
                break;
            case Spawn::Bare:
                break;
            case Spawn::OrderOwnerMarker:
                ecb.AddComponent(e, Order{w.Value});
                ecb.AddComponent(e, Owner{prev, w.Value});
                ecb.AddComponent<Marker>(e);
                break;
            case Spawn::OwnerOrder:
                ecb.AddComponent(e, Owner{prev, w.Value});
                ecb.AddComponent(e, Order{w.Value});
                break;
        }
        if (i % 997 == 0) {
            ecb.AppendToBuffer(log, Order{w.Value});  // another command ends the run
            ++appends;
        }
    }
    const PlaybackResult r = ecb.Playback(em);
    EXPECT_EQ(r.Skipped, 0);
    EXPECT_EQ(r.OutOfOrderPlaceholders, 0);
    ASSERT_EQ(em.EntityCount(), 1 + static_cast<int>(wants.size()));
    EXPECT_EQ(em.GetBuffer<Order>(log).Length(), appends);

    // Fresh indices go out in playback order: create i is index 2 + i.
    auto real = [](int i) { return Entity{2 + i, 1}; };
    for (size_t i = 0; i < wants.size(); ++i) {
        const SpawnedWant& w = wants[i];
        const Entity e = real(static_cast<int>(i));
        ASSERT_TRUE(em.Exists(e)) << i;
        const Entity prev = w.Previous >= 0 ? real(w.Previous) : Entity::Null;
        const bool hasOrder = w.Kind != Spawn::Bare;
        const bool hasOwner = w.Kind == Spawn::OrderOwner || w.Kind == Spawn::OrderOwnerMarker || w.Kind == Spawn::OwnerOrder;
        ASSERT_EQ(em.HasComponent<Order>(e), hasOrder) << i;
        ASSERT_EQ(em.HasComponent<Owner>(e), hasOwner) << i;
        ASSERT_EQ(em.HasComponent<Pair>(e), w.Kind == Spawn::OrderPair) << i;
        ASSERT_EQ(em.HasComponent<Marker>(e), w.Kind == Spawn::OrderOwnerMarker) << i;
        if (hasOrder) {
            ASSERT_EQ(em.GetComponent<Order>(e).Value, w.Value) << i;
        }
        if (hasOwner) {
            ASSERT_EQ(em.GetComponent<Owner>(e).Value, prev) << i;
            ASSERT_EQ(em.GetComponent<Owner>(e).Tag, w.Value) << i;
        }
        if (w.Kind == Spawn::OrderPair) {
            const Pair p = em.GetComponent<Pair>(e);
            ASSERT_EQ(p.Before, w.Value) << i;
            ASSERT_EQ(p.Left, prev) << i;
            ASSERT_EQ(p.Right, e) << i;
        }
    }
}

// Adds recorded after other commands, or after a later create, no longer join their create:
// they play on their own, in recording order, and the entity moves to its final archetype.
TEST(CommandBuffer, AddsAfterTheirCreateIsClosedPlayOnTheirOwnInOrder) {
    EntityManager em;
    EntityCommandBuffer ecb;
    const Entity a = ecb.CreateEntity();
    ecb.AddComponent(a, Order{1});
    const Entity b = ecb.CreateEntity();
    ecb.AddComponent(b, Order{2});
    ecb.AddComponent(a, Owner{b, 10});  // a's create is closed: a move at playback
    ecb.AddComponent(b, Order{3});      // b's create is closed too: replaces the value
    ecb.SetComponent(a, Order{4});
    const PlaybackResult r = ecb.Playback(em);
    EXPECT_EQ(r.Skipped, 0);
    EXPECT_EQ(r.Played, 7);
    const Entity ra{1, 1};
    const Entity rb{2, 1};
    EXPECT_EQ(em.GetComponent<Order>(ra).Value, 4);
    EXPECT_EQ(em.GetComponent<Owner>(ra).Value, rb);
    EXPECT_EQ(em.GetComponent<Order>(rb).Value, 3);
    EXPECT_FALSE(em.HasComponent<Owner>(rb));
}

// Jobs create entities in runs on each worker's stream; playback follows the sort keys, so every
// entity gets the same index and values on 1 and 8 workers, and a reused buffer does it again.
TEST(CommandBuffer, CreateRunsFromJobsGiveTheSameWorldOnOneAndEightWorkers) {
    auto run = [](int workers) {
        EntityManager em;
        em.SetWorkerCount(workers);
        for (int i = 0; i < 20000; ++i) em.CreateEntity(Order{i});
        EntityCommandBuffer ecb;
        std::vector<uint64_t> hashes;
        for (int frame = 0; frame < 2; ++frame) {
            auto writer = ecb.AsParallelWriter();
            em.Query<Order>().ScheduleParallel([&](Entity e, const Order& o, ForEachIndex idx) {
                if (o.Value % 2 != 0 || o.Value < 0) return;
                const Entity made = writer.CreateEntity(idx.EntityInQueryIndex);
                writer.AddComponent(idx.EntityInQueryIndex, made, Order{-1 - o.Value});
                if (o.Value % 10 == 0) {
                    writer.AddComponent(idx.EntityInQueryIndex, made, Owner{e, frame});
                } else {
                    writer.AddComponent(idx.EntityInQueryIndex, made, Pair{o.Value, e, 0.0f, made});
                }
            });
            const PlaybackResult r = ecb.Playback(em);
            EXPECT_EQ(r.Skipped, 0);
            EXPECT_EQ(r.OutOfOrderPlaceholders, 0);
            hashes.push_back(em.ComputeHash());
        }
        // The spawned entities sit in playback order, which is sort key order: by the source's
        // value, once per frame.
        int last = -1;
        int frames = 0;
        for (const Entity e : em.Query<Pair>().ToEntityArray()) {
            const Pair p = em.GetComponent<Pair>(e);
            EXPECT_EQ(p.Right, e);
            EXPECT_EQ(em.GetComponent<Order>(p.Left).Value, p.Before);
            if (p.Before <= last) ++frames;
            last = p.Before;
        }
        EXPECT_EQ(frames, 1);
        return hashes;
    };
    const auto one = run(1);
    EXPECT_EQ(run(8), one);
}

// Instantiates of one template with the same adds play as one batch straight into the final
// archetype: the template's values and buffers copied (the buffers deep), Prefab left out, the adds
// written over them. Another template, a template gone by playback and a template that the same
// buffer creates each end the run and play as they would one by one.
TEST(CommandBuffer, InstantiateRunsCopyTheTemplateAndPlaceTheAddsInOneStep) {
    EntityManager em;
    const Entity tmpl = em.CreateEntity<Prefab, Order>();
    em.SetComponent(tmpl, Order{-7});
    auto elements = em.AddBuffer<Record>(tmpl);
    elements.Add(Record{tmpl, Entity::Null});
    elements.Add(Record{Entity::Null, tmpl});
    const Entity other = em.CreateEntity(Prefab{}, Pair{3, Entity::Null, 1.0f, Entity::Null});
    const Entity gone = em.CreateEntity(Prefab{}, Order{1});

    EntityCommandBuffer ecb;
    std::vector<Entity> made;
    for (int i = 0; i < 5000; ++i) {
        const Entity e = ecb.Instantiate(i == 2500 ? other : tmpl);
        ecb.AddComponent(e, Owner{e, i});
        if (i % 1000 != 999) ecb.AddComponent(e, Order{i});  // some keep the template's Order
        made.push_back(e);
    }
    const Entity fromGone = ecb.Instantiate(gone);
    ecb.AddComponent(fromGone, Owner{fromGone, -1});
    const Entity built = ecb.CreateEntity();
    ecb.AddComponent(built, Order{42});
    ecb.AddComponent<Prefab>(built);
    const Entity fromBuilt = ecb.Instantiate(built);
    ecb.AddComponent(fromBuilt, Owner{fromBuilt, -2});
    em.DestroyEntity(gone);
    const PlaybackResult r = ecb.Playback(em);
    EXPECT_EQ(r.Skipped, 2);  // the instantiate of the gone template and its add
    EXPECT_EQ(r.OutOfOrderPlaceholders, 0);

    const auto owners = em.Query<Owner>().ToEntityArray();
    ASSERT_EQ(owners.size(), 5001u);
    std::vector<Entity> byTag(5000);
    Entity last;
    for (const Entity e : owners) {
        const int tag = em.GetComponent<Owner>(e).Tag;
        (tag >= 0 ? byTag[static_cast<size_t>(tag)] : last) = e;
    }
    for (int i = 0; i < 5000; ++i) {
        const Entity e = byTag[static_cast<size_t>(i)];
        ASSERT_EQ(em.GetComponent<Owner>(e).Value, e) << i;
        ASSERT_EQ(em.GetComponent<Owner>(e).Tag, i) << i;
        ASSERT_FALSE(em.HasComponent<Prefab>(e)) << i;
        if (i == 2500) {
            ASSERT_EQ(em.GetComponent<Pair>(e).Before, 3);
            ASSERT_FALSE(em.HasBuffer<Record>(e));
            continue;
        }
        ASSERT_EQ(em.GetComponent<Order>(e).Value, i % 1000 == 999 ? -7 : i) << i;
        auto copied = em.GetBuffer<Record>(e);
        ASSERT_EQ(copied.Length(), 2) << i;
        ASSERT_EQ(copied[0].Hitbox, tmpl) << i;
    }
    em.GetBuffer<Record>(byTag[0]).Add(Record{});  // its own storage, not the template's
    EXPECT_EQ(em.GetBuffer<Record>(tmpl).Length(), 2);
    EXPECT_EQ(em.GetComponent<Owner>(last).Tag, -2);
    EXPECT_EQ(em.GetComponent<Order>(last).Value, 42);
    // No instance passed through the template's own archetype without Prefab on its way.
    QueryDesc between;
    between.With<Order, BufferOf<Record>>().Without<Owner>();
    EXPECT_EQ(em.CreateEntityQuery(between).Chunks().size(), 0u);
}

// A job instantiating a template the main thread creates later in recording order finds no
// template at playback: every such instantiate is out of order and skipped with its adds.
TEST(CommandBuffer, InstantiateOfATemplateCreatedLaterIsOutOfOrder) {
    EcsLog::SetSink([](EcsLogLevel, std::string_view, std::string_view) {});
    EntityManager em;
    EntityCommandBuffer ecb;
    auto writer = ecb.AsParallelWriter();
    const Entity late = writer.CreateEntity(9);
    for (int i = 0; i < 3; ++i) {
        const Entity e = writer.Instantiate(1, late);
        writer.AddComponent(1, e, Order{i});
    }
    const PlaybackResult r = ecb.Playback(em);
    EcsLog::SetSink({});
    EXPECT_EQ(r.OutOfOrderPlaceholders, 3);
    EXPECT_EQ(r.Skipped, 6);
    EXPECT_EQ(em.EntityCount(), 1);
}
