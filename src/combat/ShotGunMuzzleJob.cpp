/*
 * Works from the player data stored in the job, so every blast in one run gets the same pose.
 */
#include "combat/ShotGunMuzzleJob.h"

void ShotGunMuzzleJob::Execute(const ShotGunMuzzleTag& /*tag*/, engine::LocalTransform& localTrans) const {
    localTrans.Position = PlayerData.Position;
    localTrans.Rotation = PlayerData.Rotation;
}
