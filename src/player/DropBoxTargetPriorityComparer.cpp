/*
 * Ranks two boxes by squared distance from PosAttacker, once as a three-way result and once as an
 * order for sorting. Compare uses the raw distances, so one that is not a number gives 0; the
 * sorting operator passes them through SortDistance first and settles ties by entity.
 */
#include "player/DropBoxTargetPriorityComparer.h"

#include <cmath>
#include <limits>

#include "engine/math/Math.h"

namespace {

float SortDistance(const engine::float3& from, const engine::float3& to) {
    const float d = engine::Math::DistanceSq(from, to);
    return std::isnan(d) ? std::numeric_limits<float>::infinity() : d;
}

}  // namespace

int DropBoxTargetPriorityComparer::Compare(const DropBoxCompData& a, const DropBoxCompData& b) const {
    const float da = engine::Math::DistanceSq(PosAttacker, a.Pos);
    const float db = engine::Math::DistanceSq(PosAttacker, b.Pos);
    if (da < db) return -1;
    if (db < da) return 1;
    return 0;
}

bool DropBoxTargetPriorityComparer::operator()(const DropBoxCompData& a, const DropBoxCompData& b) const {
    // A distance that is not a number sorts last instead of breaking the order.
    const float da = SortDistance(PosAttacker, a.Pos);
    const float db = SortDistance(PosAttacker, b.Pos);
    if (da != db) return da < db;
    return a.EntSelf < b.EntSelf;
}
