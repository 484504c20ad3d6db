// The rules that come with the records: reward sets, gold scaling, grade chances, level caps.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "tables/rules/ConfigRules.h"
#include "tables/rules/GradeChanceRules.h"
#include "tables/rules/RewardSetRules.h"
#include "tables/rules/SlashList.h"

using namespace Ostra79;

namespace {

// Answers the queued values in turn; records each range it was asked for.
struct ScriptedRandom {
    std::vector<int> answers{};
    std::vector<std::pair<int, int>> asked{};
    std::size_t next = 0;
    // The returned function holds a pointer to this object, so the ScriptedRandom must outlive it
    // and stay in place.
    RewardSetRules::RandomRange Fn() {
        return [this](int lo, int hi) {
            asked.emplace_back(lo, hi);
            // Once the queue is used up the lowest value is answered, so a test needs to script
            // only the draws it cares about.
            return next < answers.size() ? answers[next++] : lo;
        };
    }
};

// Builds a one-row reward set; fixed, picks and chances are slash lists, with the chances matching
// the picks by position.
TableReward Reward(std::string fixed, int minPicks, int maxPicks, std::string picks, std::string chances) {
    TableReward row{.REWARD_INDEX = 1, .REWARD_CATEGORY = 1};
    row.FIXED_ITEM_IDX = std::move(fixed);
    row.MIN_PICK_CNT = minPicks;
    row.MAX_PICK_CNT = maxPicks;
    row.PICK_ITEM_IDX = std::move(picks);
    row.PICK_ITEM_CHANCE = std::move(chances);
    return row;
}

}  // namespace

TEST(TableRules, SlashListsSkipWhatDoesNotRead) {
    // By default Ints keeps only values above 0. Passing false keeps 0 and negatives too, while
    // Floats keeps 0 without being asked.
    EXPECT_EQ(SlashList::Ints("3/0/x/5"), (std::vector<int>{3, 5}));
    EXPECT_EQ(SlashList::Ints("3/0/-2/5", false), (std::vector<int>{3, 0, -2, 5}));
    EXPECT_EQ(SlashList::Floats("3/0/x/5"), (std::vector<float>{3, 0, 5}));
    // Blanks around an entry are trimmed and the comma in 1,5 is dropped, giving 15. N/A falls
    // apart at its slash into two unreadable entries, and both are skipped.
    EXPECT_EQ(SlashList::Floats(" 1.5 /1,5/N/A/-2e1"), (std::vector<float>{1.5f, 15.0f, -20.0f}));
    EXPECT_TRUE(SlashList::Ints("").empty());
    EXPECT_TRUE(SlashList::Ints("   ").empty());
    EXPECT_EQ(SlashList::Ints("1//2"), (std::vector<int>{1, 2}));
    // 2147483648 is one above the largest int; the entry is skipped, not clipped.
    EXPECT_EQ(SlashList::Ints("2147483648/7"), (std::vector<int>{7}));
}

TEST(TableRules, ARewardSetDrawsBetweenItsPickCounts) {
    const TableReward row = Reward("11/12", 2, 4, "21/22", "1/1");
    for (int draws : {2, 3, 4}) {
        SCOPED_TRACE(draws);
        // Only the number of picks is scripted. The picks themselves run past the queue and get
        // the lowest roll, 1.
        ScriptedRandom random{{draws}};
        const auto ids = RewardSetRules::ResolveIds(row, random.Fn());
        ASSERT_EQ(ids.size(), 2u + draws);
        EXPECT_EQ(ids[0], 11);
        EXPECT_EQ(ids[1], 12);
        // The upper end of a range is exclusive: a maximum of 4 picks is asked for as 5.
        EXPECT_EQ(random.asked.front(), std::make_pair(2, 5));
        // Every weighted pick rolls 1..total, both ends included.
        EXPECT_EQ(random.asked.back(), std::make_pair(1, 3));
    }
    // With zero draws the pick list is ignored and the fixed item remains.
    ScriptedRandom none{{0}};
    EXPECT_EQ(RewardSetRules::ResolveIds(Reward("11", 0, 0, "21", "1"), none.Fn()), (std::vector<int>{11}));
    // A negative draw count behaves like zero.
    ScriptedRandom negative{{-1}};
    EXPECT_EQ(RewardSetRules::ResolveIds(Reward("", -2, 1, "21", "1"), negative.Fn()), std::vector<int>{});
    // A pick that yields none adds nothing.
    ScriptedRandom failing{{2}};
    // Two ids against one chance cannot be paired, so both picks fail; the -1 of a failed pick
    // must not end up among the ids.
    EXPECT_EQ(RewardSetRules::ResolveIds(Reward("11", 2, 2, "21/22", "5"), failing.Fn()), (std::vector<int>{11}));
}

