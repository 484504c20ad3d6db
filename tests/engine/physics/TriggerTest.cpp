#include "engine/physics/PhysicsTriggerSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "engine/ecs/LocalToWorld.h"
#include "engine/ecs/LocalTransform.h"
#include "engine/ecs/Parent.h"
#include "engine/math/MathRandom.h"

using namespace engine;

namespace {
struct HitboxMarker {
    int Id = 0;
};

class TriggerWorld : public ::testing::Test {
protected:
    TriggerWorld() : physics(PhysicsTriggerSystem::Install(world)), em(world.GetEntityManager()) {}

    Entity Body(const PhysicsCollider& c, float3 pos, quaternion rot = Math::Identity(), float scale = 1.0f) {
        const Entity e = em.CreateEntity();
        em.AddComponent(e, c);
        em.AddComponent(e, LocalTransform{pos, rot, scale});
        return e;
    }
    std::vector<TriggerEvent> Step() {
        world.Update(1.0f / 60.0f, 1);
        return physics.TriggerEvents();
    }

    World world;
    PhysicsTriggerSystem& physics;
    EntityManager& em;
};

// The pairs of a world that `build` fills, found by testing every pair: what the grid must find.
template <class Build>
std::vector<TriggerEvent> AllPairsOf(Build&& build) {
    World reference;
    build(reference);
    auto& all = PhysicsTriggerSystem::Install(reference);
    all.StepAllPairs();
    return all.TriggerEvents();
}

// A world on `workers` workers with the trigger step in it.
struct WorldOn {
    explicit WorldOn(int workers)
        : em((world.SetWorkerCount(workers), world.GetEntityManager())), physics(PhysicsTriggerSystem::Install(world)) {}
    World world;
    EntityManager& em;
    PhysicsTriggerSystem& physics;
};

// One step by the grid, then the same step by testing every pair (a reference): both lists.
std::pair<std::vector<TriggerEvent>, std::vector<TriggerEvent>> GridThenAllPairs(PhysicsTriggerSystem& p) {
    p.Step();
    std::vector<TriggerEvent> grid = p.TriggerEvents();
    p.StepAllPairs();
    return {std::move(grid), p.TriggerEvents()};
}

// The pairs the grid finds in one step of the same world on `workers` workers (cell size 0: its own).
template <class Build>
std::vector<TriggerEvent> GridPairsOf(Build&& build, int workers, float cell = 0.0f) {
    World w;
    w.SetWorkerCount(workers);
    build(w);
    auto& p = PhysicsTriggerSystem::Install(w);
    p.SetCellSize(cell);
    p.Step();
    return p.TriggerEvents();
}
}  // namespace

