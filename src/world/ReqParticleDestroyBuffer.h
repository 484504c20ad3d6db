#pragma once
// Request record (dynamic-buffer element of its ticket entity). Releases the key's particles of a type.
#include "world/ResEntityType.h"

struct ReqParticleDestroyBuffer {
    int MngKey = 0;
    ResEntityType ParticleType = ResEntityType::None;
};
