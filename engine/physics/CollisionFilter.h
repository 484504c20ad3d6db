#pragma once
#include <cstdint>

namespace engine {

// Two bodies can meet when each belongs to a layer the other collides with.
struct CollisionFilter {
    uint32_t BelongsTo = 0xFFFFFFFFu;
    uint32_t CollidesWith = 0xFFFFFFFFu;

    static bool CanCollide(const CollisionFilter& a, const CollisionFilter& b) {
        return (a.BelongsTo & b.CollidesWith) != 0 && (b.BelongsTo & a.CollidesWith) != 0;
    }
};

}  // namespace engine