TEST_F(TriggerWorld, TouchingCountsAndEveryShapePairIsExact) {
    const auto sphere = PhysicsCollider::Sphere(0.5f);
    const auto capsule = PhysicsCollider::Capsule({0, -1, 0}, {0, 1, 0}, 0.5f);
    const auto box = PhysicsCollider::Box({1.0f, 1.0f, 1.0f});
    const quaternion yaw45 = Math::RotateY(Math::PI / 4);
    struct Case {
        const char* name;
        PhysicsCollider a;
        float3 pa;
        quaternion ra;
        PhysicsCollider b;
        float3 pb;
        quaternion rb;
        bool overlaps;
    } cases[] = {
        {"spheres touching", sphere, {0, 0, 0}, Math::Identity(), sphere, {1, 0, 0}, Math::Identity(), true},
        {"spheres apart", sphere, {0, 0, 0}, Math::Identity(), sphere, {1.001f, 0, 0}, Math::Identity(), false},
        {"sphere beside capsule", sphere, {0.999f, 0.8f, 0}, Math::Identity(), capsule, {0, 0, 0}, Math::Identity(), true},
        {"sphere above capsule end", sphere, {0, 2.01f, 0}, Math::Identity(), capsule, {0, 0, 0}, Math::Identity(), false},
        {"capsules crossed", capsule, {0, 0, 0}, Math::Identity(), capsule, {0.9f, 0, 0}, Math::RotateZ(Math::PI / 2), true},
        {"capsules parallel apart", capsule, {0, 0, 0}, Math::Identity(), capsule, {1.01f, 0, 0}, Math::Identity(), false},
        {"sphere at box face", sphere, {1.5f, 0, 0}, Math::Identity(), box, {0, 0, 0}, Math::Identity(), true},
        {"sphere off box corner", sphere, {1.4f, 1.4f, 0}, Math::Identity(), box, {0, 0, 0}, Math::Identity(), false},
        {"sphere at turned box corner", sphere, {1.9f, 0, 0}, Math::Identity(), box, {0, 0, 0}, yaw45, true},
        {"capsule along box face", capsule, {1.45f, 0, 0}, Math::Identity(), box, {0, 0, 0}, Math::Identity(), true},
        {"capsule clear of box", capsule, {1.55f, 0, 0}, Math::Identity(), box, {0, 0, 0}, Math::Identity(), false},
        {"boxes touching", box, {0, 0, 0}, Math::Identity(), box, {2, 0, 0}, Math::Identity(), true},
        {"boxes turned apart", box, {0, 0, 0}, yaw45, box, {2.9f, 0, 0}, yaw45, false},
        {"boxes turned corners meet", box, {0, 0, 0}, yaw45, box, {2.8f, 0, 0}, yaw45, true},
        {"boxes turned corner in", box, {0, 0, 0}, yaw45, box, {2.3f, 0, 0}, Math::Identity(), true},
        {"scaled spheres", PhysicsCollider::Sphere(0.5f), {0, 0, 0}, Math::Identity(), sphere, {2.4f, 0, 0}, Math::Identity(), false},
    };
    for (const Case& c : cases) {
        World w;
        auto& p = PhysicsTriggerSystem::Install(w);
        EntityManager& m = w.GetEntityManager();
        const Entity a = m.CreateEntity();
        m.AddComponent(a, c.a);
        m.AddComponent(a, LocalTransform{c.pa, c.ra, 1.0f});
        const Entity b = m.CreateEntity();
        m.AddComponent(b, c.b);
        m.AddComponent(b, LocalTransform{c.pb, c.rb, 1.0f});
        w.Update(1.0f / 60.0f, 1);
        EXPECT_EQ(p.TriggerEvents().size(), c.overlaps ? 1u : 0u) << c.name;
    }
    // Scale grows the shape: radius 0.5 at scale 3 reaches 1.5 + 0.5.
    Body(PhysicsCollider::Sphere(0.5f), {0, 0, 0}, Math::Identity(), 3.0f);
    Body(sphere, {2.0f, 0, 0});
    EXPECT_EQ(Step().size(), 1u);
}

TEST_F(TriggerWorld, MasksFilterBothWays) {
    struct Case {
        CollisionFilter a, b;
        bool meets;
    } cases[] = {
        {{1u, 2u}, {2u, 1u}, true},
        {{1u, 2u}, {2u, 4u}, false},  // b does not collide with a's layer
        {{1u, 0u}, {2u, 1u}, false},  // a collides with nothing
        {{3u, 6u}, {4u, 1u}, true},
        {{0u, ~0u}, {~0u, ~0u}, false},  // a belongs nowhere
    };
    for (const Case& c : cases) {
        World w;
        auto& p = PhysicsTriggerSystem::Install(w);
        EntityManager& m = w.GetEntityManager();
        for (const CollisionFilter& f : {c.a, c.b}) {
            const Entity e = m.CreateEntity();
            m.AddComponent(e, PhysicsCollider::Sphere(1.0f, f));
            m.AddComponent(e, LocalTransform::FromPosition({0, 0, 0}));
        }
        w.Update(1.0f / 60.0f, 1);
        EXPECT_EQ(p.TriggerEvents().size(), c.meets ? 1u : 0u);
    }
}

TEST_F(TriggerWorld, PairsAreReportedOncePerStepWhileTheyOverlapLowerIndexFirst) {
    const Entity far = Body(PhysicsCollider::Sphere(0.5f), {100, 0, 0});
    const Entity a = Body(PhysicsCollider::Sphere(0.5f), {0, 0, 0});
    const Entity b = Body(PhysicsCollider::Sphere(0.5f), {0.5f, 0, 0});
    const Entity c = Body(PhysicsCollider::Sphere(0.5f), {0.2f, 0, 0.3f});
    em.DestroyEntity(far);
    const Entity late = Body(PhysicsCollider::Sphere(0.5f), {0.1f, 0, 0});  // reuses the lowest index
    ASSERT_EQ(late.Index, far.Index);
    const std::vector<TriggerEvent> expected = {{late, a}, {late, b}, {late, c}, {a, b}, {a, c}, {b, c}};
    EXPECT_EQ(Step(), expected);
    EXPECT_EQ(Step(), expected);  // still overlapping: reported again, once
    world.Update(1.0f / 60.0f, 0);  // paused frame: no step
    EXPECT_EQ(physics.TriggerEvents(), expected);
    em.SetComponent(late, LocalTransform::FromPosition({50, 0, 0}));
    const std::vector<TriggerEvent> after = {{a, b}, {a, c}, {b, c}};
    EXPECT_EQ(Step(), after);
}

