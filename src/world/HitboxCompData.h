#pragma once
// Every damaging thing in combat (bullets, blasts, slashes, explosions, skill areas) is an entity
// with this record. Its creator fills it once; from then on only the hit-box movement and damage
// systems read and change it. The operations are pure reads.
#include <cstdint>

#include "engine/ecs/Entity.h"
#include "engine/math/Math.h"
#include "playerdata/SoundType.h"
#include "world/CollisionLayer.h"
#include "world/ResEntityType.h"
#include "world/StatusEffectConfig.h"
#include "world/WeaponSkillTier.h"

struct HitboxCompData {
    engine::Entity EntSelf;
    engine::Entity EntOwner;  // never hit by its own hit box
    std::int32_t MngKey = -1;  // -1 until its effect is requested, then EntSelf's index
    ResEntityType BulletParticle = ResEntityType::None;
    SoundType SpawnSound = static_cast<SoundType>(0);
    bool UsePrefabRot = false;
    engine::quaternion BulletRot = engine::Math::Quat(0.0f, 0.0f, 0.0f, 0.0f);
    float BulletScale = 0.0f;
    float HitboxRadius = 0.0f;
    bool IsBoxType = false;  // transform scale equals the radius, else twice the radius
    engine::float3 PosStart{0.0f};
    engine::float3 PosDest{0.0f};
    float AtkDist = 0.0f;
    float MoveSpeed = 0.0f;
    float CollisionDelay = 0.0f;
    std::uint32_t CollisionMask = 0;  // bit n: may hit CollisionLayer n
    bool DestroyOnHit = false;
    engine::Entity InheritedCollEntity;
    float BaseAtkDam = 0.0f;
    float AtkBonus = 0.0f;
    float CriticalRate = 0.0f;
    float Critical = 0.0f;
    float FireRange = 0.0f;  // 0 or -1: no explosion
    ResEntityType BombParticle = ResEntityType::None;
    bool IsBombOnArrive = false;
    float BombScale = 0.0f;
    bool IsArrived = false;
    float Time2Destroy = 0.0f;
    StatusEffectConfig SeConfig;
    WeaponSkillTier ReflectType = WeaponSkillTier::None;
    std::int32_t CurrReflectCnt = 0;
    std::int32_t MaxReflectCnt = 0;
    float ReflectValue = 0.0f;
    engine::float3 PosCurr{0.0f};

    // Bit (layer mod 32) of the mask.
    bool HasCollisionLayer(CollisionLayer layer) const;
    bool HasCollisionLayer(int layer) const;
    // PosCurr on the ground plane.
    engine::float3 GetFlatPos() const;
    bool IsEnemyBombExplosion() const;
    // Enemy and boss bullets: EnemyBullet_Rock to BossBullet_Fire.
    bool IsEnemyProjectile() const;
};