TEST(TableRules, WeightedPickKeepsIdsWithTheirOwnWeights) {
    // Rolls 1..6 over the weights 1, 0 (dropped with its id 22) and 5.
    std::map<int, int> counts;
    // With the weights 1 and 5 the total is 6: roll 1 gives 21, and rolls 2 to 6 give 23. Dropping
    // the 0 without its id would hand 22 the weight of 23.
    for (int roll = 1; roll <= 6; ++roll) {
        ScriptedRandom random{{roll}};
        ++counts[RewardSetRules::PickWeightedId("21/22/23", "1/0/5", random.Fn())];
    }
    EXPECT_EQ(counts, (std::map<int, int>{{21, 1}, {23, 5}}));
    ScriptedRandom random;
    EXPECT_EQ(RewardSetRules::PickWeightedId("21/22", "1", random.Fn()), -1);
    EXPECT_EQ(RewardSetRules::PickWeightedId("", "", random.Fn()), -1);
    EXPECT_EQ(RewardSetRules::PickWeightedId("0/x", "3/3", random.Fn()), -1);
    // Unusable lists are recognised before any roll, so a failed pick uses up no random number.
    EXPECT_TRUE(random.asked.empty());
}

TEST(TableRules, EquipmentBoxShowsFixedPiecesAndTheMostPicks) {
    // Two ids above 0 plus at most 3 picks make 5; the 0 entry is no piece.
    EXPECT_EQ(RewardSetRules::EquipBoxPieceCount(Reward("1001001/0/2001001", 1, 3, "", "")), 5);
    // A negative maximum must not give a negative piece count.
    EXPECT_EQ(RewardSetRules::EquipBoxPieceCount(Reward("", 0, -1, "", "")), 0);
}

TEST(TableRules, GoldScalesWithHalvesToEven) {
    EXPECT_EQ(RewardSetRules::ScaleGold(5, 1.5f), 8);
    EXPECT_EQ(RewardSetRules::ScaleGold(3, 1.5f), 4);
    EXPECT_EQ(RewardSetRules::ScaleGold(10, 1.0f), 10);
    EXPECT_EQ(RewardSetRules::ScaleGold(7, 1.3f), 9);
    // The product of 4000000000 does not fit an int and is held at the largest one.
    EXPECT_EQ(RewardSetRules::ScaleGold(2000000000, 2.0f), 2147483647);
    // Single-precision product: 15 × 1.1f is 16.5 as a float (16.50000036 in double precision).
    EXPECT_EQ(RewardSetRules::ScaleGold(15, 1.1f), 16);
    // 27.5 in single precision, which goes to the even 28.
    EXPECT_EQ(RewardSetRules::ScaleGold(25, 1.1f), 28);
}

TEST(TableRules, GradeChancesPickTheFirstGradeWhoseRunningSumExceedsTheRoll) {
    const auto weights = GradeChanceRules::Weights("40/30/15/10/4/1");
    ASSERT_TRUE(GradeChanceRules::HasEveryGrade(weights));
    EXPECT_EQ(GradeChanceRules::Total(weights), 100.0f);
    // The running sums are 40, 70, 85, 95, 99 and 100. The comparison is strict, so a roll of
    // exactly 40 already belongs to grade 2, and 99 to grade 6.
    const std::pair<float, int> rolls[] = {{0.0f, 1}, {39.99f, 1}, {40.0f, 2}, {69.5f, 2}, {70.0f, 3}, {99.0f, 6}, {99.99f, 6}};
    for (auto [roll, grade] : rolls) {
        EXPECT_EQ(GradeChanceRules::GradeForRoll(weights, roll), grade) << roll;
    }
    EXPECT_FALSE(GradeChanceRules::HasEveryGrade(GradeChanceRules::Weights("40/30/15/10/5")));
    // With no weight at all no sum exceeds the roll, and the result 0 stands for no grade.
    EXPECT_EQ(GradeChanceRules::GradeForRoll(GradeChanceRules::Weights("0/0/0/0/0/0"), 0.0f), 0);
    // Negative weights count as 0 and can never be chosen.
    const auto skewed = GradeChanceRules::Weights("-5/0/2/0/0/2");
    EXPECT_EQ(GradeChanceRules::Total(skewed), 4.0f);
    // The running sums are 0, 0, 2, 2, 2 and 4, so roll 0 passes over the first two grades and
    // roll 2 over the fourth and fifth.
    EXPECT_EQ(GradeChanceRules::GradeForRoll(skewed, 0.0f), 3);
    EXPECT_EQ(GradeChanceRules::GradeForRoll(skewed, 2.0f), 6);
}

TEST(TableRules, LevelCapsByGrade) {
    TableConfig config{.CONFIG_INDEX = 1, .MAX_LV_WEAPON = "10/20/30", .MAX_LV_EQUIPMENT = "5/0/15"};
    // Grades count from 1, so grade 2 reads the second entry. A grade outside the list, such as 0
    // or 4, falls back to level 1.
    EXPECT_EQ(ConfigRules::MaxWeaponLevel(config, 2), 20);
    EXPECT_EQ(ConfigRules::MaxWeaponLevel(config, 4), 1);
    EXPECT_EQ(ConfigRules::MaxWeaponLevel(config, 0), 1);
    // The 0 entry is dropped when the list is read, so grade 2 takes the next cap.
    EXPECT_EQ(ConfigRules::MaxEquipmentLevel(config, 2), 15);
}
