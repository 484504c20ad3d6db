// A scripted world with parallel jobs that create, change and destroy entities through sort keys
// must end in the same state for any number of workers.
#include <gtest/gtest.h>

#include "engine/ecs/LocalToWorld.h"
#include "engine/ecs/LocalTransform.h"
#include "engine/ecs/World.h"
#include "engine/math/MathRandom.h"

using namespace engine;

namespace {
// Spawner names the entity that made this one. The job fills it from a real Entity, so playback
// has no placeholder to remap in it.
struct Mover {
    float3 Velocity{0.0f};
    float Life = 0.0f;
    Entity Spawner;
};
// Random lives in the component, so a spawner's draws follow its own state and not the worker that
// happens to run its chunk.
struct Spawner {
    MathRandom Random;
    int Made = 0;
};
struct Note {
    Entity From;
    int Frame = 0;
};
struct RandomGenerator {
    MathRandom Random;
};

class SpawnSystem : public SystemBase {
protected:
    void OnUpdate() override {
        EntityManager& em = GetEntityManager();
        auto writer = CreateBeginSimulationCommandBuffer().AsParallelWriter();
        const int frame = static_cast<int>(GetWorld().FrameCount());
        const Entity log = em.GetSingletonEntity<BufferOf<Note>>();
        em.Query<Spawner, LocalTransform>().ScheduleParallel(
            [=](Entity self, Spawner& s, const LocalTransform& t, ForEachIndex idx) mutable {
                const int n = s.Random.NextInt(0, 3);
                for (int i = 0; i < n; ++i) {
                    // The query index is the sort key, so commands play back in spawner order for
                    // any worker count. The adds share the create's key and follow it in recording
                    // order; under a smaller key they would meet a placeholder not yet created.
                    const Entity m = writer.CreateEntity(idx.EntityInQueryIndex);
                    const float3 v = (s.Random.NextFloat3() - 0.5f) * 4.0f;
                    writer.AddComponent(idx.EntityInQueryIndex, m, Mover{v, 0.5f + s.Random.NextFloat(), self});
                    writer.AddComponent(idx.EntityInQueryIndex, m, LocalTransform::FromPosition(t.Position));
                    writer.AddComponent(idx.EntityInQueryIndex, m, LocalToWorld{});
                    writer.AppendToBuffer(idx.EntityInQueryIndex, log, Note{m, frame});
                    ++s.Made;
                }
            });
        // One shared draw per frame from the main thread.
        em.GetSingletonRW<RandomGenerator>().Random.NextFloat();
    }
};

class MoveSystem : public SystemBase {
protected:
    void OnUpdate() override {
        const float dt = DeltaTime();
        auto writer = CreateBeginSimulationCommandBuffer().AsParallelWriter();
        GetEntityManager().Query<Mover, LocalTransform>().ScheduleParallel(
            [=](Entity e, Mover& m, LocalTransform& t, ForEachIndex idx) mutable {
                t.Position += m.Velocity * dt;
                t.Rotation = Math::LookRotationSafe(m.Velocity, Math::Up());
                m.Life -= dt;
                // Entities of one chunk share this key and keep their recording order, which
                // matters because freed indices are reused in the order of destruction. With a
                // step of 0.0625 a Life of 0.5 runs out on the eighth update.
                if (m.Life <= 0.0f) writer.DestroyEntity(idx.ChunkIndex, e);
            });
    }
};

uint64_t RunScript(int workers) {
    World world;
    world.SetWorkerCount(workers);
    EntityManager& em = world.GetEntityManager();
    const Entity rng = em.CreateEntity();
    em.AddComponent(rng, RandomGenerator{MathRandom(270369u)});
    em.AddBuffer<Note>(rng);
    MathRandom seeds(12345u);
    for (int i = 0; i < 400; ++i) {
        const Entity s = em.CreateEntity();
        // The OR sets the lowest bit, so no spawner gets a zero seed: a draw of 8 becomes 9.
        em.AddComponent(s, Spawner{MathRandom(seeds.NextUInt() | 1u), 0});
        em.AddComponent(s, LocalTransform::FromPosition({static_cast<float>(i % 20), 0.0f, static_cast<float>(i / 20)}));
    }
    world.CreateSystem<SpawnSystem>(SystemSlot::Default);
    world.CreateSystem<MoveSystem>(SystemSlot::Transform);
    for (int frame = 0; frame < 40; ++frame) world.Update(1.0f / 16.0f, 1);
    // The script starts with 401 entities, 400 spawners and the log holder. Ending above 2000
    // shows that the jobs recorded real work, so equal hashes mean something.
    EXPECT_GT(em.EntityCount(), 2000);
    return em.ComputeHash();
}
}  // namespace

TEST(Determinism, ScriptedWorldHashesTheSameOnOneTwoAndEightWorkers) {
    const uint64_t one = RunScript(1);
    EXPECT_EQ(RunScript(2), one);
    EXPECT_EQ(RunScript(8), one);
}
