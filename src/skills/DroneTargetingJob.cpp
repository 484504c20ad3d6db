/*
 * Decides whether the drone's target is kept, dropped or picked; a drop and a new pick never share
 * a pass, since the branch with a current target returns first.
 */
#include "skills/DroneTargetingJob.h"

#include "world/StatusEffectType.h"

void DroneTargetingJob::Execute(ActiveSkill_BulletDrone& skill) const {
    if (!CurrTarget.EnemyEntity.IsNull()) {
        const engine::float3 g = CurrTarget.GetPosAtHeight(0.0f, false);
        const float dx = g.x - DroneGroundPos.x;
        const float dz = g.z - DroneGroundPos.z;
        // Squares are compared to spare the root: at range 7, ground offsets of 5 and 5 give 50
        // against 49, out of reach.
        const bool outOfReach = dx * dx + g.y * g.y + dz * dz > AtkRange * AtkRange;
        if (CurrTarget.IsDead() || skill.DurationTimer < 0.0f || CurrTarget.HasStatusEffect(StatusEffectType::Overload) ||
            outOfReach) {
            skill.EntTarget = engine::Entity::Null;
        }
        return;
    }
    if (!(skill.DurationTimer >= 0.0f)) return;
    if (TargetList != nullptr && !TargetList->empty()) skill.EntTarget = TargetList->front().EnemyEntity;
}
