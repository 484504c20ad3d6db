#include "engine/physics/PhysicsTriggerSystem.h"

#include <algorithm>

#include "engine/ecs/LocalToWorld.h"
#include "engine/ecs/LocalTransform.h"
#include "engine/ecs/Parent.h"

namespace engine {

namespace {
constexpr int BodiesPerBlock = 256;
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
    slotOfIndex_.assign(static_cast<size_t>(em.IndexCapacity()), -1);
    for (int i = 0; i < n; ++i) slotOfIndex_[static_cast<size_t>(gathered_[static_cast<size_t>(i)].Id.Index)] = i;
    sorted_.clear();
    sorted_.reserve(static_cast<size_t>(n));
    for (int slot : slotOfIndex_) {
        if (slot >= 0) sorted_.push_back(gathered_[static_cast<size_t>(slot)]);
    }
    bounds_.resize(sorted_.size());
    for (size_t i = 0; i < sorted_.size(); ++i) bounds_[i] = sorted_[i].Bounds;
}

void PhysicsTriggerSystem::Step() {
    Gather();
    JobScheduler& jobs = GetEntityManager().Jobs();
    const int n = static_cast<int>(sorted_.size());
    grid_.Build(jobs, bounds_, cellSize_ > 0.0f ? cellSize_ : SpatialGrid::SuggestCellSize(bounds_));
    const int blocks = (n + BodiesPerBlock - 1) / BodiesPerBlock;
    if (static_cast<int>(blockEvents_.size()) < blocks) {
        blockEvents_.resize(static_cast<size_t>(blocks));
        blockPartners_.resize(static_cast<size_t>(blocks));
    }
    jobs.ParallelFor(blocks, [&](int block) {
        std::vector<TriggerEvent>& out = blockEvents_[static_cast<size_t>(block)];
        std::vector<int>& partners = blockPartners_[static_cast<size_t>(block)];
        out.clear();
        const int end = std::min(n, (block + 1) * BodiesPerBlock);
        for (int i = block * BodiesPerBlock; i < end; ++i) {
            partners.clear();
            const Body& a = sorted_[static_cast<size_t>(i)];
            const GridCellRange& ra = grid_.RangeOf(i);
            for (int cx = ra.MinX; cx <= ra.MaxX; ++cx) {
                for (int cz = ra.MinZ; cz <= ra.MaxZ; ++cz) {
                    grid_.ForEachInCell(cx, cz, [&](int j) {
                        if (j <= i) return;
                        // Test a pair only in the first cell both share, so it is found once.
                        const GridCellRange& rb = grid_.RangeOf(j);
                        if (cx != std::max(ra.MinX, rb.MinX) || cz != std::max(ra.MinZ, rb.MinZ)) return;
                        if (Meets(a, sorted_[static_cast<size_t>(j)])) partners.push_back(j);
                    });
                }
            }
            std::sort(partners.begin(), partners.end());
            for (int j : partners) out.push_back(TriggerEvent{a.Id, sorted_[static_cast<size_t>(j)].Id});
        }
    });
    events_.clear();
    for (int b = 0; b < blocks; ++b) {
        const auto& part = blockEvents_[static_cast<size_t>(b)];
        events_.insert(events_.end(), part.begin(), part.end());
    }
}

void PhysicsTriggerSystem::StepAllPairs() {
    Gather();
    events_.clear();
    const size_t n = sorted_.size();
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = i + 1; j < n; ++j) {
            if (Meets(sorted_[i], sorted_[j])) events_.push_back(TriggerEvent{sorted_[i].Id, sorted_[j].Id});
        }
    }
}

}  // namespace engine
