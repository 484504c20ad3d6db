/*
 * Drives a World through the engine's own Tick and checks what its systems saw. Both probe systems
 * write into one StepCounter owned by the test, so that counter is declared before the World and
 * outlives it. The test then provokes an ECS message and expects it among the engine's log
 * messages.
 */
#include "engine/ecs/EngineBridge.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {
struct StepCounter {
    int FixedUpdates = 0;
    std::vector<float> FrameTimes;
};
class FixedProbe : public SystemBase {
public:
    explicit FixedProbe(StepCounter* counter) : counter_(counter) {}

protected:
    void OnUpdate() override { ++counter_->FixedUpdates; }

private:
    StepCounter* counter_;
};
class FrameProbe : public SystemBase {
public:
    explicit FrameProbe(StepCounter* counter) : counter_(counter) {}

protected:
    void OnUpdate() override { counter_->FrameTimes.push_back(DeltaTime()); }

private:
    StepCounter* counter_;
};
}  // namespace

TEST(EngineBridge, TheEngineFrameDrivesTheWorldAndItsLogReachesTheEngineLog) {
    Engine& engine = Engine::Instance();
    engine.ResetState();
    Time::SetTimeScale(1.0f);
    // 1/64 is a power of two, exact as a float, so the frame times below can be compared with
    // EXPECT_EQ.
    Time::SetFixedDeltaTime(1.0f / 64.0f);
    StepCounter counter;
    {
        World world;
        world.CreateSystem<FixedProbe>(SystemSlot::FixedStep, &counter);
        world.CreateSystem<FrameProbe>(SystemSlot::Default, &counter);
        AttachWorldToEngine(world, engine);
        engine.Tick(1.0f / 64.0f);
        engine.Tick(1.0f / 64.0f);
        Time::SetTimeScale(0.0f);
        engine.Tick(1.0f / 64.0f);  // paused: the world updates, no fixed step
        Time::SetTimeScale(1.0f);
        // The two running ticks last one fixed step each, and the paused one adds none: 1 + 1 + 0
        // = 2.
        EXPECT_EQ(counter.FixedUpdates, 2);
        ASSERT_EQ(counter.FrameTimes.size(), 3u);
        EXPECT_EQ(counter.FrameTimes[0], 1.0f / 64.0f);
        EXPECT_EQ(counter.FrameTimes[2], 0.0f);
        EXPECT_EQ(world.FixedDeltaTime(), 1.0f / 64.0f);

        std::vector<std::string> seen;
        const int id = Log::Subscribe([&](const LogMessage& m) {
            if (m.tag == "ECS") seen.push_back(m.text);
        });
        EntityManager& em = world.GetEntityManager();
        struct Twice {
            int V = 0;
        };
        em.AddComponent(em.CreateEntity(), Twice{});
        em.AddComponent(em.CreateEntity(), Twice{});
        // Two entities carry Twice, so there is no single one to return; only the logged message
        // matters.
        em.GetSingleton<Twice>();
        Log::Unsubscribe(id);
        EXPECT_FALSE(seen.empty());
        // The engine instance outlives this World, so its hook is cleared before the block ends.
        engine.SetEntityWorldHook(nullptr);
    }
    EcsLog::SetSink({});
}
