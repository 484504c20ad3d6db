#pragma once
// A running particle of the resource manager, with the ticket key of its requester (0 and -1: none).
#include "engine/core/ObjectRef.h"
#include "engine/render/ParticleSystem.h"
#include "world/ResEntityType.h"

struct TicketParticle {
    ResEntityType Type = ResEntityType::None;
    engine::ObjectRef<engine::ParticleSystem> Particle;
    int TicketKey = 0;

    static bool IsTicketKey(int key) { return key != 0 && key != -1; }
    bool HasTicketKey() const { return IsTicketKey(TicketKey); }
    // Whether this entry holds that (live) particle.
    bool Holds(const engine::ParticleSystem* particle) const {
        return particle != nullptr && Particle.get() == particle;
    }
};
