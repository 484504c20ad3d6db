#include "engine/ecs/ComponentSystemGroup.h"

#include <algorithm>
#include <chrono>

#include "engine/ecs/FixedStepSimulationSystemGroup.h"
#include "engine/ecs/World.h"

namespace engine {

void ComponentSystemGroup::AddSystemToUpdateList(SystemBase* system, GroupPosition position) {
    switch (position) {
        case GroupPosition::Head: head_.push_back(system); break;
        case GroupPosition::Body: body_.push_back(system); break;
        case GroupPosition::Tail: tail_.push_back(system); break;
    }
}

void ComponentSystemGroup::RemoveSystemFromUpdateList(SystemBase* system) {
    for (auto* list : {&head_, &body_, &tail_}) list->erase(std::remove(list->begin(), list->end(), system), list->end());
}

std::vector<SystemBase*> ComponentSystemGroup::Systems() const {
    std::vector<SystemBase*> all = head_;
    all.insert(all.end(), body_.begin(), body_.end());
    all.insert(all.end(), tail_.begin(), tail_.end());
    return all;
}

void ComponentSystemGroup::UpdateChildren() {
    // A copy: a child may add systems while the group runs; they start next update.
    const bool timed = GetWorld().SystemTiming();
    for (SystemBase* s : Systems()) {
        if (!timed) {
            s->Update();
            continue;
        }
        const auto start = std::chrono::steady_clock::now();
        s->Update();
        s->timedSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
}

void ComponentSystemGroup::OnUpdate() { UpdateChildren(); }

void FixedStepSimulationSystemGroup::OnUpdate() {
    World& world = GetWorld();
    const float frameDt = world.DeltaTime();
    for (int i = 0; i < world.FixedStepsThisFrame(); ++i) {
        // What an earlier step of this frame recorded for the begin-simulation point (hit records,
        // hit boxes destroyed on contact) takes effect before the next step, so a frame of several
        // steps never applies one contact twice. What it created (explosions, pellets, shards) is
        // held until the next frame, so it acts from the next frame on at any frame rate, as with
        // one step a frame. The last step's commands wait for the next frame.
        if (i > 0) world.BeginSimulationCommandBuffers().PlaybackHoldingCreated();
        world.SetStepDeltaTime(world.FixedDeltaTime());
        UpdateChildren();
    }
    world.SetStepDeltaTime(frameDt);
}

}  // namespace engine
