/*
 * Ranks two enemies by status first and uses the grade only to break a tie, so a normal enemy
 * without a status comes before a boss that has one. The member overload reads both facts from the
 * components and leaves the decision to the static one.
 */
#include "combat/LaserBowElecTargetPriorityComparer.h"

std::int32_t LaserBowElecTargetPriorityComparer::Compare(const EnemyUnitCompData& a, const EnemyUnitCompData& b) const {
    return Compare(a.HasStatusEffect(StatusEffectType::None), a.Grade, b.HasStatusEffect(StatusEffectType::None), b.Grade);
}

std::int32_t LaserBowElecTargetPriorityComparer::Compare(bool aClean, EnemyGrade a, bool bClean, EnemyGrade b) {
    if (aClean && !bClean) return -1;
    if (!aClean && bClean) return 1;
    const int ga = static_cast<int>(a);
    const int gb = static_cast<int>(b);
    if (ga > gb) return -1;
    if (ga < gb) return 1;
    return 0;
}
