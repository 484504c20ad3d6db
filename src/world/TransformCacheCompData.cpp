/*
 * Keeps one process-wide table from an entity manager's address to the cache map bound to it,
 * owning neither.
 */
#include "world/TransformCacheCompData.h"

#include <map>

namespace {

std::map<const engine::EntityManager*, TransformCacheMap*>& Maps() {
    static std::map<const engine::EntityManager*, TransformCacheMap*> maps;
    return maps;
}

}  // namespace

TransformCacheMap* TransformCacheCompData::Map(const engine::EntityManager& manager) {
    auto it = Maps().find(&manager);
    return it == Maps().end() ? nullptr : it->second;
}

void TransformCacheCompData::Bind(const engine::EntityManager& manager, TransformCacheMap* map) {
    // Forgetting a manager that was never bound does nothing; binding again replaces the earlier
    // pointer.
    if (map == nullptr) {
        Maps().erase(&manager);
    } else {
        Maps()[&manager] = map;
    }
}
