#pragma once
// Moves crowd agents (LocalTransform, AgentBody, AgentShape, AgentLocomotion) on the ground plane:
// a non-stopped agent walks straight toward its destination at its speed, stopping at its stopping
// distance, and turns to face its motion; then agents with AgentCollider are pushed apart where
// their radii overlap, found through the spatial grid. Heights (y) are kept. No navigation mesh.
// A frame of no time (paused) leaves every agent where it is.
#include <vector>

#include "engine/ecs/LocalTransform.h"
#include "engine/ecs/World.h"
#include "engine/physics/SpatialGrid.h"

namespace engine {

class CrowdSteeringSystem : public SystemBase {
public:
    // Creates the system at the head of the agent group.
    static CrowdSteeringSystem& Install(World& world);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    // Pushes the n (at least two) colliders apart; steers them first when steerDt > 0 (every agent
    // a collider and every collider an agent).
    void Separate(int n, float steerDt);

    EntityQuery agents_;
    EntityQuery colliders_;
    // By place in the collider query: all that a push reads of a neighbour. Every runner reads
    // most of these lines, written by the others, so they hold nothing more.
    struct Near {
        float X;
        float Z;
        float Radius;
    };
    std::vector<Near> near_;
    std::vector<Aabb> bounds_;
    std::vector<LocalTransform*> transforms_;  // by place in the collider query, for the pushes
    // What one neighbour adds to an agent's push.
    struct Push {
        int Body;
        float3 Amount;
    };
    // Each task's list on lines of its own: its size changes with every push it takes, and tasks
    // side by side run at the same time.
    struct alignas(64) NeighbourList {
        std::vector<Push> Pushes;
    };
    std::vector<NeighbourList> neighbours_;
    SpatialGrid grid_;
};

}  // namespace engine
