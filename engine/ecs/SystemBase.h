#pragma once
// A system: code that runs once per update of its group on the main thread.
//
// Lifecycle: OnCreate when the world creates it; on an update in which it should run (Enabled and
// every required query non-empty) it gets OnStartRunning first if it was not running, then
// OnUpdate; on the first update in which it should not run after running, OnStopRunning; when the
// world is destroyed, OnStopRunning (if running) and OnDestroy.
#include <string>
#include <vector>

#include "engine/ecs/EntityManager.h"
#include "engine/ecs/EntityQuery.h"

namespace engine {

class World;
class EntityCommandBuffer;

class SystemBase {
public:
    virtual ~SystemBase() = default;

    bool Enabled = true;

    World& GetWorld() const { return *world_; }
    EntityManager& GetEntityManager() const;
    // The frame time; inside the fixed-step group, the fixed step.
    float DeltaTime() const;
    double ElapsedTime() const;
    bool IsRunning() const { return running_; }
    // Seconds spent in Update while the world's system timing was on (groups include their children).
    double TimedSeconds() const { return timedSeconds_; }
    void ResetTimedSeconds() { timedSeconds_ = 0.0; }

    // Runs the lifecycle (called by the owning group, or by hand for a system in no group).
    void Update();
    bool ShouldRunSystem() const;

protected:
    friend class World;

    virtual void OnCreate() {}
    virtual void OnStartRunning() {}
    virtual void OnUpdate() {}
    virtual void OnStopRunning() {}
    virtual void OnDestroy() {}

    // The system runs only while some entity (not a template) has T.
    template <class T>
    void RequireForUpdate() {
        QueryDesc d;
        d.With<T>();
        required_.push_back(GetEntityManager().CreateEntityQuery(std::move(d)));
    }
    void RequireForUpdate(EntityQuery query) { required_.push_back(query); }
    EntityQuery GetEntityQuery(QueryDesc desc) { return GetEntityManager().CreateEntityQuery(std::move(desc)); }

    // A new command buffer played back at the next begin-simulation point (start of next frame, or
    // the next fixed step of this frame for a buffer made in the fixed-step group).
    EntityCommandBuffer& CreateBeginSimulationCommandBuffer() const;
    // A new command buffer played back at the end-simulation point of this frame.
    EntityCommandBuffer& CreateEndSimulationCommandBuffer() const;

private:
    void Stop();
    friend class ComponentSystemGroup;
    World* world_ = nullptr;
    bool running_ = false;
    double timedSeconds_ = 0.0;
    std::vector<EntityQuery> required_;
};

}  // namespace engine
