#pragma once
// The player's scene object. The joystick moves it (not its entity); the transform sync copies its
// placement into the entity world every frame, and the request dispatcher calls it to show what the
// player's systems decided: shots, reloads, hits, status effects and the aimed target.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ecs/Entity.h"
#include "engine/math/MathTypes.h"
#include "tables/TableEnums.h"
#include "world/StatusEffectType.h"

namespace engine {
class Animator;
class GameObject;
class Renderer;
class Transform;
}  // namespace engine
class PlayerParticleBundle;
struct PlayerCompData;

class PlayerUnit : public engine::Component {
public:
    static constexpr float DefaultBlinkTime = 1.0f;

    PlayerParticleBundle* FxBundle = nullptr;
    engine::Animator* AnimPlayer = nullptr;
    // The muzzle of the equipped weapon model, else the default fire position, else the object.
    engine::Transform* TransMuzzlePos = nullptr;
    engine::Transform* TransDefaultFirePos = nullptr;
    engine::GameObject* GoAtkRange = nullptr;  // attack-range ring, may be missing
    WeaponType EquippedWeapon = WeaponType::None;
    // Tinted in the colour of the status effect on the player.
    std::vector<engine::Renderer*> Renderers;

    engine::float3 GetPosition() const;
    engine::float3 GetMuzzlePos() const;

    void OnDamagePlayer(const PlayerCompData& player, bool withDeath, float damage, float hpRatio, bool withHitEff,
                        bool runBlink, bool passiveHeal, bool petRevival, float revivalInvTime);
    void OnFireGun(int remainAmmo);
    void OnFireShotGun(float muzzleScale);
    void OnReloadPlayer(bool start, int magazineSize, float reloadTime, WeaponType weapon, float flameScale);
    // The attack animation: layer 1 for the katana, layer 2 for the spear, nothing for others.
    void PlayShotAnim();
    // Shows the ring scaled to 2 x range when the weapon aims (IS_TARGETING not 0 or no row).
    void SetAtkRangeFx(float range);
    // Keeps the effect, slows the animator by the value while Frozen and tints the renderers.
    void SetStatusEffect(StatusEffectType type, float value);
    // Null clears the target.
    void SetTarget(engine::Entity target) { target_ = target; }

    // --- what the object shows now
    engine::Entity Target() const { return target_; }
    bool IsDeadState() const { return dead_; }
    float BlinkTimeLeft() const { return blinkTime_; }
    int ShotAnimCount() const { return shotAnimCount_; }
    int ShownAmmo() const { return shownAmmo_; }
    bool IsReloading() const { return reloading_; }
    float MuzzleFxScale() const { return muzzleFxScale_; }
    StatusEffectType CurrStatusEffect() const { return statusEffect_; }
    float StatusEffectValue() const { return statusEffectValue_; }
    int DamageCount() const { return damageCount_; }

    void Update() override;

private:
    engine::Entity target_;
    bool dead_ = false;
    float blinkTime_ = 0.0f;
    int shotAnimCount_ = 0;
    int shownAmmo_ = 0;
    bool reloading_ = false;
    float muzzleFxScale_ = 0.0f;
    StatusEffectType statusEffect_ = StatusEffectType::None;
    float statusEffectValue_ = 0.0f;
    int damageCount_ = 0;
};
