#include "engine/physics/PhysicsTriggerSystem.h"

#include <algorithm>
#include <atomic>

#include "engine/ecs/LocalToWorld.h"
#include "engine/ecs/LocalTransform.h"
#include "engine/ecs/Parent.h"

namespace engine {

namespace {
constexpr int EntriesPerTask = 2048;
constexpr int BodiesPerTask = 1024;
}

PhysicsTriggerSystem& PhysicsTriggerSystem::Install(World& world) {
    if (auto* existing = world.GetExistingSystem<PhysicsTriggerSystem>()) return *existing;
    return world.CreateSystemAt<PhysicsTriggerSystem>(SystemSlot::FixedStep, GroupPosition::Head);
}

void PhysicsTriggerSystem::OnCreate() {
    bodies_ = GetEntityQuery(QueryDesc().With<PhysicsCollider>().WithAny<LocalTransform, LocalToWorld>());
}

void PhysicsTriggerSystem::Gather() {
    EntityManager& em = GetEntityManager();
    const int n = bodies_.CalculateEntityCount();
    gathered_.resize(static_cast<size_t>(n));
    bodies_.ScheduleParallelChunks([&](const ChunkView& c) {
        const Entity* ids = c.Entities();
        const PhysicsCollider* colliders = c.Components<PhysicsCollider>();
        const LocalTransform* locals = c.Components<LocalTransform>();
        const LocalToWorld* worlds = c.Components<LocalToWorld>();
        const bool useWorld = worlds && (!locals || c.Has<Parent>());
        for (int i = 0; i < c.Count(); ++i) {
            Body& b = gathered_[static_cast<size_t>(c.FirstEntityInQueryIndex() + i)];
            b.Id = ids[i];
            b.Filter = colliders[i].Filter;
            if (useWorld) {
                const float4x4& m = worlds[i].Value;
                const float scale = Math::Length(float3(m[0]));
                b.Shape = WorldShape::Place(colliders[i], Math::Translation(m), Math::RotationOf(m), scale);
            } else {
                b.Shape = WorldShape::Place(colliders[i], locals[i].Position, locals[i].Rotation, locals[i].Scale);
            }
            b.Bounds = b.Shape.Bounds();
        }
    });
    // Bodies in entity-index order, so pairs come out sorted with A the lower index.
    JobScheduler& jobs = em.Jobs();
    slotOfIndex_.assign(static_cast<size_t>(em.IndexCapacity()), -1);
    const int tasks = (n + BodiesPerTask - 1) / BodiesPerTask;
    jobs.ParallelFor(tasks, [&](int t) {
        const int end = std::min(n, (t + 1) * BodiesPerTask);
        for (int i = t * BodiesPerTask; i < end; ++i) slotOfIndex_[static_cast<size_t>(gathered_[static_cast<size_t>(i)].Id.Index)] = i;
    });
    order_.clear();
    order_.reserve(static_cast<size_t>(n));
    for (int slot : slotOfIndex_) {
        if (slot >= 0) order_.push_back(slot);
    }
    bounds_.resize(order_.size());
    jobs.ParallelFor(tasks, [&](int t) {
        const int end = std::min(n, (t + 1) * BodiesPerTask);
        for (int k = t * BodiesPerTask; k < end; ++k) {
            bounds_[static_cast<size_t>(k)] = gathered_[static_cast<size_t>(order_[static_cast<size_t>(k)])].Bounds;
        }
    });
}

void PhysicsTriggerSystem::Step() {
    Gather();
    JobScheduler& jobs = GetEntityManager().Jobs();
    const int n = static_cast<int>(order_.size());
    grid_.Build(jobs, bounds_, cellSize_ > 0.0f ? cellSize_ : SpatialGrid::SuggestCellSize(bounds_));
    // Cell by cell: a pair is tested only in the first cell both bodies share, so once. Tasks take
    // runs of whole cells.
    const auto entries = grid_.Entries();
    const int total_entries = static_cast<int>(entries.size());
    const int tasks = (total_entries + EntriesPerTask - 1) / EntriesPerTask;
    if (static_cast<int>(taskPairs_.size()) < tasks) taskPairs_.resize(static_cast<size_t>(tasks));
    auto runStart = [&](int k) {
        // First entry of the cell run that contains or follows entry k.
        while (k > 0 && k < total_entries && entries[static_cast<size_t>(k)].Cell == entries[static_cast<size_t>(k) - 1].Cell) ++k;
        return std::min(k, total_entries);
    };
    jobs.ParallelFor(tasks, [&](int task) {
        std::vector<Pair>& out = taskPairs_[static_cast<size_t>(task)];
        out.clear();
        const int begin = runStart(task * EntriesPerTask);
        const int end = runStart(std::min(total_entries, (task + 1) * EntriesPerTask));
        for (int x = begin; x < end; ++x) {
            const SpatialGrid::Entry& ex = entries[static_cast<size_t>(x)];
            const int cx = SpatialGrid::CellX(ex.Cell);
            const int cz = SpatialGrid::CellZ(ex.Cell);
            const int i = ex.Body;
            const GridCellRange& ri = grid_.RangeOf(i);
            for (int y = x + 1; y < total_entries && entries[static_cast<size_t>(y)].Cell == ex.Cell; ++y) {
                const int j = entries[static_cast<size_t>(y)].Body;  // j > i: runs are in body order
                const GridCellRange& rj = grid_.RangeOf(j);
                if (cx != std::max(ri.MinX, rj.MinX) || cz != std::max(ri.MinZ, rj.MinZ)) continue;
                if (!bounds_[static_cast<size_t>(i)].Overlaps(bounds_[static_cast<size_t>(j)])) continue;
                if (Meets(Sorted(i), Sorted(j))) out.push_back(Pair{i, j});
            }
        }
    });
    // Gather the pairs by their first body (counting sort), then order each body's partners; the
    // order in which tasks fill a body's run does not matter once it is sorted.
    pairStart_.assign(static_cast<size_t>(n) + 1, 0);
    jobs.ParallelFor(tasks, [&](int t) {
        for (const Pair& p : taskPairs_[static_cast<size_t>(t)])
            std::atomic_ref<int>(pairStart_[static_cast<size_t>(p.A) + 1]).fetch_add(1, std::memory_order_relaxed);
    });
    for (int i = 0; i < n; ++i) pairStart_[static_cast<size_t>(i) + 1] += pairStart_[static_cast<size_t>(i)];
    const size_t total = static_cast<size_t>(pairStart_[static_cast<size_t>(n)]);
    partners_.resize(total);
    cursor_.assign(pairStart_.begin(), pairStart_.end() - 1);
    jobs.ParallelFor(tasks, [&](int t) {
        for (const Pair& p : taskPairs_[static_cast<size_t>(t)]) {
            const int at = std::atomic_ref<int>(cursor_[static_cast<size_t>(p.A)]).fetch_add(1, std::memory_order_relaxed);
            partners_[static_cast<size_t>(at)] = p.B;
        }
    });
    events_.resize(total);
    const int bodyTasks = (n + BodiesPerTask - 1) / BodiesPerTask;
    jobs.ParallelFor(bodyTasks, [&](int t) {
        const int end = std::min(n, (t + 1) * BodiesPerTask);
        for (int i = t * BodiesPerTask; i < end; ++i) {
            const auto lo = partners_.begin() + pairStart_[static_cast<size_t>(i)];
            const auto hi = partners_.begin() + pairStart_[static_cast<size_t>(i) + 1];
            if (hi - lo > 1) std::sort(lo, hi);
            for (auto it = lo; it != hi; ++it) {
                events_[static_cast<size_t>(it - partners_.begin())] = TriggerEvent{Sorted(i).Id, Sorted(*it).Id};
            }
        }
    });
}

void PhysicsTriggerSystem::StepAllPairs() {
    Gather();
    events_.clear();
    const int n = static_cast<int>(order_.size());
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            if (Meets(Sorted(i), Sorted(j))) events_.push_back(TriggerEvent{Sorted(i).Id, Sorted(j).Id});
        }
    }
}

}  // namespace engine
