#pragma once
// Singleton: the world matrix of every entity that owns a ticket particle, so scene-side code can
// keep particles on their owners without reading the entity world. The map is owned by the
// request dispatcher for the life of the world; the component holds only its address.
#include <unordered_map>

#include "engine/ecs/Entity.h"
#include "engine/math/MathTypes.h"

using TransformCacheMap = std::unordered_map<engine::Entity, engine::float4x4>;

struct TransformCacheCompData {
    TransformCacheMap* Map = nullptr;
};
