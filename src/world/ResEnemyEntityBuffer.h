#pragma once
// One enemy template on the resource entity, in the order of the authoring list; the spawner finds
// a row's template by comparing PrefabName with the row's PREFAB_NAME.
#include "engine/ecs/Entity.h"
#include "engine/math/FixedString.h"

struct ResEnemyEntityBuffer {
    engine::Entity EntPrefab;
    engine::FixedString64Bytes PrefabName;

    bool IsValid() const { return !EntPrefab.IsNull(); }
};
