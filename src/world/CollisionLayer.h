#pragma once
// Bit numbers of a hit box's collision mask and of the template colliders' layers. ActsOnHitbox is
// never in a template: the trigger step adds it each step to the members of the Hitbox layer that
// can act on a hit box (SlashCollisionLayer), so that no collider carries it.
#include <cstdint>

enum class CollisionLayer : std::int32_t { Enemy = 0, Player = 1, Collector = 2, Hitbox = 3, Item_Exp = 4, ActsOnHitbox = 5 };

constexpr std::uint32_t CollisionLayerBit(CollisionLayer layer) {
    return 1u << static_cast<std::uint32_t>(layer);
}