TEST_F(TriggerWorld, ABodyThatLostAComponentStillReports) {
    const Entity hitbox = Body(PhysicsCollider::Sphere(0.5f), {0, 0, 0});
    em.AddComponent(hitbox, HitboxMarker{1});
    const Entity enemy = Body(PhysicsCollider::Sphere(0.5f), {0.5f, 0, 0});
    ASSERT_EQ(Step().size(), 1u);
    em.RemoveComponent<HitboxMarker>(hitbox);
    EXPECT_EQ(Step(), (std::vector<TriggerEvent>{{hitbox, enemy}}));
    // The step's events survive changes made after it, until the next step.
    em.RemoveComponent<PhysicsCollider>(enemy);
    EXPECT_EQ(physics.TriggerEvents().size(), 1u);
    EXPECT_TRUE(Step().empty());
}

namespace {
// What a damage pass does with contacts: HP is written at once; the hit record and the destruction
// of a hit box spent on its hit go through the begin-simulation command buffer.
struct Health {
    int Hp = 10;
};
struct HitRecord {
    Entity Hitbox;
};
struct Spent {
    bool DestroyOnHit = false;
};
class ContactDamageSystem : public SystemBase {
protected:
    void OnUpdate() override {
        EntityManager& m = GetEntityManager();
        EntityCommandBuffer& ecb = CreateBeginSimulationCommandBuffer();
        for (const TriggerEvent& e : GetWorld().GetExistingSystem<PhysicsTriggerSystem>()->TriggerEvents()) {
            const bool aHits = m.HasComponent<Spent>(e.EntityA);
            const Entity hitbox = aHits ? e.EntityA : e.EntityB;
            const Entity target = aHits ? e.EntityB : e.EntityA;
            if (!m.HasComponent<Spent>(hitbox) || !m.HasComponent<Health>(target)) continue;
            bool already = false;
            for (const HitRecord& r : m.GetBuffer<HitRecord>(target)) already = already || r.Hitbox == hitbox;
            if (already) continue;
            m.GetComponentRW<Health>(target).Hp -= 1;
            ecb.AppendToBuffer(target, HitRecord{hitbox});
            if (m.GetComponent<Spent>(hitbox).DestroyOnHit) ecb.DestroyEntity(hitbox);
        }
    }
};
}  // namespace

TEST_F(TriggerWorld, ALongFrameOfSeveralStepsAppliesEachContactOnce) {
    for (const bool destroyOnHit : {false, true}) {
        World w;
        PhysicsTriggerSystem::Install(w);
        w.CreateSystem<ContactDamageSystem>(SystemSlot::FixedStep);
        EntityManager& m = w.GetEntityManager();
        auto body = [&](float3 pos) {
            const Entity e = m.CreateEntity();
            m.AddComponent(e, PhysicsCollider::Sphere(0.5f));
            m.AddComponent(e, LocalTransform::FromPosition(pos));
            return e;
        };
        const Entity hitbox = body({0, 0, 0});
        m.AddComponent(hitbox, Spent{destroyOnHit});
        const Entity first = body({0.5f, 0, 0});
        const Entity second = body({-0.5f, 0, 0});
        for (Entity t : {first, second}) {
            m.AddComponent(t, Health{});
            m.AddBuffer<HitRecord>(t);
        }
        w.Update(3.0f / 60.0f, 3);
        w.Update(0.0f, 0);  // the last step's commands land
        SCOPED_TRACE(destroyOnHit ? "destroyed on hit" : "kept after hit");
        // Both targets of the first step are hit (a spent hit box still acts on the rest of its
        // step's contacts); the later steps see the records and the destruction.
        EXPECT_EQ(m.GetComponent<Health>(first).Hp, 9);
        EXPECT_EQ(m.GetComponent<Health>(second).Hp, 9);
        EXPECT_EQ(m.GetBuffer<HitRecord>(first).Length(), 1);
        EXPECT_EQ(m.Exists(hitbox), !destroyOnHit);
    }
}

