#pragma once
// The player object's effects, set in its template: the attack-range ring and the hit, status,
// shotgun-muzzle, flame-thrower and heal effects. Any of them may be missing; every use tests it.
#include "world/StatusEffectType.h"

namespace engine {
struct CloneMap;
class ParticleSystem;
class Transform;
}  // namespace engine

struct PlayerParticleBundle {
    engine::Transform* TransAtkRange = nullptr;
    engine::ParticleSystem* FxHit = nullptr;
    engine::ParticleSystem* Fx_Frozen = nullptr;
    engine::ParticleSystem* Fx_Burning = nullptr;
    engine::ParticleSystem* Fx_ShotGun_Muzzle = nullptr;
    engine::ParticleSystem* Fx_FlameThrower = nullptr;
    engine::ParticleSystem* Fx_Heal = nullptr;
    engine::ParticleSystem* Fx_PassiveHeal = nullptr;

    // Ring hidden, one-shot effects and the loop sounds of the flame and the dragon stopped.
    void ResetFx();
    // The Frozen effect plays only for Frozen, the Burning one only for Burning.
    void SetStatusEffectFx(StatusEffectType seType);
    void PlayHealFx();
    void PlayPassiveHealFx();
    // Stops and plays an effect from its start; nothing for a missing one.
    static void Restart(engine::ParticleSystem* fx);
    void Remap(const engine::CloneMap& map);
};
