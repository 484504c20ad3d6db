/*
 * Passes the frame's time step to the pattern job and schedules it over the entities that have
 * both the unit and the pattern component.
 */
#include "enemies/EnemyAttackPatternSystem.h"

#include "enemies/EnemyAttackPatternReserveJob.h"

void EnemyAttackPatternSystem::OnCreate() {
    bosses_ = GetEntityQuery(engine::QueryDesc().With<EnemyUnitCompData, EnemyAttackPatternCompData>());
}

void EnemyAttackPatternSystem::OnUpdate() {
    const EnemyAttackPatternReserveJob job{DeltaTime()};
    bosses_.ScheduleParallel([job](EnemyUnitCompData& enemy, EnemyAttackPatternCompData& pattern) {
        job.Execute(enemy, pattern);
    });
}
