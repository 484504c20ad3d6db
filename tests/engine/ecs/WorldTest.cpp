#include "engine/ecs/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ecs/Disabled.h"
#include "engine/ecs/LocalToWorld.h"
#include "engine/ecs/LocalTransform.h"
#include "engine/ecs/Parent.h"

using namespace engine;

namespace {
struct Counter {
    int Value = 0;
};
struct Spawned {
    int Frame = 0;
};

// Appends its name to a shared log on each lifecycle call.
class LoggingSystem : public SystemBase {
public:
    LoggingSystem(std::vector<std::string>* log, std::string name) : log_(log), name_(std::move(name)) {}

protected:
    void OnCreate() override { log_->push_back(name_ + ".create"); }
    void OnStartRunning() override { log_->push_back(name_ + ".start"); }
    void OnUpdate() override { log_->push_back(name_); }
    void OnStopRunning() override { log_->push_back(name_ + ".stop"); }
    void OnDestroy() override { log_->push_back(name_ + ".destroy"); }

    std::vector<std::string>* log_;
    std::string name_;
};

class FixedA : public LoggingSystem {
    using LoggingSystem::LoggingSystem;
};
class AgentA : public LoggingSystem {
    using LoggingSystem::LoggingSystem;
};
class DefaultA : public LoggingSystem {
    using LoggingSystem::LoggingSystem;
};
class DefaultB : public LoggingSystem {
    using LoggingSystem::LoggingSystem;
};
class TransformA : public LoggingSystem {
    using LoggingSystem::LoggingSystem;
};
class AnimA : public LoggingSystem {
    using LoggingSystem::LoggingSystem;
};
class DerivedFromDefaultA : public DefaultA {
    using DefaultA::DefaultA;
};

// Records one entity per frame through each playback point and remembers what it saw.
class Recorder : public SystemBase {
public:
    std::vector<int> SeenBegin;
    std::vector<int> SeenEnd;
    int Frame = 0;

protected:
    void OnUpdate() override {
        ++Frame;
        SeenBegin.push_back(GetEntityManager().Query<Spawned>().CalculateEntityCount());
        SeenEnd.push_back(GetEntityManager().Query<Counter>().CalculateEntityCount());
        EntityCommandBuffer& begin = CreateBeginSimulationCommandBuffer();
        begin.AddComponent(begin.CreateEntity(), Spawned{Frame});
        EntityCommandBuffer& end = CreateEndSimulationCommandBuffer();
        end.AddComponent(end.CreateEntity(), Counter{Frame});
    }
};

class RequiresCounter : public SystemBase {
public:
    int Updates = 0;
    int Starts = 0;
    int Stops = 0;

protected:
    void OnCreate() override { RequireForUpdate<Counter>(); }
    void OnStartRunning() override { ++Starts; }
    void OnUpdate() override { ++Updates; }
    void OnStopRunning() override { ++Stops; }
};
}  // namespace

TEST(World, SlotsRunInTheDeclaredFrameOrder) {
    std::vector<std::string> log;
    {
        World world;
        // Created out of order on purpose: the slot decides, then creation order inside the slot.
        world.CreateSystem<DefaultB>(SystemSlot::Default, &log, "defaultB");
        world.CreateSystem<AnimA>(SystemSlot::Animation, &log, "anim");
        world.CreateSystem<TransformA>(SystemSlot::Transform, &log, "transform");
        world.CreateSystem<DefaultA>(SystemSlot::Default, &log, "defaultA");
        world.CreateSystem<AgentA>(SystemSlot::Agents, &log, "agent");
        world.CreateSystem<FixedA>(SystemSlot::FixedStep, &log, "fixed");
        log.clear();
        world.Update(1.0f / 60.0f, 2);
        const std::vector<std::string> first = {"fixed.start", "fixed",    "fixed",     "agent.start", "agent",
                                                "defaultB.start", "defaultB", "defaultA.start", "defaultA",
                                                "transform.start", "transform", "anim.start", "anim"};
        EXPECT_EQ(log, first);
        log.clear();
        world.Update(1.0f / 60.0f, 0);  // paused: no fixed step
        const std::vector<std::string> paused = {"agent", "defaultB", "defaultA", "transform", "anim"};
        EXPECT_EQ(log, paused);
        world.GetExistingSystem<DefaultA>()->Enabled = false;
        log.clear();
        world.Update(1.0f / 60.0f, 1);
        const std::vector<std::string> disabled = {"fixed", "agent", "defaultB", "defaultA.stop", "transform", "anim"};
        EXPECT_EQ(log, disabled);
        log.clear();
    }
    // Teardown: stop the running systems, then destroy all, both in reverse creation order.
    const std::vector<std::string> teardown = {"fixed.stop",    "agent.stop",    "transform.stop",   "anim.stop",
                                               "defaultB.stop", "fixed.destroy", "agent.destroy",    "defaultA.destroy",
                                               "transform.destroy", "anim.destroy", "defaultB.destroy"};
    EXPECT_EQ(log, teardown);
}

