#pragma once
// An effect of a follow kind, switched on and off by kind.
#include "world/FollowParticleType.h"

namespace engine {
class ParticleSystem;
}

struct FollowUnitParticle {
    FollowParticleType ParticleType = FollowParticleType::None;
    engine::ParticleSystem* Particles = nullptr;

    // Activates its object, stops it and plays it from the start. Nothing when unset.
    void Play();
    // Stops it and deactivates its object. Nothing when unset.
    void Stop();
    void SetScale(float scale, bool local);
};
