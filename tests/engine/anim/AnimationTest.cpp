/*
 * Drives the animation system through whole world updates and checks clip time, stopping and the
 * events it leaves as entities. The fixture installs the system in a fresh world and registers one
 * set of two clips. A test makes an entity with the four animator components, sets its control,
 * updates the world, then reads the playback and the event entities back. Clip time and event
 * times are fractions of the clip's length, not seconds.
 */
#include "engine/anim/AnimationSystem.h"

#include <gtest/gtest.h>

#include <type_traits>
#include <vector>

#include "engine/anim/AnimatorComponents.h"
#include "engine/anim/VertexAnimation.h"
#include "engine/render/Animator.h"

using namespace engine;

namespace {
class AnimWorld : public ::testing::Test {
protected:
    // Both references come out of `world`, so it has to be constructed before them.
    AnimWorld() : anim(AnimationSystem::Install(world)), em(world.GetEntityManager()) {
        // Clip 0 loops over 1 s with an event at 0.5; clip 1 runs once over 2 s with events at 0.25 and 1.
        set = anim.Library().AddClipSet({AnimationClip{1.0f, true, {{0.5f, 7}}},
                                         AnimationClip{2.0f, false, {{1.0f, 9}, {0.25f, 8}}}});
    }
    // The clip index is taken unchecked, so a test can ask for a clip the set does not hold. Speed
    // and start time keep the defaults of AnimatorControl.
    Entity Animated(int clip) {
        const Entity e = em.CreateEntity<AnimatorClipSet, AnimatorControl, AnimatorControlState, AnimatorPlayback>();
        em.SetComponent(e, AnimatorClipSet{set});
        AnimatorControl c;
        c.ClipIndex = clip;
        em.SetComponent(e, c);
        return e;
    }
    // Copies the events out in query order; the order checks in the tests rest on that order.
    std::vector<AnimationEvent> Events() {
        std::vector<AnimationEvent> out;
        em.Query<AnimationEvent>().ForEach([&](const AnimationEvent& e) { out.push_back(e); });
        return out;
    }
    void ClearEvents() {
        // The handles are gathered into an array first, so destroying entities does not disturb a
        // query still being walked.
        for (Entity e : em.Query<AnimationEvent>().ToEntityArray()) em.DestroyEntity(e);
    }

    // Members are initialised in the order declared here, whatever the constructor's list says:
    // moving `world` below the two references would bind them through an object not yet built.
    World world;
    AnimationSystem& anim;
    EntityManager& em;
    int set = 0;
};
}  // namespace

TEST_F(AnimWorld, LoopingClipWrapsAndReportsEachCrossingAtTheEndOfTheFrame) {
    const Entity e = Animated(0);
    world.Update(0.25f, 1);
    EXPECT_FLOAT_EQ(em.GetComponent<AnimatorPlayback>(e).Time, 0.25f);
    EXPECT_TRUE(Events().empty());
    world.Update(0.375f, 1);  // 0.25 -> 0.625 passes 0.5
    const auto events = Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Source, e);
    EXPECT_EQ(events[0].EventId, 7);
    EXPECT_EQ(events[0].ClipIndex, 0);
    ClearEvents();
    // Counted from the clip's start, the time runs from 0.625 to 2.625 and passes the event at 1.5
    // and at 2.5.
    world.Update(2.0f, 1);  // two whole loops: two crossings, time back at 0.625
    EXPECT_EQ(Events().size(), 2u);
    EXPECT_FLOAT_EQ(em.GetComponent<AnimatorPlayback>(e).Time, 0.625f);
    // Previous and current time are equal after whole loops, so comparing these two alone would
    // show no crossing.
    EXPECT_FLOAT_EQ(em.GetComponent<AnimatorPlayback>(e).PreviousTime, 0.625f);
    ClearEvents();
    world.Update(0.0f, 0);  // paused: nothing moves
    EXPECT_TRUE(Events().empty());
}

TEST_F(AnimWorld, OneShotClipStopsAtItsEndAndEventsComeInTimeOrder) {
    const Entity e = Animated(1);
    world.Update(3.0f, 1);
    const AnimatorPlayback p = em.GetComponent<AnimatorPlayback>(e);
    EXPECT_TRUE(p.Stopped);
    // 3 s over a 2 s clip would be 1.5; a clip that does not loop is held at 1, its end.
    EXPECT_FLOAT_EQ(p.Time, 1.0f);
    const auto events = Events();
    ASSERT_EQ(events.size(), 2u);
    // The clip lists event 9 before event 8, so this order comes from the event times and not from
    // the list.
    EXPECT_EQ(events[0].EventId, 8);
    EXPECT_EQ(events[1].EventId, 9);
    ClearEvents();
    world.Update(1.0f, 1);
    EXPECT_TRUE(Events().empty());  // stopped: nothing more
}

