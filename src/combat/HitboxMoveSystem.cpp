#include "combat/HitboxMoveSystem.h"

#include "engine/ecs/EntityManager.h"
#include "engine/ecs/LocalToWorld.h"
#include "world/TransformCacheCompData.h"

void HitboxMoveSystem::OnUpdate() {
    RefreshTransformCache();
}

void HitboxMoveSystem::RefreshTransformCache() {
    engine::EntityManager& em = GetEntityManager();
    const TransformCacheCompData* cache = em.TryGetSingletonRW<TransformCacheCompData>();
    if (cache == nullptr || cache->Map == nullptr) return;
    TransformCacheMap& map = *cache->Map;
    for (auto it = map.begin(); it != map.end();) {
        if (!em.Exists(it->first)) {
            it = map.erase(it);
            continue;
        }
        if (const auto* world = em.GetComponentPtr<engine::LocalToWorld>(it->first)) it->second = world->Value;
        ++it;
    }
}
