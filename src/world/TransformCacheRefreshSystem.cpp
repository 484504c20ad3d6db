/*
 * Walks the cache bound to this world's entity manager, erasing dead entities and updating the
 * matrices of living ones, without adding entries.
 */
#include "world/TransformCacheRefreshSystem.h"

#include "engine/ecs/EntityManager.h"
#include "engine/ecs/LocalToWorld.h"
#include "world/TransformCacheCompData.h"

void TransformCacheRefreshSystem::RefreshTransformCache() {
    engine::EntityManager& em = GetEntityManager();
    TransformCacheMap* cache = TransformCacheCompData::Map(em);
    if (cache == nullptr) return;
    TransformCacheMap& map = *cache;
    for (auto it = map.begin(); it != map.end();) {
        if (!em.Exists(it->first)) {
            it = map.erase(it);
            continue;
        }
        // A living entity without a LocalToWorld keeps its last cached matrix.
        if (const auto* world = em.GetComponentPtr<engine::LocalToWorld>(it->first)) it->second = world->Value;
        ++it;
    }
}
