/*
 * Looks up a particle template by scanning the list in order.
 */
#include "flow/ParticleResBundle.h"

engine::GameObject* ParticleResBundle::FindTemplate(ResEntityType type) const {
    for (const ParticleRes& res : ResList) {
        if (res.ParticleType == type) return res.GoResParticle;
    }
    return nullptr;
}
