/*
 * Compares grade, then distance, then entity, each deciding just when the ones before it tie.
 */
#include "skills/DroneTargetPriority.h"

#include <cmath>
#include <limits>

#include "engine/math/Math.h"

namespace {

float SortDistance(const engine::float3& from, const engine::float3& to) {
    const float d = engine::Math::DistanceSq(from, to);
    // NaN is unequal to everything yet never less, so two candidates could each fail to precede
    // the other and the entity tie-break would be skipped. Infinity keeps the order consistent.
    return std::isnan(d) ? std::numeric_limits<float>::infinity() : d;
}

}  // namespace

bool DroneTargetPriority::operator()(const EnemyUnitCompData& a, const EnemyUnitCompData& b) const {
    if (a.Grade != b.Grade) return static_cast<int>(a.Grade) > static_cast<int>(b.Grade);
    const float da = SortDistance(PosAttacker, a.Position);
    const float db = SortDistance(PosAttacker, b.Position);
    if (da != db) return da < db;
    return a.EnemyEntity < b.EnemyEntity;
}
