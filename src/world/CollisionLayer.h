#pragma once
// Bit numbers of a hit box's collision mask and of the template colliders' layers.
#include <cstdint>

enum class CollisionLayer : std::int32_t { Enemy = 0, Player = 1, Collector = 2, Hitbox = 3, Item_Exp = 4 };

constexpr std::uint32_t CollisionLayerBit(CollisionLayer layer) {
    return 1u << static_cast<std::uint32_t>(layer);
}
