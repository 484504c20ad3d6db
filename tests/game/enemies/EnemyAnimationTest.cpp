// The clip and playback speed that each state and status effect give an enemy.
#include <gtest/gtest.h>

#include "enemies/EnemyAnimationJob.h"
#include "EnemyJobBench.h"

namespace enemy_test {
namespace {

using A = EnemyAttackType;
using C = EnemyClipId;
using G = EnemyGrade;
using S = EnemyState;

// One enemy's animation state, kept across frames. The job is built anew for each Frame, so
// whatever one frame hands to the next lies in these four members. Playback starts zeroed, and the
// tests set its Time by hand where the place within a clip matters.
struct Animated {
    EnemyUnitCompData E = MakeRecord(A::Melee);
    engine::AnimatorControl Control;
    engine::AnimatorControlState Request{engine::AnimatorRequest::None};
    engine::AnimatorPlayback Playback = ZeroedValue<engine::AnimatorPlayback>();

    // The current clip counts as already playing: no request is pending, so a Start seen after a
    // frame was put there by the job.
    Animated(S state, G grade, A attack, C current) {
        E.State = state;
        E.Grade = grade;
        E.AttackType = attack;
        Control.ClipIndex = static_cast<int>(current);
    }
    void Frame() { EnemyAnimationJob{}.Execute(E, Control, Request, Playback); }
    C Clip() const { return static_cast<C>(Control.ClipIndex); }
};

TEST(EnemyAnimationTest, ClipsByState) {
    struct Case {
        S State;
        G Grade;
        A Attack;
        A Pattern;
        C Expected;
    };
    // A row that expects this value says that the job leaves the clip alone.
    const C was = C::die;  // a clip none of the cases asks for unless it means it
    // In AttackDelay the attack type decides: Throw and Rush run, Melee and Bomb stand idle. A
    // boss of type Pattern goes by its current pattern instead, so the same state gives run with
    // Throw and idle with Bomb.
    const Case cases[] = {
        {S::None, G::Normal, A::Melee, A::None, C::idle},
        {S::Idle, G::Elite, A::Throw, A::None, C::idle},
        {S::RushDelay, G::Normal, A::Rush, A::None, C::idle},
        {S::Spawn, G::Boss, A::Melee, A::None, C::spawn},
        {S::Spawn, G::Elite, A::Melee, A::None, was},  // only a boss has an entrance
        {S::Chase, G::Normal, A::Bomb, A::None, C::run},
        {S::Attack, G::Normal, A::Throw, A::None, C::attack},
        {S::AttackDelay, G::Normal, A::Throw, A::None, C::run},
        {S::AttackDelay, G::Normal, A::Rush, A::None, C::run},
        {S::AttackDelay, G::Normal, A::Melee, A::None, C::idle},
        {S::AttackDelay, G::Normal, A::Bomb, A::None, C::idle},
        {S::AttackDelay, G::Boss, A::Pattern, A::Throw, C::run},
        {S::AttackDelay, G::Boss, A::Pattern, A::Bomb, C::idle},
        {S::Rush, G::Normal, A::Rush, A::None, C::attack},
        {S::Rush, G::Boss, A::Pattern, A::Rush, C::rush},
        {S::Die, G::Normal, A::Melee, A::None, was},  // a normal enemy is gone before any clip
        {S::Die, G::Elite, A::Melee, A::None, C::die},
    };
    for (const Case& c : cases) {
        // State, grade and attack packed into one number to tell a failing row. The pattern is not
        // in it, so the two AttackDelay rows of the pattern boss show the same number.
        SCOPED_TRACE(static_cast<int>(c.State) * 100 + static_cast<int>(c.Grade) * 10 + static_cast<int>(c.Attack));
        Animated a(c.State, c.Grade, c.Attack, was);
        a.E.CurrAtkPattern = c.Pattern;
        a.Frame();
        EXPECT_EQ(a.Clip(), c.Expected);
    }
    // BombReady goes by HP as well as by state: run while some is left, idle at 0.
    Animated alive(S::BombReady, G::Normal, A::Bomb, C::idle);
    alive.Frame();
    EXPECT_EQ(alive.Clip(), C::run);
    alive.E.Hp = 0.0f;
    alive.Frame();
    EXPECT_EQ(alive.Clip(), C::idle);
}

TEST(EnemyAnimationTest, ANewClipStartsAtFullSpeedFromItsStartAndARunningOneIsNotRestarted) {
    Animated a(S::Chase, G::Normal, A::Melee, C::idle);
    a.Frame();
    EXPECT_EQ(a.Clip(), C::run);
    EXPECT_EQ(a.Request.Request, engine::AnimatorRequest::Start);
    EXPECT_EQ(a.Control.Speed, 1.0f);
    EXPECT_EQ(a.Control.StartTime, 0.0f);
    // Cleared by hand, as nothing here consumes it. Otherwise the Start of the first frame would
    // still stand and hide whether the second frame asked again.
    a.Request.Request = engine::AnimatorRequest::None;
    a.Frame();
    EXPECT_EQ(a.Request.Request, engine::AnimatorRequest::None);
}

TEST(EnemyAnimationTest, FrozenNormalsStopMidClipAndGoOnWhereTheyStopped) {
    Animated a(S::Chase, G::Normal, A::Melee, C::run);
    a.E.StatusEffect1 = StatusEffectType::Frozen;
    a.E.StatusEffect2 = StatusEffectType::Electric;  // Frozen wins
    a.Playback.Time = 0.4f;
    // Attack would ask for another clip, so run staying in place shows that the freeze holds the
    // clip as well as the speed.
    a.E.State = S::Attack;
    a.Frame();
    EXPECT_EQ(a.Clip(), C::run);
    EXPECT_EQ(a.Control.Speed, 0.0f);
    a.E.StatusEffect1 = StatusEffectType::None;
    a.E.StatusEffect2 = StatusEffectType::None;
    // Back to the state whose clip was held. The clip then does not change, and playback resumes
    // at 0.4 without a Start.
    a.E.State = S::Chase;
    a.Frame();
    EXPECT_EQ(a.Control.Speed, 1.0f);
    EXPECT_FLOAT_EQ(a.Control.StartTime, 0.4f);
    EXPECT_EQ(a.Request.Request, engine::AnimatorRequest::None);

    // Frozen does not hold an elite: it still changes from idle to run, at full speed.
    Animated elite(S::Chase, G::Elite, A::Melee, C::idle);
    elite.E.StatusEffect1 = StatusEffectType::Frozen;
    elite.Frame();
    EXPECT_EQ(elite.Clip(), C::run);
    EXPECT_EQ(elite.Control.Speed, 1.0f);
}

TEST(EnemyAnimationTest, OverloadPlaysIdleAndElectricSlowsThePlayback) {
    Animated over(S::Attack, G::Normal, A::Throw, C::attack);
    over.E.StatusEffect2 = StatusEffectType::Overload;
    over.Frame();
    EXPECT_EQ(over.Clip(), C::idle);

    Animated slow(S::Chase, G::Normal, A::Melee, C::run);
    slow.E.StatusEffect2 = StatusEffectType::Electric;
    slow.Frame();
    EXPECT_FLOAT_EQ(slow.Control.Speed, 0.7f);
    slow.E.StatusEffect2 = StatusEffectType::None;
    // The clip stays run throughout, so the speed is set anew even on a frame that changes no
    // clip.
    slow.Frame();
    EXPECT_FLOAT_EQ(slow.Control.Speed, 1.0f);

    // A slow of more than everything stops the playback instead of running it backwards.
    slow.E.StatusEffect2 = StatusEffectType::Electric;
    // Taken from full speed, this slow would leave 1 - 1.5 = -0.5, and the expected speed is 0.
    slow.E.ElecDownMoveSpeed = 1.5f;
    slow.Frame();
    EXPECT_EQ(slow.Control.Speed, 0.0f);
}

TEST(EnemyAnimationTest, TheDieClipPlaysFromItsStartAtItsOwnSpeed) {
    Animated a(S::Die, G::Boss, A::Melee, C::run);
    // Unlike the thawed enemy, which resumes its held clip at 0.4, a change of clip must not carry
    // the old time over: StartTime is 0, not 0.7.
    a.Playback.Time = 0.7f;  // where the run clip was
    a.Frame();
    EXPECT_EQ(a.Clip(), C::die);
    EXPECT_FLOAT_EQ(a.Control.Speed, 0.6f);
    EXPECT_EQ(a.Control.StartTime, 0.0f);
    EXPECT_EQ(a.Request.Request, engine::AnimatorRequest::Start);
}

}  // namespace
}  // namespace enemy_test