namespace {
class BeginA : public LoggingSystem {
    using LoggingSystem::LoggingSystem;

protected:
    void OnUpdate() override {
        log_->push_back(name_ + std::to_string(GetEntityManager().Query<Spawned>().CalculateEntityCount()));
    }
};
}  // namespace

TEST(World, BeginGroupRunsEveryFrameRightAfterThePlayback) {
    std::vector<std::string> log;
    World world;
    world.CreateSystem<FixedA>(SystemSlot::FixedStep, &log, "fixed");
    world.CreateSystem<Recorder>(SystemSlot::Default);
    world.CreateSystem<BeginA>(SystemSlot::BeginSimulation, &log, "begin");
    log.clear();
    world.Update(1.0f / 60.0f, 1);
    world.Update(1.0f / 60.0f, 0);  // paused: still runs, and sees what the playback brought
    const std::vector<std::string> expected = {"begin.start", "begin0", "fixed.start", "fixed", "begin1"};
    EXPECT_EQ(log, expected);
}

TEST(World, SystemsAreFoundByExactType) {
    std::vector<std::string> log;
    World world;
    auto& a = world.CreateSystem<DefaultA>(SystemSlot::Default, &log, "a");
    EXPECT_EQ(world.GetExistingSystem<DefaultA>(), &a);
    EXPECT_EQ(world.GetExistingSystem<DerivedFromDefaultA>(), nullptr);
    auto& d = world.CreateSystem<DerivedFromDefaultA>(SystemSlot::Unmanaged, &log, "d");
    EXPECT_EQ(world.GetExistingSystem<DerivedFromDefaultA>(), &d);
    EXPECT_EQ(world.GetExistingSystem<DefaultA>(), &a);
    log.clear();
    world.Update(0.1f, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"a.start", "a"}));  // unmanaged systems run only by hand
    d.Update();
    EXPECT_EQ(log.back(), "d");
}

