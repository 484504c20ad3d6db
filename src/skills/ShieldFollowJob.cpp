/*
 * Writes y as 0 whatever the player's height, so the shield never rises with the player.
 */
#include "skills/ShieldFollowJob.h"

void ShieldFollowJob::Execute(const MagneticShieldTag& /*tag*/, engine::LocalTransform& localTrans) const {
    localTrans.Position = engine::float3(PosPlayer.x, 0.0f, PosPlayer.z);
}
