/*
 * Checks how EntityManager hands out entities and stores their components, buffers and singletons,
 * and what its lookups and its hash see. Tests work on managers of their own, so indices start at
 * 1 and many expected values can be written as constants. Adding or removing a component moves an
 * entity to another archetype, and destroying one frees its index, so values are read back through
 * Entity handles after such steps. The last tests turn to padding: they compare the field mask
 * with the compiler's built-in and hash worlds that differ only in padding bytes.
 */
#include "engine/ecs/EntityManager.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "engine/ecs/LocalTransform.h"

using namespace engine;

namespace {
// The defaults are not zero, so a value-initialized Health (100, level 1) can be told from memory
// that was merely zeroed.
struct Health {
    float Value = 100.0f;
    int Level = 1;
};
struct Speed {
    float Value = 0.0f;
};
struct EnemyTag {};
struct Link {
    Entity Target;
    int Weight = 0;
};
struct Item {
    Entity Source;
    int Count = 0;
};
// Three bytes of padding after the flag.
struct Flagged {
    bool Flag = false;
    float Value = 0.0f;
};

// A value whose padding bytes hold the given filler, as a writer's stack might leave them.
Flagged FlaggedWithFiller(unsigned char filler) {
    alignas(Flagged) unsigned char bytes[sizeof(Flagged)];
    std::memset(bytes, filler, sizeof bytes);
    // Default initialization writes the fields through their member initializers and leaves the
    // padding alone, so the filler stays in the three bytes after Flag.
    auto* value = new (bytes) Flagged;
    value->Flag = true;
    value->Value = 2.5f;
    Flagged out;
    // Copying the raw bytes carries the padding along, which a member by member copy need not do.
    std::memcpy(static_cast<void*>(&out), bytes, sizeof out);
    return out;
}
}  // namespace

TEST(EntityManager, IndicesStartAtOneAndAreReusedFirstInFirstOutWithANewVersion) {
    EntityManager em;
    const Entity a = em.CreateEntity();
    const Entity b = em.CreateEntity();
    const Entity c = em.CreateEntity();
    EXPECT_EQ(a, (Entity{1, 1}));
    EXPECT_EQ(b, (Entity{2, 1}));
    EXPECT_EQ(c, (Entity{3, 1}));
    EXPECT_TRUE(em.DestroyEntity(b));
    EXPECT_TRUE(em.DestroyEntity(a));
    EXPECT_FALSE(em.DestroyEntity(a));
    EXPECT_FALSE(em.Exists(a));
    // Index 2 was freed before index 1, so it comes back first, with its version raised from 1 to
    // 2. Once both are taken the queue is empty and the next create gets the fresh index 4.
    EXPECT_EQ(em.CreateEntity(), (Entity{2, 2}));
    EXPECT_EQ(em.CreateEntity(), (Entity{1, 2}));
    EXPECT_EQ(em.CreateEntity(), (Entity{4, 1}));
    EXPECT_FALSE(em.Exists(Entity::Null));
    EXPECT_EQ(em.EntityCount(), 4);
}

// Long cycles of frees and reuses, with frees arriving while older ones still wait, so the queue
// of free indices drops its reused front on the way.
TEST(EntityManager, FreedIndicesStayFirstInFirstOutOverLongCycles) {
    EntityManager em;
    std::vector<Entity> live;
    for (int i = 0; i < 5000; ++i) live.push_back(em.CreateEntity());
    std::vector<int> expected;  // the order of freeing, which reuse must follow
    size_t reused = 0;
    for (int round = 0; round < 6; ++round) {
        // Free every third live entity, then reuse a part of all that wait.
        std::vector<Entity> kept;
        for (size_t i = 0; i < live.size(); ++i) {
            // The remainder shifts with the round, so the freed positions differ from one round to
            // the next.
            if (i % 3 == static_cast<size_t>(round % 3)) {
                ASSERT_TRUE(em.DestroyEntity(live[i]));
                expected.push_back(live[i].Index);
            } else {
                kept.push_back(live[i]);
            }
        }
        live = kept;
        // Taking two thirds leaves older frees waiting when the next round adds more. In round 0,
        // 1667 entities are freed and 1111 reused, so 556 still stand in front of the frees of
        // round 1.
        const size_t take = (expected.size() - reused) * 2 / 3;
        for (size_t k = 0; k < take; ++k, ++reused) {
            const Entity e = em.CreateEntity();
            ASSERT_EQ(e.Index, expected[reused]) << "round " << round << " reuse " << k;
            live.push_back(e);
        }
    }
    EXPECT_EQ(em.EntityCount(), static_cast<int>(live.size()));
    for (const Entity e : live) EXPECT_TRUE(em.Exists(e));
}

