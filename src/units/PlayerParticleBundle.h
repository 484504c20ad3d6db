#pragma once
// The effects of a player object (heal, hit).
#include "engine/core/Component.h"

namespace engine {
class ParticleSystem;
}

class PlayerParticleBundle : public engine::Component {
public:
    engine::ParticleSystem* FxHeal = nullptr;
    engine::ParticleSystem* FxHit = nullptr;

    // Stops and restarts the heal effect when it exists.
    void PlayHealFx();
    // Stops and restarts the hit effect when it exists.
    void PlayHitFx();
};
