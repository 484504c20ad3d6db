/*
 * Turns local transforms into world matrices, directly for entities without a Parent and by
 * multiplying up the parent chain for the others. Children read LocalTransform and Parent but no
 * other entity's LocalToWorld, so the order they are processed in does not matter.
 */
#include "engine/ecs/LocalToWorldSystem.h"

#include "engine/ecs/LocalToWorld.h"
#include "engine/ecs/LocalTransform.h"
#include "engine/ecs/Parent.h"

namespace engine {

void LocalToWorldSystem::OnCreate() {
    roots_ = GetEntityQuery(QueryDesc().With<LocalTransform, LocalToWorld>().Without<Parent>());
    children_ = GetEntityQuery(QueryDesc().With<LocalTransform, LocalToWorld, Parent>());
}

void LocalToWorldSystem::OnUpdate() {
    roots_.ScheduleParallel([](const LocalTransform& t, LocalToWorld& l) { l.Value = t.ToMatrix(); });
    if (children_.IsEmpty()) return;
    EntityManager& em = GetEntityManager();
    auto transforms = em.GetComponentLookup<LocalTransform>();
    auto parents = em.GetComponentLookup<Parent>();
    // Depth is small; walk each chain up to its root (bounded against cycles).
    children_.ScheduleParallel([&](const LocalTransform& t, const Parent& p, LocalToWorld& l) {
        float4x4 m = t.ToMatrix();
        Entity up = p.Value;
        for (int depth = 0; depth < 64 && em.Exists(up); ++depth) {
            LocalTransform pt;
            // The parent's matrix goes on the left: unrotated, a child at x = 1 under a parent at
            // x = 5 with scale 2 lands at 5 + 2 * 1 = 7.
            if (transforms.TryGetComponent(up, pt)) m = pt.ToMatrix() * m;
            Parent next;
            if (!parents.TryGetComponent(up, next)) break;
            up = next.Value;
        }
        l.Value = m;
    });
}

}  // namespace engine
