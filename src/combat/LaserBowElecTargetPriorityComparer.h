#pragma once
// Order of the laser bow's electric chain: enemies without a status first, then the higher grade
// (boss, elite, normal). Negative: a first; positive: b first; 0: equal.
#include <cstdint>

#include "world/EnemyUnitCompData.h"

struct LaserBowElecTargetPriorityComparer {
    std::int32_t Compare(const EnemyUnitCompData& a, const EnemyUnitCompData& b) const;
    // The same order from what it reads: whether each has no status, and the grades.
    static std::int32_t Compare(bool aClean, EnemyGrade a, bool bClean, EnemyGrade b);
    // As a strict weak order for sorting.
    bool operator()(const EnemyUnitCompData& a, const EnemyUnitCompData& b) const { return Compare(a, b) < 0; }
};
