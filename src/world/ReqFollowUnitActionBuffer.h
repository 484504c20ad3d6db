#pragma once
// Request record (dynamic-buffer element of its ticket entity). One action on the follow units and their effects.
#include "world/FollowUnitActionType.h"

struct ReqFollowUnitActionBuffer {
    FollowUnitActionType ActionType = FollowUnitActionType::None;
};
