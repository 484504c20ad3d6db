/*
 * Puts one concrete class behind the SceneRequestSink interface, so that entity code can call the
 * interface while the overrides here receive the call. Most requests return nothing; a few answer
 * with a flag, a point, a pose through references or a system pointer. The class declares no
 * fields, so what has to last between two calls is kept elsewhere. Follow-up calls find their
 * target by what the caller passes again: an entity index for elite bars, a key for ticket
 * particles.
 */
#pragma once
// The managers' side of what the entity world asks of the scene: the stage manager's player object
// for the dispatcher and the main manager's for the transform sync, the sound manager, the UI
// manager with its in-game panel and camera manager, the stage manager, the resource manager's
// ticket particles and the system bridge. Installed at start-up (ScenePorts).
#include "world/SceneRequestSink.h"

class SceneRequestRelay : public SceneRequestSink {
public:
    bool HasPlayerUnit() override;
    void PlayShotAnim() override;
    void OnFireShotGun(float muzzleScale) override;
    void OnFireGun(int remainAmmo) override;
    void OnReloadPlayer(bool start, int magazineSize, float reloadTime, WeaponType weapon, float flameScale) override;
    void OnDamagePlayer(const PlayerCompData& player, bool withDeath, float damage, float hpRatio, bool withHitEff,
                        bool runBlink, bool passiveHeal, bool petRevival, float revivalInvTime) override;
    void SetPlayerStatusEffect(StatusEffectType type, float value) override;

    // The position, muzzle position and rotation are non-const references, so the call can write
    // straight into the caller's variables, while the target entity is passed by value.
    bool SyncPlayerObject(engine::Entity target, engine::float3& position, engine::float3& muzzlePosition,
                          engine::quaternion& rotation) override;

    void PlaySound(SoundType sound, float delay) override;
    void StopSound(SoundType sound) override;

    void SetFollowUnit(FollowUnitType type, engine::Entity owner) override;
    void SetFollowUnitScale(FollowUnitType type, float scale, bool local) override;
    void SetFollowParticleScale(FollowParticleType type, float scale, bool local) override;
    void DoFollowUnitAction(FollowUnitActionType action) override;
    PlayerDataManageSystemBase* BridgedPlayerDataSystem() override;

    bool HasUiManager() override;
    void ShowBossHud(int enemyIdx) override;
    // Neither this call nor HideBossHp names an enemy, so they act on the one boss bar there is.
    // The elite calls take an entity index, which lets several elite bars exist side by side.
    void SetBossHp(float ratio) override;
    void HideBossHp() override;
    void AddEliteHp(engine::Entity enemy) override;
    void HideEliteHp(int entityIndex) override;
    void SetEliteHp(int entityIndex, float hpRatio) override;
    void SetKillCount(int count) override;
    void ShowDamageFloating(const engine::float3& position, float damage, bool critical) override;
    void TweenGainCount(GoodsType goods, int from, int to) override;
    void ZoomCamera(int enemyCount) override;

    void OnBossKilled() override;
    engine::float3 GetRandomNavPointInRing(const engine::float3& centre, float minimum, float maximum) override;

    void SetTransformCache(TransformCacheMap* cache) override;
    void ReleaseTransformCache(const TransformCacheMap* cache) override;
    void SpawnTicketParticle(ResEntityType type, engine::Entity owner, const engine::float3& posOnOwner,
                             const engine::float3& position, const engine::float3& scale,
                             const engine::quaternion& rotation, int key, SoundType sound) override;
    // Takes the same arguments as SpawnTicketParticle except the rotation.
    void SpawnTicketParticleDefault(ResEntityType type, engine::Entity owner, const engine::float3& posOnOwner,
                                    const engine::float3& position, const engine::float3& scale, int key,
                                    SoundType sound) override;
    // The key and the type together say which particle is meant, so a caller must keep both from
    // the spawn. TicketParticle counts the keys 0 and -1 as no ticket.
    void SetParticleRotation(int key, ResEntityType type, const engine::quaternion& rotation) override;
    void SetParticleScale(int key, ResEntityType type, float uniformScale) override;
    void ReleaseTicketParticle(int key, ResEntityType type) override;
    void ReleaseTicketParticles(int key, EffectDestroyScope scope) override;
};