TEST(EntityManager, ComponentsAddReplaceSetRemoveAndMissingValues) {
    EntityManager em;
    const Entity e = em.CreateEntity();
    EXPECT_FALSE(em.HasComponent<Health>(e));
    EXPECT_EQ(em.GetComponent<Health>(e).Value, 100.0f);  // value-initialized when absent
    // SetComponent writes only to a component that is present. On an absent one it returns false
    // and does not add it, unlike AddComponent, which adds or replaces.
    EXPECT_FALSE(em.SetComponent(e, Health{5.0f, 2}));
    EXPECT_FALSE(em.HasComponent<Health>(e));
    EXPECT_TRUE(em.AddComponent(e, Health{50.0f, 3}));
    EXPECT_TRUE(em.AddComponent(e, Health{60.0f, 4}));  // replaces
    EXPECT_EQ(em.GetComponent<Health>(e).Value, 60.0f);
    em.AddComponent<EnemyTag>(e);
    em.AddComponent(e, Speed{2.0f});
    EXPECT_EQ(em.GetComponent<Health>(e).Level, 4);  // kept across archetype moves
    em.GetComponentRW<Speed>(e).Value = 7.0f;
    EXPECT_EQ(em.GetComponent<Speed>(e).Value, 7.0f);
    EXPECT_TRUE(em.RemoveComponent<Health>(e));
    EXPECT_FALSE(em.RemoveComponent<Health>(e));
    EXPECT_TRUE(em.HasComponent<EnemyTag>(e));
    EXPECT_EQ(em.GetComponent<Speed>(e).Value, 7.0f);
    em.DestroyEntity(e);
    // The stale handle still carries a once valid index, but its entity is gone, so adds and
    // removes report false.
    EXPECT_FALSE(em.AddComponent(e, Health{}));
    EXPECT_FALSE(em.RemoveComponent<Speed>(e));
}

