/*
 * Ranks two enemies by grade, then squared distance, then entity. The sorting operator turns
 * enemies into plain keys and leaves the decision to Precedes, so sorts of enemies and sorts of
 * keys agree.
 */
#include "world/EnemyTargetPriorityComparer.h"

#include <cmath>
#include <limits>

#include "engine/math/Math.h"

float EnemyTargetPriorityComparer::SortDistance(const engine::float3& from, const engine::float3& to) {
    const float d = engine::Math::DistanceSq(from, to);
    // NaN compares false with everything and would look equal to every distance, which breaks the
    // strict weak ordering a sort needs.
    return std::isnan(d) ? std::numeric_limits<float>::infinity() : d;
}

int EnemyTargetPriorityComparer::Compare(const EnemyUnitCompData& a, const EnemyUnitCompData& b) const {
    if (a.Grade != b.Grade) return static_cast<int>(a.Grade) > static_cast<int>(b.Grade) ? -1 : 1;
    // Raw distances here: a NaN on either side fails both tests and gives 0, and no entity breaks
    // a tie.
    const float da = engine::Math::DistanceSq(PosAttacker, a.Position);
    const float db = engine::Math::DistanceSq(PosAttacker, b.Position);
    if (da < db) return -1;
    if (db < da) return 1;
    return 0;
}

bool EnemyTargetPriorityComparer::operator()(const EnemyUnitCompData& a, const EnemyUnitCompData& b) const {
    return Precedes(static_cast<std::int32_t>(a.Grade), SortDistance(PosAttacker, a.Position), a.EnemyEntity,
                    static_cast<std::int32_t>(b.Grade), SortDistance(PosAttacker, b.Position), b.EnemyEntity);
}

bool EnemyTargetPriorityComparer::Precedes(std::int32_t gradeA, float distanceA, engine::Entity a, std::int32_t gradeB,
                                           float distanceB, engine::Entity b) {
    if (gradeA != gradeB) return gradeA > gradeB;
    if (distanceA != distanceB) return distanceA < distanceB;
    return a < b;
}
