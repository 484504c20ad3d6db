// The weekly missions' claimable mark: a complete weekly mission, then, once it is claimed, the
// weekly point tiers its points reached, until those are claimed too.
#include "GameDataTestFixture.h"

#include "playerdata/MissionProgressBook.h"
#include "tables/TableMission.h"
#include "tables/TableMissionPointReward.h"

namespace playerdata_test {
namespace {

// Adds one weekly mission worth 40 points and five tiers that need 1 to 5 points, so claiming this
// one mission reaches all five tiers.
class WeeklyClaimableTest : public GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        Ostra79::TableSet set = MakeFixtureTables();
        Ostra79::TableMission weekly;
        weekly.MISSION_INDEX = 201;
        weekly.MISSION_PERIOD = static_cast<int>(MissionPeriodType::Weekly);
        weekly.MISSION_TYPE = static_cast<int>(MissionType::KillBoss);
        weekly.MISSION_CNT = 5;
        weekly.MISSION_POINT = 40;
        weekly.REWARD_TYPE = 6;  // weapon chips
        weekly.REWARD_CNT = 9;
        Put(set, weekly);
        for (int step = 1; step <= 5; ++step) {
            Ostra79::TableMissionPointReward tier;
            tier.MISSION_PT_REWARD_INDEX = 20 + step;
            tier.MISSION_PERIOD = static_cast<int>(MissionPeriodType::Weekly);
            tier.NEED_POINT = step;
            tier.REWARD_TYPE = 3;  // gems
            tier.REWARD_VALUE = 100 * step;
            Put(set, tier);
        }
        // Has to happen before a test calls Start, so that the manager starts with these rows.
        WriteTables(set);
    }
};

TEST_F(WeeklyClaimableTest, ACompleteMissionThenItsReachedTiersAreClaimable) {
    GameDataManager* data = Start();
    ASSERT_TRUE(data->MissionBook);
    MissionProgressBook& book = *data->MissionBook;
    book.GetMissions(MissionPeriodType::Weekly, true);
    EXPECT_FALSE(book.HasClaimableWeekly(true));
    // Five kills meet MISSION_CNT exactly.
    book.AddProgress(MissionType::KillBoss, 5);
    EXPECT_TRUE(book.HasClaimableWeekly(false));
    ASSERT_TRUE(book.ClaimMission(MissionPeriodType::Weekly, 201));
    // The argument says whether the point tiers count. With the mission taken, the same state
    // answers false for missions alone and true once the reached tiers are included.
    EXPECT_FALSE(book.HasClaimableWeekly(false)) << "the mission itself is taken";
    EXPECT_TRUE(book.HasClaimableWeekly(true)) << "its points reached a tier";
    EXPECT_TRUE(book.HasAnyClaimable());
    // The 40 points reached each tier, so all five have to be claimed; a single one left over
    // would keep the mark on.
    for (int step = 1; step <= 5; ++step) {
        book.ClaimPointReward(MissionPeriodType::Weekly, static_cast<MissionPointStep>(step));
    }
    EXPECT_FALSE(book.HasClaimableWeekly(true));
    EXPECT_FALSE(book.HasAnyClaimable());
}

}  // namespace
}  // namespace playerdata_test
