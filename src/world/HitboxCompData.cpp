/*
 * Answers questions about a hit box's mask, ground position and particle from the record alone.
 */
#include "world/HitboxCompData.h"

bool HitboxCompData::HasCollisionLayer(CollisionLayer layer) const {
    return HasCollisionLayer(static_cast<int>(layer));
}

bool HitboxCompData::HasCollisionLayer(int layer) const {
    // The cast to unsigned keeps the shift within 0 to 31: layer 35 tests bit 3, and -1 tests bit
    // 31.
    const auto bit = static_cast<std::uint32_t>(layer) % 32u;
    return (CollisionMask >> bit & 1u) != 0;
}

engine::float3 HitboxCompData::GetFlatPos() const {
    return {PosCurr.x, 0.0f, PosCurr.z};
}

bool HitboxCompData::IsEnemyBombExplosion() const {
    return BombParticle == ResEntityType::EnemyBombExplosion;
}

bool HitboxCompData::IsEnemyProjectile() const {
    const int kind = static_cast<int>(BulletParticle);
    return kind >= static_cast<int>(ResEntityType::EnemyBullet_Rock) && kind <= static_cast<int>(ResEntityType::BossBullet_Fire);
}
