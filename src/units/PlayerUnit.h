#pragma once
// The player's character in the scene: the stick moves it on the walkable area, it turns to its
// target (or with the stick), plays the character's animations, shows the equipped weapon's model,
// blinks while invincible, takes a tint while a status effect lasts and plays the player's effects.
// It does not fight: the entity systems decide everything, and the request dispatcher hands it
// their shots, reloads, hits and status effects once a frame; the transform sync copies its
// placement into the entity world and gives it the current target.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/ecs/Entity.h"
#include "engine/math/MathTypes.h"
#include "tables/TableEnums.h"
#include "units/MaterialTintState.h"
#include "units/MoveDirType.h"
#include "units/MoveSpeedType.h"
#include "units/PlayerParticleBundle.h"
#include "units/PlayerUnitState.h"
#include "world/StatusEffectType.h"

namespace engine {
class Animator;
class GameObject;
class NavMeshAgent;
class Renderer;
class Transform;
}  // namespace engine
class FloatingJoystick;
struct PlayerCompData;

class PlayerUnit : public engine::Component {
public:
    struct EquipedWeaponModel {
        ::WeaponType WeaponType = ::WeaponType::None;
        engine::GameObject* GoWeapon = nullptr;
        engine::Transform* TransMuzzlePos = nullptr;
    };
    // The tints of one renderer's material slots; an empty slot keeps its place without a tint.
    struct RendererTint {
        engine::Renderer* Renderer = nullptr;
        std::vector<std::optional<MaterialTintState>> Slots;
    };

    static constexpr float DefaultFireHeight = 0.8f;

    int PlayerIdx = 0;
    PlayerParticleBundle FxBundle;
    PlayerUnitState CurrState = PlayerUnitState::None;
    StatusEffectType CurrSEType = StatusEffectType::None;
    float AddSpeedOnFrozenSE = 0.0f;
    float RemainRotLockTime = 0.0f;
    engine::Animator* UnitAnimator = nullptr;
    engine::NavMeshAgent* UnitAgent = nullptr;
    engine::Entity EntTarget = engine::Entity::Null;
    MoveDirType CurrMoveDir = MoveDirType::None;
    MoveSpeedType CurrMoveSpeedType = MoveSpeedType::None;
    std::map<std::string, int> AnimHashCache;
    engine::WaitForSeconds BlinkWait{0.1f};
    std::vector<RendererTint> RendererTints;
    engine::RoutineHandle BlinkRoutine;
    bool IsVisible = true;
    float RemainBlinkTime = 0.0f;
    std::vector<EquipedWeaponModel> EquipedWeapons;
    std::map<::WeaponType, EquipedWeaponModel> WeaponModels;

    // --- the stage flow
    void ResetUnit(const engine::float3& position);
    engine::float3 GetPosition() const;
    engine::float3 GetGroundPos() const;
    bool IsDeadState() const { return CurrState == PlayerUnitState::Die; }

    // --- the transform sync and the player-data system
    engine::float3 GetMuzzlePos() const;
    void SetTarget(engine::Entity target) { EntTarget = target; }
    void SetAtkRangeFx(float range);

    // --- request handlers
    void PlayShotAnim();
    void OnFireShotGun(float muzzleScale);
    void OnFireGun(int remainAmmo);
    void OnReloadPlayer(bool isStart, int bullets, float reloadTime, WeaponType weapon, float flameScale);
    void OnDamagePlayer(const PlayerCompData& player, bool withDeath, float damage, float hpRatio, bool withHitEff,
                        bool isRunBlink, bool isPassiveHeal, bool isPetRevival, float petReviveInvicTime);
    void SetStatusEffect(StatusEffectType seType, float seValue);

    // --- what the unit does each frame
    void SetState(PlayerUnitState state);
    void UpdateRotation(const engine::float3& dir, bool moving, bool hasTarget);
    void Move(const engine::float3& dir);
    float GetMoveSpeed() const;
    void PlayAnim(bool force);
    MoveDirType GetMoveDirType(const engine::float3& dir) const;
    void ShowWeaponModel(WeaponType type);
    void CollectRenderers();
    engine::float3 GetJoystickDir() const;
    bool HasValidTarget() const;

    // --- blink
    // Blinks for the duration, or the character's INV_TIME when it is 0 or less.
    void StartBlink(float duration);
    void StopBlink();
    void SetRenderersVisible(bool visible);

    static const char* GetWeaponAnimName(WeaponType type);
    static const char* GetMoveDirAnimName(MoveDirType dir);
    // The state name's hash, computed once.
    int GetAnimHash(const std::string& stateName);

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    engine::Routine RunBlink(float duration);
    void EndBlink();
    WeaponType EquippedWeaponType() const;
    // The target's position from its world transform; false when it is gone.
    bool TryGetTargetPos(engine::float3& pos) const;
    void LookAtFlat(const engine::float3& to);
};
