#pragma once
// The player's side of a fight, once a frame while the player lives: the lists of living enemies,
// enemies in the weapon's reach and reward boxes in reach, the camera's zoom check, then in this
// order the Leather set buff, recovery, status effects, targeting, firing and reloading, and the
// weapon skills that act between shots. Everything it changes outside the player's and the weapon's
// singletons goes through the frame's begin-simulation command buffer: the hit boxes it makes and
// the requests to the scene side (played back at the start of the next frame).
//
// Sources by area:
//   PlayerStateSystem.cpp                 the frame, the lists, targeting
//   PlayerStateSystem_Status.cpp          Leather buff, recovery, status effects
//   PlayerStateSystem_Fire.cpp            firing and reloading, the requests, bullets and areas
//   PlayerStateSystem_Shots.cpp           one shot of each weapon type
//   PlayerStateSystem_Melee.cpp           the katana's slash and the spear's thrust
//   PlayerStateSystem_WeaponSkills.cpp    weapon skills between shots, the dragon
#include <climits>
#include <cstdint>
#include <vector>

#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/ecs/EntityQuery.h"
#include "engine/ecs/KeyRadixSort.h"
#include "engine/ecs/SystemBase.h"
#include "engine/math/MathRandom.h"
#include "engine/math/MathTypes.h"
#include "world/AreaArgs.h"
#include "world/BulletArgs.h"
#include "world/DropBoxCompData.h"
#include "world/EnemyUnitCompData.h"
#include "world/HitboxCompData.h"
#include "world/HitboxShape.h"
#include "world/PlayerCompData.h"
#include "world/ResourceCompData.h"
#include "world/StatusEffectConfig.h"
#include "world/WeaponCompData.h"
#include "world/WeaponSkillTier.h"
#include "world/skills/WeaponSkill_DragonGun.h"
#include "world/skills/WeaponSkill_Gatling.h"

class PlayerStateSystem : public engine::SystemBase {
public:
    static constexpr int EnemyListCapacity = 256;
    static constexpr int DropBoxListCapacity = 8;

    // Every living enemy that is not Overloaded, by priority; rebuilt every frame.
    std::vector<EnemyUnitCompData> SortedEnemyList;
    // Those of SortedEnemyList within the weapon's targeting range, by priority.
    std::vector<EnemyUnitCompData> SortedTargetList;
    // Reward boxes that can be targeted within the targeting range, nearest first.
    std::vector<DropBoxCompData> DropBoxList;
    // Copy of the resource singleton for the request tickets.
    ResourceCompData ResMng;
    float RemainZoomOutCheckTime = 0.0f;

    // The world's projectile and area parameters, by the names the player's code and tests use.
    using BulletArgs = ::BulletArgs;
    using AreaArgs = ::AreaArgs;

    // --- reward boxes ranked for targeting
    static void SortDropBoxes(std::vector<DropBoxCompData>& list, const engine::float3& from);

    // --- the player's steps, in frame order
    void RunLeatherEquipCriRateBuff(PlayerCompData& p, float dt);
    void RunRecovery(engine::EntityCommandBuffer& ecb, PlayerCompData& p, float dt);
    void RunStatusEffect(engine::EntityCommandBuffer& ecb, PlayerCompData& p, float dt);
    void RunTargeting(PlayerCompData& p, WeaponCompData& w);
    void RunShootAndReload(engine::EntityCommandBuffer& ecb, float dt, engine::MathRandom& random, PlayerCompData& p,
                           WeaponCompData& w);
    void OnUpdateWeaponSkill(engine::EntityCommandBuffer& ecb, float dt, engine::MathRandom& random, PlayerCompData& p,
                             WeaponCompData& w);

    // --- one shot of the equipped weapon
    void Shoot(engine::EntityCommandBuffer& ecb, engine::MathRandom& random, PlayerCompData& p, WeaponCompData& w);
    static bool IsAttackAnimation(WeaponType type);
    // Seconds taken off the reload by the Reload passive (0 without it).
    float GetPassiveRuduceReloadTime();
    // ReloadTime less the passive, at least 0.1 s.
    float GetEffectiveReloadTime(const WeaponCompData& w);
    // A point beside the muzzle: posMuzzle + (lookRot applied to +X) × dist.
    static engine::float3 GetLaserBowSpawnPos(const engine::float3& posMuzzle, const engine::quaternion& lookRot,
                                              float dist);

    // --- hit boxes of the player; nothing without the resource singleton or a template
    engine::Entity CreateBullet(engine::EntityCommandBuffer& ecb, const BulletArgs& a, const PlayerCompData& p,
                                const WeaponCompData& w);
    engine::Entity CreateExplosionHitbox(engine::EntityCommandBuffer& ecb, const AreaArgs& a, const PlayerCompData& p);
    engine::Entity GetHitboxResEntity(HitboxShape hitboxType, bool isAlly, bool& isBoxType);
    // The weapon's standard bullet from the muzzle: the player's and the weapon's attack and critical
    // chance, the weapon's radius, scale, speed and distance, one hit.
    static BulletArgs StandardBullet(const PlayerCompData& p, const WeaponCompData& w);

