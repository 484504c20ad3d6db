/*
 * Creates the enemy query in OnCreate and schedules the job over it in each update. The job has no
 * data of its own, so all that Execute needs comes from the four components in the query.
 */
#include "enemies/EnemyAnimationSystem.h"

#include "enemies/EnemyAnimationJob.h"

void EnemyAnimationSystem::OnCreate() {
    animated_ = GetEntityQuery(engine::QueryDesc().With<EnemyUnitCompData, engine::AnimatorPlayback, engine::AnimatorControl,
                                                        engine::AnimatorControlState>());
}

void EnemyAnimationSystem::OnUpdate() {
    const EnemyAnimationJob job;
    animated_.ScheduleParallel([job](const EnemyUnitCompData& enemy, engine::AnimatorControl& animator,
                                     engine::AnimatorControlState& control, const engine::AnimatorPlayback& playback) {
        job.Execute(enemy, animator, control, playback);
    });
}
