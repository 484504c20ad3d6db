#include "engine/physics/PhysicsTriggerSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/ecs/LocalToWorld.h"
#include "engine/ecs/LocalTransform.h"
#include "engine/ecs/Parent.h"

namespace engine {

namespace {
constexpr float MinimumCellSize = 0.01f;
constexpr int BodiesPerPiece = 256;

// Widens [lo, hi] to v.
void Include(float v, float& lo, float& hi) {
    lo = v < lo ? v : lo;
    hi = v > hi ? v : hi;
}

Aabb EmptyArea() {
    constexpr float inf = std::numeric_limits<float>::infinity();
    return Aabb{float3(inf), float3(-inf)};
}

// The columns of one chunk that place its bodies in the world.
struct BodyColumns {
    BodyColumns(const ChunkView& c, bool onGround)
        : Ids(c.Entities()),
          Colliders(c.Components<PhysicsCollider>()),
          Locals(c.Components<LocalTransform>()),
          Worlds(c.Components<LocalToWorld>()),
          UseWorld(Worlds && (!Locals || c.Has<Parent>())),
          OnGround(onGround) {}

    // A sphere's centre and radius as Place gives them. Built as a whole shape, its fields would be
    // stored one by one and read back together, which stalls the load for every body.
    void PlaceSphere(int i, float3& center, float& radius) const {
        const PhysicsCollider& c = Colliders[i];
        if (UseWorld) {
            const float4x4& m = Worlds[i].Value;
            const float scale = Math::Length(float3(m[0]));
            center = WorldShape::PlacedPoint(c.Center, Math::Translation(m), Math::RotationOf(m), scale);
            radius = WorldShape::PlacedLength(c.Radius, scale);
        } else {
            center = WorldShape::PlacedPoint(c.Center, Locals[i].Position, Locals[i].Rotation, Locals[i].Scale);
            radius = WorldShape::PlacedLength(c.Radius, Locals[i].Scale);
        }
        if (OnGround) center.y = 0.0f;
    }

    WorldShape Place(int i) const {
        WorldShape w;
        if (UseWorld) {
            const float4x4& m = Worlds[i].Value;
            w = WorldShape::Place(Colliders[i], Math::Translation(m), Math::RotationOf(m), Math::Length(float3(m[0])));
        } else {
            w = WorldShape::Place(Colliders[i], Locals[i].Position, Locals[i].Rotation, Locals[i].Scale);
        }
        if (OnGround) {
            // A (centre or first end) and, for a capsule, B (second end) are points; a box's B is its
            // half extents and keeps its height.
            w.A.y = 0.0f;
            if (w.Shape == ColliderShape::Capsule) w.B.y = 0.0f;
        }
        return w;
    }