    // --- requests to the scene side
    void OnFireGun(engine::EntityCommandBuffer& ecb, int remainAmmo);
    void OnReloadPlayer(engine::EntityCommandBuffer& ecb, bool isStartReload, const WeaponCompData& w, float reloadTime,
                        float flameScale);
    void OnFireShotGun(engine::EntityCommandBuffer& ecb, float muzzleScale);
    void OnDamagePlayer(engine::EntityCommandBuffer& ecb, float damage, float hpRatio, bool withDeath, bool withHitEff,
                        bool isRunBlink, bool isPassiveHeal);
    void ReqPlayOrStopSound(engine::EntityCommandBuffer& ecb, SoundType type, bool playOrStop);
    void ReqCreateEffect(engine::EntityCommandBuffer& ecb, engine::Entity entOwner, const engine::float3& posOnOwner,
                         ResEntityType particleType, const engine::float3& pos, const engine::float3& scale,
                         bool usePrefabRot, const engine::quaternion& rot, int mngKey);
    void ReqDragonScale(engine::EntityCommandBuffer& ecb, float uniformScale);

    // --- melee
    void UpdateKatana_Attack(engine::EntityCommandBuffer& ecb, float dt, engine::MathRandom& random, PlayerCompData& p,
                             WeaponCompData& w);
    void UpdateSpear_Attack(engine::EntityCommandBuffer& ecb, float dt, engine::MathRandom& random, PlayerCompData& p,
                            WeaponCompData& w);
    // The hit of the equipped melee weapon at once, without the swing delay.
    void OnAnimEvent_Shoot(engine::EntityCommandBuffer& ecb, engine::MathRandom& random, PlayerCompData& p,
                           WeaponCompData& w);

    // --- weapon skills
    void UpdatePistolSkill_Tier_1(engine::EntityCommandBuffer& ecb, float dt, engine::MathRandom& random,
                                  PlayerCompData& p, WeaponCompData& w);
    void OnCallback_Fire_PistolSkill_Tier_1(engine::EntityCommandBuffer& ecb, const PlayerCompData& p,
                                            const WeaponCompData& w);
    void UpdateRifleSkill_Tier_3(engine::EntityCommandBuffer& ecb, float dt, engine::MathRandom& random,
                                 PlayerCompData& p, WeaponCompData& w);
    void UpdateShotGunSkill_Tier_2(engine::EntityCommandBuffer& ecb, float dt, engine::MathRandom& random,
                                   PlayerCompData& p, WeaponCompData& w);
    void UpdateGatlingSkill_Tier_1(engine::EntityCommandBuffer& ecb, float dt, engine::MathRandom& random,
                                   PlayerCompData& p, WeaponCompData& w);
    void UpdateDragonGunSkill_Tier_3(engine::EntityCommandBuffer& ecb, float dt, engine::MathRandom& random,
                                     PlayerCompData& p, WeaponCompData& w);
    void EnableDragon(engine::EntityCommandBuffer& ecb, bool enable, const engine::float3& posPlayer,
                      const WeaponSkill_DragonGun_3& skill);
    // The entity with RedDragonTag, or Null.
    engine::Entity FindDragon();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    // A weapon's shot and the skill update it runs every frame; null for none.
    using ShotStep = void (PlayerStateSystem::*)(engine::EntityCommandBuffer&, engine::MathRandom&, PlayerCompData&,
                                                 WeaponCompData&);
    using UpdateStep = void (PlayerStateSystem::*)(engine::EntityCommandBuffer&, float, engine::MathRandom&,
                                                   PlayerCompData&, WeaponCompData&);
    struct WeaponPattern {
        WeaponType Type;
        ShotStep Shot;
        UpdateStep Update;
    };
    static const WeaponPattern* FindPattern(WeaponType type);

    void BuildEnemyLists(const engine::float3& from, float range2, bool countZoom, int& zoomCount);
    // Sorts enemyOrder_; returns how many are listed.
    size_t RankEnemies();
    void BuildDropBoxList(const engine::float3& from, float range2);
    template <class Rec>
    void Request(engine::EntityCommandBuffer& ecb, MonoRequestType kind, const Rec& record);
    // The position of a target entity from its transform; false when it has none.
    bool TryGetTargetPos(engine::Entity target, engine::float3& pos);
    // From the muzzle towards the current target on the ground plane; zero without a target.
    engine::float3 AimedDirection(const PlayerCompData& p);
    static engine::float3 FacingDirection(const PlayerCompData& p);
    // d turned by degrees about the up axis.
    static engine::float3 Turn(const engine::float3& d, float degrees);
    engine::float3 TargetOrFacingDirection(const PlayerCompData& p, const WeaponCompData& w);
    // A bullet along d from its spawn point: aimed at spawn + d × atkDist.
    static void AimAlong(BulletArgs& a, const engine::float3& d);