TEST_F(TriggerWorld, ChildrenUseTheirWorldMatrix) {
    const Entity parent = em.CreateEntity();
    em.AddComponent(parent, LocalTransform::FromPosition({10, 0, 0}));
    em.AddComponent(parent, LocalToWorld{});
    const Entity child = Body(PhysicsCollider::Sphere(0.5f), {0, 0, 1});
    em.AddComponent(child, Parent{parent});
    em.AddComponent(child, LocalToWorld{});
    const Entity other = Body(PhysicsCollider::Sphere(0.5f), {10, 0, 1.5f});
    world.Update(1.0f / 60.0f, 0);  // transforms first
    EXPECT_EQ(Step(), (std::vector<TriggerEvent>{{child, other}}));
}

TEST_F(TriggerWorld, GridMatchesAllPairsOnAnyWorkerCountAndCellSize) {
    auto build = [](World& w) {
        EntityManager& m = w.GetEntityManager();
        MathRandom r(99u);
        for (int i = 0; i < 1500; ++i) {
            PhysicsCollider c;
            const float kind = r.NextFloat();
            const CollisionFilter f{1u << r.NextInt(0, 3), r.NextInt(1, 8) == 1 ? 1u : 7u};
            if (kind < 0.6f) {
                c = PhysicsCollider::Sphere(0.2f + r.NextFloat() * 0.8f, f);
            } else if (kind < 0.8f) {
                c = PhysicsCollider::Capsule({0, 0, -0.5f}, {0, 0, 0.5f}, 0.3f, f);
            } else if (kind < 0.99f) {
                c = PhysicsCollider::Box({0.3f + r.NextFloat(), 0.5f, 0.4f}, f);
            } else {
                c = PhysicsCollider::Sphere(6.0f, f);  // a few large areas across many cells
            }
            const Entity e = m.CreateEntity();
            m.AddComponent(e, c);
            m.AddComponent(e, LocalTransform{float3(r.NextFloat(-30, 30), r.NextFloat(-1, 1), r.NextFloat(-30, 30)),
                                             Math::RotateY(r.NextFloat(0, 6.28f)), 0.5f + r.NextFloat()});
        }
    };
    const std::vector<TriggerEvent> expected = AllPairsOf(build);
    ASSERT_GT(expected.size(), 500u);
    for (int workers : {1, 2, 8}) {
        for (float cell : {0.0f, 0.25f, 3.0f, 100.0f}) {
            EXPECT_EQ(GridPairsOf(build, workers, cell), expected) << workers << " workers, cell " << cell;
        }
    }
}

TEST_F(TriggerWorld, GridMatchesAllPairsInACrowdOfMoreFiltersThanItGroups) {
    // Forty filters in one crowd, none of which meets its own kind while any two of different
    // layers meet: pairs of one filter are passed over as a group, and filters past the grouped
    // ones, which share one group, are tested pair by pair.
    auto build = [](World& w) {
        EntityManager& m = w.GetEntityManager();
        MathRandom r(17u);
        for (int i = 0; i < 2000; ++i) {
            const uint32_t kind = static_cast<uint32_t>(r.NextInt(0, 40));
            const uint32_t belongs = (1u << (kind % 16)) | (kind << 16);
            const uint32_t collides = 0xFFFFu & ~(1u << (kind % 16));
            const Entity e = m.CreateEntity();
            m.AddComponent(e, PhysicsCollider::Sphere(0.3f + r.NextFloat() * 0.5f, CollisionFilter{belongs, collides}));
            m.AddComponent(e, LocalTransform{float3(r.NextFloat(-12, 12), 0.0f, r.NextFloat(-12, 12)), Math::Identity(), 1.0f});
        }
    };
    const std::vector<TriggerEvent> expected = AllPairsOf(build);
    ASSERT_GT(expected.size(), 1000u);
    for (int workers : {1, 8}) EXPECT_EQ(GridPairsOf(build, workers), expected) << workers << " workers";
}

