/*
 * Checks the tween components for colour, position, scale, rotation, punch and shake against the
 * shared tween manager. Each test adds components to scene objects, sets their public fields,
 * calls Play and then advances the clock by a chosen number of frames, reading the object or the
 * callback counters in between. The default frame of 0.125 s is exact in binary, so sums such as
 * six frames = 0.75 s hit a tween's end without rounding. Tweens are found by an id that belongs
 * to one component, which is what lets one be stopped or restarted without touching another. The
 * scene fixture kills all tweens when it is built and when it is destroyed, so no test inherits a
 * running one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "WidgetTestScene.h"
#include "engine/ui/Image.h"
#include "widgets/tween/OstraTweenColor.h"
#include "widgets/tween/OstraTweenPosition.h"
#include "widgets/tween/OstraTweenPunchPosition.h"
#include "widgets/tween/OstraTweenPunchScale.h"
#include "widgets/tween/OstraTweenRotation.h"
#include "widgets/tween/OstraTweenScale.h"
#include "widgets/tween/OstraTweenShakePosition.h"

namespace widgets_test {
namespace {

using engine::TweenManager;

// Holds only the scene. Every test creates its own objects, since the fields differ from case to
// case.
class TweenComponentsTest : public ::testing::Test {
protected:
    WidgetTestScene scene;
};

TEST_F(TweenComponentsTest, EachComponentTagsItsTweensWithItsInstanceIdAndClassName) {
    auto* scale = scene.Add<OstraTweenScale>("pop");
    // The instance id keeps two components of the same class apart, and the class name keeps
    // different tween classes apart.
    EXPECT_EQ(scale->GetTweenId(), std::to_string(scale->instanceId()) + "_OstraTweenScale");
    auto* other = scene.Add<OstraTweenScale>("pop2");
    scale->EndScale = glm::vec3(2.0f);
    other->EndScale = glm::vec3(3.0f);
    scale->Play();
    other->Play();
    scale->Stop();  // stops its own tween only
    EXPECT_FALSE(scale->IsPlaying());
    EXPECT_TRUE(other->IsPlaying());
    // The manager is asked directly as well, so the check does not rest on IsPlaying alone.
    EXPECT_EQ(TweenManager::Main().Find(other->GetTweenId()).size(), 1u);
}

TEST_F(TweenComponentsTest, EndCallbackRunsOnceAfterTheLastLoopAndNeverOnStop) {
    auto* scale = scene.Add<OstraTweenScale>("pop");
    scale->EndScale = glm::vec3(2.0f);
    scale->Duration = 0.25f;
    scale->Loop = 3;
    scale->LoopType = engine::LoopType::Restart;
    int ends = 0;
    scale->Play([&] { ++ends; });
    // Five frames are 0.625 s, which lies inside the third loop of 0.25 s. The ends of the first
    // two loops must not have fired the callback.
    WidgetTestScene::Frames(5);
    EXPECT_EQ(ends, 0);
    WidgetTestScene::Frames(1);  // 3 × 0.25 s
    EXPECT_EQ(ends, 1);
    // With LoopType Restart the value jumps back between loops, yet after the last one it has to
    // stay at the end scale.
    EXPECT_FLOAT_EQ(scale->transform()->localScale().x, 2.0f);
    WidgetTestScene::Frames(8);
    EXPECT_EQ(ends, 1);

    int stopped = 0;
    scale->Play([&] { ++stopped; });
    // Stops after 0.25 s of the 0.75 s, then runs ten more frames, well past the time at which the
    // callback would have fired.
    WidgetTestScene::Frames(2);
    scale->Stop();
    WidgetTestScene::Frames(10);
    EXPECT_EQ(stopped, 0);
    EXPECT_FALSE(scale->IsPlaying());
}

TEST_F(TweenComponentsTest, PlayDuringATweenRestartsFromTheStartWithTheNewCallbacksOnly) {
    auto* move = scene.Add<OstraTweenPosition>("alert");
    auto* rect = dynamic_cast<engine::RectTransform*>(move->transform());
    move->StartPosition = {0, 0, 5};
    move->EndPosition = {100, 50, 9};  // anchored: z of both is ignored
    move->Loop = 1;
    int endA = 0, startA = 0, endB = 0, startB = 0;
    move->Play([&] { ++endA; }, [&] { ++startA; });
    // Four frames are 0.5 s and the expected x of 50 is halfway to 100, so this counts on a
    // default duration of one second.
    WidgetTestScene::Frames(4);
    EXPECT_EQ(startA, 1);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 50.0f);
    move->Play([&] { ++endB; }, [&] { ++startB; });
    // Checked before any frame runs: Play itself must write the start value, or the object would
    // show its old place until the next tick.
    EXPECT_EQ(rect->anchoredPosition(), glm::vec2(0, 0));
    WidgetTestScene::Frames(8);
    // The first tween was replaced, not completed, so its end callback must stay silent for good.
    EXPECT_EQ(endA, 0);
    EXPECT_EQ(startB, 1);
    EXPECT_EQ(endB, 1);
    EXPECT_EQ(rect->anchoredPosition(), glm::vec2(100, 50));
    EXPECT_FLOAT_EQ(rect->localPosition().z, 0.0f);
}

TEST_F(TweenComponentsTest, PositionWithoutARectangleMovesItsObjectLocallyOrInTheWorld) {
    engine::GameObject* parent = engine::Scene::CreateGameObject("parent");
    // The parent's offset makes local and world coordinates differ. Without it the two modes would
    // give the same numbers and the test could not tell them apart.
    parent->transform()->SetPosition({10, 0, 0});
    engine::GameObject* child = engine::Scene::CreateGameObject("child", parent->transform());
    auto* move = child->AddComponent<OstraTweenPosition>();
    move->StartPosition = {0, 0, 0};
    move->EndPosition = {0, 0, 8};
    move->Loop = 1;
    move->Play();
    WidgetTestScene::Frames(8);
    EXPECT_EQ(child->transform()->localPosition(), glm::vec3(0, 0, 8));
    move->IsLocal = false;
    move->Play();
    EXPECT_EQ(child->transform()->position(), glm::vec3(0, 0, 0));
    WidgetTestScene::Frames(8);
    EXPECT_EQ(child->transform()->position(), glm::vec3(0, 0, 8));
    // World (0, 0, 8) under a parent at x = 10 is local (-10, 0, 8).
    EXPECT_EQ(child->transform()->localPosition(), glm::vec3(-10, 0, 8));
}

TEST_F(TweenComponentsTest, DelayHoldsTheStartValueAndTheStartCallbackUntilItIsOver) {
    auto* move = scene.Add<OstraTweenPosition>("number");
    auto* rect = dynamic_cast<engine::RectTransform*>(move->transform());
    move->StartPosition = {10, 0, 0};
    move->EndPosition = {20, 0, 0};
    move->Delay = 0.5f;
    move->Loop = 1;
    int started = 0;
    move->Play(nullptr, [&] { ++started; });
    // Three frames are 0.375 s of the 0.5 s delay. The object already stands at the start value of
    // 10 while the start callback still waits.
    WidgetTestScene::Frames(3);
    EXPECT_EQ(started, 0);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 10.0f);
    // The fourth frame reaches 0.5 s exactly, and that is when the start callback is due.
    WidgetTestScene::Frames(1);
    EXPECT_EQ(started, 1);
    // Another 0.5 s covers half of the move from 10 to 20, which gives 15. The delay therefore
    // comes on top of the duration and does not eat into it.
    WidgetTestScene::Frames(4);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 15.0f);
}

TEST_F(TweenComponentsTest, PositionIsPlayingNeedsAnActiveObjectScaleIsPlayingDoesNot) {
    // Played by code on objects that were never shown, so their tweens are alive while inactive.
    auto* move = scene.Add<OstraTweenPosition>("hidden", false);
    auto* scale = scene.Add<OstraTweenScale>("hidden2", false);
    move->EndPosition = {5, 0, 0};
    scale->EndScale = glm::vec3(2.0f);
    move->Play();
    scale->Play();
    // The manager does run this tween, so the false result of IsPlaying below comes from the
    // inactive object and not from a missing tween.
    EXPECT_TRUE(TweenManager::Main().IsTweening(move->GetTweenId()));
    EXPECT_FALSE(move->IsPlaying());
    EXPECT_TRUE(scale->IsPlaying());
    move->gameObject()->SetActive(true);
    // Activating the object changes the answer without another Play, as the tween was alive
    // throughout.
    EXPECT_TRUE(move->IsPlaying());
}

TEST_F(TweenComponentsTest, AlwaysPlayStartsWhenEnabledAndAgainAtStartLeavingOneTweenAndDisablingStopsIt) {
    engine::GameObject* o = scene.AddObject("blink", false);
    o->AddComponent<engine::Image>();
    auto* color = o->AddComponent<OstraTweenColor>();
    // Set while the object is still inactive, because the flag has to be in place when SetActive
    // enables the component.
    color->IsAlwaysPlay = true;
    color->EndColor = {1, 1, 1, 0};
    o->SetActive(true);
    EXPECT_TRUE(color->IsTweening());
    // One frame lets the component's start step run, which plays a second time. That play must
    // replace the tween made on enabling, or Find would return two.
    WidgetTestScene::Frames(1);
    EXPECT_EQ(TweenManager::Main().Find(color->GetTweenId()).size(), 1u);
    o->SetActive(false);
    EXPECT_FALSE(color->IsTweening());
}

TEST_F(TweenComponentsTest, ColourTweensTheImageElseTheTextAndWithoutEitherStartsNothing) {
    engine::GameObject* withImage = scene.AddObject("bg");
    auto* image = withImage->AddComponent<engine::Image>();
    auto* fadeImage = withImage->AddComponent<OstraTweenColor>();
    engine::GameObject* withText = scene.AddObject("label");
    auto* text = withText->AddComponent<engine::Text>();
    auto* fadeText = withText->AddComponent<OstraTweenColor>();
    // An object with neither an image nor a text: Play has nothing to colour.
    auto* bare = scene.Add<OstraTweenColor>("bare");
    for (OstraTweenColor* c : {fadeImage, fadeText, bare}) {
        c->StartColor = {1, 0, 0, 1};
        c->EndColor = {0, 0, 1, 1};
        c->Loop = 1;
    }
    int bareEnds = 0;
    fadeImage->Play();
    fadeText->Play();
    bare->Play([&] { ++bareEnds; });
    EXPECT_EQ(image->color(), engine::Color(1, 0, 0, 1));
    EXPECT_FALSE(bare->IsTweening());
    // Halfway through, red has dropped from 1 to 0.5 and blue has risen from 0 to 0.5.
    WidgetTestScene::Frames(4);
    EXPECT_EQ(image->color(), engine::Color(0.5f, 0, 0.5f, 1));
    EXPECT_EQ(text->color(), engine::Color(0.5f, 0, 0.5f, 1));
    WidgetTestScene::Frames(8);
    // Nothing was started, so the end callback is not called either. Code that waits for it on
    // such an object would wait forever.
    EXPECT_EQ(bareEnds, 0);
    // Init writes the start colour back, here to the text, so it picks its target the same way as
    // Play.
    fadeText->Init(false);
    EXPECT_EQ(text->color(), engine::Color(1, 0, 0, 1));
}

// Every shaped member under a stopped game clock: the ones told to ignore the time scale keep going.
TEST_F(TweenComponentsTest, IgnoreTimeScaleRunsThroughAPauseAndScaledTweensWait) {
    // One kind of tween. The play function builds the object, starts the tween with or without the
    // flag and returns a reader that maps the animated value to 0..1, so one loop can check all
    // kinds alike.
    struct Case {
        const char* name;
        std::function<std::function<float()>(WidgetTestScene&, bool)> play;  // returns the progress 0..1
    };
    // Each start and end is chosen so that the reader is simple: colour, position and scale run
    // from 0 to 1 and are read directly, while the rotation's 90 degrees are divided by 90.
    const std::vector<Case> cases = {
        {"colour", [](WidgetTestScene& s, bool ignore) {
             engine::GameObject* o = s.AddObject("c");
             auto* image = o->AddComponent<engine::Image>();
             auto* c = o->AddComponent<OstraTweenColor>();
             c->StartColor = {0, 0, 0, 1};
             c->EndColor = {1, 1, 1, 1};
             c->Loop = 1;
             c->IsIgnoreTimeScale = ignore;
             c->Play();
             return std::function<float()>([image] { return image->color().r; });
         }},
        {"position", [](WidgetTestScene& s, bool ignore) {
             auto* p = s.Add<OstraTweenPosition>("p");
             p->EndPosition = {1, 0, 0};
             p->Loop = 1;
             p->IgnoreTimeScale = ignore;
             p->Play();
             auto* rect = dynamic_cast<engine::RectTransform*>(p->transform());
             return std::function<float()>([rect] { return rect->anchoredPosition().x; });
         }},
        {"scale", [](WidgetTestScene& s, bool ignore) {
             auto* p = s.Add<OstraTweenScale>("s");
             p->StartScale = glm::vec3(0.0f);
             p->EndScale = glm::vec3(1.0f);
             p->IgnoreTimeScale = ignore;
             p->Play();
             return std::function<float()>([t = p->transform()] { return t->localScale().x; });
         }},
        {"rotation", [](WidgetTestScene& s, bool ignore) {
             auto* p = s.Add<OstraTweenRotation>("r");
             p->EndAngle = {0, 0, 90};
             p->Loop = 1;
             p->IgnoreTimeScale = ignore;
             p->Play();
             return std::function<float()>([t = p->transform()] { return t->localEulerAngles().z / 90.0f; });
         }},
    };
    for (const Case& c : cases) {
        for (bool ignore : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (ignore ? " unscaled" : " scaled"));
            // A new scene for each run. Its constructor kills the tweens left by the run before,
            // and its destructor sets the time scale back to 1.
            WidgetTestScene fresh;
            auto progress = c.play(fresh, ignore);
            // The clock stops after Play, so both variants start under the same conditions and
            // differ only in the flag.
            engine::Time::SetTimeScale(0.0f);
            WidgetTestScene::Frames(4);
            // Four frames are 0.5 s of real time: an unscaled tween is half done, a scaled one has
            // not moved.
            EXPECT_NEAR(progress(), ignore ? 0.5f : 0.0f, 1e-4f);
            engine::Time::SetTimeScale(1.0f);
            // One more second finishes both. The scaled tween needs all of it, while the unscaled
            // one has by then had 1.5 s and must have stayed at its end.
            WidgetTestScene::Frames(8);
            EXPECT_NEAR(progress(), 1.0f, 1e-4f);
        }
    }
}

TEST_F(TweenComponentsTest, PunchAndShakeRunOnTheGameClockAndSettleWhereTheyStarted) {
    auto* punch = scene.Add<OstraTweenPunchScale>("damage");
    punch->StartScale = glm::vec3(1.0f);
    punch->Punch = glm::vec3(0.5f);
    punch->Duration = 0.5f;
    auto* shake = scene.Add<OstraTweenShakePosition>("chest");
    shake->StartPosition = {3, 4, 0};
    shake->Strength = 10.0f;
    shake->Duration = 0.5f;
    auto* kick = scene.Add<OstraTweenPunchPosition>("kick");
    kick->Punch = {0, 20, 0};
    kick->Duration = 0.5f;
    int ends = 0;
    punch->Play([&] { ++ends; });
    shake->Play([&] { ++ends; });
    kick->Play([&] { ++ends; });
    // Playing the shake moves the object to StartPosition before any frame has run.
    EXPECT_EQ(shake->transform()->localPosition(), glm::vec3(3, 4, 0));

    engine::Time::SetTimeScale(0.0f);
    // One second passes, twice the duration, and still nothing may move or complete, because these
    // tweens follow the scaled clock.
    WidgetTestScene::Frames(8);
    EXPECT_EQ(punch->transform()->localScale(), glm::vec3(1.0f));
    EXPECT_EQ(ends, 0);
    engine::Time::SetTimeScale(1.0f);
    WidgetTestScene::Frames(1);
    // Tells a tween that is really running from one that never left its start, which the final
    // checks alone would also accept.
    EXPECT_NE(punch->transform()->localScale(), glm::vec3(1.0f));
    EXPECT_NE(shake->transform()->localPosition(), glm::vec3(3, 4, 0));
    EXPECT_NE(kick->transform()->localPosition(), glm::vec3(0, 0, 0));
    // One frame plus three make 0.5 s, the full duration, so all three callbacks arrive on this
    // last frame.
    WidgetTestScene::Frames(3);
    EXPECT_EQ(ends, 3);
    EXPECT_EQ(punch->transform()->localScale(), glm::vec3(1.0f));
    EXPECT_EQ(shake->transform()->localPosition(), glm::vec3(3, 4, 0));
    EXPECT_NEAR(kick->transform()->localPosition().y, 0.0f, 1e-4f);
}

TEST_F(TweenComponentsTest, StoppingAPunchScalePutsTheStartScaleBack) {
    auto* punch = scene.Add<OstraTweenPunchScale>("damage");
    punch->StartScale = glm::vec3(2.0f);
    punch->Punch = glm::vec3(1.0f);
    punch->Play();
    WidgetTestScene::Frames(1);
    EXPECT_NE(punch->transform()->localScale(), glm::vec3(2.0f));
    punch->Stop();
    // A punch swings around its start, so stopping in mid swing would freeze an odd size unless
    // Stop restored it.
    EXPECT_EQ(punch->transform()->localScale(), glm::vec3(2.0f));
    // Moves the scale away by hand so that Init has something to reset.
    punch->transform()->SetLocalScale(glm::vec3(5.0f));
    punch->Init(false);
    EXPECT_EQ(punch->transform()->localScale(), glm::vec3(2.0f));
}

TEST_F(TweenComponentsTest, RotationTurnsLocallyOrInTheWorldBetweenEulerAngles) {
    engine::GameObject* parent = engine::Scene::CreateGameObject("parent");
    // The parent's 30 degrees separate local from world angles in the checks below.
    parent->transform()->SetEulerAngles({0, 0, 30});
    engine::GameObject* child = engine::Scene::CreateGameObject("ult", parent->transform());
    auto* rot = child->AddComponent<OstraTweenRotation>();
    rot->EndAngle = {0, 0, 90};
    rot->Loop = 1;
    rot->Play();
    WidgetTestScene::Frames(4);
    EXPECT_NEAR(child->transform()->localEulerAngles().z, 45.0f, 1e-3f);
    rot->IsLocal = false;
    rot->StartAngle = {0, 0, 10};
    // Passing true also stops the tween, which is only half done here. With IsLocal now false, the
    // start angle of 10 is applied in world space.
    rot->Init(true);
    EXPECT_NEAR(child->transform()->eulerAngles().z, 10.0f, 1e-3f);
    EXPECT_FALSE(rot->IsTweening());
    rot->Play();
    WidgetTestScene::Frames(8);
    EXPECT_NEAR(child->transform()->eulerAngles().z, 90.0f, 1e-3f);
    // A world angle of 90 under a parent turned by 30 leaves 60 locally.
    EXPECT_NEAR(child->transform()->localEulerAngles().z, 60.0f, 1e-3f);
}

TEST_F(TweenComponentsTest, EndlessLoopsNeverComplete) {
    auto* color = scene.Add<OstraTweenColor>("pulse");
    color->gameObject()->AddComponent<engine::Image>();
    color->Duration = 0.25f;  // Loop stays -1, the default
    int ends = 0;
    color->Play([&] { ++ends; });
    // 100 frames are 12.5 s, or 50 rounds of 0.25 s, without one end callback.
    WidgetTestScene::Frames(100);
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(color->IsTweening());
}

}  // namespace
}  // namespace widgets_test
