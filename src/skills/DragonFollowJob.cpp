/*
 * Sets the dragon's position outright on each run, with no easing, and writes the scale just when
 * the caller flags a change.
 */
#include "skills/DragonFollowJob.h"

#include "framework/GameTuningConstants.h"

void DragonFollowJob::Execute(const RedDragonTag& /*tag*/, engine::LocalTransform& localTrans) const {
    localTrans.Position = engine::float3(PosPlayer.x, GameTuningConstants::DragonHeight, PosPlayer.z);
    if (IsChangedDragonScale) localTrans.Scale = DragonScale;
}
