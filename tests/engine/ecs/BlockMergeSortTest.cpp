// Blocks sorted and merged in pieces give std::sort's order for every block count, with empty
// blocks, runs left without a partner, and pieces that split a run of equal first keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/ecs/BlockMergeSort.h"

namespace {

struct Pair {
    int key;
    int tie;
};

bool Less(const Pair& a, const Pair& b) { return a.key != b.key ? a.key < b.key : a.tie < b.tie; }

TEST(BlockMergeSort, EveryBlockCountGivesStdSortsOrder) {
    auto compare = Less;
    for (const std::size_t count : {0u, 1u, 3u, 7u, 64u, 1000u, 4099u}) {
        std::vector<Pair> input(count);
        std::uint32_t x = 12345u + static_cast<std::uint32_t>(count);
        for (std::size_t i = 0; i < count; ++i) {
            x = x * 1664525u + 1013904223u;
            input[i] = {static_cast<int>(x >> 28), static_cast<int>(i)};  // 16 keys: long runs of equal keys
        }
        std::vector<Pair> expected = input;
        std::sort(expected.begin(), expected.end(), Less);
        for (int blocks = 1; blocks <= 9; ++blocks) {
            std::vector<Pair> data = input;
            std::vector<Pair> scratch(count);
            int calls = 0;
            engine::BlockMergeSort::Sort(data.data(), scratch.data(), count, blocks, compare, [&](int n, auto&& body) {
                ++calls;
                for (int i = n - 1; i >= 0; --i) body(i);  // any order of the items
            });
            int rounds = 0;
            for (int width = 1; width < blocks; width *= 2) ++rounds;
            EXPECT_EQ(calls, 1 + rounds);
            for (std::size_t i = 0; i < count; ++i) {
                ASSERT_TRUE(data[i].key == expected[i].key && data[i].tie == expected[i].tie)
                    << count << " items in " << blocks << " blocks, at " << i;
            }
        }
    }
}

}  // namespace
