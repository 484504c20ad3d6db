#pragma once
// Singleton: the world matrix of every entity that owns a ticket particle, so scene-side code can
// keep particles on their owners without reading the entity world. The map itself is owned by the
// request dispatcher for the life of the world and found through the world's entity manager: a
// component holds plain bytes that the world copies and hashes, so it must not hold an address
// (the world's hash would then differ from run to run).
#include <cstdint>
#include <unordered_map>

#include "engine/ecs/Entity.h"
#include "engine/math/MathTypes.h"

namespace engine {
class EntityManager;
}

using TransformCacheMap = std::unordered_map<engine::Entity, engine::float4x4>;

struct TransformCacheCompData {
    std::int32_t Capacity = 0;  // initial capacity of the map

    // The map of the manager's cache, or null before the dispatcher made it.
    static TransformCacheMap* Map(const engine::EntityManager& manager);
    // Binds (or, with null, forgets) the map of a manager's cache.
    static void Bind(const engine::EntityManager& manager, TransformCacheMap* map);
};
