#pragma once
// The entity world: one EntityManager and the systems, updated once per frame by Update in the
// fixed order of SimulationSystemGroup:
//   1. begin-simulation command buffers play back, then the begin group (every frame, paused ones
//      too): systems that complete what the playback brought before anything reads it;
//   2. fixed-step group, once per fixed step (engine physics trigger step first, then the game's);
//      between two steps the begin-simulation command buffers play back, holding what they create
//      out of every query until the next frame;
//   3. agent group: crowd steering (engine) first, then the game's (player transform sync);
//   4. default group: the game's systems in the order they were created;
//   5. transform group: the game's (hit-box movement), then LocalToWorld (engine, last);
//   6. animation group: animation advance (engine) first;
//   7. end-simulation command buffers play back.
// The game creates its systems into these slots; systems are found again by exact type.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/ecs/BeginSimulationEntityCommandBufferSystem.h"
#include "engine/ecs/ComponentSystemGroup.h"
#include "engine/ecs/EndSimulationEntityCommandBufferSystem.h"
#include "engine/ecs/FixedStepSimulationSystemGroup.h"
#include "engine/ecs/SimulationSystemGroup.h"
#include "engine/ecs/EntityCommandBufferSystem.h"
#include "engine/ecs/EntityManager.h"

namespace engine {

enum class SystemSlot {
    BeginSimulation,
    FixedStep,
    Agents,
    Default,
    Transform,
    Animation,
    // Created and found by type, but updated only by hand.
    Unmanaged,
};

class World {
public:
    explicit World(std::string name = "Default World");
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    const std::string& Name() const { return name_; }
    EntityManager& GetEntityManager() { return manager_; }

    // Creates a system, places it in a slot and calls OnCreate. One system per exact type.
    template <class T, class... Args>
    T& CreateSystem(SystemSlot slot, Args&&... args) {
        return CreateSystemAt<T>(slot, GroupPosition::Body, std::forward<Args>(args)...);
    }
    // Engine modules pin their systems at the head or tail of a slot.
    template <class T, class... Args>
    T& CreateSystemAt(SystemSlot slot, GroupPosition position, Args&&... args) {
        auto system = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *system;
        Adopt(std::type_index(typeid(T)), std::move(system), slot, position);
        return ref;
    }
    // nullptr when no system of exactly this type exists.
    template <class T>
    T* GetExistingSystem() const {
        auto it = byType_.find(std::type_index(typeid(T)));
        return it == byType_.end() ? nullptr : static_cast<T*>(it->second);
    }
    // Every system of the world, the engine's groups and command-buffer systems included, in the
    // order of creation.
    std::vector<SystemBase*> Systems() const;
    template <class T>
    T& GetOrCreateSystem(SystemSlot slot) {
        if (T* s = GetExistingSystem<T>()) return *s;
        return CreateSystem<T>(slot);
    }

    // One frame: deltaTime is the scaled frame time, fixedSteps the fixed steps to run (0 while paused).
    void Update(float deltaTime, int fixedSteps);

    float DeltaTime() const { return deltaTime_; }
    double ElapsedTime() const { return elapsed_; }
    float FixedDeltaTime() const { return fixedDeltaTime_; }
    void SetFixedDeltaTime(float seconds) { fixedDeltaTime_ = seconds; }
    int FixedStepsThisFrame() const { return fixedSteps_; }
    int64_t FrameCount() const { return frameCount_; }

    // Per-system timing for profiling (SystemBase::TimedSeconds); off unless asked for.
    void SetSystemTiming(bool on) { systemTiming_ = on; }
    bool SystemTiming() const { return systemTiming_; }

    // Workers for parallel jobs (1 = everything on the calling thread).
    void SetWorkerCount(int workers) { manager_.SetWorkerCount(workers); }

    SimulationSystemGroup& Simulation() { return *simulation_; }
    ComponentSystemGroup& BeginSimulationGroup() { return *beginGroup_; }
    FixedStepSimulationSystemGroup& FixedStepGroup() { return *fixedStep_; }
    ComponentSystemGroup& AgentGroup() { return *agents_; }
    ComponentSystemGroup& DefaultGroup() { return *default_; }
    ComponentSystemGroup& TransformGroup() { return *transform_; }
    ComponentSystemGroup& AnimationGroup() { return *animation_; }
    BeginSimulationEntityCommandBufferSystem& BeginSimulationCommandBuffers() { return *begin_; }
    EndSimulationEntityCommandBufferSystem& EndSimulationCommandBuffers() { return *end_; }

    // Used by FixedStepSimulationSystemGroup.
    void SetStepDeltaTime(float dt) { deltaTime_ = dt; }

private:
    class BeginSimulationSystemGroup : public ComponentSystemGroup {};
    class AgentSystemGroup : public ComponentSystemGroup {};
    class DefaultSystemGroup : public ComponentSystemGroup {};
    class TransformSystemGroup : public ComponentSystemGroup {};
    class AnimationSystemGroup : public ComponentSystemGroup {};

    void Adopt(std::type_index type, std::unique_ptr<SystemBase> system, SystemSlot slot, GroupPosition position);
    ComponentSystemGroup* GroupOf(SystemSlot slot);
    template <class T>
    T* MakeInternal(ComponentSystemGroup* parent) {
        auto system = std::make_unique<T>();
        T* raw = system.get();
        raw->world_ = this;
        systems_.push_back(std::move(system));
        byType_[std::type_index(typeid(T))] = raw;
        if (parent) parent->AddSystemToUpdateList(raw);
        raw->OnCreate();
        return raw;
    }

    std::string name_;
    EntityManager manager_;
    std::vector<std::unique_ptr<SystemBase>> systems_;
    std::unordered_map<std::type_index, SystemBase*> byType_;
    SimulationSystemGroup* simulation_ = nullptr;
    BeginSimulationEntityCommandBufferSystem* begin_ = nullptr;
    ComponentSystemGroup* beginGroup_ = nullptr;
    FixedStepSimulationSystemGroup* fixedStep_ = nullptr;
    ComponentSystemGroup* agents_ = nullptr;
    ComponentSystemGroup* default_ = nullptr;
    ComponentSystemGroup* transform_ = nullptr;
    ComponentSystemGroup* animation_ = nullptr;
    EndSimulationEntityCommandBufferSystem* end_ = nullptr;
    bool systemTiming_ = false;
    float deltaTime_ = 0.0f;
    float fixedDeltaTime_ = 1.0f / 60.0f;
    double elapsed_ = 0.0;
    int fixedSteps_ = 0;
    int64_t frameCount_ = 0;
};

// Attaching to the engine frame: see engine/ecs/EngineBridge.h.

}  // namespace engine
