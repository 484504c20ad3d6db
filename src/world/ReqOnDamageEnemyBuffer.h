#pragma once
// Request record (dynamic-buffer element of its ticket entity). A hit on an enemy: the damage number and the elite or boss bar.
#include "engine/math/Math.h"
#include "tables/TableEnums.h"

struct ReqOnDamageEnemyBuffer {
    float Damage = 0.0f;
    engine::float3 PosDamage{0.0f};
    bool IsCritical = false;
    bool WithDeath = false;
    int EnemyEntityIdx = 0;
    EnemyGrade Tier = EnemyGrade::None;
    float HpRatio = 0.0f;
    bool IsShowDamage = false;
};
