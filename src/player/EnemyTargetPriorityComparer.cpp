/*
 * Orders enemies by grade, then by squared distance to PosAttacker; the distance is not even
 * computed when the grades differ. Compare works on raw distances, while the sorting operator uses
 * SortDistance and a final entity tie-break.
 */
#include "player/EnemyTargetPriorityComparer.h"

#include <cmath>
#include <limits>

#include "engine/math/Math.h"

float EnemyTargetPriorityComparer::SortDistance(const engine::float3& from, const engine::float3& to) {
    const float d = engine::Math::DistanceSq(from, to);
    return std::isnan(d) ? std::numeric_limits<float>::infinity() : d;
}

int EnemyTargetPriorityComparer::Compare(const EnemyUnitCompData& a, const EnemyUnitCompData& b) const {
    // Grade outweighs any distance: grade 2 at squared distance 100 comes before grade 1 at 4.
    if (a.Grade != b.Grade) return static_cast<int>(a.Grade) > static_cast<int>(b.Grade) ? -1 : 1;
    const float da = engine::Math::DistanceSq(PosAttacker, a.Position);
    const float db = engine::Math::DistanceSq(PosAttacker, b.Position);
    // With a distance that is not a number both tests are false, so the result is 0.
    if (da < db) return -1;
    if (db < da) return 1;
    return 0;
}

bool EnemyTargetPriorityComparer::operator()(const EnemyUnitCompData& a, const EnemyUnitCompData& b) const {
    if (a.Grade != b.Grade) return static_cast<int>(a.Grade) > static_cast<int>(b.Grade);
    // A distance that is not a number sorts last instead of breaking the order.
    const float da = SortDistance(PosAttacker, a.Position);
    const float db = SortDistance(PosAttacker, b.Position);
    if (da != db) return da < db;
    return a.EnemyEntity < b.EnemyEntity;
}
