/*
 * Switches a particle effect on and off together with its scene object, and scales it through its
 * transform. Each method does nothing while no particle system is set.
 */
#include "world/FollowUnitParticle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "framework/CommonExtensionUtil.h"

void FollowUnitParticle::Play() {
    if (Particles == nullptr) return;
    Particles->gameObject()->SetActive(true);
    // Stopping first makes a repeated Play restart an effect that is still running.
    Particles->Stop(true);
    Particles->Play();
}

void FollowUnitParticle::Stop() {
    if (Particles == nullptr) return;
    Particles->Stop(true);
    Particles->gameObject()->SetActive(false);
}

void FollowUnitParticle::SetScale(float scale, bool local) {
    if (Particles == nullptr) return;
    engine::Transform* t = Particles->transform();
    if (local) {
        t->SetLocalScale(engine::float3(scale));
    } else {
        CommonExtensionUtil::SetWorldScale(t, scale);
    }
}
