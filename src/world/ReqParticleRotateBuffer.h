#pragma once
// Request record (dynamic-buffer element of its ticket entity). Rotates the key's particles of a type.
#include "engine/math/Math.h"
#include "world/ResEntityType.h"

struct ReqParticleRotateBuffer {
    int MngKey = 0;
    ResEntityType ParticleType = ResEntityType::None;
    engine::quaternion Rot = engine::Math::Identity();
};
