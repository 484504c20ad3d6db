#pragma once
// Keeps a shotgun blast on the player: the blast takes the player's position and rotation every
// frame while it lives; its scale is left alone.
#include "engine/ecs/LocalTransform.h"
#include "world/PlayerCompData.h"
#include "world/ShotGunMuzzleTag.h"

struct ShotGunMuzzleJob {
    PlayerCompData PlayerData;

    void Execute(const ShotGunMuzzleTag& tag, engine::LocalTransform& localTrans) const;
};