// Creating with values, one by one or as a wave, places each entity once in its final archetype:
// values written, untouched fields at their defaults, indices as single creates would give them
// (freed ones first), and the wave spread over as many chunks as it needs.
TEST(EntityManager, CreationWithValuesOneByOneAndAsAWave) {
    EntityManager em;
    const Entity one = em.CreateEntity(Speed{3.0f}, Health{5.0f, 2}, EnemyTag{});
    EXPECT_EQ(em.GetComponent<Speed>(one).Value, 3.0f);
    EXPECT_EQ(em.GetComponent<Health>(one).Level, 2);
    EXPECT_TRUE(em.HasComponent<EnemyTag>(one));
    // Two values of one type make a single component, and the later value wins.
    const Entity twice = em.CreateEntity(Speed{1.0f}, Speed{2.0f});
    EXPECT_EQ(em.GetComponent<Speed>(twice).Value, 2.0f);

    std::vector<Entity> freed;
    for (int i = 0; i < 3; ++i) freed.push_back(em.CreateEntity());
    for (const Entity e : freed) em.DestroyEntity(e);
    constexpr int Wave = 20000;
    em.CreateEntities<Health, EnemyTag, Speed>(Wave, [](int i, Health& h, EnemyTag&, Speed& s) {
        if (i % 2 == 0) h.Level = i;  // odd ones keep the default Health
        s.Value = static_cast<float>(i);
    });
    auto query = em.Query<Health, EnemyTag, Speed>();
    const auto wave = query.ToEntityArray();
    // `twice` has Speed alone and does not match the query. `one` lists the same types in another
    // order and still matches.
    ASSERT_EQ(wave.size(), static_cast<size_t>(Wave + 1));  // with `one`
    EXPECT_GT(query.Chunks().size(), 2u);
    for (int i = 0; i < Wave; ++i) {
        // `one` was placed first, so wave entity i sits one position later.
        const Entity e = wave[static_cast<size_t>(i) + 1];
        // `one` and `twice` hold indices 1 and 2, and the freed entities had 3, 4 and 5. Wave
        // entities 0 to 2 take those back in order; entity 3 gets 5 + 1 + 3 - 3 = 6, entity 4 gets
        // 7, and so on.
        const int expectedIndex = i < 3 ? freed[static_cast<size_t>(i)].Index : freed.back().Index + 1 + i - 3;
        ASSERT_EQ(e.Index, expectedIndex) << i;
        ASSERT_EQ(em.GetComponent<Speed>(e).Value, static_cast<float>(i)) << i;
        ASSERT_EQ(em.GetComponent<Health>(e).Level, i % 2 == 0 ? i : 1) << i;
        ASSERT_EQ(em.GetComponent<Health>(e).Value, 100.0f) << i;
    }
    EXPECT_EQ(em.EntityCount(), 2 + Wave);
}

TEST(EntityManager, SwapBackKeepsOtherEntitiesIntact) {
    EntityManager em;
    std::vector<Entity> all;
    for (int i = 0; i < 1000; ++i) {
        const Entity e = em.CreateEntity();
        em.AddComponent(e, Health{static_cast<float>(i), i});
        all.push_back(e);
    }
    // Both loops open holes in the chunks holding Health, by destroying an entity or by moving it
    // to another archetype. The entities with i % 3 == 2 stay behind; Level equals i, so a
    // survivor whose recorded row was not updated after being moved into a hole would read another
    // entity's number.
    for (int i = 0; i < 1000; i += 3) em.DestroyEntity(all[static_cast<size_t>(i)]);
    for (int i = 1; i < 1000; i += 3) em.RemoveComponent<Health>(all[static_cast<size_t>(i)]);
    for (int i = 0; i < 1000; ++i) {
        const Entity e = all[static_cast<size_t>(i)];
        if (i % 3 == 0) {
            EXPECT_FALSE(em.Exists(e));
        } else if (i % 3 == 1) {
            EXPECT_FALSE(em.HasComponent<Health>(e));
        } else {
            ASSERT_EQ(em.GetComponent<Health>(e).Level, i);
        }
    }
}

TEST(EntityManager, AnArchetypeCountsTheLivingEntitiesThatMoveOutOfIt) {
    EntityManager em;
    const Entity a = em.CreateEntity<Health>();
    const Entity b = em.CreateEntity<Health>();
    const Entity c = em.CreateEntity<Health>();
    // The pointer is kept across the creation of further archetypes below, so the test also relies
    // on archetypes staying at their address.
    const Archetype* health = em.Find(a)->InChunk->Owner;
    EXPECT_EQ(&em.ArchetypeAt(health->Sequence()), health);
    // Coming, going and changing values leave no one moved.
    em.SetComponent(b, Health{5.0f, 2});
    em.DestroyEntity(c);
    em.CreateEntity<Health>();
    // Health is already there, so this replaces the value in place and the entity does not move.
    em.AddComponent(a, Health{1.0f, 1});
    EXPECT_EQ(health->Departures(), 0u);

    em.AddComponent(a, Speed{2.0f});
    const Archetype* fast = em.Find(a)->InChunk->Owner;
    EXPECT_EQ(health->Departures(), 1u);
    EXPECT_EQ(fast->Departures(), 0u);
    em.RemoveComponent<Speed>(a);
    em.RemoveComponent<Health>(b);
    // The new entity starts in the Health archetype and leaves it when the buffer is added. With
    // the earlier moves of a and b that makes three departures; destroying c added none.
    em.AddBuffer<Item>(em.CreateEntity<Health>());
    EXPECT_EQ(fast->Departures(), 1u);
    EXPECT_EQ(health->Departures(), 3u);
}

