// The enemy ranking as two plain keys orders every pair exactly as the comparer does: ties in grade,
// in distance and in both, distances from zero to infinity (one that is not a number counts as
// infinite), grades and entities at the ends of their range.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "world/EnemyTargetPriorityComparer.h"

namespace {

struct Ranked {
    std::int32_t grade;
    float distance;
    engine::Entity entity;
};

constexpr float kInf = std::numeric_limits<float>::infinity();

bool KeysPrecede(const Ranked& a, const Ranked& b) {
    const std::uint64_t rankA = EnemyTargetPriorityComparer::RankKey(a.grade, a.distance);
    const std::uint64_t rankB = EnemyTargetPriorityComparer::RankKey(b.grade, b.distance);
    if (rankA != rankB) return rankA < rankB;
    return EnemyTargetPriorityComparer::EntityKey(a.entity) < EnemyTargetPriorityComparer::EntityKey(b.entity);
}

TEST(EnemyTargetPriorityKey, EveryPairOrdersAsTheComparer) {
    const float notANumber = EnemyTargetPriorityComparer::SortDistance({0.0f, 0.0f, 0.0f}, {std::nanf(""), 0.0f, 0.0f});
    ASSERT_EQ(notANumber, kInf);
    const std::vector<Ranked> table = {
        {1, 4.0f, {5, 1}},
        {1, 4.0f, {5, 2}},      // same grade and distance: the version decides
        {1, 4.0f, {6, 1}},      // then the index
        {1, 4.0f, {-3, 1}},     // a placeholder index is below every real one
        {1, 4.0f, {0, 0}},      // the null entity
        {1, 4.0f, {INT32_MAX, INT32_MAX}},
        {1, 4.0000005f, {1, 1}},  // the next float up
        {1, 0.0f, {9, 1}},
        {1, std::numeric_limits<float>::denorm_min(), {9, 1}},
        {1, 1e30f, {2, 1}},
        {1, kInf, {2, 1}},
        {1, notANumber, {1, 1}},  // ties with infinity, the entity decides
        {2, 900.0f, {7, 1}},      // a higher grade first, however far
        {2, 0.5f, {7, 1}},
        {3, kInf, {8, 1}},
        {0, 0.0f, {1, 1}},
        {-1, 0.0f, {1, 1}},
        {INT32_MAX, 100.0f, {4, 4}},
        {INT32_MIN, 0.0f, {INT32_MAX, 0}},  // below every grade
    };
    for (std::size_t i = 0; i < table.size(); ++i) {
        for (std::size_t j = 0; j < table.size(); ++j) {
            const Ranked& a = table[i];
            const Ranked& b = table[j];
            EXPECT_EQ(KeysPrecede(a, b), EnemyTargetPriorityComparer::Precedes(a.grade, a.distance, a.entity, b.grade, b.distance, b.entity))
                << "rows " << i << " and " << j;
        }
    }
}

}  // namespace
