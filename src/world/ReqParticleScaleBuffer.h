#pragma once
// Request record (dynamic-buffer element of its ticket entity). Scales the key's particles of a type.
#include "world/ResEntityType.h"

struct ReqParticleScaleBuffer {
    int MngKey = 0;
    ResEntityType ParticleType = ResEntityType::None;
    float UniformScale = 0.0f;
};