TEST(EntityManager, InstantiateCopiesEverythingButPrefabAndQueriesSkipTemplates) {
    EntityManager em;
    const Entity tmpl = em.CreateEntity<Prefab, Health, BufferOf<Item>>();
    em.SetComponent(tmpl, Health{10.0f, 9});
    em.GetBuffer<Item>(tmpl).Add(Item{tmpl, 3});
    const Entity copy = em.Instantiate(tmpl);
    ASSERT_TRUE(em.Exists(copy));
    EXPECT_FALSE(em.HasComponent<Prefab>(copy));
    EXPECT_EQ(em.GetComponent<Health>(copy).Level, 9);
    auto buffer = em.GetBuffer<Item>(copy);
    ASSERT_EQ(buffer.Length(), 1);
    EXPECT_EQ(buffer[0].Count, 3);
    // Growing the copy must leave the template's buffer at one element; a shallow copy of the
    // storage would let the two affect each other.
    buffer.Add(Item{copy, 4});  // the copy owns its own storage
    EXPECT_EQ(em.GetBuffer<Item>(tmpl).Length(), 1);
    // A plain query leaves out the template and counts just the copy. IncludePrefab brings the
    // template back in, which gives 2.
    EXPECT_EQ(em.Query<Health>().CalculateEntityCount(), 1);
    EXPECT_EQ(em.CreateEntityQuery(QueryDesc().With<Health>().IncludePrefab()).CalculateEntityCount(), 2);

    const int64_t before = em.Stats().NullInstantiates;
    // A null template is not fatal: the call returns Null and the statistics count it, so the
    // caller can go on.
    EXPECT_EQ(em.Instantiate(Entity::Null), Entity::Null);
    EXPECT_EQ(em.Stats().NullInstantiates, before + 1);
}

TEST(EntityManager, DynamicBufferOperations) {
    EntityManager em;
    const Entity e = em.CreateEntity();
    // Asking for a buffer the entity does not have gives a handle that is not created, and adds
    // nothing to the entity.
    EXPECT_FALSE(em.GetBuffer<Item>(e).IsCreated());
    auto b = em.AddBuffer<Item>(e);
    for (int i = 0; i < 20; ++i) b.Add(Item{Entity::Null, i});
    EXPECT_EQ(b.Length(), 20);
    // Removal keeps the order of the rest: element 1 moves to the front. Insert at 0 below shifts
    // it back to position 1.
    b.RemoveAt(0);
    EXPECT_EQ(b[0].Count, 1);
    EXPECT_EQ(b.Length(), 19);
    b.Insert(0, Item{Entity::Null, 42});
    EXPECT_EQ(b[0].Count, 42);
    EXPECT_EQ(b[1].Count, 1);
    b.Clear();
    EXPECT_EQ(em.GetBuffer<Item>(e).Length(), 0);
    em.GetBuffer<Item>(e).Add(Item{e, 1});
    // The move changes where the entity is stored, so the buffer is fetched anew below instead of
    // going on with the handle b.
    em.AddComponent(e, Health{});  // the buffer moves with the entity
    EXPECT_EQ(em.GetBuffer<Item>(e)[0].Count, 1);
    EXPECT_EQ(em.AddBuffer<Item>(e).Length(), 0);  // adding again clears
    EXPECT_TRUE(em.RemoveBuffer<Item>(e));
    EXPECT_FALSE(em.HasBuffer<Item>(e));
}

