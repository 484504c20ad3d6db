#pragma once
// How enemies rank as targets: a higher grade first (bosses, then elites, then normal enemies),
// then the one nearer to the attacker (squared 3D distance). Every system that picks an enemy by
// priority ranks them this way.
#include "engine/math/MathTypes.h"
#include "world/EnemyUnitCompData.h"

struct EnemyTargetPriorityComparer {
    engine::float3 PosAttacker{0.0f};

    explicit EnemyTargetPriorityComparer(const engine::float3& posAttacker) : PosAttacker(posAttacker) {}

    // -1 when a comes first, 1 when b comes first, 0 when neither (equal, or distances that do not
    // compare).
    int Compare(const EnemyUnitCompData& a, const EnemyUnitCompData& b) const;
    // A strict order for sorting: Compare, and between records that compare equal the lower entity
    // first, so a sorted list is the same whatever order its entries came in.
    bool operator()(const EnemyUnitCompData& a, const EnemyUnitCompData& b) const;
    // The squared distance the sort compares; one that is not a number counts as infinitely far,
    // so it sorts last instead of breaking the order.
    static float SortDistance(const engine::float3& from, const engine::float3& to);
};
