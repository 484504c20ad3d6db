#include "combat/LaserBowElecTargetPriorityComparer.h"

std::int32_t LaserBowElecTargetPriorityComparer::Compare(const EnemyUnitCompData& a, const EnemyUnitCompData& b) const {
    const bool aClean = a.HasStatusEffect(StatusEffectType::None);
    const bool bClean = b.HasStatusEffect(StatusEffectType::None);
    if (aClean && !bClean) return -1;
    if (!aClean && bClean) return 1;
    const int ga = static_cast<int>(a.Grade);
    const int gb = static_cast<int>(b.Grade);
    if (ga > gb) return -1;
    if (ga < gb) return 1;
    return 0;
}
