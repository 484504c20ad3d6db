// The pattern boss's list walk: start, timed reservations, the stand-still of a reserved entry
// until the state machine takes it over, done-early reservations and the list's parsing rules.
#include <gtest/gtest.h>

#include "enemies/EnemyAttackPatternReserveJob.h"
#include "enemies/EnemyStateJob.h"
#include "EnemyJobBench.h"

namespace enemy_test {
namespace {

using A = EnemyAttackType;
using Job = EnemyAttackPatternReserveJob;

struct PatternBoss {
    EnemyUnitCompData Enemy = MakeRecord(A::Pattern, EnemyGrade::Boss);
    EnemyAttackPatternCompData Pattern = ZeroedValue<EnemyAttackPatternCompData>();

    PatternBoss(const char* list, const char* times) {
        Pattern.AtkPatternStr = list;
        Pattern.AtkPatternCoolStr = times;
    }
    void Frame(float dt) { Job{dt}.Execute(Enemy, Pattern); }
    // What the state machine does when it is ready for the reserved entry.
    void TakeOver() {
        ASSERT_TRUE(EnemyStateJob::IsEndCurrAtkPatternCool(Enemy));
        EnemyStateJob::SetNextPattern(Enemy);
    }
};

TEST(EnemyAttackPatternTest, EntriesRunTheirTimeAndAReservationWaitsForTheTakeOver) {
    PatternBoss boss("1/3/2", "5/4/6");
    boss.Frame(0.5f);
    EXPECT_EQ(boss.Enemy.CurrAtkPattern, A::Melee);
    EXPECT_EQ(boss.Enemy.NextAtkPattern, A::None);
    EXPECT_EQ(boss.Pattern.AtkPatternCnt, 3);
    EXPECT_FLOAT_EQ(boss.Pattern.RemainAtkPatternTime, 5.0f);  // the start frame does not count down

    for (int i = 0; i < 10; ++i) boss.Frame(0.5f);
    EXPECT_EQ(boss.Enemy.NextAtkPattern, A::None);  // 5 s are used up only below 0
    boss.Frame(0.5f);
    EXPECT_EQ(boss.Enemy.NextAtkPattern, A::Rush);
    EXPECT_FLOAT_EQ(boss.Pattern.RemainAtkPatternTime, 4.0f);

    // The reserved entry's clock stands however long the state machine takes.
    for (int i = 0; i < 20; ++i) boss.Frame(0.5f);
    EXPECT_FLOAT_EQ(boss.Pattern.RemainAtkPatternTime, 4.0f);
    boss.Enemy.State = EnemyState::AttackDelay;
    boss.TakeOver();
    EXPECT_EQ(boss.Enemy.CurrAtkPattern, A::Rush);
    EXPECT_EQ(boss.Enemy.State, EnemyState::Chase);
    EXPECT_EQ(boss.Enemy.StateTimer, 0.0f);

    for (int i = 0; i < 9; ++i) boss.Frame(0.5f);
    EXPECT_EQ(boss.Enemy.NextAtkPattern, A::Throw);
    boss.TakeOver();
    for (int i = 0; i < 13; ++i) boss.Frame(0.5f);
    EXPECT_EQ(boss.Enemy.NextAtkPattern, A::Melee);  // back to the first after the last
    EXPECT_EQ(boss.Pattern.CurrAtkPatternIdx, 0);
}

TEST(EnemyAttackPatternTest, AnAttackReportedDoneReservesAtOnceAndSkipsAReservedEntry) {
    PatternBoss boss("2/3/4", "9/9/9");
    boss.Frame(0.1f);
    boss.Enemy.IsAtkPatternDone = true;
    boss.Frame(0.1f);
    EXPECT_EQ(boss.Enemy.NextAtkPattern, A::Rush);
    EXPECT_FALSE(boss.Enemy.IsAtkPatternDone);
    boss.Enemy.IsAtkPatternDone = true;
    boss.Frame(0.1f);
    EXPECT_EQ(boss.Enemy.NextAtkPattern, A::Bomb);
    EXPECT_EQ(boss.Enemy.CurrAtkPattern, A::Throw);
}

TEST(EnemyAttackPatternTest, ListsAreReadCellByCell) {
    struct Case {
        const char* List;
        const char* Times;
        int Count;
        A First;
        A Second;
        float SecondTime;
    };
    const Case cases[] = {
        {"2/x/4", "3/3/3", 2, A::Throw, A::Bomb, 3.0f},     // a cell that is no number is left out
        {"1/0/-2/3", "2/7", 2, A::Melee, A::Rush, 7.0f},    // so are 0 and negative entries
        {"1/3", "5", 2, A::Melee, A::Rush, 1.0f},           // an entry without a time lasts 1 s
        {"3", "2", 1, A::Rush, A::Rush, 2.0f},              // a single entry reserves itself again
        {" 4 /2", "1.5/ 2.5 ", 2, A::Bomb, A::Throw, 2.5f}, // white space around numbers is allowed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.List);
        PatternBoss boss(c.List, c.Times);
        EXPECT_EQ(Job::GetEnemyAttackPatternCount(boss.Pattern.AtkPatternStr), c.Count);
        boss.Frame(0.1f);
        EXPECT_EQ(boss.Enemy.CurrAtkPattern, c.First);
        boss.Enemy.IsAtkPatternDone = true;
        boss.Frame(0.1f);
        EXPECT_EQ(boss.Enemy.NextAtkPattern, c.Second);
        EXPECT_FLOAT_EQ(boss.Pattern.RemainAtkPatternTime, c.SecondTime);
    }
    EXPECT_EQ(Job::GetEnemyAttackPattern("1/2", 2), A::None);
    EXPECT_EQ(Job::GetEnemyAttackPattern("1/2", -1), A::None);
    EXPECT_EQ(Job::GetEnemyAttackPatternDuration("4/5", 7), 1.0f);
}

TEST(EnemyAttackPatternTest, AListWithoutEntriesNeverStarts) {
    for (const char* list : {"", "0/-1", "x/y"}) {
        SCOPED_TRACE(list);
        PatternBoss boss(list, "5");
        for (int i = 0; i < 5; ++i) boss.Frame(1.0f);
        EXPECT_EQ(boss.Enemy.CurrAtkPattern, A::None);
        EXPECT_EQ(boss.Enemy.NextAtkPattern, A::None);
        EXPECT_FALSE(EnemyStateJob::IsEndCurrAtkPatternCool(boss.Enemy));
    }
}

}  // namespace
}  // namespace enemy_test
