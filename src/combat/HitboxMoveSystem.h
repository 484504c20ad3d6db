#pragma once
// Moves bullets and other hit boxes (transform group, before the world matrices are rebuilt). This
// part keeps the transform cache current: every frame the world matrix of each cached entity is
// refreshed and entities that no longer exist are dropped, so ticket particles follow living owners.
#include "engine/ecs/SystemBase.h"

class HitboxMoveSystem : public engine::SystemBase {
public:
    void RefreshTransformCache();

protected:
    void OnUpdate() override;
};
