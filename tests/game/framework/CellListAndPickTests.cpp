/*
 * Checks the helpers that read slash-separated cells into lists and draw an id by weight, together
 * with index, shuffle, week, flag and collection helpers. The draw takes parallel id and weight
 * texts, drops pairs that cannot win, sums the remaining weights and maps a roll from 1 to that
 * sum onto an id. Most draw tests inject the roll to hit exact boundaries, while others seed the
 * shared engine generator.
 */
#include <gtest/gtest.h>

#include <list>
#include <map>
#include <vector>

#include "engine/core/Random.h"
#include "framework/CommonExtensionUtil.h"
#include "framework/ListFilterUtil.h"

namespace {

using IntList = std::vector<int>;

TEST(CellList, IsInvalidIndexGuardsEveryRead) {
    const IntList empty;
    const IntList three{1, 2, 3};
    EXPECT_TRUE(CommonExtensionUtil::IsInvalidIndex(0, empty));
    EXPECT_TRUE(CommonExtensionUtil::IsInvalidIndex(-1, three));
    EXPECT_TRUE(CommonExtensionUtil::IsInvalidIndex(3, three));
    EXPECT_FALSE(CommonExtensionUtil::IsInvalidIndex(2, three));
    const IntList* absent = nullptr;
    // A null list has no valid index, so the answer is true even for 0.
    for (const int i : {-1, 0, 1, 100}) EXPECT_TRUE(CommonExtensionUtil::IsInvalidIndex(i, absent));
    IntList mutableList{1};
    IntList* mutablePointer = &mutableList;
    IntList* nullPointer = nullptr;
    EXPECT_FALSE(CommonExtensionUtil::IsInvalidIndex(0, mutablePointer));
    EXPECT_TRUE(CommonExtensionUtil::IsInvalidIndex(1, mutablePointer));
    EXPECT_TRUE(CommonExtensionUtil::IsInvalidIndex(0, nullPointer));
    EXPECT_FALSE(CommonExtensionUtil::HasItems(nullPointer));
    const std::map<int, int> dict{{1, 1}};
    // For a map the index is judged against the number of entries, not looked up as a key: 0 is
    // valid here although the one key is 1.
    EXPECT_FALSE(CommonExtensionUtil::IsInvalidIndex(0, dict));
    EXPECT_TRUE(CommonExtensionUtil::HasItems(three));
    EXPECT_FALSE(CommonExtensionUtil::HasItems(absent));
}

struct IntSplitCase {
    const char* text;
    bool positiveOnly;
    IntList expected;
};

// A bad cell is skipped and the rest of the text is still read. With positiveOnly, zero and
// negative numbers are dropped too. A number one past the int range is left out, not clamped, and
// 1.5 is not cut down to 1.
TEST(CellList, SplitToIntListSkipsCellsThatDoNotParse) {
    const IntSplitCase cases[] = {
        {"3/0/-2/x/7", true, {3, 7}},
        {"3/0/-2/x/7", false, {3, 0, -2, 7}},
        {"", true, {}},
        {"N/A", true, {}},
        {" 12 / 5 ", true, {12, 5}},
        {"1//2", false, {1, 2}},
        {"101/102/103", true, {101, 102, 103}},
        {"2147483647/2147483648/-2147483648", false, {2147483647, -2147483648}},
        {"1.5/+4", false, {4}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CommonExtensionUtil::SplitToIntList(c.text, '/', c.positiveOnly), c.expected) << c.text;
}

TEST(CellList, SplitToFloatListKeepsEveryParsedValue) {
    using F = std::vector<float>;
    EXPECT_EQ(CommonExtensionUtil::SplitToFloatList("3/0/x/5", '/'), (F{3.0f, 0.0f, 5.0f}));
    EXPECT_EQ(CommonExtensionUtil::SplitToFloatList("0.5/-1.25/1e2/ 2 ", '/'), (F{0.5f, -1.25f, 100.0f, 2.0f}));
    // The comma is taken as a digit group separator, not as a decimal point or a list separator,
    // so the result is the single value 15.
    EXPECT_EQ(CommonExtensionUtil::SplitToFloatList("1,5", '/'), (F{15.0f}));
    EXPECT_EQ(CommonExtensionUtil::SplitToFloatList("", '/'), F{});
    EXPECT_EQ(CommonExtensionUtil::SplitToFloatList("N/A//.", '/'), F{});
}

// Replaces the random draw with a fixed roll. The callback receives the sum of the usable weights,
// which seenTotal can pass back to the test.
int PickWithRoll(const char* ids, const char* weights, int roll, int* seenTotal = nullptr) {
    return CommonExtensionUtil::PickWeightedId(ids, weights, [&](int total) {
        if (seenTotal) *seenTotal = total;
        return roll;
    });
}

TEST(WeightedPick, EveryRollBoundaryPicksItsShare) {
    struct Case {
        int roll;
        int id;
    };
    // The running sums are 50, 80 and 100, and an id wins up to and including its own sum. Roll 50
    // is therefore still 101, while 51 is the first roll for 102.
    const Case cases[] = {{1, 101}, {50, 101}, {51, 102}, {80, 102}, {81, 103}, {100, 103}};
    for (const auto& c : cases) {
        int total = 0;
        EXPECT_EQ(PickWithRoll("101/102/103", "50/30/20", c.roll, &total), c.id) << c.roll;
        EXPECT_EQ(total, 100);
    }
}

TEST(WeightedPick, ZeroWeightDropsOnlyItsOwnId) {
    // The zero chance of 102 removes 102; 103 keeps its own weight of 20.
    int total = 0;
    // With 102 out, the sum is 50 + 20 = 70, and 103 owns the rolls 51 to 70.
    EXPECT_EQ(PickWithRoll("101/102/103", "50/0/20", 50, &total), 101);
    EXPECT_EQ(total, 70);
    EXPECT_EQ(PickWithRoll("101/102/103", "50/0/20", 51, nullptr), 103);
    EXPECT_EQ(PickWithRoll("101/102/103", "50/0/20", 70, nullptr), 103);
    // A negative weight is dropped like a zero one and does not reduce the sum, so 103 wins from
    // roll 1.
    EXPECT_EQ(PickWithRoll("101/102/103", "0/-5/20", 1, nullptr), 103);
}

TEST(WeightedPick, MalformedPairsGiveMinusOne) {
    const std::pair<const char*, const char*> cases[] = {
        {"N/A", "N/A"},       // nothing to draw
        {"N/A", "7"},         // a chance without an id
        {"101/102", "50"},    // an id without a chance
        {"101", "x"},         // an id whose chance is not a number
        {"101/102", "0/0"},   // every chance is zero
        {"", ""},
    };
    // The result -1 means that nothing was drawn, so a caller must not use it as an id.
    for (const auto& [ids, weights] : cases) EXPECT_EQ(PickWithRoll(ids, weights, 1), -1) << ids << " | " << weights;
}

TEST(WeightedPick, SingleIdAndTrailingSeparatorsStillDraw) {
    for (const int roll : {1, 4, 7}) EXPECT_EQ(PickWithRoll("101", "7", roll), 101);
    // The empty cells after the last separators add no id and no weight, so the sum is 2 and roll
    // 2 is the second id.
    EXPECT_EQ(PickWithRoll("101/102/", "1/1/", 2), 102);
    engine::Random::InitState(12345);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(CommonExtensionUtil::PickWeightedId("101", "7"), 101);
}

TEST(WeightedPick, EngineRandomRollStaysInsideTheWeightSum) {
    engine::Random::InitState(7);
    std::map<int, int> counts;
    for (int i = 0; i < 2000; ++i) ++counts[CommonExtensionUtil::PickWeightedId("101/102/103", "50/30/20")];
    // These checks come before the reads below, because indexing a map inserts a missing key and
    // would change its size.
    EXPECT_EQ(counts.count(-1), 0u);
    EXPECT_EQ(counts.size(), 3u);
    // The expected shares are about 1000, 600 and 400 of the 2000 draws, and the fixed seed keeps
    // the counts repeatable.
    EXPECT_GT(counts[101], counts[102]);
    EXPECT_GT(counts[102], counts[103]);
}

TEST(CellList, IsBetweenIncludesBothEnds) {
    EXPECT_TRUE(CommonExtensionUtil::IsBetween(5, 5, 10));
    EXPECT_TRUE(CommonExtensionUtil::IsBetween(10, 5, 10));
    // Limits given in reverse are not swapped, so no value lies between them.
    EXPECT_FALSE(CommonExtensionUtil::IsBetween(7, 10, 5));
    EXPECT_FALSE(CommonExtensionUtil::IsBetween(11, 5, 10));
    EXPECT_TRUE(CommonExtensionUtil::IsBetween(0.5f, 0.5f, 0.5f));
    EXPECT_FALSE(CommonExtensionUtil::IsBetween(0.49f, 0.5f, 1.0f));
}

// The generator is shared, so a draw for a list that cannot change order would shift the results
// of later seeded calls. The comparison of its state words shows that none was made.
TEST(Shuffle, ShortListsDrawNothing) {
    engine::Random::InitState(99);
    const auto before = engine::Random::GetState();
    IntList none;
    IntList one{4};
    CommonExtensionUtil::Shuffle(none);
    CommonExtensionUtil::Shuffle(one);
    EXPECT_EQ(one, IntList{4});
    const auto after = engine::Random::GetState();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(before.s[i], after.s[i]);
}

TEST(Shuffle, FollowsTheSeededEngineRandomAndKeepsTheItems) {
    IntList a{1, 2, 3, 4, 5, 6, 7, 8};
    IntList b = a;
    engine::Random::InitState(2024);
    CommonExtensionUtil::Shuffle(a);
    engine::Random::InitState(2024);
    CommonExtensionUtil::Shuffle(b);
    EXPECT_EQ(a, b);
    // Sorting a copy shows that the shuffle neither lost nor doubled an item, while the shuffled
    // order stays available for the comparison below.
    IntList sorted = a;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (IntList{1, 2, 3, 4, 5, 6, 7, 8}));
    // Different seeds give different orders (no fixed default seed).
    IntList c{1, 2, 3, 4, 5, 6, 7, 8};
    engine::Random::InitState(2025);
    CommonExtensionUtil::Shuffle(c);
    EXPECT_NE(a, c);
}

TEST(Weeks, WeekNumbersBeginOnMondayWithWeekOneHoldingJanuaryFirst) {
    using engine::DateTime;
    EXPECT_TRUE(CommonExtensionUtil::IsSameWeek(DateTime(2025, 1, 6), DateTime(2025, 1, 12, 23, 59, 59)));
    EXPECT_FALSE(CommonExtensionUtil::IsSameWeek(DateTime(2025, 1, 5), DateTime(2025, 1, 6)));
    // January 1, 2025 is a Wednesday, so week 1 is short and ends on Sunday the 5th. Week 2 starts
    // on the 6th, and Monday, December 29 opens week 53.
    EXPECT_EQ(CommonExtensionUtil::GetWeekOfYear(DateTime(2025, 12, 31)), 53);
    EXPECT_EQ(CommonExtensionUtil::GetWeekOfYear(DateTime(2026, 1, 1)), 1);
    // Across the year boundary the calendar week is shared but the numbers differ.
    EXPECT_FALSE(CommonExtensionUtil::IsSameWeek(DateTime(2025, 12, 31), DateTime(2026, 1, 1)));
    // The years are not compared.
    EXPECT_TRUE(CommonExtensionUtil::IsSameWeek(DateTime(2025, 3, 12), DateTime(2026, 3, 11)));
    // Monday, March 10 comes 63 days, or nine weeks, after the start of week 2, which gives week
    // 11.
    EXPECT_EQ(CommonExtensionUtil::GetWeekOfYear(DateTime(2025, 3, 12)), 11);
}

enum class TestFlags : int { None = 0, A = 1, B = 2, C = 4 };

TEST(Flags, AddRemoveAndTest) {
    // A start value of -1 counts as no flags. As a bit pattern it has every bit set, and a plain
    // OR would leave it at -1 instead of 2 + 4 = 6.
    EXPECT_EQ(CommonExtensionUtil::AddFlags(-1, 2, 4), 6);
    EXPECT_EQ(CommonExtensionUtil::AddFlags(1, 2), 3);
    EXPECT_EQ(CommonExtensionUtil::RemoveFlags(7, 2), 5);
    // The sum 5 has no enumerator of its own, so combined flags are compared through a cast.
    EXPECT_EQ(CommonExtensionUtil::AddFlags(TestFlags::A, TestFlags::C), static_cast<TestFlags>(5));
    EXPECT_EQ(CommonExtensionUtil::WithoutFlags(static_cast<TestFlags>(7), TestFlags::B), static_cast<TestFlags>(5));
    EXPECT_TRUE(CommonExtensionUtil::HasAnyFlag(TestFlags::A, static_cast<TestFlags>(3)));
    EXPECT_FALSE(CommonExtensionUtil::HasAnyFlag(TestFlags::A, TestFlags::B));
    // The highest bit has to count as well, so the test is for a nonzero result and not for a
    // positive signed one.
    EXPECT_TRUE(CommonExtensionUtil::HasAnyBit(0x80000000u, 0x80000001u));
    EXPECT_EQ(CommonExtensionUtil::EnumToInt(TestFlags::C), 4);
    EXPECT_EQ(CommonExtensionUtil::EnumFromInt<TestFlags>(2), TestFlags::B);
}

TEST(Collections, FlattenAndRemoveNullItems) {
    EXPECT_EQ(CommonExtensionUtil::Flatten(std::vector<IntList>{{1, 2}, {}, {3}}), (IntList{1, 2, 3}));
    int x = 1;
    int y = 2;
    // Nulls stand at both ends and side by side, the places where removal during a forward walk
    // could skip one. The remaining pointers keep their order.
    std::vector<int*> items{nullptr, &x, nullptr, nullptr, &y, nullptr};
    ListFilterUtil::RemoveNullItems(items);
    EXPECT_EQ(items, (std::vector<int*>{&x, &y}));
}

}  // namespace
