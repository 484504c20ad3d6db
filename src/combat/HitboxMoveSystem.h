#pragma once
// Moves bullets and other hit boxes (transform group, before the world matrices are rebuilt). The
// transform cache that follows them is refreshed after the world matrices, by
// TransformCacheRefreshSystem.
#include "engine/ecs/SystemBase.h"

class HitboxMoveSystem : public engine::SystemBase {};