TEST(World, BeginSimulationCommandsAreSeenNextFrameAndEndSimulationCommandsThisFrame) {
    World world;
    Recorder& r = world.CreateSystem<Recorder>(SystemSlot::Default);
    world.Update(1.0f / 60.0f, 1);
    world.Update(1.0f / 60.0f, 1);
    world.Update(1.0f / 60.0f, 1);
    // Frame N's begin-simulation command shows from frame N+1's systems on; the end-simulation
    // command of frame N is already there when frame N ends (so frame N+1 sees it too).
    EXPECT_EQ(r.SeenBegin, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(r.SeenEnd, (std::vector<int>{0, 1, 2}));
    EntityManager& em = world.GetEntityManager();
    EXPECT_EQ(em.Query<Counter>().CalculateEntityCount(), 3);  // frame 3's end command already played
    EXPECT_EQ(em.Query<Spawned>().CalculateEntityCount(), 2);  // frame 3's begin command waits
    world.Update(1.0f / 60.0f, 0);
    EXPECT_EQ(em.Query<Spawned>().CalculateEntityCount(), 3);
}

namespace {
// In each fixed step: notes what it sees, then (first step of a frame only) destroys the oldest
// Counter and creates a Spawned, both through the begin-simulation point, from a parallel writer
// as the damage pass records.
class StepRecorder : public SystemBase {
public:
    std::vector<std::string> Seen;

protected:
    void OnUpdate() override {
        EntityManager& em = GetEntityManager();
        const int spawned = em.Query<Spawned>().CalculateEntityCount();
        const int counters = em.Query<Counter>().CalculateEntityCount();
        Seen.push_back(std::to_string(spawned) + "/" + std::to_string(counters));
        if (step_++ % steps_ != 0) return;
        EntityCommandBuffer::ParallelWriter w = CreateBeginSimulationCommandBuffer().AsParallelWriter();
        if (counters > 0) w.DestroyEntity(0, em.Query<Counter>().ToEntityArray().front());
        const Entity e = w.CreateEntity(0);
        w.AddComponent(0, e, Spawned{});
    }

public:
    int steps_ = 1;
    int step_ = 0;
};
}  // namespace

// What a fixed step creates is seen from the next frame on, at any number of steps a frame, while
// what it destroys is gone for the next step already.
TEST(World, CreationsOfAStepActFromTheNextFrameAndDestructionsFromTheNextStep) {
    for (int steps : {1, 2, 3}) {
        SCOPED_TRACE(steps);
        World world;
        EntityManager& em = world.GetEntityManager();
        for (int i = 0; i < 3; ++i) em.AddComponent(em.CreateEntity(), Counter{i});
        auto& s = world.CreateSystem<StepRecorder>(SystemSlot::FixedStep);
        s.steps_ = steps;
        world.Update(static_cast<float>(steps) / 60.0f, steps);
        world.Update(static_cast<float>(steps) / 60.0f, steps);
        std::vector<std::string> expected;
        for (int frame = 0; frame < 2; ++frame) {
            for (int k = 0; k < steps; ++k) {
                const int destroyed = frame + (k > 0 ? 1 : 0);
                expected.push_back(std::to_string(frame) + "/" + std::to_string(3 - destroyed));
            }
        }
        EXPECT_EQ(s.Seen, expected);
        // Held until the next frame's playback, then seen by everything.
        EXPECT_EQ(em.Query<Spawned>().CalculateEntityCount(), 1);
        EXPECT_EQ(world.BeginSimulationCommandBuffers().HeldCount(), steps > 1 ? 1 : 0);
        world.Update(0.0f, 0);
        EXPECT_EQ(em.Query<Spawned>().CalculateEntityCount(), 2);
        EXPECT_EQ(world.BeginSimulationCommandBuffers().HeldCount(), 0);
        EXPECT_EQ(em.Query<Disabled>().CalculateEntityCount(), 0);
    }
}

TEST(World, RequireForUpdateStartsAndStopsTheSystem) {
    World world;
    auto& s = world.CreateSystem<RequiresCounter>(SystemSlot::Default);
    world.Update(0.1f, 1);
    EXPECT_EQ(s.Updates, 0);
    const Entity e = world.GetEntityManager().CreateEntity();
    world.GetEntityManager().AddComponent(e, Counter{});
    world.Update(0.1f, 1);
    world.Update(0.1f, 1);
    EXPECT_EQ(s.Updates, 2);
    EXPECT_EQ(s.Starts, 1);
    world.GetEntityManager().DestroyEntity(e);
    world.Update(0.1f, 1);
    EXPECT_EQ(s.Updates, 2);
    EXPECT_EQ(s.Stops, 1);
}

TEST(World, FixedStepGroupSeesTheFixedStepAsDeltaTime) {
    struct Probe : SystemBase {
        std::vector<float> Seen;
        void OnUpdate() override { Seen.push_back(DeltaTime()); }
    };
    struct After : SystemBase {
        std::vector<float> Seen;
        void OnUpdate() override { Seen.push_back(DeltaTime()); }
    };
    World world;
    world.SetFixedDeltaTime(1.0f / 64.0f);
    auto& fixed = world.CreateSystem<Probe>(SystemSlot::FixedStep);
    auto& later = world.CreateSystem<After>(SystemSlot::Default);
    world.Update(0.125f, 3);
    EXPECT_EQ(fixed.Seen, (std::vector<float>{1.0f / 64.0f, 1.0f / 64.0f, 1.0f / 64.0f}));
    EXPECT_EQ(later.Seen, (std::vector<float>{0.125f}));
}

TEST(World, LocalToWorldFollowsParents) {
    World world;
    EntityManager& em = world.GetEntityManager();
    const Entity root = em.CreateEntity();
    em.AddComponent(root, LocalTransform::FromPositionRotationScale({10.0f, 0.0f, 0.0f}, Math::RotateY(Math::PI / 2), 2.0f));
    em.AddComponent(root, LocalToWorld{});
    const Entity child = em.CreateEntity();
    em.AddComponent(child, LocalTransform::FromPosition({0.0f, 0.0f, 1.0f}));
    em.AddComponent(child, LocalToWorld{});
    em.AddComponent(child, Parent{root});
    world.Update(0.1f, 0);
    const float3 p = em.GetComponent<LocalToWorld>(child).Position();
    // +Z of the root turned a quarter to the right is +X; scale 2 puts the child 2 units out.
    EXPECT_NEAR(p.x, 12.0f, 1e-5f);
    EXPECT_NEAR(p.y, 0.0f, 1e-5f);
    EXPECT_NEAR(p.z, 0.0f, 1e-5f);
    EXPECT_NEAR(em.GetComponent<LocalToWorld>(root).Position().x, 10.0f, 1e-6f);
}
