#pragma once
// Request record (dynamic-buffer element of its ticket entity). Scales the follow units and/or follow particles of a type; local or world scale.
#include "world/FollowParticleType.h"
#include "world/FollowUnitType.h"

struct ReqSetFollowUnitScaleBuffer {
    FollowUnitType UnitType = FollowUnitType::None;
    FollowParticleType ParticleType = FollowParticleType::None;
    float UniformScale = 0.0f;
    bool IsLocalScale = false;
};
