#pragma once
// The kinds of requests that jobs send to the scene side; each kind has one ticket entity whose
// buffer holds its records. The dispatcher performs them in this order.
#include <cstdint>

enum class MonoRequestType : std::int32_t {
    None = 0,
    PlayShotAnim = 1,
    PlayStopSound = 2,
    SetFollowUnit = 3,
    SetFollowUnitScale = 4,
    FollowUnitAction = 5,
    Elite_or_Boss_Spawning = 6,
    RewardDropBox_Spawning = 7,
    DropItemSpawning = 8,
    OnGainDropItem = 9,
    OnFireShotGun = 10,
    OnFireGun = 11,
    OnReloadPlayer = 12,
    OnChangeKillCnt = 13,
    OnDamagePlayer = 14,
    OnDamageEnemy = 15,
    OnDeathEnemyWithLuckyRifle = 16,
    OnStatusEffect = 17,
    CamZoom = 18,
    ParticleSpawn = 19,
    ParticleRotate = 20,
    ParticleScale = 21,
    ParticleDestroy = 22,
    ParticleDestroy_All = 23,
};
inline constexpr int MonoRequestTypeCount = 24;