    const Entity* Ids;
    const PhysicsCollider* Colliders;
    const LocalTransform* Locals;
    const LocalToWorld* Worlds;
    bool UseWorld;
    bool OnGround;
};

// The filters of the bodies [begin, end) of a chunk as the rule leaves them; without a rule, the
// colliders' own (read in place, so nothing is copied).
const CollisionFilter* FiltersOf(const ChunkView& c, const PhysicsCollider* colliders, int begin, int end,
                                 PhysicsTriggerSystem::FilterRule rule, CollisionFilter* scratch) {
    if (rule == nullptr) return nullptr;
    for (int i = begin; i < end; ++i) scratch[i - begin] = colliders[i].Filter;
    rule(c, begin, end, scratch);
    return scratch;
}
}  // namespace

PhysicsTriggerSystem& PhysicsTriggerSystem::Install(World& world) {
    if (auto* existing = world.GetExistingSystem<PhysicsTriggerSystem>()) return *existing;
    return world.CreateSystemAt<PhysicsTriggerSystem>(SystemSlot::FixedStep, GroupPosition::Head);
}

void PhysicsTriggerSystem::OnCreate() {
    query_ = GetEntityQuery(QueryDesc().With<PhysicsCollider>().WithAny<LocalTransform, LocalToWorld>());
}

int PhysicsTriggerSystem::CutPieces() {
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
    return first;
}

void PhysicsTriggerSystem::Gather(bool file) {
    const std::vector<Chunk*>& chunks = query_.Chunks();
    pieceSums_.resize(pieces_.size());
    GetEntityManager().Jobs().ParallelFor(static_cast<int>(pieces_.size()), [&](int pi) {
        const Piece& piece = pieces_[static_cast<size_t>(pi)];
        PieceSums sums;
        sums.Area = EmptyArea();
        const ChunkView c(chunks[static_cast<size_t>(piece.Chunk)], piece.Chunk, piece.FirstInQuery);
        const BodyColumns columns(c, groundPlane_);
        if (file) finder_.StartBlock(pi);
        CollisionFilter scratch[BodiesPerPiece];
        const CollisionFilter* filters = FiltersOf(c, columns.Colliders, piece.Begin, piece.End, filterRule_, scratch);
        for (int i = piece.Begin; i < piece.End; ++i) {
            const uint32_t slot = static_cast<uint32_t>(piece.FirstInQuery + i);
            const CollisionFilter filter = filters != nullptr ? filters[i - piece.Begin] : columns.Colliders[i].Filter;
            Aabb bb;
            if (columns.Colliders[i].Shape == ColliderShape::Sphere) {
                float3 center;
                float radius;
                columns.PlaceSphere(i, center, radius);
                bb = Aabb{center - float3(radius), center + float3(radius)};
                if (file) finder_.File(pi, TriggerBody::Sphere(center, radius, filter, columns.Ids[i]), bb);
            } else {
                const WorldShape w = columns.Place(i);
                bb = w.Bounds();
                shapes_[slot] = PlacedShape{w, bb};
                if (file) finder_.File(pi, TriggerBody::Aside(slot, filter, columns.Ids[i]), bb);
            }
            if (std::isfinite(bb.Min.x) && std::isfinite(bb.Max.x) && std::isfinite(bb.Min.z) && std::isfinite(bb.Max.z)) {
                sums.Extent += std::max(bb.Max.x - bb.Min.x, bb.Max.z - bb.Min.z);
                ++sums.Sized;
                Include(bb.Min.x, sums.Area.Min.x, sums.Area.Max.x);
                Include(bb.Max.x, sums.Area.Min.x, sums.Area.Max.x);
                Include(bb.Min.z, sums.Area.Min.z, sums.Area.Max.z);
                Include(bb.Max.z, sums.Area.Min.z, sums.Area.Max.z);
            }
        }
        pieceSums_[static_cast<size_t>(pi)] = sums;
    });
    // Sums in query order, so the same for any worker count.
    area_ = EmptyArea();
    extent_ = 0.0;
    sized_ = 0;
    for (const PieceSums& s : pieceSums_) {
        extent_ += s.Extent;
        sized_ += s.Sized;
        area_.Min = glm::min(area_.Min, s.Area.Min);
        area_.Max = glm::max(area_.Max, s.Area.Max);
    }
}

float PhysicsTriggerSystem::SuggestedCellSize() const {
    // A cell twice the mean horizontal extent of the bodies unless one is set; never so small
    // that its inverse overflows.
    if (cellSize_ > 0.0f) return std::max(MinimumCellSize, cellSize_);
    return sized_ == 0 ? 1.0f : std::max(MinimumCellSize, static_cast<float>(2.0 * extent_ / static_cast<double>(sized_)));
}

void PhysicsTriggerSystem::Step() {
    const int n = CutPieces();
    if (n == 0) {
        events_.clear();
        return;
    }
    JobScheduler& jobs = GetEntityManager().Jobs();
    const int workers = jobs.WorkerCount();
    shapes_.resize(static_cast<size_t>(n));
    // Bodies are filed on the grid planned from the last step; only a grid that no longer fits
    // costs a second gather.
    bool filed = false;
    bool gathered = false;
    if (finder_.HasPlan()) {
        finder_.BeginFiling(static_cast<int>(pieces_.size()));
        Gather(true);
        gathered = true;
        filed = !finder_.Misfit(n, SuggestedCellSize(), cellSize_ > 0.0f);
    }
    if (!filed) {
        if (!gathered) Gather(false);
        finder_.Plan(area_, SuggestedCellSize(), n, workers);
        finder_.BeginFiling(static_cast<int>(pieces_.size()));
        Gather(true);
    }
    finder_.Find(jobs, shapes_, GetEntityManager().IndexCapacity(), events_);
    finder_.Plan(area_, SuggestedCellSize(), n, workers);
}

void PhysicsTriggerSystem::StepAllPairs() {
    struct Placed {
        Entity Id;
        CollisionFilter Filter;
        WorldShape Shape;
        Aabb Bounds;
    };
    CutPieces();
    const std::vector<Chunk*>& chunks = query_.Chunks();
    std::vector<Placed> placed;
    for (const Piece& piece : pieces_) {
        const ChunkView c(chunks[static_cast<size_t>(piece.Chunk)], piece.Chunk, piece.FirstInQuery);
        const BodyColumns columns(c, groundPlane_);
        CollisionFilter scratch[BodiesPerPiece];
        const CollisionFilter* filters = FiltersOf(c, columns.Colliders, piece.Begin, piece.End, filterRule_, scratch);
        for (int i = piece.Begin; i < piece.End; ++i) {
            const WorldShape w = columns.Place(i);
            const CollisionFilter filter = filters != nullptr ? filters[i - piece.Begin] : columns.Colliders[i].Filter;
            placed.push_back(Placed{columns.Ids[i], filter, w, w.Bounds()});
        }
    }
    // Bodies in entity-index order, so pairs come out sorted with A the lower index.
    std::sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) { return a.Id.Index < b.Id.Index; });
    events_.clear();
    for (size_t i = 0; i < placed.size(); ++i) {
        const Placed& a = placed[i];
        for (size_t j = i + 1; j < placed.size(); ++j) {
            const Placed& b = placed[j];
            if (CollisionFilter::CanCollide(a.Filter, b.Filter) && a.Bounds.Overlaps(b.Bounds) && WorldShape::Overlap(a.Shape, b.Shape))
                events_.push_back(TriggerEvent{a.Id, b.Id});
        }
    }
}

}  // namespace engine
