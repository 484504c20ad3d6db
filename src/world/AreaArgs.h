#pragma once
// The parameters of a hit box that stays where it is made (explosions, skill areas, melee shapes),
// handed to HitboxFactory::CreateArea. The defaults are a skill area's: no owner, the capsule,
// enemies only, no rotation, no flight effect.
#include <cstdint>

#include "engine/ecs/Entity.h"
#include "engine/math/Math.h"
#include "framework/GameTuningConstants.h"
#include "world/HitboxShape.h"
#include "world/ResEntityType.h"
#include "world/StatusEffectConfig.h"

struct AreaArgs {
    engine::Entity EntOwner;
    engine::float3 PosSpawn{0.0f};
    HitboxShape HitboxType = HitboxShape::Capsule;
    // Picks the capsule's visible twin: the ally's or the enemy's colour.
    bool IsAlly = true;
    std::uint32_t CollisionMask = GameTuningConstants::MakeCollisionMask(1, 0, 0);
    float CollisionDelay = 0.0f;
    float HitboxRadius = 0.0f;
    engine::quaternion HitboxRot = engine::Math::Identity();
    float BaseAtkDam = 0.0f;
    float AtkBonus = 0.0f;
    float CriticalRate = 0.0f;
    float Critical = 0.0f;
    float Time2Destroy = 0.0f;
    StatusEffectConfig SeConfig;
    // A particle the movement shows for the area, in the template's own rotation or not.
    ResEntityType BulletParticle = ResEntityType::None;
    bool UsePrefabRot = false;
};
