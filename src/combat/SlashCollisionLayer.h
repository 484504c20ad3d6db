#pragma once
// Of all the hit boxes standing in each other, only a sword slash acts on another hit box (it sends
// enemy bullets back or cuts them). Without a layer of their own every two overlapping hit boxes
// would pair in the trigger step, only for the damage pass to drop the contact. The layer is
// derived in each step from what marks a slash (its particle) instead of being kept in the
// colliders, so the world's state stays what it was.
//
// A plain hit box (a hit box that is no slash and nothing else a contact is sorted by: no player,
// enemy, gem, item or reward box) meets the Hitbox layer only through ActsOnHitbox, which every
// other member of that layer gets. Any pair that does not join two plain hit boxes keeps its
// verdict exactly.
#include "engine/ecs/ChunkView.h"
#include "engine/physics/CollisionFilter.h"

class SlashCollisionLayer {
public:
    // A filter rule of the trigger step (PhysicsTriggerSystem::FilterRule).
    static void Narrow(const engine::ChunkView& chunk, int begin, int end, engine::CollisionFilter* filters);
};