TEST_F(TriggerWorld, GridMatchesAllPairsInASparseWorld) {
    // Clusters far apart leave most of the grid's extent empty, so cells are sorted, not counted.
    auto build = [](World& w) {
        EntityManager& m = w.GetEntityManager();
        MathRandom r(5u);
        for (int i = 0; i < 600; ++i) {
            const float3 cluster(static_cast<float>(i % 3) * 5000.0f, 0.0f, static_cast<float>(i % 2) * -7000.0f);
            const Entity e = m.CreateEntity();
            if (i % 5 == 0) {
                m.AddComponent(e, PhysicsCollider::Box({0.4f, 0.5f, 0.3f + r.NextFloat()}));
            } else {
                m.AddComponent(e, PhysicsCollider::Sphere(0.3f + r.NextFloat() * 0.6f));
            }
            m.AddComponent(e, LocalTransform{cluster + float3(r.NextFloat(-6, 6), 0.0f, r.NextFloat(-6, 6)),
                                             Math::RotateY(r.NextFloat(0, 6.28f)), 1.0f});
        }
    };
    const std::vector<TriggerEvent> expected = AllPairsOf(build);
    ASSERT_GT(expected.size(), 200u);
    for (int workers : {1, 2, 8}) EXPECT_EQ(GridPairsOf(build, workers), expected) << workers << " workers";
}

TEST_F(TriggerWorld, GridCarriedOverFromTheLastStepStillMatchesAllPairsAsBodiesMove) {
    // Each step files its bodies on a grid planned from the step before: bodies that moved out of
    // it, a world that jumped far away, shrank or spread, and a changed cell size must all still
    // give exactly the pairs of testing every pair.
    struct Move {
        const char* name;
        float3 offset;
        float spread;  // positions scaled about the origin
        float cell;
        int strays;  // bodies sent beyond the last step's area (onto the grid's border)
    } moves[] = {
        {"first step", {0, 0, 0}, 1.0f, 0.0f, 0},
        {"a small drift", {0.05f, 0, -0.05f}, 1.0f, 0.0f, 0},
        {"a few strays beyond the area", {0, 0, 0}, 1.0f, 0.0f, 6},
        {"jumped far away", {40000, 0, -25000}, 1.0f, 0.0f, 0},
        {"shrank to a small square", {0, 0, 0}, 0.1f, 0.0f, 0},
        {"spread twenty times wider", {0, 0, 0}, 20.0f, 0.0f, 0},
        {"a cell size set", {0, 0, 0}, 1.0f, 0.7f, 0},
        {"another cell size", {0, 0, 0}, 1.0f, 0.4f, 0},
        {"back to a chosen cell size", {3, 0, 3}, 0.05f, 0.0f, 0},
    };
    for (int workers : {1, 8}) {
        WorldOn on(workers);
        EntityManager& m = on.em;
        PhysicsTriggerSystem& p = on.physics;
        MathRandom r(21u);
        std::vector<Entity> bodies;
        for (int i = 0; i < 900; ++i) {
            const Entity e = m.CreateEntity();
            if (i % 7 == 0) {
                m.AddComponent(e, PhysicsCollider::Box({0.4f, 0.5f, 0.2f + r.NextFloat()}));
            } else {
                m.AddComponent(e, PhysicsCollider::Sphere(0.2f + r.NextFloat() * 0.5f));
            }
            m.AddComponent(e, LocalTransform{float3(r.NextFloat(-20, 20), 0.0f, r.NextFloat(-20, 20)), Math::RotateY(r.NextFloat(0, 6.28f)), 1.0f});
            bodies.push_back(e);
        }
        for (const Move& mv : moves) {
            for (size_t i = 0; i < bodies.size(); ++i) {
                LocalTransform t = m.GetComponent<LocalTransform>(bodies[i]);
                t.Position = t.Position * mv.spread + mv.offset;
                if (static_cast<int>(i) < mv.strays) t.Position = float3(500.0f + 0.3f * static_cast<float>(i % 3), 0.0f, -500.0f);
                m.SetComponent(bodies[i], t);
            }
            p.SetCellSize(mv.cell);
            const auto [grid, all] = GridThenAllPairs(p);
            EXPECT_EQ(grid, all) << mv.name << ", " << workers << " workers";
            EXPECT_FALSE(grid.empty()) << mv.name;
        }
    }
}

