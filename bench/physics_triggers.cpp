// The trigger step over moving bodies at a fixed density, beside all-pairs testing, each on 1 and
// 8 workers. Each iteration moves every body (a parallel job, as a frame would) and then steps.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/ecs/LocalTransform.h"
#include "engine/ecs/World.h"
#include "engine/math/MathRandom.h"
#include "engine/physics/PhysicsTriggerSystem.h"

using namespace engine;

namespace {
struct Drift {
    float3 Velocity{0.0f};
};

// Bodies of radius 0.25 to 0.75 spread over a square that grows with their number.
struct Scene {
    explicit Scene(int bodies, int workers) {
        world.SetWorkerCount(workers);
        physics = &PhysicsTriggerSystem::Install(world);
        EntityManager& em = world.GetEntityManager();
        side = std::sqrt(static_cast<float>(bodies) / 0.25f);
        MathRandom r(7u);
        for (int i = 0; i < bodies; ++i) {
            const Entity e = em.CreateEntity();
            em.AddComponent(e, PhysicsCollider::Sphere(0.25f + 0.5f * r.NextFloat(), CollisionFilter{1u << (i % 3), 7u}));
            em.AddComponent(e, LocalTransform::FromPosition({r.NextFloat(0, side), 0.0f, r.NextFloat(0, side)}));
            em.AddComponent(e, Drift{float3(r.NextFloat(-1, 1), 0.0f, r.NextFloat(-1, 1))});
        }
        moving = em.Query<LocalTransform, Drift>();
    }
    // Bodies leaving the square come back in on the other side, so the density stays the same
    // however many steps a run takes.
    void Move() {
        const float s = side;
        moving.ScheduleParallel([s](LocalTransform& t, const Drift& d) {
            t.Position += d.Velocity * (1.0f / 60.0f);
            t.Position.x += t.Position.x < 0.0f ? s : (t.Position.x > s ? -s : 0.0f);
            t.Position.z += t.Position.z < 0.0f ? s : (t.Position.z > s ? -s : 0.0f);
        });
    }

    World world;
    float side = 0.0f;
    PhysicsTriggerSystem* physics = nullptr;
    EntityQuery moving;
};
}  // namespace

// Both sides run on 1 worker and on 8 (the bodies move in a parallel job either way), and both
// count their events at the same state: one step on the scene as built, before the timing.
static void BM_TriggerStep(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    scene.physics->Step();
    const auto events = static_cast<double>(scene.physics->TriggerEvents().size());
    for (auto _ : state) {
        scene.Move();
        scene.physics->Step();
        benchmark::DoNotOptimize(scene.physics->TriggerEvents().data());
    }
    state.counters["events"] = events;
}
BENCHMARK(BM_TriggerStep)
    ->ArgsProduct({{2000, 10000, 20000}, {1, 8}})
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

static void BM_TriggerAllPairs(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    scene.physics->StepAllPairs();
    const auto events = static_cast<double>(scene.physics->TriggerEvents().size());
    for (auto _ : state) {
        scene.Move();
        scene.physics->StepAllPairs();
        benchmark::DoNotOptimize(scene.physics->TriggerEvents().data());
    }
    state.counters["events"] = events;
}
BENCHMARK(BM_TriggerAllPairs)
    ->ArgsProduct({{2000, 10000}, {1, 8}})
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

static void BM_TriggerStep20k_Workers(benchmark::State& state) {
    Scene scene(20000, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        scene.Move();
        scene.physics->Step();
        benchmark::DoNotOptimize(scene.physics->TriggerEvents().data());
    }
}
BENCHMARK(BM_TriggerStep20k_Workers)->Arg(1)->Arg(8)->Unit(benchmark::kMicrosecond)->UseRealTime();

// What 8 workers can give on this machine right now: the same scheduler over pure arithmetic.
static void BM_SchedulerCeiling_Workers(benchmark::State& state) {
    JobScheduler jobs;
    jobs.SetWorkerCount(static_cast<int>(state.range(0)));
    std::vector<float> out(160);
    for (auto _ : state) {
        jobs.ParallelFor(160, [&](int chunk) {
            float acc = static_cast<float>(chunk);
            for (int i = 0; i < 20000; ++i) acc = acc * 0.999f + 1.0f;
            out[static_cast<size_t>(chunk)] = acc;
        });
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_SchedulerCeiling_Workers)->Arg(1)->Arg(8)->Unit(benchmark::kMicrosecond)->UseRealTime();
