/*
 * Drives coroutines through whole engine frames and checks when they resume, how they end and
 * where their failures go. A routine runs up to its first wait inside StartRoutine; later steps
 * happen in Engine::Tick, which the tests call by hand with a chosen time step. Scene, scheduler
 * and time are shared state, so the fixture resets the engine around a test and supplies a host
 * component to start routines on. The last two tests work without the fixture and look at the
 * order of phases within a frame and at hooks removed while they run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

class RoutineTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Instance().ResetState();
        host_ = Scene::CreateGameObject("host")->AddComponent<Component>();
    }
    void TearDown() override { Engine::Instance().ResetState(); }
    // An eighth of a second is exact in binary, so four ticks add up to exactly 0.5 and a test can
    // name the tick on which a wait ends.
    static void Tick(float dt = 0.125f) { Engine::Instance().Tick(dt); }
    // Belongs to the object created in SetUp and goes away with it.
    Component* host_ = nullptr;
};

// The coroutine frame keeps just the pointer, so the log has to outlive the routine.
Routine Steps(std::vector<std::string>* log) {
    log->push_back("a");
    co_await NextFrame{};
    log->push_back("b");
    co_await NextFrame{};
    log->push_back("c");
}

TEST_F(RoutineTest, RunsAtOnceThenOncePerFrame) {
    std::vector<std::string> log;
    RoutineHandle h = host_->StartRoutine(Steps(&log));
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    Tick();
    EXPECT_EQ(log.size(), 2u);
    Tick();
    EXPECT_EQ(log.size(), 3u);
    // The last step runs off the end of the body, and the scheduler drops the routine within that
    // same tick.
    EXPECT_FALSE(RoutineScheduler::IsRunning(h));
    EXPECT_EQ(RoutineScheduler::Count(), 0u);
}

Routine WaitThen(WaitForSeconds* wait, int* done) {
    co_await *wait;
    ++*done;
    co_await *wait;  // the same wait object again
    ++*done;
}

TEST_F(RoutineTest, ScaledWaitStopsAtTimeScaleZero) {
    WaitForSeconds half(0.5f);
    int done = 0;
    host_->StartRoutine(WaitThen(&half, &done));
    for (int i = 0; i < 3; ++i) Tick();
    EXPECT_EQ(done, 0);
    // The three ticks so far make 0.375. Twenty more at scale zero add nothing and lose nothing,
    // so one further tick completes the wait.
    Time::SetTimeScale(0.0f);
    for (int i = 0; i < 20; ++i) Tick();
    EXPECT_EQ(done, 0);
    Time::SetTimeScale(1.0f);
    Tick();  // 4 × 0.125 = 0.5
    EXPECT_EQ(done, 1);
    // The reused wait object starts again from zero: it takes four more ticks, and after three the
    // count is still 1.
    for (int i = 0; i < 3; ++i) Tick();
    EXPECT_EQ(done, 1);
    Tick();
    EXPECT_EQ(done, 2);
}

Routine Realtime(int* done) {
    co_await WaitForSecondsRealtime(0.5f);
    ++*done;
}

TEST_F(RoutineTest, RealtimeWaitAdvancesAtTimeScaleZero) {
    // This wait goes by unscaled time, so it ends on the fourth tick although game time stands
    // still.
    Time::SetTimeScale(0.0f);
    int done = 0;
    host_->StartRoutine(Realtime(&done));
    for (int i = 0; i < 3; ++i) Tick();
    EXPECT_EQ(done, 0);
    Tick();
    EXPECT_EQ(done, 1);
}

TEST_F(RoutineTest, ZeroWaitStillWaitsAFrame) {
    // The lambda captures nothing and takes its state as an argument. Parameters are copied into
    // the coroutine frame, whereas captures live in the closure and would dangle if the closure
    // went first.
    auto r = [](int* n) -> Routine {
        co_await WaitForSeconds(0.0f);
        ++*n;
    };
    int n = 0;
    host_->StartRoutine(r(&n));
    EXPECT_EQ(n, 0);
    Tick();
    EXPECT_EQ(n, 1);
}

Routine Inner(std::vector<std::string>* log) {
    log->push_back("inner start");
    co_await WaitForSeconds(0.25f);
    log->push_back("inner end");
}

Routine Outer(std::vector<std::string>* log, bool* flag) {
    log->push_back("outer start");
    // The inner routine starts at once, and this one goes on in the same tick in which the inner
    // one ends.
    co_await Inner(log);
    log->push_back("after inner");
    co_await WaitUntil([flag] { return *flag; });
    log->push_back("after until");
    co_await WaitWhile([flag] { return *flag; });
    log->push_back("after while");
}

TEST_F(RoutineTest, NestedRoutinesAndPredicates) {
    std::vector<std::string> log;
    bool flag = false;
    host_->StartRoutine(Outer(&log, &flag));
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start"}));
    Tick();
    EXPECT_EQ(log.size(), 2u);
    Tick();  // 0.25 s
    EXPECT_EQ(log.back(), "after inner");
    Tick();
    EXPECT_EQ(log.back(), "after inner");
    // The predicates read the flag through a pointer while the engine ticks, so a change made
    // between two ticks takes effect in the next one.
    flag = true;
    Tick();
    EXPECT_EQ(log.back(), "after until");
    Tick();
    EXPECT_EQ(log.back(), "after until");
    flag = false;
    Tick();
    EXPECT_EQ(log.back(), "after while");
}

struct ManualOperation : AsyncOperation {
    bool done = false;
    bool isDone() const override { return done; }
};

TEST_F(RoutineTest, AsyncOperationWait) {
    auto op = std::make_shared<ManualOperation>();
    int resumed = 0;
    // The shared_ptr is taken by value, so the coroutine frame keeps the operation alive while it
    // waits.
    auto r = [](std::shared_ptr<ManualOperation> o, int* n) -> Routine {
        co_await WaitFor(o);
        ++*n;
    };
    host_->StartRoutine(r(op, &resumed));
    Tick();
    Tick();
    EXPECT_EQ(resumed, 0);
    op->done = true;
    Tick();
    EXPECT_EQ(resumed, 1);
}

TEST_F(RoutineTest, StopByHandleAndOnDestroy) {
    int a = 0, b = 0;
    auto loop = [](int* n) -> Routine {
        while (true) {
            ++*n;
            co_await NextFrame{};
        }
    };
    // The first pass of each loop runs inside StartRoutine, so the counts are one ahead of the
    // ticks: a stops at 1 + 1, b stands at 1 + 2.
    RoutineHandle ha = host_->StartRoutine(loop(&a));
    host_->StartRoutine(loop(&b));
    Tick();
    host_->StopRoutine(ha);
    Tick();
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 3);
    Scene::Destroy(host_->gameObject());
    Tick();  // resumes once more before the end-of-frame destruction
    Tick();
    EXPECT_EQ(b, 4);
    EXPECT_EQ(RoutineScheduler::Count(), 0u);
}

TEST_F(RoutineTest, RoutineStoppingItselfAndOthersFromInside) {
    int n = 0;
    RoutineHandle self;
    auto r = [](RoutineHandle* h, int* count) -> Routine {
        // The handle is assigned when StartRoutine returns, so the body has to wait a frame before
        // it can read it through the pointer.
        co_await NextFrame{};
        ++*count;
        // Stopping the routine that is executing does not cut it off here: the body carries on to
        // its next wait and is not resumed from there.
        RoutineScheduler::Stop(*h);
        co_await NextFrame{};
        ++*count;  // never reached
    };
    self = host_->StartRoutine(r(&self, &n));
    Tick();
    Tick();
    EXPECT_EQ(n, 1);
    EXPECT_FALSE(RoutineScheduler::IsRunning(self));
}

// A failure the routine does not handle ends its chain and goes on to the frame: the game hears of
// it instead of carrying on as if the routine's work were done. The other routines of the step still
// run, and a routine that fails before its first wait fails its starter.
TEST_F(RoutineTest, ExceptionEndsTheChainAndReachesTheFrame) {
    std::vector<std::string> errors;
    int sub = Log::Subscribe([&](const LogMessage& m) {
        if (m.level == LogLevel::Error) errors.push_back(m.text);
    });
    Log::SetEchoLevel(LogLevel::Error);
    auto thrower = []() -> Routine {
        co_await NextFrame{};
        throw std::runtime_error("boom");
    };
    bool after = false;
    // The factory is taken by value and so lives in this coroutine's frame while the routine it
    // made is running.
    auto outer = [](auto make, bool* a) -> Routine {
        co_await make();
        *a = true;
    };
    RoutineHandle h = host_->StartRoutine(outer(thrower, &after));
    std::vector<std::string> log;
    // Started after the failing routine, yet it has to get its step in the same tick: the
    // exception leaves Tick once the others have run.
    RoutineHandle other = host_->StartRoutine(Steps(&log));
    EXPECT_THROW(
        {
            try {
                Tick();
            } catch (const std::runtime_error& e) {
                // EXPECT_THROW looks at the type alone, so the text is checked here and the
                // exception passed on.
                EXPECT_STREQ(e.what(), "boom");
                throw;
            }
        },
        std::runtime_error);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    Tick();
    EXPECT_FALSE(after);
    EXPECT_FALSE(RoutineScheduler::IsRunning(h));
    EXPECT_FALSE(RoutineScheduler::IsRunning(other));
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
    // One failure is logged once, although it passes through two nested routines.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("boom"), std::string::npos);

    // The co_return is not reached, but its presence makes this lambda a coroutine. Without it the
    // throw would come from the call itself, before StartRoutine is entered.
    auto failsAtOnce = []() -> Routine {
        throw std::logic_error("at once");
        co_return;
    };
    EXPECT_THROW(host_->StartRoutine(failsAtOnce()), std::logic_error);
    EXPECT_EQ(RoutineScheduler::Count(), 0u);
    Tick();
    Log::Unsubscribe(sub);
    Log::SetEchoLevel(LogLevel::Warning);
}

TEST(EngineTick, FrameOrderAndFixedSteps) {
    Engine& engine = Engine::Instance();
    engine.ResetState();
    // A power of two keeps the step arithmetic exact, so the counts below do not hinge on
    // rounding.
    Time::SetFixedDeltaTime(1.0f / 64.0f);
    std::vector<std::string> order;
    struct Probe : Component {
        std::vector<std::string>* order = nullptr;
        void Start() override { order->push_back("start"); }
        void FixedUpdate() override { order->push_back("fixed"); }
        void Update() override { order->push_back("update"); }
        void LateUpdate() override { order->push_back("late"); }
    };
    auto* probe = Scene::CreateGameObject("probe")->AddComponent<Probe>();
    // Start is put off to the first tick, so setting the pointer after AddComponent is early
    // enough.
    probe->order = &order;
    int input = engine.AddInputHook([&] { order.push_back("input"); });
    int tween = engine.AddAfterUpdateHook([&] { order.push_back("tweens"); });
    int web = engine.AddAfterRoutinesHook([&] { order.push_back("web"); });
    std::vector<int> steps;
    engine.SetEntityWorldHook([&](float, int fixed) {
        order.push_back("world");
        steps.push_back(fixed);
    });
    engine.SetPresentHook([&] { order.push_back("present"); });
    probe->StartRoutine([](std::vector<std::string>* o) -> Routine {
        while (true) {
            co_await NextFrame{};
            o->push_back("routine");
        }
    }(&order));

    engine.Tick(1.0f / 64.0f);
    EXPECT_EQ(order, (std::vector<std::string>{"input", "start", "fixed", "update", "tweens", "routine", "web",
                                               "world", "late", "present"}));
    // 1/32 holds two steps of 1/64. A full second would hold 64 but is cut to three, and the rest
    // is not carried over: the frames after it give 0, 0 and 1.
    engine.Tick(1.0f / 32.0f);  // two fixed steps
    engine.Tick(1.0f);          // capped at three
    Time::SetTimeScale(0.0f);
    engine.Tick(1.0f / 64.0f);  // none while paused
    Time::SetTimeScale(0.5f);
    engine.Tick(1.0f / 64.0f);  // half a step
    engine.Tick(1.0f / 64.0f);  // completes it
    EXPECT_EQ(steps, (std::vector<int>{1, 2, 3, 0, 0, 1}));

    // The hooks capture locals by reference and the engine instance outlives the test, so they
    // have to be gone before it returns.
    for (int id : {input, tween, web}) engine.RemoveHook(id);
    engine.SetEntityWorldHook(nullptr);
    engine.SetPresentHook(nullptr);
    engine.ResetState();
}

// A hook that removes itself (or another) during a frame: every other hook still runs that frame,
// the removed one no more.
TEST(EngineTest, HooksRemovedWhileRunningDoNotMakeOthersMissAFrame) {
    Engine& engine = Engine::Instance();
    engine.ResetState();
    std::vector<std::string> order;
    // Declared ahead of the hooks because the callbacks read the ids by reference, at a time when
    // the assignments below are done.
    int first = 0, second = 0, third = 0;
    first = engine.AddAfterUpdateHook([&] {
        order.push_back("first");
        engine.RemoveHook(first);
    });
    second = engine.AddAfterUpdateHook([&] {
        order.push_back("second");
        // In the second tick this removes an id that is already gone, which must have no effect on
        // the rest.
        engine.RemoveHook(third);
    });
    third = engine.AddAfterUpdateHook([&] { order.push_back("third"); });
    int fourth = engine.AddAfterUpdateHook([&] { order.push_back("fourth"); });
    engine.Tick(1.0f / 64.0f);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "fourth"}));
    order.clear();
    engine.Tick(1.0f / 64.0f);
    EXPECT_EQ(order, (std::vector<std::string>{"second", "fourth"}));
    for (int id : {second, fourth}) engine.RemoveHook(id);
    engine.ResetState();
}

}  // namespace
}  // namespace engine
