// The set the damage pass looks hit records up in: pairs compared by index and version, nulls never
// kept, and the same answers after growing, after clearing and after erasing.
#include <gtest/gtest.h>

#include "combat/CollRecdSet.h"

namespace combat_test {
namespace {

using engine::Entity;

TEST(CollRecdSetTest, PairsMatchByIndexAndVersionInTheirOrder) {
    CollRecdSet set;
    EXPECT_FALSE(set.Contains({1, 1}, {2, 1}));
    set.Insert({1, 1}, {2, 1});
    set.Insert({1, 1}, {2, 1});
    EXPECT_EQ(set.Count(), 1);
    EXPECT_TRUE(set.Contains({1, 1}, {2, 1}));
    EXPECT_FALSE(set.Contains({2, 1}, {1, 1}));
    EXPECT_FALSE(set.Contains({1, 2}, {2, 1}));
    EXPECT_FALSE(set.Contains({1, 1}, {2, 2}));
    set.Insert(Entity::Null, {2, 1});
    set.Insert({1, 1}, Entity::Null);
    EXPECT_EQ(set.Count(), 1);
    EXPECT_FALSE(set.Contains(Entity::Null, Entity::Null));
}

TEST(CollRecdSetTest, ManyPairsSurviveGrowingAndClearingForgetsThemAll) {
    CollRecdSet set;
    for (int round = 0; round < 2; ++round) {
        for (int i = 1; i <= 5000; ++i) set.Insert({7, 1}, {i, round + 1});
        EXPECT_EQ(set.Count(), 5000);
        for (int i = 1; i <= 5000; ++i) {
            ASSERT_TRUE(set.Contains({7, 1}, {i, round + 1})) << i;
            ASSERT_FALSE(set.Contains({7, 1}, {i, round + 2})) << i;
        }
        set.Clear();
        EXPECT_TRUE(set.IsEmpty());
        EXPECT_FALSE(set.Contains({7, 1}, {1, round + 1}));
    }
}

TEST(CollRecdSetTest, ErasingLeavesEveryOtherPairFindableWhereverItsProbeRunWasCut) {
    // Enough pairs in a small table that runs are long and wrap around its end.
    CollRecdSet set;
    constexpr int kPairs = 3000;
    for (int i = 1; i <= kPairs; ++i) set.Insert({i % 37 + 1, 1}, {i, 1});
    set.Erase({1, 1}, {99999, 1});  // absent: nothing happens
    set.Erase(Entity::Null, {1, 1});
    EXPECT_EQ(set.Count(), kPairs);
    for (int i = 1; i <= kPairs; i += 3) set.Erase({i % 37 + 1, 1}, {i, 1});
    for (int i = 1; i <= kPairs; ++i) ASSERT_EQ(set.Contains({i % 37 + 1, 1}, {i, 1}), (i - 1) % 3 != 0) << i;
    for (int i = kPairs; i >= 1; --i) set.Erase({i % 37 + 1, 1}, {i, 1});
    EXPECT_TRUE(set.IsEmpty());
    set.Insert({5, 1}, {6, 1});
    EXPECT_TRUE(set.Contains({5, 1}, {6, 1}));
}

}  // namespace
}  // namespace combat_test