TEST(EntityManager, SingletonsReadWriteTryAndZeroWhenMissing) {
    EntityManager em;
    EXPECT_FALSE(em.HasSingleton<Health>());
    EXPECT_EQ(em.GetSingleton<Speed>().Value, 0.0f);
    Speed s;
    EXPECT_FALSE(em.TryGetSingleton(s));
    EXPECT_EQ(em.TryGetSingletonRW<Speed>(), nullptr);
    EXPECT_EQ(em.GetSingletonEntity<Speed>(), Entity::Null);

    const Entity e = em.CreateEntity();
    em.AddComponent(e, Speed{3.0f});
    // Carrying Prefab keeps this one out of the singleton search, so e remains the single match.
    em.CreateEntity<Prefab, Speed>();  // templates do not count
    EXPECT_TRUE(em.HasSingleton<Speed>());
    EXPECT_EQ(em.GetSingletonEntity<Speed>(), e);
    em.GetSingletonRW<Speed>().Value = 4.0f;
    EXPECT_EQ(em.GetComponent<Speed>(e).Value, 4.0f);
    ASSERT_TRUE(em.TryGetSingleton(s));
    EXPECT_EQ(s.Value, 4.0f);

    std::vector<std::string> errors;
    // The sink is global and captures the local vector by reference, so it must be reset before
    // this test returns.
    EcsLog::SetSink([&](EcsLogLevel level, std::string_view, std::string_view m) {
        if (level == EcsLogLevel::Error) errors.emplace_back(m);
    });
    // With two matches there is no singleton: HasSingleton turns false, and reading gives a
    // value-initialized Speed and logs an error.
    em.AddComponent(em.CreateEntity(), Speed{9.0f});
    EXPECT_FALSE(em.HasSingleton<Speed>());
    EXPECT_EQ(em.GetSingleton<Speed>().Value, 0.0f);  // not silently one of them
    EcsLog::SetSink({});
    EXPECT_FALSE(errors.empty());

    const Entity holder = em.CreateEntity();
    em.AddBuffer<Item>(holder).Add(Item{holder, 5});
    EXPECT_EQ(em.GetSingletonBuffer<Item>().Length(), 1);
    // A buffer is looked up as a singleton through its BufferOf type, just like a component.
    EXPECT_EQ(em.GetSingletonEntity<BufferOf<Item>>(), holder);
}

TEST(EntityManager, LookupsFollowReferences) {
    EntityManager em;
    const Entity a = em.CreateEntity();
    em.AddComponent(a, Health{1.0f, 1});
    const Entity b = em.CreateEntity();
    em.AddComponent(b, Link{a, 2});
    auto health = em.GetComponentLookup<Health>();
    auto links = em.GetComponentLookup<Link>();
    EXPECT_TRUE(health.HasComponent(links[b].Target));
    EXPECT_FALSE(health.HasComponent(b));
    EXPECT_TRUE(health.Set(a, Health{2.0f, 2}));
    EXPECT_EQ(em.GetComponent<Health>(a).Level, 2);
    Health out;
    // The index is that of a living entity but the version is one ahead, so the lookup must treat
    // the handle as another entity.
    EXPECT_FALSE(health.TryGetComponent(Entity{a.Index, a.Version + 1}, out));
    // The lookup is taken before an entity carries EnemyTag and must still see the tag added
    // afterwards.
    auto tags = em.GetComponentLookup<EnemyTag>();
    em.AddComponent<EnemyTag>(b);
    EXPECT_TRUE(tags.HasComponent(b));
    EXPECT_FALSE(tags.HasComponent(a));
}

