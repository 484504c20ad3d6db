/*
 * Starts, stops and hides the player's effects through a few helpers that accept null. Status
 * effects are switched as a pair, heal effects are restarted on demand, and ResetFx quiets the
 * rest together with the loop sounds.
 */
#include "units/PlayerParticleBundle.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "flow/GameSoundManager.h"

namespace {

void Stop(engine::ParticleSystem* fx) {
    if (fx != nullptr) fx->Stop(true);
}

// Stops the effect and, for its own kind, shows and plays it.
void ShowFor(engine::ParticleSystem* fx, bool show) {
    if (fx == nullptr) return;
    fx->Stop(true);
    // Activated before Play, so that the effect starts on an object that is shown.
    fx->gameObject()->SetActive(show);
    if (show) fx->Play();
}

}  // namespace

void PlayerParticleBundle::Restart(engine::ParticleSystem* fx) {
    if (fx == nullptr) return;
    fx->Stop(true);
    fx->Play();
}

// The Frozen and Burning effects are left alone here; SetStatusEffectFx with None stops and hides
// both.
void PlayerParticleBundle::ResetFx() {
    if (TransAtkRange != nullptr) TransAtkRange->gameObject()->SetActive(false);
    Stop(FxHit);
    Stop(Fx_ShotGun_Muzzle);
    Stop(Fx_FlameThrower);
    Stop(Fx_Heal);
    Stop(Fx_PassiveHeal);
    if (GameSoundManager* sound = GameSoundManager::Instance()) {
        sound->StopSound(SoundType::Fire_FlameThrower_Loop);
        sound->StopSound(SoundType::Fire_Dragon_Loop);
    }
}

// Setting the same status again restarts its effect, because ShowFor stops first in either case.
// Frozen plays the first and hides the second; a status other than these two hides both.
void PlayerParticleBundle::SetStatusEffectFx(StatusEffectType seType) {
    ShowFor(Fx_Frozen, seType == StatusEffectType::Frozen);
    ShowFor(Fx_Burning, seType == StatusEffectType::Burning);
}

void PlayerParticleBundle::PlayHealFx() { Restart(Fx_Heal); }

void PlayerParticleBundle::PlayPassiveHealFx() { Restart(Fx_PassiveHeal); }

// A newly added effect pointer needs its line here too, otherwise a cloned player would keep
// pointing at the effect of its source.
void PlayerParticleBundle::Remap(const engine::CloneMap& map) {
    TransAtkRange = map.Map(TransAtkRange);
    FxHit = map.Map(FxHit);
    Fx_Frozen = map.Map(Fx_Frozen);
    Fx_Burning = map.Map(Fx_Burning);
    Fx_ShotGun_Muzzle = map.Map(Fx_ShotGun_Muzzle);
    Fx_FlameThrower = map.Map(Fx_FlameThrower);
    Fx_Heal = map.Map(Fx_Heal);
    Fx_PassiveHeal = map.Map(Fx_PassiveHeal);
}
