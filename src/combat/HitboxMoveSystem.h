#pragma once
// Moves and ages every hit box once a frame, in the transform group before the world matrices are
// rebuilt (HitboxMoveJob), then pins the shotgun blasts to the player (ShotGunMuzzleJob). The
// transform cache that effects follow is refreshed after the world matrices, by
// TransformCacheRefreshSystem, so it holds where this frame left the hit boxes.
#include "engine/ecs/EntityQuery.h"
#include "engine/ecs/SystemBase.h"
#include "world/ResourceCompData.h"

class HitboxMoveSystem : public engine::SystemBase {
public:
    ResourceCompData ResMng;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    engine::EntityQuery hitboxes_;
    engine::EntityQuery muzzles_;
};