namespace {
// Has gaps both inside and at the end. Where double is 8 bytes and aligned to 8, the fields fill 1
// + 8 + 2 = 11 of 24 bytes, with 7 bytes of padding after Tag and 6 after Count.
struct Mixed {
    char Tag = 0;
    double Weight = 0.0;
    short Count = 0;
};
// Puts padding inside the elements of an array, between a bool and an Entity, and after the last
// member, so the mask has to descend into nested types and add up their offsets.
struct Holder {
    Link Pair;
    std::array<Flagged, 3> Flags{};
    bool Done = false;
    Entity Owner;
    char Last = 0;
};
// Has no padding, so the mask must leave its bytes unchanged.
struct Unpadded {
    int A = 0;
    float B = 0.0f;
};

// Bytes 1, 2, 3, ... so that a byte left alone and a byte cleared differ everywhere.
template <class T>
bool MaskClearsWhatTheCompilerClears() {
#if __has_builtin(__builtin_clear_padding)
    alignas(T) unsigned char byMask[sizeof(T)];
    alignas(T) unsigned char byCompiler[sizeof(T)];
    // Starting at 1 keeps zero out of the pattern for types below 256 bytes, so a zero found later
    // was written by the clearing.
    for (std::size_t i = 0; i < sizeof(T); ++i) byMask[i] = byCompiler[i] = static_cast<unsigned char>(i + 1);
    ComponentTypes::ClearPaddingByMask<T>(byMask);
    __builtin_clear_padding(reinterpret_cast<T*>(byCompiler));
    return std::memcmp(byMask, byCompiler, sizeof(T)) == 0;
#else
    // Without the built-in there is no reference to compare with, so the test then rests on the
    // explicit checks of the Flagged mask.
    return true;
#endif
}
}  // namespace

// Compilers without a padding built-in clear padding by a mask from the component's fields: it
// clears exactly the bytes GCC's built-in does, nested structs, arrays and Entity fields included.
TEST(EntityManager, ThePaddingMaskOfOtherCompilersMatchesGccs) {
    EXPECT_TRUE(MaskClearsWhatTheCompilerClears<Flagged>());
    EXPECT_TRUE(MaskClearsWhatTheCompilerClears<Mixed>());
    EXPECT_TRUE(MaskClearsWhatTheCompilerClears<Holder>());
    EXPECT_TRUE(MaskClearsWhatTheCompilerClears<Link>());
    EXPECT_TRUE(MaskClearsWhatTheCompilerClears<Unpadded>());
    EXPECT_TRUE(MaskClearsWhatTheCompilerClears<LocalTransform>());
    const std::vector<std::byte> flagged = FieldByteMask<Flagged>();
    ASSERT_EQ(flagged.size(), sizeof(Flagged));
    // The mask holds one byte for each byte of the type: 0xFF where a field lies, here Flag at
    // offset 0, and 0 for padding, which begins at offset 1.
    EXPECT_EQ(flagged[0], std::byte{0xFF});
    EXPECT_EQ(flagged[1], std::byte{0});
}

TEST(EntityManager, TheHashSeesFieldsNotPadding) {
    const auto hashWith = [](unsigned char filler) {
        EntityManager em;
        const Entity e = em.CreateEntity();
        em.AddComponent(e, FlaggedWithFiller(filler));
        // The same value also goes into a buffer, since component data and buffer elements both
        // feed the hash and both must ignore the filler.
        em.AddBuffer<Flagged>(e).Add(FlaggedWithFiller(filler));
        return em.ComputeHash();
    };
    EXPECT_EQ(hashWith(0x00), hashWith(0xA5));

    EntityManager em;
    const Entity e = em.CreateEntity();
    em.AddComponent(e, FlaggedWithFiller(0x00));
    const uint64_t before = em.ComputeHash();
    // Changing Value from 2.5 to 3 must change the hash; otherwise a hash that ignored the data
    // altogether would pass the check above.
    em.GetComponentRW<Flagged>(e).Value = 3.0f;
    EXPECT_NE(em.ComputeHash(), before);
}
