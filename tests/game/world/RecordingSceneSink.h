/*
 * Implements SceneRequestSink as a recorder that turns most calls into a line of text through Log,
 * in arrival order. Yes-or-no questions and the player-data lookup are answered from public fields
 * that a test sets beforehand, and they leave no line. SyncPlayerObject and the transform-cache
 * pair also work on fields silently, while GetRandomNavPointInRing both logs and answers. Tests
 * compare the text literally, so changing a format or the order of its arguments changes what they
 * must expect.
 */
#pragma once
// The scene side as a world test sets it: what is there (a player object, the UI manager, the
// bridge's player-data system, a walkable ring) and a log of every call the world makes, one line
// per call, so a test reads what reached the scene side and in which order.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Format.h"
#include "world/SceneRequestSink.h"

namespace world_test {

struct RecordingSceneSink : SceneRequestSink {
    bool PlayerUnit = false;
    bool Ui = false;
    // Not owned: the pointer is handed out as it stands, so the system has to outlive its use
    // through this sink.
    PlayerDataManageSystemBase* PlayerDataSystem = nullptr;
    // The player object the transform sync reads; none unless PlayerObject.
    bool PlayerObject = false;
    engine::float3 Position{0.0f};
    engine::float3 Muzzle{0.0f};
    engine::quaternion Rotation{1.0f, 0.0f, 0.0f, 0.0f};
    // Written by SyncPlayerObject when it succeeds, so a test can see which entity was asked for;
    // a refused sync leaves the earlier value.
    engine::Entity Target;
    // The walkable point for a ring; unset: none (the sentinel).
    std::function<engine::float3(const engine::float3&, float, float)> NavPoint;

    // The cache currently announced to the scene side, not owned. Null before the first
    // announcement and after a matching release.
    TransformCacheMap* TransformCache = nullptr;
    std::vector<std::string> Calls;

    // Formats at once, so a line keeps the values of the moment of the call. Flags appear as True
    // or False, and a whole float appears without decimals, as in "PlaySound 2 0".
    template <class... Args>
    void Log(const char* format, Args... args) {
        Calls.push_back(engine::Format::String(format, args...));
    }
    // Puts enum values into the log as numbers, so renumbering an enum changes the expected lines.
    static int I(auto e) { return static_cast<int>(e); }