TEST_F(TriggerWorld, BodiesWithoutANumberForAPositionMeetNothingAndTheNextStepRecovers) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Entity a = Body(PhysicsCollider::Sphere(0.5f), {nan, 0, 0});
    const Entity b = Body(PhysicsCollider::Sphere(0.5f), {0, 0, nan});
    EXPECT_TRUE(Step().empty());
    em.SetComponent(a, LocalTransform::FromPosition({1, 0, 0}));
    em.SetComponent(b, LocalTransform::FromPosition({1.5f, 0, 0}));
    EXPECT_EQ(Step(), (std::vector<TriggerEvent>{{a, b}}));
    em.DestroyEntity(a);
    em.DestroyEntity(b);
    EXPECT_TRUE(Step().empty());
    const Entity c = Body(PhysicsCollider::Sphere(0.5f), {-300, 0, 80});
    const Entity d = Body(PhysicsCollider::Sphere(0.5f), {-300, 0, 80.9f});
    EXPECT_EQ(Step(), (std::vector<TriggerEvent>{{c, d}}));
}

TEST_F(TriggerWorld, HugeAndEndlessBodiesMeetEveryBodyTheyOverlapWithoutFloodingTheGrid) {
    // A trigger reaching far more cells than the others is tested against every body instead of
    // being entered in all its cells; an infinite radius or one body without a number must not
    // make the grid endless or its cells tiny.
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        std::vector<float> hugeRadii;
        float cell;
        bool withNaN;
        int bodies;
    } cases[] = {
        {"an enormous sphere", {1.0e6f}, 0.0f, false, 300},
        {"an infinite radius", {inf}, 0.0f, false, 300},
        {"two enormous bodies on small fixed cells", {500.0f, 300.0f}, 0.5f, false, 300},
        {"a body without a number", {}, 0.0f, true, 300},
        {"a fixed cell size below the smallest", {40.0f}, 1.0e-39f, true, 12},
    };
    for (const Case& c : cases) {
        for (int workers : {1, 8}) {
            WorldOn on(workers);
            EntityManager& m = on.em;
            PhysicsTriggerSystem& p = on.physics;
            p.SetCellSize(c.cell);
            MathRandom r(8u);
            for (int i = 0; i < c.bodies; ++i) {
                const Entity e = m.CreateEntity();
                m.AddComponent(e, i % 5 == 0 ? PhysicsCollider::Box({0.4f, 0.5f, 0.3f}) : PhysicsCollider::Sphere(0.3f + 0.4f * r.NextFloat()));
                m.AddComponent(e, LocalTransform{float3(r.NextFloat(-15, 15), 0.0f, r.NextFloat(-15, 15)), Math::RotateY(r.NextFloat(0, 6.28f)), 1.0f});
            }
            for (float radius : c.hugeRadii) {
                const Entity e = m.CreateEntity();
                m.AddComponent(e, PhysicsCollider::Sphere(radius));
                m.AddComponent(e, LocalTransform::FromPosition({r.NextFloat(-15, 15), 0.0f, r.NextFloat(-15, 15)}));
            }
            const Entity far = m.CreateEntity();  // far from the huge ones' centres, still inside a million
            m.AddComponent(far, PhysicsCollider::Box({2.0f, 2.0f, 2.0f}));
            m.AddComponent(far, LocalTransform::FromPosition({9000.0f, 0.0f, -9000.0f}));
            if (c.withNaN) {
                const Entity e = m.CreateEntity();
                m.AddComponent(e, PhysicsCollider::Sphere(0.5f));
                m.AddComponent(e, LocalTransform::FromPosition({nan, 0.0f, 0.0f}));
            }
            for (int step = 0; step < 2; ++step) {
                const auto [grid, all] = GridThenAllPairs(p);
                EXPECT_EQ(grid, all) << c.name << ", " << workers << " workers, step " << step;
                EXPECT_FALSE(grid.empty()) << c.name;
            }
        }
    }
}

