#include "engine/physics/PhysicsTriggerSystem.h"

#include <algorithm>
#include <limits>

#include "engine/ecs/LocalToWorld.h"
#include "engine/ecs/LocalTransform.h"
#include "engine/ecs/Parent.h"

namespace engine {

namespace {
constexpr float MinimumCellSize = 0.01f;
constexpr int BodiesPerPiece = 512;

// Widens [lo, hi] to v; a v that is not a number is left out (every comparison with it is false).
void Include(float v, float& lo, float& hi) {
    lo = v < lo ? v : lo;
    hi = v > hi ? v : hi;
}
}  // namespace

PhysicsTriggerSystem& PhysicsTriggerSystem::Install(World& world) {
    if (auto* existing = world.GetExistingSystem<PhysicsTriggerSystem>()) return *existing;
    return world.CreateSystemAt<PhysicsTriggerSystem>(SystemSlot::FixedStep, GroupPosition::Head);
}

void PhysicsTriggerSystem::OnCreate() {
    query_ = GetEntityQuery(QueryDesc().With<PhysicsCollider>().WithAny<LocalTransform, LocalToWorld>());
}

void PhysicsTriggerSystem::Gather() {
    const std::vector<Chunk*>& chunks = query_.Chunks();
    // Pieces of at most BodiesPerPiece bodies of one chunk, in query order.
    pieces_.clear();
    int first = 0;
    for (size_t ci = 0; ci < chunks.size(); ++ci) {
        const int count = chunks[ci]->Count;
        for (int begin = 0; begin < count; begin += BodiesPerPiece)
            pieces_.push_back(Piece{static_cast<int>(ci), first, begin, std::min(count, begin + BodiesPerPiece)});
        first += count;
    }
    const size_t n = static_cast<size_t>(first);
    // Two record arrays in turn: this step writes lines that the last step's pair search did not read.
    std::swap(bodies_, spareBodies_);
    bodies_.resize(n);
    footprints_.resize(n);
    shapes_.resize(n);
    pieceSums_.resize(pieces_.size());
    GetEntityManager().Jobs().ParallelFor(static_cast<int>(pieces_.size()), [&](int pi) {
        const Piece& piece = pieces_[static_cast<size_t>(pi)];
        PieceSums sums;
        constexpr float inf = std::numeric_limits<float>::infinity();
        sums.Area = Aabb{float3(inf), float3(-inf)};
        const ChunkView c(chunks[static_cast<size_t>(piece.Chunk)], piece.Chunk, piece.FirstInQuery);
        const Entity* ids = c.Entities();
        const PhysicsCollider* colliders = c.Components<PhysicsCollider>();
        const LocalTransform* locals = c.Components<LocalTransform>();
        const LocalToWorld* worlds = c.Components<LocalToWorld>();
        const bool useWorld = worlds && (!locals || c.Has<Parent>());
        const int queryFirst = c.FirstEntityInQueryIndex();
        for (int i = piece.Begin; i < piece.End; ++i) {
            WorldShape w;
            if (useWorld) {
                const float4x4& m = worlds[i].Value;
                const float scale = Math::Length(float3(m[0]));
                w = WorldShape::Place(colliders[i], Math::Translation(m), Math::RotationOf(m), scale);
            } else {
                w = WorldShape::Place(colliders[i], locals[i].Position, locals[i].Rotation, locals[i].Scale);
            }
            const size_t s = static_cast<size_t>(queryFirst + i);
            TriggerBody& b = bodies_[s];
            const Aabb bb = w.Bounds();
            b.Bounds = bb;
            b.Filter = colliders[i].Filter;
            b.Id = ids[i];
            b.IsSphere = w.Shape == ColliderShape::Sphere;
            if (b.IsSphere) {
                b.Center = w.A;
                b.Radius = w.Radius;
            } else {
                shapes_[s] = w;
            }
            footprints_[s] = float4(bb.Min.x, bb.Min.z, bb.Max.x, bb.Max.z);
            sums.Extent += std::max(bb.Max.x - bb.Min.x, bb.Max.z - bb.Min.z);
            Include(bb.Min.x, sums.Area.Min.x, sums.Area.Max.x);
            Include(bb.Max.x, sums.Area.Min.x, sums.Area.Max.x);
            Include(bb.Min.z, sums.Area.Min.z, sums.Area.Max.z);
            Include(bb.Max.z, sums.Area.Min.z, sums.Area.Max.z);
        }
        pieceSums_[static_cast<size_t>(pi)] = sums;
    });
    // Sums in query order, so the same for any worker count.
    constexpr float inf = std::numeric_limits<float>::infinity();
    area_ = Aabb{float3(inf), float3(-inf)};
    double extent = 0.0;
    for (const PieceSums& s : pieceSums_) {
        extent += s.Extent;
        area_.Min = glm::min(area_.Min, s.Area.Min);
        area_.Max = glm::max(area_.Max, s.Area.Max);
    }
    // A cell twice the mean horizontal extent of the bodies unless one is set.
    const float suggested = n == 0 ? 1.0f : std::max(MinimumCellSize, static_cast<float>(2.0 * extent / static_cast<double>(n)));
    stepCellSize_ = cellSize_ > 0.0f ? cellSize_ : suggested;
}

void PhysicsTriggerSystem::Step() {
    Gather();
    finder_.Find(GetEntityManager().Jobs(), bodies_, footprints_, shapes_, stepCellSize_, area_,
                 GetEntityManager().IndexCapacity(), events_);
}

void PhysicsTriggerSystem::StepAllPairs() {
    Gather();
    // Bodies in entity-index order, so pairs come out sorted with A the lower index.
    slotOfIndex_.assign(static_cast<size_t>(GetEntityManager().IndexCapacity()), -1);
    for (size_t s = 0; s < bodies_.size(); ++s) slotOfIndex_[static_cast<size_t>(bodies_[s].Id.Index)] = static_cast<int>(s);
    order_.clear();
    for (int s : slotOfIndex_) {
        if (s >= 0) order_.push_back(s);
    }
    events_.clear();
    const size_t n = order_.size();
    for (size_t i = 0; i < n; ++i) {
        const size_t si = static_cast<size_t>(order_[i]);
        const TriggerBody& a = bodies_[si];
        for (size_t j = i + 1; j < n; ++j) {
            const size_t sj = static_cast<size_t>(order_[j]);
            const TriggerBody& b = bodies_[sj];
            if (CollisionFilter::CanCollide(a.Filter, b.Filter) && a.Bounds.Overlaps(b.Bounds) &&
                WorldShape::Overlap(ShapeOf(si), ShapeOf(sj))) {
                events_.push_back(TriggerEvent{a.Id, b.Id});
            }
        }
    }
}

}  // namespace engine
