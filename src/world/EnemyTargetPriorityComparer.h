#pragma once
// How enemies rank as targets for every system that picks one by priority (the player, the pet, the
// bullet drone): a higher grade first (bosses, then elites, then normal enemies), then the one
// nearer to the attacker (squared 3D distance; one that is not a number last), then the lower
// entity, so a sorted list does not depend on the order its entries came in.
#include <bit>
#include <cstdint>

#include "engine/ecs/Entity.h"
#include "engine/math/MathTypes.h"
#include "world/EnemyUnitCompData.h"

struct EnemyTargetPriorityComparer {
    engine::float3 PosAttacker{0.0f};

    explicit EnemyTargetPriorityComparer(const engine::float3& posAttacker) : PosAttacker(posAttacker) {}

    // -1 when a comes first, 1 when b comes first, 0 when neither (equal, or distances that do not
    // compare).
    int Compare(const EnemyUnitCompData& a, const EnemyUnitCompData& b) const;
    // The strict order for sorting.
    bool operator()(const EnemyUnitCompData& a, const EnemyUnitCompData& b) const;
    // The same order on keys already taken (grade, SortDistance, entity), for sorts of keys.
    static bool Precedes(std::int32_t gradeA, float distanceA, engine::Entity a, std::int32_t gradeB, float distanceB,
                         engine::Entity b);
    // The same order as two plain numbers, the rank first and then the entity, for sorts that
    // compare or count keys: a higher grade makes a lower rank, and a distance from SortDistance
    // (+0 up to +inf) orders by its bits.
    static std::uint64_t RankKey(std::int32_t grade, float distance) {
        // Flipping all but the sign bit turns signed-ascending into unsigned-descending.
        const std::uint32_t gradeDescending = static_cast<std::uint32_t>(grade) ^ 0x7FFFFFFFu;
        return (static_cast<std::uint64_t>(gradeDescending) << 32) | std::bit_cast<std::uint32_t>(distance);
    }
    static std::uint64_t EntityKey(engine::Entity e) {
        // Flipping the sign bits turns signed-ascending into unsigned-ascending.
        const std::uint32_t index = static_cast<std::uint32_t>(e.Index) ^ 0x80000000u;
        const std::uint32_t version = static_cast<std::uint32_t>(e.Version) ^ 0x80000000u;
        return (static_cast<std::uint64_t>(index) << 32) | version;
    }
    // The squared distance the sort compares; one that is not a number counts as infinitely far,
    // so it sorts last instead of breaking the order.
    static float SortDistance(const engine::float3& from, const engine::float3& to);
};
