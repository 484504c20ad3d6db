#pragma once
// Request record (dynamic-buffer element of its ticket entity). Points the follow units of a type at an owner entity (Null detaches them).
#include "engine/ecs/Entity.h"
#include "world/FollowUnitType.h"

struct ReqSetFollowUnitBuffer {
    FollowUnitType UnitType = FollowUnitType::None;
    engine::Entity EntOwner;
};
