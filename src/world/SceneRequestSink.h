#pragma once
// What the entity world's main-thread systems ask of the scene side: the request dispatcher
// performs its records on the player object, the sound, UI, camera, stage and resource managers, the
// HUD and the system bridge through it, and the player transform sync exchanges the player object's
// placement and target through it. The front layer installs the managers' side at start-up
// (PortSlot); these defaults find no player object, no UI and no bridge, and do nothing, so the
// world runs and tests on its own.
#include "engine/ecs/Entity.h"
#include "engine/math/MathTypes.h"
#include "framework/GameTuningConstants.h"
#include "playerdata/SoundType.h"
#include "tables/TableEnums.h"
#include "world/EffectDestroyScope.h"
#include "world/FollowParticleType.h"
#include "world/FollowUnitActionType.h"
#include "world/FollowUnitType.h"
#include "world/ResEntityType.h"
#include "world/StatusEffectType.h"
#include "world/TransformCacheCompData.h"

class PlayerDataManageSystemBase;
struct PlayerCompData;

class SceneRequestSink {
public:
    virtual ~SceneRequestSink() = default;

    // --- the player object the dispatcher shows things on: the stage manager's current player
    virtual bool HasPlayerUnit() { return false; }
    virtual void PlayShotAnim() {}
    virtual void OnFireShotGun(float /*muzzleScale*/) {}
    virtual void OnFireGun(int /*remainAmmo*/) {}
    virtual void OnReloadPlayer(bool /*start*/, int /*magazineSize*/, float /*reloadTime*/, WeaponType /*weapon*/,
                                float /*flameScale*/) {}
    virtual void OnDamagePlayer(const PlayerCompData& /*player*/, bool /*withDeath*/, float /*damage*/,
                                float /*hpRatio*/, bool /*withHitEff*/, bool /*runBlink*/, bool /*passiveHeal*/,
                                bool /*petRevival*/, float /*revivalInvTime*/) {}
    virtual void SetPlayerStatusEffect(StatusEffectType /*type*/, float /*value*/) {}

    // --- the player object the transform sync follows: the main manager's current player. Hands
    // it the target, then gives its placement; false without a player object (nothing handed).
    virtual bool SyncPlayerObject(engine::Entity /*target*/, engine::float3& /*position*/,
                                  engine::float3& /*muzzlePosition*/, engine::quaternion& /*rotation*/) {
        return false;
    }

    // --- sounds
    virtual void PlaySound(SoundType /*sound*/, float /*delay*/) {}
    virtual void StopSound(SoundType /*sound*/) {}

    // --- the system bridge; nothing without one
    virtual void SetFollowUnit(FollowUnitType /*type*/, engine::Entity /*owner*/) {}
    virtual void SetFollowUnitScale(FollowUnitType /*type*/, float /*scale*/, bool /*local*/) {}
    virtual void SetFollowParticleScale(FollowParticleType /*type*/, float /*scale*/, bool /*local*/) {}
    virtual void DoFollowUnitAction(FollowUnitActionType /*action*/) {}
    // The player-data system the bridge holds, enabled or not; null without a bridge or system.
    virtual PlayerDataManageSystemBase* BridgedPlayerDataSystem() { return nullptr; }

    // --- the UI manager and its in-game panel; each does nothing without them
    virtual bool HasUiManager() { return false; }
    // Fills and shows the boss HP bar and shows the boss alert of the enemy row.
    virtual void ShowBossHud(int /*enemyIdx*/) {}
    virtual void SetBossHp(float /*ratio*/) {}
    virtual void HideBossHp() {}
    virtual void AddEliteHp(engine::Entity /*enemy*/) {}
    virtual void HideEliteHp(int /*entityIndex*/) {}
    virtual void SetEliteHp(int /*entityIndex*/, float /*hpRatio*/) {}
    virtual void SetKillCount(int /*count*/) {}
    virtual void ShowDamageFloating(const engine::float3& /*position*/, float /*damage*/, bool /*critical*/) {}
    // The gained-goods counter of gold, gem or chip counts from one total to the next.
    virtual void TweenGainCount(GoodsType /*goods*/, int /*from*/, int /*to*/) {}
    // The UI manager's camera manager zooms for the enemy count.
    virtual void ZoomCamera(int /*enemyCount*/) {}

    // --- the stage manager
    virtual void OnBossKilled() {}
    // A walkable point between minimum and maximum from the centre; the invalid-position sentinel
    // when none is found or there is no stage manager.
    virtual engine::float3 GetRandomNavPointInRing(const engine::float3& /*centre*/, float /*minimum*/,
                                                   float /*maximum*/) {
        return GameTuningConstants::GetInvalidFloat3();
    }

    // --- the resource manager's ticket particles; nothing without the manager
    // The cache the resource manager keeps particles on their owners with (every update), and its
    // release when the world that owns it goes.
    virtual void SetTransformCache(TransformCacheMap* /*cache*/) {}
    virtual void ReleaseTransformCache(const TransformCacheMap* /*cache*/) {}
    virtual void SpawnTicketParticle(ResEntityType /*type*/, engine::Entity /*owner*/,
                                     const engine::float3& /*posOnOwner*/, const engine::float3& /*position*/,
                                     const engine::float3& /*scale*/, const engine::quaternion& /*rotation*/,
                                     int /*key*/, SoundType /*sound*/) {}
    virtual void SpawnTicketParticleDefault(ResEntityType /*type*/, engine::Entity /*owner*/,
                                            const engine::float3& /*posOnOwner*/, const engine::float3& /*position*/,
                                            const engine::float3& /*scale*/, int /*key*/, SoundType /*sound*/) {}
    virtual void SetParticleRotation(int /*key*/, ResEntityType /*type*/, const engine::quaternion& /*rotation*/) {}
    virtual void SetParticleScale(int /*key*/, ResEntityType /*type*/, float /*uniformScale*/) {}
    virtual void ReleaseTicketParticle(int /*key*/, ResEntityType /*type*/) {}
    virtual void ReleaseTicketParticles(int /*key*/, EffectDestroyScope /*scope*/) {}
};