    void ShootPistol(engine::EntityCommandBuffer& ecb, engine::MathRandom& random, PlayerCompData& p,
                     WeaponCompData& w);
    void ShootKatana(engine::EntityCommandBuffer& ecb, engine::MathRandom& random, PlayerCompData& p,
                     WeaponCompData& w);
    void ShootRifle(engine::EntityCommandBuffer& ecb, engine::MathRandom& random, PlayerCompData& p, WeaponCompData& w);
    void ShootShotGun(engine::EntityCommandBuffer& ecb, engine::MathRandom& random, PlayerCompData& p,
                      WeaponCompData& w);
    void ShootSpear(engine::EntityCommandBuffer& ecb, engine::MathRandom& random, PlayerCompData& p, WeaponCompData& w);
    void ShootLuckyRifle(engine::EntityCommandBuffer& ecb, engine::MathRandom& random, PlayerCompData& p,
                         WeaponCompData& w);
    void ShootLaserBow(engine::EntityCommandBuffer& ecb, engine::MathRandom& random, PlayerCompData& p,
                       WeaponCompData& w);
    void ShootRailGun(engine::EntityCommandBuffer& ecb, engine::MathRandom& random, PlayerCompData& p,
                      WeaponCompData& w);
    void ShootGatling(engine::EntityCommandBuffer& ecb, engine::MathRandom& random, PlayerCompData& p,
                      WeaponCompData& w);
    void ShootDragonGun(engine::EntityCommandBuffer& ecb, engine::MathRandom& random, PlayerCompData& p,
                        WeaponCompData& w);
    void ShootMeteors(engine::EntityCommandBuffer& ecb, engine::MathRandom& random, const PlayerCompData& p);
    void ShootIceVolley(engine::EntityCommandBuffer& ecb, const PlayerCompData& p, const WeaponCompData& w,
                        const engine::float3& d);
    void GatlingBullet(engine::EntityCommandBuffer& ecb, engine::MathRandom& random, const PlayerCompData& p,
                       const WeaponCompData& w, const WeaponSkill_Gatling_1& tier1, const engine::float3& d);
    // Counts the swing delay down; true in the frame in which it runs out.
    static bool RunSwingTimer(WeaponCompData& w, float dt);
    void RemoveDragon(engine::EntityCommandBuffer& ecb, engine::Entity dragon);
    void KatanaHit(engine::EntityCommandBuffer& ecb, const PlayerCompData& p, const WeaponCompData& w);
    void SpearHit(engine::EntityCommandBuffer& ecb, engine::MathRandom& random, const PlayerCompData& p,
                  const WeaponCompData& w);

    // A weapon-skill singleton, or null while the equipped weapon has none of that kind.
    template <class T>
    T* Skill() {
        return GetEntityManager().TryGetSingletonRW<T>();
    }
    // The singleton while its tier is learned, else null.
    template <class T>
    T* Acquired() {
        T* s = Skill<T>();
        return s != nullptr && s->IsActive ? s : nullptr;
    }

    engine::EntityQuery enemies_;
    engine::EntityQuery dropBoxes_;
    engine::EntityQuery dragons_;
    // Enemies ranked by key (the comparer's rank, then the entity) and then gathered once, instead
    // of moving whole records in the sort: the same order, at a fraction of the cost for a crowd.
    // Each parallel step writes arrays of its own, so the next one reads no more of the lines
    // other workers hold than it must.
    static constexpr std::uint32_t kInRange = 1u;     // in an item's tag
    static constexpr std::uint32_t kInZoomBand = 2u;  // counted for the camera's zoom check
    static constexpr size_t GatherBlock = 256;
    // Kept between frames so an ordinary frame allocates nothing; at each enemy's place in the query.
    std::vector<std::uint64_t> entityKeys_;  // settles equal ranks
    std::vector<const EnemyUnitCompData*> sources_;
    // Each enemy's rank, place and tag, then ranked; the dead and Overloaded are left out, in no list.
    std::vector<engine::KeyRadixSort::Item> enemyOrder_;
    engine::KeyRadixSort enemySort_;
    // Below this many enemies a block, one sort on the calling thread takes less.
    static constexpr size_t kRankBlockMin = 512;
    std::vector<engine::KeyRadixSort> blockSorts_;
    std::vector<std::vector<engine::KeyRadixSort::Item>> blockItems_;
    std::vector<engine::KeyRadixSort::Item> rankScratch_;
    std::vector<int> zoomCounts_;  // per block of ranked enemies
    // Per block of ranked enemies, how many in range come before it.
    std::vector<int> inRangeBefore_;
};

template <class Rec>
void PlayerStateSystem::Request(engine::EntityCommandBuffer& ecb, MonoRequestType kind, const Rec& record) {
    const engine::Entity ticket = ResMng.GetReqTicket(kind);
    if (!ticket.IsNull()) ecb.AppendToBuffer(ticket, record);
}
