// The active skills in the game's own frame: a skill picked during a stage fires in the first frame
// after the pick, the pause moves none of them, and once the stage is cleaned up (the bridge takes
// the skills' state with it) every entity a skill kept is gone within a frame.
#include <gtest/gtest.h>

#include "GameFlowFixture.h"
#include "skills/AggroRobotTag.h"
#include "skills/BladeTag.h"
#include "skills/BulletDroneTag.h"
#include "skills/ElectricTrapTag.h"
#include "skills/FireworksRocketBulletDestroyerTag.h"
#include "skills/FireworksRocketBulletTag.h"
#include "skills/IceDroneTag.h"
#include "skills/MagneticShieldTag.h"
#include "world/skills/ActiveSkillComps.h"

namespace flow_test {
namespace {

struct SkillRow {
    int Kind;
    float CoolTime, Duration;
    const char* Values;
};
// The eight active skills at level 1, in the order of their kinds.
constexpr SkillRow Rows[] = {{1, 10.0f, 8.0f, "0.3/1"},   {2, 8.0f, 7.0f, "0.6/3.8"}, {3, 7.0f, 0.0f, "16/3.5/1.7"},
                             {4, 6.0f, 6.0f, "6/1.1/2.2"}, {5, 7.0f, 7.0f, "5/2/4.5/4"}, {6, 8.0f, 0.0f, "5/4"},
                             {7, 11.0f, 6.0f, "8/4/4"},    {8, 9.0f, 0.0f, "7/2/3"}};

class SkillFrameInGameTest : public GameFlowTest {
protected:
    void SetUp() override {
        GameFlowTest::SetUp();
        Ostra79::TableSet set = MakeFlowTables();
        for (const SkillRow& r : Rows) {
            Ostra79::TableActiveSkill row;
            row.ACTIVE_SKILL_INDEX = 100000 + r.Kind * 1000 + 1;
            row.SKILL_LEVEL = 1;
            row.COOLTIME = r.CoolTime;
            row.DURATION = r.Duration;
            row.SKILL_VALUE = r.Values;
            Put(set, row);
        }
        WriteTables(set);
        StartGame();
        Main()->CurrStage = 1;
        Ui()->OnClickGameStart();
        ASSERT_TRUE(RunUntil([] { return DotsSystemManager::IsSystemEnabled(Dots()->EnemySpawnSystem); }, 5.0f));
    }

    template <class T>
    static int Count() {
        return Em().Query<T>().CalculateEntityCount();
    }
    static int SkillEntities() {
        return Count<BulletDroneTag>() + Count<BladeTag>() + Count<ElectricTrapTag>() + Count<AggroRobotTag>() +
               Count<MagneticShieldTag>() + Count<IceDroneTag>() + Count<FireworksRocketBulletTag>() +
               Count<FireworksRocketBulletDestroyerTag>();
    }
    template <class S>
    static S State() {
        return Em().GetSingleton<S>();
    }
};

TEST_F(SkillFrameInGameTest, PickedSkillsFireAtOnceHoldStillInThePauseAndLeaveWithTheStage) {
    Frames(10);
    EXPECT_EQ(SkillEntities(), 0);  // held by nobody yet
    EXPECT_FALSE(State<ActiveSkill_Blade>().IsActive);
    PlayerDataManageSystemBase* bridge = Dots()->PlayerDataSystem;
    for (const SkillRow& r : Rows) bridge->AcquireActiveSkill(100000 + r.Kind * 1000 + 1);

    Frame();  // the pick is played back and each skill fires in this very frame
    EXPECT_FLOAT_EQ(State<ActiveSkill_Blade>().CoolTimer, 6.5f);
    EXPECT_FLOAT_EQ(State<ActiveSkill_ElectricTrap>().CoolTimer, 7.5f);
    EXPECT_FLOAT_EQ(State<ActiveSkill_AggroRobot>().CoolTimer, 11.0f);
    EXPECT_FLOAT_EQ(State<ActiveSkill_MagneticShield>().CoolTimer, 8.0f);
    EXPECT_FLOAT_EQ(State<ActiveSkill_IceDrone>().CoolTimer, 7.0f);
    EXPECT_FLOAT_EQ(State<ActiveSkill_FireworksRocket>().CoolTimer, 8.0f);
    EXPECT_FLOAT_EQ(State<ActiveSkill_LightningStorm>().CoolTimer, 9.0f);
    Frame();
    EXPECT_EQ(Count<BulletDroneTag>(), 1);
    EXPECT_EQ(Count<BladeTag>(), 6);
    EXPECT_EQ(Count<ElectricTrapTag>(), 5);
    EXPECT_EQ(Count<AggroRobotTag>(), 1);
    EXPECT_EQ(Count<MagneticShieldTag>(), 1);
    EXPECT_EQ(Count<IceDroneTag>(), 1);
    EXPECT_EQ(Count<FireworksRocketBulletTag>(), 1);
    // The drone is made in the pick's frame and starts its first activation once it is there.
    EXPECT_FLOAT_EQ(State<ActiveSkill_BulletDrone>().CoolTimer, 10.0f);

    const ActiveSkill_Blade blade = State<ActiveSkill_Blade>();
    const ActiveSkill_BulletDrone drone = State<ActiveSkill_BulletDrone>();
    const ActiveSkill_AggroRobot robot = State<ActiveSkill_AggroRobot>();
    const ActiveSkill_ElectricTrap trap = State<ActiveSkill_ElectricTrap>();
    const ActiveSkill_MagneticShield shield = State<ActiveSkill_MagneticShield>();
    const ActiveSkill_IceDrone ice = State<ActiveSkill_IceDrone>();
    const ActiveSkill_LightningStorm storm = State<ActiveSkill_LightningStorm>();
    Frames(5, 0.0f);
    EXPECT_EQ(State<ActiveSkill_Blade>().CoolTimer, blade.CoolTimer);
    EXPECT_EQ(State<ActiveSkill_Blade>().PhaseTime, blade.PhaseTime);
    EXPECT_EQ(State<ActiveSkill_BulletDrone>().DurationTimer, drone.DurationTimer);
    EXPECT_EQ(State<ActiveSkill_AggroRobot>().DurationTimer, robot.DurationTimer);
    EXPECT_EQ(State<ActiveSkill_ElectricTrap>().CoolTimer, trap.CoolTimer);
    EXPECT_EQ(State<ActiveSkill_MagneticShield>().DurationTimer, shield.DurationTimer);
    EXPECT_EQ(State<ActiveSkill_IceDrone>().CoolTimer, ice.CoolTimer);
    EXPECT_EQ(State<ActiveSkill_LightningStorm>().CoolTimer, storm.CoolTimer);

    Frames(30);
    ASSERT_GT(SkillEntities(), 0);
    ASSERT_EQ(Count<MagneticShieldTag>(), 1);
    ASSERT_EQ(Count<FireworksRocketBulletTag>(), 1);
    Main()->CleanUpStage();
    // The bridge takes the skills' state away (and the hit boxes with it) as it stops...
    ASSERT_TRUE(RunUntil([] { return !Em().HasSingleton<ActiveSkill_BulletDrone>(); }, 1.0f));
    for (const SkillRow& r : Rows) EXPECT_TRUE(Dots()->PlayerDataSystem->GetActiveSkillEntity(static_cast<ActiveSkillType>(r.Kind)).IsNull());
    // ...and the skills remove what is left of theirs in the next frame.
    Frame();
    EXPECT_EQ(SkillEntities(), 0);
}

}  // namespace
}  // namespace flow_test