// The entity animator's operations and the scene objects' animator component live side by side:
// code that animates enemies and the player unit includes both.
static_assert(std::is_base_of_v<Component, Animator>);

TEST_F(AnimWorld, PlayClipRestartsOnlyANewClipAndSetSpeedContinuesInPlace) {
    const Entity e = Animated(0);
    world.Update(0.25f, 1);
    auto& control = em.GetComponentRW<AnimatorControl>(e);
    auto& state = em.GetComponentRW<AnimatorControlState>(e);
    VertexAnimation::PlayClip(control, state, 0, 0.0f, 1.0f, 0.0f, 0.0f);  // already playing: no restart
    EXPECT_EQ(state.Request, AnimatorRequest::None);
    // The last argument is the clip time to go on from, so the current playback time is handed in
    // with the new speed.
    VertexAnimation::SetSpeed(control, 0.0f, em.GetComponent<AnimatorPlayback>(e).Time);
    world.Update(0.5f, 1);
    EXPECT_FLOAT_EQ(em.GetComponent<AnimatorPlayback>(e).Time, 0.25f);  // frozen mid-clip
    // The components are fetched again here, so no reference taken before an update is used after
    // it.
    VertexAnimation::SetSpeed(em.GetComponentRW<AnimatorControl>(e), 1.0f, 0.25f);
    world.Update(0.125f, 1);
    EXPECT_FLOAT_EQ(em.GetComponent<AnimatorPlayback>(e).Time, 0.375f);  // goes on from where it was
    VertexAnimation::PlayClip(em.GetComponentRW<AnimatorControl>(e), em.GetComponentRW<AnimatorControlState>(e), 1, 0.0f, 1.0f,
                       0.0f, 0.0f);
    // Set before the next update, so the new clip runs at half speed from its first step: 1 s *
    // 0.5 / 2 s = 0.25.
    VertexAnimation::SetSpeed(em.GetComponentRW<AnimatorControl>(e), 0.5f, 0.0f);
    world.Update(1.0f, 1);  // 1 s at half speed over a 2 s clip
    EXPECT_EQ(em.GetComponent<AnimatorControl>(e).ClipIndex, 1);
    EXPECT_FLOAT_EQ(em.GetComponent<AnimatorPlayback>(e).Time, 0.25f);
    // The step ends exactly on the event's time and still reports it. The old clip got only to
    // 0.375, short of its own event at 0.5, so it adds none.
    EXPECT_EQ(Events().size(), 1u);  // the event at 0.25
}

TEST_F(AnimWorld, UnknownClipStopsThePlayback) {
    // The set holds clips 0 and 1 only.
    const Entity e = Animated(5);
    world.Update(0.5f, 1);
    EXPECT_TRUE(em.GetComponent<AnimatorPlayback>(e).Stopped);
    EXPECT_TRUE(Events().empty());
}

TEST(Animation, EventEntitiesAreTheSameOnAnyWorkerCount) {
    auto run = [](int workers) {
        World world;
        world.SetWorkerCount(workers);
        AnimationSystem& anim = AnimationSystem::Install(world);
        const int set = anim.Library().AddClipSet({AnimationClip{0.3f, true, {{0.1f, 1}, {0.6f, 2}}}});
        EntityManager& em = world.GetEntityManager();
        for (int i = 0; i < 3000; ++i) {
            const Entity e = em.CreateEntity<AnimatorClipSet, AnimatorControl, AnimatorControlState, AnimatorPlayback>();
            em.SetComponent(e, AnimatorClipSet{set});
            AnimatorControl c;
            // Seven speeds from 0.5 to 2.0 and ten start times spread the crossings over different
            // frames and entities.
            c.Speed = 0.5f + static_cast<float>(i % 7) * 0.25f;
            c.StartTime = static_cast<float>(i % 10) / 10.0f;
            em.SetComponent(e, c);
        }
        for (int frame = 0; frame < 12; ++frame) world.Update(1.0f / 16.0f, 1);
        // Even the slowest entity runs 0.75 s * 0.5 / 0.3 s = 1.25 loops and passes both events.
        // The check keeps the equal hashes below from being those of worlds without events.
        EXPECT_GT(em.Query<AnimationEvent>().CalculateEntityCount(), 3000);
        return em.ComputeHash();
    };
    const uint64_t one = run(1);
    EXPECT_EQ(run(2), one);
    EXPECT_EQ(run(8), one);
}
