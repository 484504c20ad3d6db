#pragma once
// The trigger step of the fixed-step group. Every body is an entity with a PhysicsCollider and a
// transform (LocalTransform; LocalToWorld for a child under a Parent). Each step reports every
// overlapping pair whose filters accept each other, touching included, once, for as long as it
// overlaps: EntityA the lower index, the list sorted by (EntityA.Index, EntityB.Index). Broad phase:
// a uniform grid on the ground plane; pairs are tested in parallel by blocks of bodies.
#include <vector>

#include "engine/ecs/World.h"
#include "engine/physics/PhysicsCollider.h"
#include "engine/physics/SpatialGrid.h"
#include "engine/physics/TriggerEvent.h"
#include "engine/physics/WorldShape.h"

namespace engine {

class PhysicsTriggerSystem : public SystemBase {
public:
    // Creates the system at the head of the fixed-step group.
    static PhysicsTriggerSystem& Install(World& world);

    // The events of the last step; they stay valid until the next step, whatever happens to the
    // entities meanwhile.
    const std::vector<TriggerEvent>& TriggerEvents() const { return events_; }
    // 0 picks the cell size from the bodies each step.
    void SetCellSize(float size) { cellSize_ = size; }

    // One step now (what OnUpdate does), and the same result by testing every pair (a reference).
    void Step();
    void StepAllPairs();
    int BodyCount() const { return static_cast<int>(order_.size()); }

protected:
    void OnCreate() override;
    void OnUpdate() override { Step(); }

private:
    struct Body {
        Entity Id;
        WorldShape Shape;
        Aabb Bounds;
        CollisionFilter Filter;
    };
    void Gather();
    bool Meets(const Body& a, const Body& b) const {
        return CollisionFilter::CanCollide(a.Filter, b.Filter) && a.Bounds.Overlaps(b.Bounds) &&
               WorldShape::Overlap(a.Shape, b.Shape);
    }

    const Body& Sorted(int k) const { return gathered_[static_cast<size_t>(order_[static_cast<size_t>(k)])]; }

    EntityQuery bodies_;
    float cellSize_ = 0.0f;
    // Bodies in query order, and their order by entity index.
    std::vector<Body> gathered_;
    std::vector<int> order_;
    std::vector<int> slotOfIndex_;
    std::vector<Aabb> bounds_;
    SpatialGrid grid_;
    struct Pair {
        int A;
        int B;
    };
    std::vector<std::vector<Pair>> taskPairs_;
    std::vector<int> pairStart_;
    std::vector<int> partners_;
    std::vector<int> cursor_;
    std::vector<TriggerEvent> events_;
};

}  // namespace engine
