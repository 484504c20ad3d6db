#pragma once
// Keeps the transform cache of the scene side current: every frame, after the world matrices of the
// frame are built (last of the transform group, behind LocalToWorld), the matrix of each cached
// entity is refreshed and the entries of entities that no longer exist are dropped, so ticket
// particles follow their living owners where the frame left them.
#include "engine/ecs/SystemBase.h"

class TransformCacheRefreshSystem : public engine::SystemBase {
public:
    void RefreshTransformCache();

protected:
    void OnUpdate() override { RefreshTransformCache(); }
};
