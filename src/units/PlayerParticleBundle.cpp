#include "units/PlayerParticleBundle.h"

#include "engine/render/ParticleSystem.h"

namespace {

void Replay(engine::ParticleSystem* fx) {
    if (fx == nullptr) return;
    fx->Stop(true);
    fx->Play();
}

}  // namespace

void PlayerParticleBundle::PlayHealFx() {
    Replay(FxHeal);
}

void PlayerParticleBundle::PlayHitFx() {
    Replay(FxHit);
}