TEST_F(TriggerWorld, OnTheGroundPlaneBodiesAtDifferentHeightsMeetByTheirFootprints) {
    const auto sphere = PhysicsCollider::Sphere(0.5f);
    // A bullet high above an enemy, a standing capsule beside it, a thin box low down, and a body
    // whose footprint is clear of all of them.
    const Entity high = Body(PhysicsCollider::Sphere(0.3f), {0.0f, 2.6f, 0.0f});
    const Entity ground = Body(sphere, {0.6f, 0.0f, 0.0f});
    const Entity standing = Body(PhysicsCollider::Capsule({0, 0, 0}, {0, 4, 0}, 0.3f), {-0.45f, 3.5f, -0.1f});
    const Entity flatBox = Body(PhysicsCollider::Box({0.5f, 0.05f, 0.5f}), {0.0f, -3.0f, 0.75f});
    const Entity clear = Body(sphere, {0.0f, 0.0f, 5.0f});
    EXPECT_TRUE(Step().empty());

    physics.SetGroundPlane(true);
    const std::vector<TriggerEvent> expected = {{high, ground}, {high, standing}, {high, flatBox}, {ground, flatBox}};
    EXPECT_EQ(Step(), expected);
    physics.StepAllPairs();
    EXPECT_EQ(physics.TriggerEvents(), expected);
    // Still the exact test in the plane: moved just out of reach, the footprints part.
    em.SetComponent(ground, LocalTransform::FromPosition({0.81f, 5.0f, 0.0f}));
    EXPECT_EQ(Step(), (std::vector<TriggerEvent>{{high, standing}, {high, flatBox}, {ground, flatBox}}));
    (void)clear;
}

TEST_F(TriggerWorld, ACrowdClosingInOnOnePlaceGivesThePairsOfTestingEveryPairOnAnyWorkerCount) {
    // Rows crowded far more than others are cut into bands by the work the last step measured, so
    // every step of a crowd drawing together searches a different layout, and a different one
    // again on each worker count. Long capsules and wide areas reach over many rows, so bodies
    // are shared by neighbouring bands, and some stand beyond the last step's grid.
    const uint32_t enemy = 1u;
    const uint32_t hitbox = 2u;
    const uint32_t bullet = 4u;
    for (int workers : {1, 2, 3, 5, 8}) {
        WorldOn on(workers);
        EntityManager& m = on.em;
        PhysicsTriggerSystem& p = on.physics;
        MathRandom r(31u);
        std::vector<Entity> bodies;
        std::vector<float3> homes;
        for (int i = 0; i < 2400; ++i) {
            const Entity e = m.CreateEntity();
            const int kind = i % 12;
            if (kind < 7) {
                m.AddComponent(e, PhysicsCollider::Sphere(0.4f + 0.2f * r.NextFloat(), CollisionFilter{enemy, hitbox | bullet}));
            } else if (kind < 10) {
                m.AddComponent(e, PhysicsCollider::Sphere(0.3f + 1.5f * r.NextFloat(), CollisionFilter{hitbox, enemy}));
            } else if (kind < 11) {
                m.AddComponent(e, PhysicsCollider::Capsule({0, 0, -2.5f}, {0, 0, 2.5f}, 0.2f, CollisionFilter{bullet, enemy | bullet}));
            } else {
                m.AddComponent(e, PhysicsCollider::Box({0.3f, 0.5f, 3.0f * r.NextFloat()}, CollisionFilter{bullet, enemy | bullet}));
            }
            const float angle = r.NextFloat(0.0f, 6.2831853f);
            const float distance = 40.0f * std::sqrt(r.NextFloat());
            homes.push_back(float3(distance * std::cos(angle), 0.0f, distance * std::sin(angle)));
            m.AddComponent(e, LocalTransform{homes.back(), Math::RotateY(r.NextFloat(0, 6.28f)), 1.0f});
            bodies.push_back(e);
        }
        for (int step = 0; step < 8; ++step) {
            // Each step draws the crowd closer about the centre, faster near it; a few stray far out.
            const float pull = 1.0f / (1.0f + 0.6f * static_cast<float>(step));
            for (size_t i = 0; i < bodies.size(); ++i) {
                LocalTransform t = m.GetComponent<LocalTransform>(bodies[i]);
                const float d = std::sqrt(homes[i].x * homes[i].x + homes[i].z * homes[i].z);
                t.Position = homes[i] * (pull * d / 40.0f + 0.05f);
                if (step % 3 == 2 && i % 400 == 0) t.Position = float3(120.0f, 0.0f, -90.0f - static_cast<float>(i % 7));
                m.SetComponent(bodies[i], t);
            }
            const auto [grid, all] = GridThenAllPairs(p);
            EXPECT_EQ(grid, all) << workers << " workers, step " << step;
            EXPECT_GT(grid.size(), 500u) << step;
        }
    }
}
