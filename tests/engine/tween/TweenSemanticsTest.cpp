/*
 * Pins down how TweenManager runs tweens: when they start, loop, complete, die and write their
 * value. Most tests build a tween over a local variable, step the manager by hand with
 * Update(scaled, unscaled) and compare the value and callback counts. A parameterised table covers
 * the usual combinations of delay, loops, time scale and early end; single tests cover callbacks
 * that change the manager, owners that vanish, handles and very long frames. The last tests check
 * the easing functions and animation curves that shape the progress.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

// Drives one tween through a script of frames and records what it did.
struct Probe {
  // The tween's getter and setter work on the value field through this probe's address, so the
  // probe must not move while a tween lives.
  TweenManager tweens;
  float value = 0.0f;
  int starts = 0;
  int completes = 0;
  std::vector<float> seen;

  // Returns the tween itself so that a test can chain delay, loops or update mode before the first
  // frame; nothing has started yet at that point.
  Tween& Make(float end, float duration) {
    return tweens.To<float>([this] { return value; }, [this](float v) { value = v; }, end, duration)
        .SetId("probe")
        .SetEase(Ease::Linear)
        .OnStart([this] { ++starts; })
        .OnComplete([this] { ++completes; });
  }
  // Update takes the scaled step first and the real one second. After the call, seen[i] holds the
  // value at the end of frame i.
  void Frame(float dt, float timeScale = 1.0f) {
    tweens.Update(dt * timeScale, dt);
    seen.push_back(value);
  }
};

struct SemanticsCase {
  const char* name;
  float duration;
  float delay;
  int loops;
  LoopType loopType;
  // When true the tween follows the real step and ignores timeScale.
  bool unscaled;
  float timeScale;
  // What happens after the setup; "kill" / "complete" act by id after `actAfterFrames` frames.
  const char* action;
  // Counted from 0 and applied before that frame runs: 2 acts after two finished frames, and -1
  // matches no frame.
  int actAfterFrames;
  int framesTotal;
  int expectStarts;
  int expectCompletes;
  float expectValue;
  bool expectAlive;
};

class TweenSemantics : public ::testing::TestWithParam<SemanticsCase> {};

TEST_P(TweenSemantics, Table) {
  const SemanticsCase& c = GetParam();
  Probe p;
  p.Make(1.0f, c.duration).SetDelay(c.delay).SetLoops(c.loops, c.loopType).SetUpdate(c.unscaled);
  for (int frame = 0; frame < c.framesTotal; ++frame) {
    if (frame == c.actAfterFrames) {
      if (std::string(c.action) == "kill") p.tweens.Kill("probe");
      if (std::string(c.action) == "complete") p.tweens.Complete("probe");
    }
    p.Frame(0.125f, c.timeScale);
  }
  EXPECT_EQ(p.starts, c.expectStarts);
  EXPECT_EQ(p.completes, c.expectCompletes);
  EXPECT_FLOAT_EQ(p.value, c.expectValue);
  EXPECT_EQ(p.tweens.IsTweening("probe"), c.expectAlive);
}

// Worked rows: the kill at frame 2 comes after 0.25 of 1 second, so the value stays 0.25. The
// endless row runs 41 frames, 5.125 seconds or 20.5 loops of 0.25, and stands at 0.5. With a delay
// of 1, nine frames leave 0.125 of 0.5 seconds, giving 0.25. OnStart and OnComplete run once per
// tween, not once per loop, and at time scale 0 a tween without delay still starts but does not
// move.
INSTANTIATE_TEST_SUITE_P(
    Tweens, TweenSemantics,
    ::testing::Values(
        // name, duration, delay, loops, type, unscaled, timeScale, action, at, frames, starts, completes, value, alive
        SemanticsCase{"runs_to_end", 0.5f, 0.0f, 1, LoopType::Restart, false, 1.0f, "", -1, 6, 1, 1, 1.0f, false},
        SemanticsCase{"kill_never_completes", 1.0f, 0.0f, 1, LoopType::Restart, false, 1.0f, "kill", 2, 20, 1, 0, 0.25f, false},
        SemanticsCase{"kill_while_delayed", 1.0f, 1.0f, 1, LoopType::Restart, false, 1.0f, "kill", 2, 20, 0, 0, 0.0f, false},
        SemanticsCase{"complete_runs_once", 1.0f, 0.0f, 3, LoopType::Restart, false, 1.0f, "complete", 1, 40, 1, 1, 1.0f, false},
        SemanticsCase{"complete_after_all_loops", 0.25f, 0.0f, 3, LoopType::Restart, false, 1.0f, "", -1, 12, 1, 1, 1.0f, false},
        SemanticsCase{"yoyo_even_loops_end_at_start", 0.25f, 0.0f, 2, LoopType::Yoyo, false, 1.0f, "", -1, 8, 1, 1, 0.0f, false},
        SemanticsCase{"incremental_adds_each_loop", 0.25f, 0.0f, 3, LoopType::Incremental, false, 1.0f, "", -1, 8, 1, 1, 3.0f, false},
        SemanticsCase{"endless_never_completes", 0.25f, 0.0f, -1, LoopType::Restart, false, 1.0f, "", -1, 41, 1, 0, 0.5f, true},
        SemanticsCase{"zero_length_completes_next_update", 0.0f, 0.0f, 1, LoopType::Restart, false, 1.0f, "", -1, 1, 1, 1, 1.0f, false},
        SemanticsCase{"scaled_stands_at_time_scale_0", 0.5f, 0.0f, 1, LoopType::Restart, false, 0.0f, "", -1, 10, 1, 0, 0.0f, true},
        SemanticsCase{"unscaled_runs_at_time_scale_0", 0.5f, 0.0f, 1, LoopType::Restart, true, 0.0f, "", -1, 4, 1, 1, 1.0f, false},
        SemanticsCase{"delay_holds_start", 0.5f, 1.0f, 1, LoopType::Restart, false, 1.0f, "", -1, 7, 0, 0, 0.0f, true},
        SemanticsCase{"delay_then_start", 0.5f, 1.0f, 1, LoopType::Restart, false, 1.0f, "", -1, 9, 1, 0, 0.25f, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Completion belongs to Update, never to creation, so the caller has time to attach callbacks.
// Even a step of 0 is enough to finish it.
TEST(TweenManagerTest, ZeroLengthDoesNotCompleteBeforeAnUpdate) {
  Probe p;
  p.Make(1.0f, 0.0f);
  EXPECT_EQ(p.completes, 0);
  EXPECT_TRUE(p.tweens.IsTweening("probe"));
  p.Frame(0.0f);
  EXPECT_EQ(p.completes, 1);
}

TEST(TweenManagerTest, StartCallbackFiresInTheFrameTheDelayRunsOut) {
  Probe p;
  p.Make(1.0f, 1.0f).SetDelay(0.25f);
  p.Frame(0.125f);
  EXPECT_EQ(p.starts, 0);
  // The two frames add up to exactly the 0.25 delay: the tween starts, but no time is left over to
  // move the value.
  p.Frame(0.125f);
  EXPECT_EQ(p.starts, 1);
  EXPECT_FLOAT_EQ(p.value, 0.0f);
}

TEST(TweenManagerTest, StartValueIsReadWhenTheTweenStarts) {
  Probe p;
  p.Make(1.0f, 0.5f).SetDelay(0.25f);
  p.value = 0.5f;  // changed during the delay
  // Frames 0 and 1 use up the delay; frame 2 is the first to move, by 0.125 of 0.5 seconds.
  for (int i = 0; i < 6; ++i) p.Frame(0.125f);
  EXPECT_FLOAT_EQ(p.seen[2], 0.625f);  // a quarter of the way from 0.5 (read at the start) to 1
}

// A callback runs inside the manager's pass, so the pass must cope with kills and new tweens while
// it is going on. A tween added there waits for the next Update, which keeps a callback that
// restarts itself from looping forever within one frame.
TEST(TweenManagerTest, CallbacksMayReplaceTheirOwnTween) {
  TweenManager tweens;
  int first = 0;
  int second = 0;
  tweens.Delay(0.0f).SetId("a").OnComplete([&] {
    ++first;
    tweens.Kill("a");  // already finished: changes nothing
    tweens.Delay(0.0f).SetId("a").OnComplete([&] { ++second; });
  });
  tweens.Update(0.1f, 0.1f);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);  // made during the pass, moves in the next
  tweens.Update(0.1f, 0.1f);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST(TweenManagerTest, KillWithCompleteRunsTheCallbackOnceAndOnlyIdMatches) {
  TweenManager tweens;
  int a = 0;
  int b = 0;
  tweens.Delay(1.0f).SetId("a").OnComplete([&] { ++a; });
  tweens.Delay(1.0f).SetId("b").OnComplete([&] { ++b; });
  // Kill returns how many tweens it ended. The second call finds none, so the callback cannot run
  // twice.
  EXPECT_EQ(tweens.Kill("a", true), 1);
  EXPECT_EQ(tweens.Kill("a", true), 0);
  // Long enough to finish both delays: b completes by itself, and a stays at one because it is
  // already gone.
  tweens.Update(2.0f, 2.0f);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 1);
}

TEST(TweenManagerTest, LinkKillsTheTweenWithoutWritingOnceTheOwnerIsGone) {
  TweenManager tweens;
  bool alive = true;
  float value = 0.0f;
  int completes = 0;
  tweens.To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f)
      .SetEase(Ease::Linear)
      .SetLink([&] { return alive; })
      .OnComplete([&] { ++completes; });
  tweens.Update(0.5f, 0.5f);
  alive = false;
  // This step would take the value to 1 and complete the tween; the link is asked first, so the
  // value stays at the 0.5 of the step before.
  tweens.Update(0.5f, 0.5f);
  EXPECT_FLOAT_EQ(value, 0.5f);
  EXPECT_EQ(completes, 0);
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

// Completing by id, by kill-with-complete or all at once between updates must not write into or
// complete for an owner that is already gone.
TEST(TweenManagerTest, CompletingATweenWhoseOwnerIsGoneNeitherWritesNorCompletes) {
  const char* ways[] = {"Complete", "KillComplete", "KillAllComplete", "HandleComplete"};
  for (const char* way : ways) {
    SCOPED_TRACE(way);
    TweenManager tweens;
    bool alive = true;
    float value = 0.0f;
    int starts = 0;
    int completes = 0;
    // Only the handle case gets a delay, because only its name begins with H. It is therefore
    // still waiting after the 0.5 step, and completing it must not fire OnStart or write the end
    // value either. The other three have started and stand at 0.5.
    TweenHandle handle(tweens.To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f)
                           .SetId("owned")
                           .SetEase(Ease::Linear)
                           .SetDelay(way[0] == 'H' ? 1.0f : 0.0f)
                           .SetLink([&] { return alive; })
                           .OnStart([&] { ++starts; })
                           .OnComplete([&] { ++completes; }));
    tweens.Update(0.5f, 0.5f);
    alive = false;
    const std::string w = way;
    if (w == "Complete") tweens.Complete("owned");
    if (w == "KillComplete") tweens.Kill("owned", true);
    if (w == "KillAllComplete") tweens.KillAll(true);
    if (w == "HandleComplete") handle.Complete();
    EXPECT_FLOAT_EQ(value, w == "HandleComplete" ? 0.0f : 0.5f);
    EXPECT_EQ(starts, w == "HandleComplete" ? 0 : 1);
    EXPECT_EQ(completes, 0);
    EXPECT_FALSE(tweens.IsTweening("owned"));
  }
}

// One long frame over a very short tween passes more loops than an int holds.
TEST(TweenManagerTest, ALongFrameOverAVeryShortTweenEndsItsLoops) {
  struct Case {
    int loops;
    LoopType type;
    int expectCompletes;
  };
  // 1e4 seconds over 1e-6 is about 1e10 loops, while an int ends near 2.1e9. Three loops must
  // still complete once, and endless tweens must stay alive without ever completing.
  for (const Case& c : {Case{3, LoopType::Restart, 1}, Case{-1, LoopType::Yoyo, 0}, Case{-1, LoopType::Restart, 0}}) {
    SCOPED_TRACE(c.loops);
    TweenManager tweens;
    float value = 0.0f;
    int completes = 0;
    tweens.To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1e-6f)
        .SetEase(Ease::Linear)
        .SetLoops(c.loops, c.type)
        .OnComplete([&] { ++completes; });
    // A step of 0 starts the tween, so that the long frames fall on one already running.
    tweens.Update(0.0f, 0.0f);
    tweens.Update(1e4f, 1e4f);
    tweens.Update(1e4f, 1e4f);
    EXPECT_EQ(completes, c.expectCompletes);
    EXPECT_EQ(tweens.ActiveCount(), c.expectCompletes == 1 ? 0u : 1u);
    if (c.expectCompletes == 1) {
      EXPECT_FLOAT_EQ(value, 1.0f);
    }
    for (Tween* t : tweens.Find("")) {
      // A loop count that wrapped around would show up as negative.
      EXPECT_GE(t->CompletedLoops(), 0);
    }
    // Floats near 1e4 lie about 0.001 apart, far more than one loop lasts, so the place within a
    // loop is arbitrary and only its range can be checked.
    EXPECT_TRUE(value >= 0.0f && value <= 1.0f);
  }
}

TEST(TweenManagerTest, HandleOutlivesTheTween) {
  TweenManager tweens;
  TweenHandle handle(tweens.Delay(0.25f));
  EXPECT_TRUE(handle.IsActive());
  tweens.Update(0.5f, 0.5f);
  EXPECT_FALSE(handle.IsActive());
  // The handle may be kept after its tween has finished; it then reads as inactive.
  handle.Kill();  // no effect, no crash
}

TEST(TweenManagerTest, IntTweensRoundAndVectorsInterpolate) {
  TweenManager tweens;
  int count = 0;
  glm::vec3 pos(0.0f);
  tweens.To<int>([&] { return count; }, [&](int v) { count = v; }, 10, 1.0f).SetEase(Ease::Linear);
  tweens.To<glm::vec3>([&] { return pos; }, [&](glm::vec3 v) { pos = v; }, glm::vec3(2, 4, 6), 1.0f).SetEase(Ease::Linear);
  tweens.Update(0.25f, 0.25f);
  EXPECT_EQ(count, 3);  // 2.5 rounds away from zero
  EXPECT_FLOAT_EQ(pos.y, 1.0f);
  // The total of 1.25 seconds passes the end, and both values stop exactly on their targets
  // instead of running beyond them.
  tweens.Update(1.0f, 1.0f);
  EXPECT_EQ(count, 10);
  EXPECT_FLOAT_EQ(pos.z, 6.0f);
}

TEST(TweenManagerTest, PunchAndShakeReturnToTheStart) {
  TweenManager tweens;
  glm::vec3 punched(1.0f);
  glm::vec3 shaken(5.0f, 5.0f, 0.0f);
  float maxOffset = 0.0f;
  tweens.Punch<glm::vec3>([&] { return punched; }, [&](glm::vec3 v) { punched = v; }, glm::vec3(0.5f), 1.0f, 10, 1.0f);
  tweens.Shake([&] { return shaken; }, [&](glm::vec3 v) { shaken = v; }, 2.0f, 1.0f, 10, 90.0f, true);
  // Eight steps of 0.0625 cover the first half of the second, so the largest offset is taken while
  // the shake is still running.
  for (int i = 0; i < 8; ++i) {
    tweens.Update(0.0625f, 0.0625f);
    maxOffset = std::max(maxOffset, glm::length(shaken - glm::vec3(5.0f, 5.0f, 0.0f)));
  }
  EXPECT_GT(maxOffset, 0.1f);
  // The offset stays within the strength of 2; the small extra allows for float rounding.
  EXPECT_LE(maxOffset, 2.0f + 1e-4f);
  // Carries both past their end, where they must return to the value they started from.
  tweens.Update(1.0f, 1.0f);
  EXPECT_NEAR(punched.x, 1.0f, 1e-5f);
  EXPECT_NEAR(shaken.x, 5.0f, 1e-5f);
  EXPECT_NEAR(shaken.y, 5.0f, 1e-5f);
}

TEST(EaseTest, EndsAndShapes) {
  // Walks the enum by number, so it relies on the kinds from Linear to InOutBounce being
  // consecutive; one added outside that range is not covered.
  for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
    EXPECT_NEAR(EaseValue(static_cast<Ease>(e), 0.0f), 0.0f, 1e-5f) << e;
    EXPECT_NEAR(EaseValue(static_cast<Ease>(e), 1.0f), 1.0f, 1e-5f) << e;
  }
  EXPECT_FLOAT_EQ(EaseValue(Ease::InOutSine, 0.5f), 0.5f);
  // OutQuad is 1 - (1 - t)^2, so 0.5 gives 1 - 0.25 = 0.75.
  EXPECT_FLOAT_EQ(EaseValue(Ease::OutQuad, 0.5f), 0.75f);
  EXPECT_LT(EaseValue(Ease::InBack, 0.2f), 0.0f);  // overshoots below the start
}

TEST(AnimationCurveTest, HermiteAndClamp) {
  AnimationCurve curve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 2.0f);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 1.0f);
  // Times before the first key or after the last take that key's value, and a curve with no keys
  // gives 0.
  EXPECT_FLOAT_EQ(curve.Evaluate(-1.0f), 0.0f);
  EXPECT_FLOAT_EQ(curve.Evaluate(3.0f), 2.0f);
  AnimationCurve flat = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
  EXPECT_FLOAT_EQ(flat.Evaluate(0.5f), 0.5f);
  // Flat tangents at both ends give 3t^2 - 2t^3, which is 0.028 at 0.1 and so lags behind a
  // straight line.
  EXPECT_LT(flat.Evaluate(0.1f), 0.1f);
  EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.3f), 0.0f);
}

TEST(TweenManagerTest, CurveEasesInsteadOfTheKind) {
  TweenManager tweens;
  float v = 0.0f;
  // The curve already reaches 1 at time 0.5 and stays there, so half the duration gives the full
  // 10, where a linear ease would give 5.
  tweens.To<float>([&] { return v; }, [&](float x) { v = x; }, 10.0f, 1.0f)
      .SetEase(AnimationCurve({{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}}));
  tweens.Update(0.5f, 0.5f);
  EXPECT_FLOAT_EQ(v, 10.0f);
}

}  // namespace
}  // namespace engine
