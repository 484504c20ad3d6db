/*
 * Rewrites the collision filters of one range of a chunk so that two plain hit boxes no longer
 * match through the Hitbox layer. Components that disqualify the whole chunk are tested once, then
 * the particle decides for each entity.
 */
#include "combat/SlashCollisionLayer.h"

#include "world/CollisionLayer.h"
#include "world/DropBoxCompData.h"
#include "world/DropItemCompData.h"
#include "world/EnemyUnitCompData.h"
#include "world/HitboxCompData.h"
#include "world/ItemExpCompData.h"
#include "world/PlayerCompData.h"

void SlashCollisionLayer::Narrow(const engine::ChunkView& chunk, int begin, int end, engine::CollisionFilter* filters) {
    constexpr std::uint32_t hitboxLayer = CollisionLayerBit(CollisionLayer::Hitbox);
    constexpr std::uint32_t acts = CollisionLayerBit(CollisionLayer::ActsOnHitbox);
    // A hit box that is also something else may be sorted as that: it stays a full member.
    const HitboxCompData* hitboxes =
        chunk.Has<PlayerCompData>() || chunk.Has<EnemyUnitCompData>() || chunk.Has<ItemExpCompData>() ||
                chunk.Has<DropItemCompData>() || chunk.Has<DropBoxCompData>()
            ? nullptr
            : chunk.Components<HitboxCompData>();
    for (int i = begin; i < end; ++i) {
        // Filters count from the start of the range, components from the start of the chunk: with
        // begin at 8, entity 8 uses filters[0].
        engine::CollisionFilter& f = filters[i - begin];
        const bool plain = hitboxes != nullptr && hitboxes[i].BulletParticle != ResEntityType::BulletSwordSlash;
        if (!plain) {
            if ((f.BelongsTo & hitboxLayer) != 0) f.BelongsTo |= acts;
        } else if ((f.CollidesWith & hitboxLayer) != 0) {
            // Only the Hitbox bit is traded and the other bits stay. BelongsTo is left alone, so a
            // slash or an enemy whose mask names the Hitbox layer still finds this box.
            f.CollidesWith = (f.CollidesWith & ~hitboxLayer) | acts;
        }
    }
}
