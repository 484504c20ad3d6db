/*
 * Compares WellRandom with a separate WELL512 step and checks its index and range edges. The
 * generator's state is static, so each test first sets it with SetState or Seed.
 */
#include <gtest/gtest.h>

#include <set>

#include "framework/WellRandom.h"

namespace {

// The published WELL512 step, written independently from the generator under test.
std::uint32_t ReferenceStep(WellRandom::StateWords& s, int& index) {
    std::uint32_t a = s[index];
    std::uint32_t c = s[(index + 13) & 15];
    std::uint32_t b = a ^ c ^ (a << 16) ^ (c << 15);
    c = s[(index + 9) & 15];
    c ^= (c >> 11);
    a = s[index] = b ^ c;
    std::uint32_t d = a ^ ((a << 5) & 0xDA442D24u);
    // Steps back by one within sixteen words: 0 becomes 15, 15 becomes 14.
    index = (index + 15) & 15;
    a = s[index];
    s[index] = a ^ b ^ d ^ (a << 2) ^ (b << 18) ^ (c << 28);
    return s[index];
}

TEST(WellRandom, MatchesThePublishedStep) {
    WellRandom::StateWords words{};
    // An all-zero state would yield zeros forever, so the words are filled with distinct non-zero
    // values. The unsigned product may wrap, which is well defined.
    for (int i = 0; i < 16; ++i) words[static_cast<std::size_t>(i)] = 0x9E3779B9u * static_cast<std::uint32_t>(i + 1);
    WellRandom::SetState(words, 0);
    int index = 0;
    for (int i = 0; i < 100; ++i) ASSERT_EQ(WellRandom::NextUInt(), ReferenceStep(words, index)) << i;
}

TEST(WellRandom, IndexIsBackAtZeroAfterSixteenDraws) {
    WellRandom::Seed(42);
    ASSERT_EQ(WellRandom::Index(), 0);
    std::set<int> seen;
    for (int i = 0; i < 16; ++i) {
        WellRandom::NextUInt();
        seen.insert(WellRandom::Index());
    }
    EXPECT_EQ(WellRandom::Index(), 0);
    // Sixteen different values show that each slot was visited, not just that the index came back
    // to 0.
    EXPECT_EQ(seen.size(), 16u);
}

TEST(WellRandom, NextBelowZeroDoesNotAdvance) {
    WellRandom::Seed(5);
    const auto before = WellRandom::State();
    EXPECT_EQ(WellRandom::NextBelow(0), 0u);
    EXPECT_EQ(WellRandom::State(), before);
    EXPECT_EQ(WellRandom::Index(), 0);
    for (int i = 0; i < 100; ++i) EXPECT_LT(WellRandom::NextBelow(7), 7u);
}

TEST(WellRandom, RangeEdges) {
    WellRandom::Seed(11);
    std::set<int> reversed;
    for (int i = 0; i < 500; ++i) {
        EXPECT_EQ(WellRandom::Range(3, 4), 3);
        // Reversed bounds count upwards from the first argument: 10 and 5 are 5 apart, which gives
        // 10 to 14.
        const int r = WellRandom::Range(10, 5);
        EXPECT_GE(r, 10);
        EXPECT_LE(r, 14);
        reversed.insert(r);
        // The span is 4294967295, too large for an int, and the upper bound stays excluded.
        const int wide = WellRandom::Range(-2147483647 - 1, 2147483647);
        EXPECT_LT(wide, 2147483647);
    }
    EXPECT_EQ(reversed.size(), 5u);
    // An empty range gives its bound without dividing by zero or drawing.
    const auto before = WellRandom::State();
    EXPECT_EQ(WellRandom::Range(8, 8), 8);
    EXPECT_EQ(WellRandom::State(), before);
}

}  // namespace
