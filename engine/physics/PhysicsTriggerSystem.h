#pragma once
// The trigger step of the fixed-step group. Every body is an entity with a PhysicsCollider and a
// transform (LocalTransform; LocalToWorld for a child under a Parent). Each step reports every
// overlapping pair whose filters accept each other, touching included, once, for as long as it
// overlaps: EntityA the lower index, the list sorted by (EntityA.Index, EntityB.Index). Broad phase:
// a uniform grid on the ground plane, searched in parallel by bands of rows (TriggerPairFinder).
#include <vector>

#include "engine/ecs/World.h"
#include "engine/physics/PhysicsCollider.h"
#include "engine/physics/PlacedShape.h"
#include "engine/physics/TriggerEvent.h"
#include "engine/physics/TriggerPairFinder.h"
#include "engine/physics/WorldShape.h"

namespace engine {

class PhysicsTriggerSystem : public SystemBase {
public:
    // Narrows, for one step, the filters of the bodies [begin, end) of a chunk (filters[0] is the
    // body at begin) from the rest of their components: layers that follow from the game's state
    // rather than being kept in the colliders.
    using FilterRule = void (*)(const ChunkView& chunk, int begin, int end, CollisionFilter* filters);

    // Creates the system at the head of the fixed-step group.
    static PhysicsTriggerSystem& Install(World& world);

    // The events of the last step; they stay valid until the next step, whatever happens to the
    // entities meanwhile.
    const std::vector<TriggerEvent>& TriggerEvents() const { return events_; }
    // 0 picks the cell size from the bodies each step.
    void SetCellSize(float size) { cellSize_ = size; }
    // Heights ignored: every body is tested as if it stood on the ground plane (its shape moved to
    // height 0, a capsule laid onto its shadow), so bodies at different heights above the same
    // ground meet. Off by default.
    void SetGroundPlane(bool on) { groundPlane_ = on; }
    bool GroundPlane() const { return groundPlane_; }
    // None by default: every body meets others by its collider's filter.
    void SetFilterRule(FilterRule rule) { filterRule_ = rule; }

    // One step now (what OnUpdate does), and the same result by testing every pair (a reference).
    void Step();
    void StepAllPairs();

protected:
    void OnCreate() override;
    void OnUpdate() override { Step(); }

private:
    // A run of bodies of one chunk that one task gathers, and what they add up.
    struct Piece {
        int Chunk;
        int FirstInQuery;
        int Begin;
        int End;
    };
    // Over the bodies whose bounds are finite: one body without a number or with an infinite
    // radius must not make every cell tiny or the grid endless.
    struct alignas(64) PieceSums {
        double Extent = 0.0;
        int Sized = 0;
        Aabb Area;
    };
    // Cuts the query's chunks into pieces; returns the number of bodies.
    int CutPieces();
    // Places every body in the world and sums up the cell size and area of this step; with
    // `file`, also files each body with the pair finder as it goes.
    void Gather(bool file);
    float SuggestedCellSize() const;

    EntityQuery query_;
    float cellSize_ = 0.0f;
    bool groundPlane_ = false;
    FilterRule filterRule_ = nullptr;
    std::vector<Piece> pieces_;
    std::vector<PieceSums> pieceSums_;
    std::vector<PlacedShape> shapes_;
    double extent_ = 0.0;
    int sized_ = 0;
    Aabb area_;
    TriggerPairFinder finder_;
    std::vector<TriggerEvent> events_;
};

}  // namespace engine
