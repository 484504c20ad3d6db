#pragma once
// Request record (dynamic-buffer element of its ticket entity). Releases every particle of a key, or only its status-effect particles.
#include "world/EffectDestroyScope.h"

struct ReqParticleDestroyAllBuffer {
    int MngKey = 0;
    EffectDestroyScope Category = EffectDestroyScope::All;
};
