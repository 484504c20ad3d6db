/*
 * Drives a system's start, update and stop callbacks, and forwards requests for time, entities and
 * command buffers to its world, which must be set by then.
 */
#include "engine/ecs/SystemBase.h"

#include "engine/ecs/World.h"

namespace engine {

EntityManager& SystemBase::GetEntityManager() const { return world_->GetEntityManager(); }
float SystemBase::DeltaTime() const { return world_->DeltaTime(); }
double SystemBase::ElapsedTime() const { return world_->ElapsedTime(); }

bool SystemBase::ShouldRunSystem() const {
    if (!Enabled) return false;
    // One empty query holds the system back; with none required, Enabled alone decides.
    for (const EntityQuery& q : required_) {
        if (q.IsEmpty()) return false;
    }
    return true;
}

void SystemBase::Update() {
    if (!ShouldRunSystem()) {
        Stop();
        return;
    }
    if (!running_) {
        // Set before the callback, so IsRunning() is already true inside OnStartRunning.
        running_ = true;
        OnStartRunning();
    }
    OnUpdate();
}

void SystemBase::Stop() {
    // Skipped updates call this repeatedly; the flag limits OnStopRunning to once per start.
    if (running_) {
        running_ = false;
        OnStopRunning();
    }
}

EntityCommandBuffer& SystemBase::CreateBeginSimulationCommandBuffer() const {
    return world_->BeginSimulationCommandBuffers().CreateCommandBuffer();
}

EntityCommandBuffer& SystemBase::CreateEndSimulationCommandBuffer() const {
    return world_->EndSimulationCommandBuffers().CreateCommandBuffer();
}

}  // namespace engine