    bool HasPlayerUnit() override { return PlayerUnit; }
    void PlayShotAnim() override { Log("PlayShotAnim"); }
    void OnFireShotGun(float muzzleScale) override { Log("OnFireShotGun {0}", muzzleScale); }
    void OnFireGun(int remainAmmo) override { Log("OnFireGun {0}", remainAmmo); }
    void OnReloadPlayer(bool start, int magazineSize, float reloadTime, WeaponType weapon, float flameScale) override {
        Log("OnReloadPlayer {0} {1} {2} {3} {4}", start, magazineSize, reloadTime, I(weapon), flameScale);
    }
    // The player record and two of the flags are unnamed and not logged; a test that cares about
    // them cannot see them here.
    void OnDamagePlayer(const PlayerCompData&, bool withDeath, float damage, float hpRatio, bool, bool runBlink, bool,
                        bool petRevival, float revivalInvTime) override {
        Log("OnDamagePlayer {0} {1} {2} {3} {4} {5}", withDeath, damage, hpRatio, runBlink, petRevival, revivalInvTime);
    }
    void SetPlayerStatusEffect(StatusEffectType type, float value) override {
        Log("SetPlayerStatusEffect {0} {1}", I(type), value);
    }
    // On refusal the three outputs stay untouched, so the caller must look at the result before
    // using them.
    bool SyncPlayerObject(engine::Entity target, engine::float3& position, engine::float3& muzzlePosition,
                          engine::quaternion& rotation) override {
        if (!PlayerObject) return false;
        Target = target;
        position = Position;
        muzzlePosition = Muzzle;
        rotation = Rotation;
        return true;
    }
    void PlaySound(SoundType sound, float delay) override { Log("PlaySound {0} {1}", I(sound), delay); }
    void StopSound(SoundType sound) override { Log("StopSound {0}", I(sound)); }
    void SetFollowUnit(FollowUnitType type, engine::Entity owner) override {
        Log("SetFollowUnit {0} {1}", I(type), owner.Index);
    }
    void SetFollowUnitScale(FollowUnitType type, float scale, bool local) override {
        Log("SetFollowUnitScale {0} {1} {2}", I(type), scale, local);
    }
    void SetFollowParticleScale(FollowParticleType type, float scale, bool local) override {
        Log("SetFollowParticleScale {0} {1} {2}", I(type), scale, local);
    }
    void DoFollowUnitAction(FollowUnitActionType action) override { Log("DoFollowUnitAction {0}", I(action)); }
    PlayerDataManageSystemBase* BridgedPlayerDataSystem() override { return PlayerDataSystem; }
    bool HasUiManager() override { return Ui; }
    void ShowBossHud(int enemyIdx) override { Log("ShowBossHud {0}", enemyIdx); }
    void SetBossHp(float ratio) override { Log("SetBossHp {0}", ratio); }
    void HideBossHp() override { Log("HideBossHp"); }
    void AddEliteHp(engine::Entity enemy) override { Log("AddEliteHp {0}", enemy.Index); }
    void HideEliteHp(int entityIndex) override { Log("HideEliteHp {0}", entityIndex); }
    void SetEliteHp(int entityIndex, float hpRatio) override { Log("SetEliteHp {0} {1}", entityIndex, hpRatio); }
    void SetKillCount(int count) override { Log("SetKillCount {0}", count); }
    // Only the x coordinate is logged, which means a wrong y or z goes unnoticed.
    void ShowDamageFloating(const engine::float3& position, float damage, bool critical) override {
        Log("ShowDamageFloating {0} {1} {2}", position.x, damage, critical);
    }
    void TweenGainCount(GoodsType goods, int from, int to) override { Log("TweenGainCount {0} {1} {2}", I(goods), from, to); }
    void ZoomCamera(int enemyCount) override { Log("ZoomCamera {0}", enemyCount); }
    void OnBossKilled() override { Log("OnBossKilled"); }
    // Logs the ring but not its centre. Without a NavPoint function the base class answers, so the
    // sentinel is defined in one place.
    engine::float3 GetRandomNavPointInRing(const engine::float3& centre, float minimum, float maximum) override {
        Log("GetRandomNavPointInRing {0} {1}", minimum, maximum);
        return NavPoint ? NavPoint(centre, minimum, maximum)
                        : SceneRequestSink::GetRandomNavPointInRing(centre, minimum, maximum);
    }
    void SetTransformCache(TransformCacheMap* cache) override { TransformCache = cache; }
    // Clears the pointer only for the cache that is installed. If a second world has already set
    // its own, a late release from the first must not take it away.
    void ReleaseTransformCache(const TransformCacheMap* cache) override {
        if (TransformCache == cache) TransformCache = nullptr;
    }
    // Keeps type, owner index, key and sound; position, scale and similar vectors are dropped. The
    // Default variant below takes no rotation and is told apart by its name in the log.
    void SpawnTicketParticle(ResEntityType type, engine::Entity owner, const engine::float3&, const engine::float3&,
                             const engine::float3&, const engine::quaternion&, int key, SoundType sound) override {
        Log("SpawnTicketParticle {0} {1} {2} {3}", I(type), owner.Index, key, I(sound));
    }
    void SpawnTicketParticleDefault(ResEntityType type, engine::Entity owner, const engine::float3&,
                                    const engine::float3&, const engine::float3&, int key, SoundType sound) override {
        Log("SpawnTicketParticleDefault {0} {1} {2} {3}", I(type), owner.Index, key, I(sound));
    }
    void SetParticleRotation(int key, ResEntityType type, const engine::quaternion&) override {
        Log("SetParticleRotation {0} {1}", key, I(type));
    }
    void SetParticleScale(int key, ResEntityType type, float uniformScale) override {
        Log("SetParticleScale {0} {1} {2}", key, I(type), uniformScale);
    }
    void ReleaseTicketParticle(int key, ResEntityType type) override { Log("ReleaseTicketParticle {0} {1}", key, I(type)); }
    void ReleaseTicketParticles(int key, EffectDestroyScope scope) override {
        Log("ReleaseTicketParticles {0} {1}", key, I(scope));
    }
};

}  // namespace world_test
