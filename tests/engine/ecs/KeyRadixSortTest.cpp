// Counting passes over only the bits that differ sort like a stable sort on the key: keys in a low,
// a high or a split band of bits, all 64, many equal, all equal; items left out go last in their
// order; ties are settled by the caller's order. Sizes cover every digit width.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/ecs/KeyRadixSort.h"

using engine::KeyRadixSort;

namespace {

struct Band {
    const char* name;
    std::uint64_t mask;     // the bits a key may have
    int leftOutEvery;       // every n-th item left out; 0: none
};

std::vector<KeyRadixSort::Item> Items(std::size_t n, const Band& band, std::uint64_t seed) {
    std::vector<KeyRadixSort::Item> items(n);
    std::uint64_t x = seed;
    for (std::size_t i = 0; i < n; ++i) {
        x = x * 6364136223846793005ull + 1442695040888963407ull;
        const std::uint64_t random = x ^ (x >> 29);
        const bool left = band.leftOutEvery > 0 && i % static_cast<std::size_t>(band.leftOutEvery) == 3;
        items[i] = {left ? KeyRadixSort::kLeftOut : (random & band.mask) | (~band.mask & 0x5555555555555555ull),
                    static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(random >> 32)};
    }
    return items;
}

std::vector<KeyRadixSort::Item> Expected(std::vector<KeyRadixSort::Item> items) {
    std::stable_sort(items.begin(), items.end(),
                     [](const KeyRadixSort::Item& a, const KeyRadixSort::Item& b) { return a.Key < b.Key; });
    return items;
}

TEST(KeyRadixSort, SortsLikeAStableSortOnTheKey) {
    const Band bands[] = {
        {"low byte", 0xFFull, 0},
        {"34 bits", 0x3'FFFF'FFFFull, 0},
        {"split band", 0xFFFF'0000'0000'0FFFull, 0},
        {"all bits", ~0ull, 0},
        {"three values", 0x3ull << 40, 0},
        {"all equal", 0, 0},
        {"34 bits, some left out", 0x3'FFFF'FFFFull, 5},
        {"all equal, some left out", 0, 4},
        {"one bit, every other left out", 1ull << 63, 2},
    };
    KeyRadixSort sort;  // one sorter for every case: buffers kept from a bigger sort do not leak in
    for (const Band& band : bands) {
        for (const std::size_t n : {0u, 1u, 2u, 37u, 1000u, 6000u, 70000u}) {
            std::vector<KeyRadixSort::Item> items = Items(n, band, n + 1);
            const std::vector<KeyRadixSort::Item> expected = Expected(items);
            const std::size_t listed = sort.Sort(items);
            ASSERT_EQ(items.size(), n);
            std::size_t expectedListed = 0;
            for (const auto& item : expected) expectedListed += item.Key != KeyRadixSort::kLeftOut ? 1 : 0;
            EXPECT_EQ(listed, expectedListed) << band.name << ", " << n;
            for (std::size_t i = 0; i < n; ++i) {
                ASSERT_EQ(items[i].Key, expected[i].Key) << band.name << ", " << n << " items, at " << i;
                ASSERT_EQ(items[i].Index, expected[i].Index) << band.name << ", " << n << " items, at " << i;
                ASSERT_EQ(items[i].Tag, expected[i].Tag) << band.name << ", " << n << " items, at " << i;
            }
        }
    }
}

TEST(KeyRadixSort, AllLeftOutListsNone) {
    std::vector<KeyRadixSort::Item> items = {{KeyRadixSort::kLeftOut, 0}, {KeyRadixSort::kLeftOut, 1}};
    KeyRadixSort sort;
    EXPECT_EQ(sort.Sort(items), 0u);
    EXPECT_EQ(items[0].Index, 0u);
    EXPECT_EQ(items[1].Index, 1u);
}

TEST(KeyRadixSort, EqualKeysAreSettledByTheCallersOrderButTheLeftOutAreNot) {
    // The caller's tie order: records 7, 3, 5, 1 ... by descending index.
    std::vector<KeyRadixSort::Item> items;
    for (std::uint32_t i = 0; i < 8; ++i) items.push_back({i % 2 == 0 ? 20u + i / 4 : (i == 3 ? KeyRadixSort::kLeftOut : 10u), i});
    KeyRadixSort sort;
    std::vector<std::uint32_t> asked;
    const std::size_t listed = sort.Sort(items, [&](std::uint32_t a, std::uint32_t b) {
        asked.push_back(a);
        asked.push_back(b);
        return a > b;
    });
    ASSERT_EQ(listed, 7u);
    std::vector<std::uint32_t> order;
    for (const auto& item : items) order.push_back(item.Index);
    EXPECT_EQ(order, (std::vector<std::uint32_t>{7, 5, 1, 2, 0, 6, 4, 3}));
    EXPECT_EQ(std::count(asked.begin(), asked.end(), 3u), 0);  // the left out record is never compared
}

}  // namespace
