#pragma once
// Request record (dynamic-buffer element of its ticket entity). A new elite or boss: its HP bar and, for a boss, the warning.
#include "engine/ecs/Entity.h"
#include "tables/TableEnums.h"

struct ReqEliteOrBossSpawningBuffer {
    engine::Entity EntEnemy;
    int EnemyIdx = 0;
    EnemyGrade Grade = EnemyGrade::None;
};
