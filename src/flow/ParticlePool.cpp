/*
 * Renames the object behind each pooled reference after its type, skipping references that resolve
 * to null.
 */
#include "flow/ParticlePool.h"

#include <string>

#include "engine/core/GameObject.h"
#include "flow/ResEntityTypeNames.h"

void ParticlePool::NameParticles() const {
    const std::string name(ResEntityTypeNames::NameOf(ParticleType));
    for (const auto& particle : PooledList) {
        if (engine::ParticleSystem* p = particle.get()) p->gameObject()->SetName(name);
    }
}
