/*
 * Builds the fixed tree of system groups, owns the systems in it and runs them one frame at a
 * time. The constructor makes the root group, then its children in update order; later systems
 * join a child through Adopt. systems_ owns them in creation order, while byType_ and the groups
 * hold raw pointers.
 */
#include "engine/ecs/World.h"

#include <algorithm>
#include <thread>

#include "engine/ecs/LocalToWorldSystem.h"

namespace engine {

World::World(std::string name) : name_(std::move(name)) {
    const unsigned hw = std::thread::hardware_concurrency();
    // hardware_concurrency may return 0 when the count is unknown; the clamp turns that into 1
    // worker, and 16 threads into 8.
    manager_.SetWorkerCount(static_cast<int>(std::clamp(hw, 1u, 8u)));
    simulation_ = MakeInternal<SimulationSystemGroup>(nullptr);
    begin_ = MakeInternal<BeginSimulationEntityCommandBufferSystem>(simulation_);
    beginGroup_ = MakeInternal<BeginSimulationSystemGroup>(simulation_);
    fixedStep_ = MakeInternal<FixedStepSimulationSystemGroup>(simulation_);
    agents_ = MakeInternal<AgentSystemGroup>(simulation_);
    default_ = MakeInternal<DefaultSystemGroup>(simulation_);
    transform_ = MakeInternal<TransformSystemGroup>(simulation_);
    animation_ = MakeInternal<AnimationSystemGroup>(simulation_);
    end_ = MakeInternal<EndSimulationEntityCommandBufferSystem>(simulation_);
    // Adopt looks up transform_ through GroupOf, so this has to follow the creation of the groups.
    CreateSystemAt<LocalToWorldSystem>(SystemSlot::Transform, GroupPosition::Tail);
}

World::~World() {
    // All systems are stopped before the first OnDestroy runs, newest first in both passes.
    for (auto it = systems_.rbegin(); it != systems_.rend(); ++it) (*it)->Stop();
    for (auto it = systems_.rbegin(); it != systems_.rend(); ++it) (*it)->OnDestroy();
    systems_.clear();
}

ComponentSystemGroup* World::GroupOf(SystemSlot slot) {
    switch (slot) {
        case SystemSlot::BeginSimulation: return beginGroup_;
        case SystemSlot::FixedStep: return fixedStep_;
        case SystemSlot::Agents: return agents_;
        case SystemSlot::Default: return default_;
        case SystemSlot::Transform: return transform_;
        case SystemSlot::Animation: return animation_;
        case SystemSlot::Unmanaged: return nullptr;
    }
    return nullptr;
}

// A second system of a type is still owned, given its world and sent OnCreate, but no group
// updates it and lookups by type keep finding the first.
void World::Adopt(std::type_index type, std::unique_ptr<SystemBase> system, SystemSlot slot, GroupPosition position) {
    SystemBase* raw = system.get();
    const bool duplicate = byType_.count(type) > 0;
    if (duplicate) {
        EcsLog::Error("a system of this type already exists in the world; the new one is not updated");
    } else {
        byType_[type] = raw;
    }
    raw->world_ = this;
    systems_.push_back(std::move(system));
    if (ComponentSystemGroup* group = GroupOf(slot); group && !duplicate) group->AddSystemToUpdateList(raw, position);
    raw->OnCreate();
}

std::vector<SystemBase*> World::Systems() const {
    std::vector<SystemBase*> out;
    out.reserve(systems_.size());
    for (const auto& system : systems_) out.push_back(system.get());
    return out;
}

void World::Update(float deltaTime, int fixedSteps) {
    deltaTime_ = deltaTime;
    fixedSteps_ = std::max(0, fixedSteps);
    // Ending the frame in a destructor closes it even when a system throws.
    struct FrameScope {
        JobScheduler& jobs;
        explicit FrameScope(JobScheduler& j) : jobs(j) { jobs.BeginFrame(); }
        ~FrameScope() { jobs.EndFrame(); }
        FrameScope(const FrameScope&) = delete;
        FrameScope& operator=(const FrameScope&) = delete;
    } frame(manager_.Jobs());
    simulation_->Update();
    // Adds the parameter, because SetStepDeltaTime can overwrite deltaTime_ during the frame.
    // Systems in the first frame still see an elapsed time and frame count of 0.
    elapsed_ += deltaTime;
    ++frameCount_;
}

}  // namespace engine
