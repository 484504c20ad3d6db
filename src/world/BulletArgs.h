#pragma once
// The parameters of a projectile, in the order its creators think of them: what the player's
// weapons, the pet and the hit-box systems hand HitboxFactory::CreateBullet. The defaults are a
// weapon bullet's; creators whose bullets differ set the fields (the world hashes the records, so a
// creator keeps the values it has always written, "no explosion" as 0 or as -1 alike).
#include <cstdint>

#include "engine/ecs/Entity.h"
#include "engine/math/MathTypes.h"
#include "playerdata/SoundType.h"
#include "world/ResEntityType.h"
#include "world/StatusEffectConfig.h"
#include "world/WeaponSkillTier.h"

struct BulletArgs {
    engine::Entity EntOwner;
    engine::float3 PosSpawn{0.0f};
    std::uint32_t CollisionMask = 1;
    bool DestroyOnCollision = true;
    // Never hit by the bullet (the enemy a bullet split from).
    engine::Entity InheritedCollEntity;
    ResEntityType BulletParticle = ResEntityType::BulletNormal;
    SoundType SpawnSound = SoundType::Empty;
    float BaseAtkDam = 0.0f;
    float AtkBonus = 0.0f;
    float CriticalRate = 0.0f;
    float Critical = 0.0f;
    float HitboxRadius = 0.0f;
    float BulletScale = 0.0f;
    float MoveSpeed = 0.0f;
    float AtkDist = 0.0f;
    StatusEffectConfig SeConfig;
    // Multiplies both the radius and the scale.
    float MulBulletSize = 1.0f;
    // Aim at PosTarget rather than along the shooter's facing or at its current target.
    bool IsCustomTarget = false;
    engine::float3 PosTarget{0.0f};
    float FireRange = -1.0f;
    ResEntityType BombParticle = ResEntityType::None;
    bool IsBombOnArrive = false;
    float BombScale = 1.0f;
    WeaponSkillTier ReflectType = WeaponSkillTier::None;
    std::int32_t CurrReflectCnt = 0;
    std::int32_t MaxReflectCnt = 0;
    float ReflectValue = 0.0f;
    float Time2Destroy = 0.0f;
};
