#include "engine/crowd/CrowdSteeringSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/crowd/AgentBody.h"
#include "engine/crowd/AgentCollider.h"
#include "engine/crowd/AgentLocomotion.h"
#include "engine/crowd/AgentShape.h"
#include "engine/ecs/LocalTransform.h"

namespace engine {

namespace {
// Small tasks: the cost of an agent follows how crowded its place is, and a crowd is not spread
// evenly over the query's order.
constexpr int AgentsPerTask = 64;
}

CrowdSteeringSystem& CrowdSteeringSystem::Install(World& world) {
    if (auto* existing = world.GetExistingSystem<CrowdSteeringSystem>()) return *existing;
    return world.CreateSystemAt<CrowdSteeringSystem>(SystemSlot::Agents, GroupPosition::Head);
}

void CrowdSteeringSystem::OnCreate() {
    agents_ = GetEntityQuery(QueryDesc().With<LocalTransform, AgentBody, AgentShape, AgentLocomotion>());
    colliders_ = GetEntityQuery(QueryDesc().With<LocalTransform, AgentShape, AgentCollider>());
}

namespace {
// Walks toward the destination; the agent's own record only.
void Steer(LocalTransform& t, AgentBody& body, const AgentLocomotion& loco, float dt) {
    body.Velocity = float3(0.0f);
    if (body.IsStopped) return;
    float3 to = body.Destination - t.Position;
    to.y = 0.0f;
    const float distance = std::sqrt(to.x * to.x + to.z * to.z);
    const float travel = std::min(loco.Speed * dt, std::max(0.0f, distance - loco.StoppingDistance));
    if (!(travel > 0.0f)) return;
    const float3 dir = to / distance;
    t.Position += dir * travel;
    t.Rotation = Math::LookRotationSafe(dir, Math::Up());
    body.Velocity = dir * (travel / dt);
}
}  // namespace

void CrowdSteeringSystem::OnUpdate() {
    const float dt = DeltaTime();
    // A frame without time (pause, the level-up choice) moves nobody: neither steering nor
    // separation, which would otherwise keep pushing overlapping agents apart on a frozen screen.
    if (!(dt > 0.0f)) return;
    // When every collider is an agent and every agent a collider (the usual crowd), steering and
    // taking the positions for the separation are one pass: each reads and writes only its own agent.
    const int n = colliders_.CalculateEntityCount();
    if (n >= 2 && agents_.Chunks() == colliders_.Chunks()) {
        Separate(n, dt);
        return;
    }
    agents_.ScheduleParallel([dt](LocalTransform& t, AgentBody& body, const AgentLocomotion& loco) { Steer(t, body, loco, dt); });
    if (n >= 2) Separate(n, 0.0f);
}

void CrowdSteeringSystem::Separate(int n, float steerDt) {
    near_.resize(static_cast<size_t>(n));
    bounds_.resize(static_cast<size_t>(n));
    transforms_.resize(static_cast<size_t>(n));
    const auto take = [this](LocalTransform& t, const AgentShape& s, ForEachIndex idx) {
        const size_t i = static_cast<size_t>(idx.EntityInQueryIndex);
        transforms_[i] = &t;
        const float radius = s.Radius * std::fabs(t.Scale);
        near_[i] = Near{t.Position.x, t.Position.z, radius};
        bounds_[i] = Aabb{t.Position - float3(radius), t.Position + float3(radius)};
    };
    if (steerDt > 0.0f) {
        colliders_.ScheduleParallel([&take, steerDt](LocalTransform& t, AgentBody& body, const AgentLocomotion& loco,
                                                     const AgentShape& s, ForEachIndex idx) {
            Steer(t, body, loco, steerDt);
            take(t, s, idx);
        });
    } else {
        colliders_.ScheduleParallel(take);
    }
    JobScheduler& jobs = GetEntityManager().Jobs();
    grid_.Build(jobs, bounds_, grid_.SuggestCellSize(jobs, bounds_));
    const int tasks = (n + AgentsPerTask - 1) / AgentsPerTask;
    if (static_cast<int>(neighbours_.size()) < tasks) neighbours_.resize(static_cast<size_t>(tasks));
    // Every push is computed from the positions before any was applied and summed in neighbour
    // index order. A neighbour is met in each cell the two share, each time with the same push:
    // only the few that overlap are sorted, and a neighbour met again is passed over then. Not
    // reading the neighbour's cells keeps the lines every runner pulls in from the others few.
    jobs.ParallelFor(tasks, [&](int task) {
        std::vector<Push>& pushes = neighbours_[static_cast<size_t>(task)].Pushes;
        const int end = std::min(n, (task + 1) * AgentsPerTask);
        for (int i = task * AgentsPerTask; i < end; ++i) {
            pushes.clear();
            const GridCellRange& r = grid_.RangeOf(i);
            const Near me = near_[static_cast<size_t>(i)];
            for (int cx = r.MinX; cx <= r.MaxX; ++cx)
                for (int cz = r.MinZ; cz <= r.MaxZ; ++cz)
                    grid_.ForEachInCell(cx, cz, [&](int j) {
                        if (j == i) return;
                        const Near& other = near_[static_cast<size_t>(j)];
                        const float3 d(me.X - other.X, 0.0f, me.Z - other.Z);
                        const float reach = me.Radius + other.Radius;
                        const float dist2 = d.x * d.x + d.z * d.z;
                        if (dist2 >= reach * reach) return;
                        const float dist = std::sqrt(dist2);
                        // Agents on the same spot part along X, the higher index to +X.
                        const float3 dir = dist > 1e-6f ? d / dist : float3(i > j ? 1.0f : -1.0f, 0.0f, 0.0f);
                        pushes.push_back(Push{j, dir * ((reach - dist) * 0.5f)});
                    });
            // Few overlap: an insertion sort by neighbour.
            for (size_t k = 1; k < pushes.size(); ++k) {
                const Push p = pushes[k];
                size_t at = k;
                for (; at > 0 && pushes[at - 1].Body > p.Body; --at) pushes[at] = pushes[at - 1];
                pushes[at] = p;
            }
            float3 push(0.0f);
            for (size_t k = 0; k < pushes.size(); ++k)
                if (k == 0 || pushes[k].Body != pushes[k - 1].Body) push += pushes[k].Amount;
            // Pushes are worked out from the copied positions, so an agent moves as soon as its
            // push is known: no pass of its own.
            transforms_[static_cast<size_t>(i)]->Position += push;
        }
    });
}

}  // namespace engine
