/*
 * Checks the shortcuts that tween transforms and UI elements, run by the engine's own frame loop
 * instead of by direct updates. Each test starts tweens on real scene objects, ticks the engine in
 * steps of 0.125 seconds and reads the objects back. All of them share TweenManager::Main, so the
 * fixture clears it before and after each test. The cases cover end values, pausing by time scale,
 * destroyed targets, rotation modes, and punch and shake effects.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIBuilder.h"

namespace engine {
namespace {

class ShortcutTest : public ::testing::Test {
 protected:
  // Tweens left in the shared manager would move objects or spoil the active count here, so they
  // are killed before the canvas is made.
  void SetUp() override {
    Engine::Instance().ResetState();
    TweenManager::Main().KillAll();
    TweenManager::Install();
    canvas = Canvas::Create("Canvas");
  }
  void TearDown() override {
    TweenManager::Main().KillAll();
    Engine::Instance().ResetState();
  }
  // Ticks the whole engine; with the default step, four frames make up the 0.5 seconds that most
  // tweens here last.
  void Frames(int n, float dt = 0.125f) {
    for (int i = 0; i < n; ++i) Engine::Instance().Tick(dt);
  }
  Canvas* canvas = nullptr;
};

TEST_F(ShortcutTest, UiAndTransformTweensReachTheirEndsThroughTheFrameLoop) {
  RectTransform* rect = UIBuilder::Rect("bar", canvas->transform(), {0, 0}, {100, 20});
  auto* image = rect->gameObject()->AddComponent<Image>();
  image->SetType(Image::Type::Filled);
  image->SetFillMethod(Image::FillMethod::Horizontal);
  TweenShortcuts::AnchorPos(*rect, {100, 50}, 0.5f).SetEase(Ease::Linear);
  TweenShortcuts::FillAmount(*image, 0.0f, 0.5f).SetEase(Ease::Linear);
  TweenShortcuts::Fade(*image, 0.0f, 0.5f).SetEase(Ease::Linear);
  TweenShortcuts::Scale(*rect, glm::vec3(2.0f), 0.5f);
  // Two frames are half of 0.5 seconds: x stands at 50 of 100 and the fill, which starts full, at
  // 0.5. The scale tween sets no linear ease, so only its end is checked.
  Frames(2);
  EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 50.0f);
  EXPECT_FLOAT_EQ(image->fillAmount(), 0.5f);
  Frames(2);
  EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 50.0f);
  EXPECT_FLOAT_EQ(image->fillAmount(), 0.0f);
  EXPECT_FLOAT_EQ(image->color().a, 0.0f);
  EXPECT_FLOAT_EQ(rect->localScale().x, 2.0f);
  EXPECT_EQ(TweenManager::Main().ActiveCount(), 0u);
}

TEST_F(ShortcutTest, PausedGameHoldsScaledTweensButNotUnscaledOnes) {
  GameObject* a = Scene::CreateGameObject("a");
  GameObject* b = Scene::CreateGameObject("b");
  TweenShortcuts::LocalMove(*a->transform(), {10, 0, 0}, 0.5f).SetEase(Ease::Linear);
  TweenShortcuts::LocalMove(*b->transform(), {10, 0, 0}, 0.5f).SetEase(Ease::Linear).SetUpdate(true);
  // With a scale of 0 the engine still ticks, but scaled time stands still; only the tween set to
  // unscaled time moves.
  Time::SetTimeScale(0.0f);
  Frames(4);
  EXPECT_FLOAT_EQ(a->transform()->localPosition().x, 0.0f);
  EXPECT_FLOAT_EQ(b->transform()->localPosition().x, 10.0f);
  // The time scale is shared state, so it is put back to 1.
  Time::SetTimeScale(1.0f);
}

TEST_F(ShortcutTest, DestroyedTargetsEndTheirTweensAndKillTargetStopsThem) {
  GameObject* a = Scene::CreateGameObject("a");
  int completes = 0;
  TweenShortcuts::Move(*a->transform(), {5, 5, 5}, 1.0f).OnComplete([&] { ++completes; });
  Scene::Destroy(a);
  // Ten frames are 1.25 seconds, longer than the tween, so it would have completed had its target
  // lived.
  Frames(10);
  EXPECT_EQ(completes, 0);
  EXPECT_EQ(TweenManager::Main().ActiveCount(), 0u);

  GameObject* b = Scene::CreateGameObject("b");
  TweenShortcuts::LocalRotate(*b->transform(), {0, 0, 90}, 1.0f);
  EXPECT_TRUE(TweenManager::Main().IsTweeningTarget(b->transform()));
  // Finds tweens by the object they move, without an id, and returns how many it stopped.
  EXPECT_EQ(TweenManager::Main().KillTarget(b->transform()), 1);
  EXPECT_FALSE(TweenManager::Main().IsTweeningTarget(b->transform()));
}

TEST_F(ShortcutTest, RotationModes) {
  // Fast takes the shorter way: from 350 to 10 is 20 forward, so the end becomes 370.
  // FastBeyond360 keeps the end as given and turns back through 340 degrees. LocalAxisAdd adds to
  // the start, 30 + 90 = 120.
  EXPECT_EQ(TweenShortcuts::RotationEnd({0, 0, 350}, {0, 0, 10}, RotateMode::Fast), glm::vec3(0, 0, 370));
  EXPECT_EQ(TweenShortcuts::RotationEnd({0, 0, 350}, {0, 0, 10}, RotateMode::FastBeyond360), glm::vec3(0, 0, 10));
  EXPECT_EQ(TweenShortcuts::RotationEnd({0, 0, 30}, {0, 0, 90}, RotateMode::LocalAxisAdd), glm::vec3(0, 0, 120));
  GameObject* needle = Scene::CreateGameObject("needle");
  needle->transform()->SetLocalEulerAngles({0, 180, -45});
  TweenShortcuts::LocalRotate(*needle->transform(), {0, 180, 45}, 1.0f).SetEase(Ease::Linear);
  // Half of the 1 second from -45 to 45 puts the needle at 0. Going the long way round would put
  // it near 180.
  Frames(4);
  const float z = needle->transform()->localEulerAngles().z;
  // An angle just below 0 may read as almost 360, so it is folded to the range around 0 first.
  EXPECT_NEAR(z > 180 ? z - 360 : z, 0.0f, 1e-3f);
}

TEST_F(ShortcutTest, PunchScaleAndShakeEndAtTheirStart) {
  GameObject* a = Scene::CreateGameObject("a");
  a->transform()->SetLocalPosition({1, 2, 3});
  TweenShortcuts::PunchScale(*a->transform(), {0.3f, 0.3f, 0.3f}, 0.5f);
  TweenShortcuts::ShakePosition(*a->transform(), 5.0f, 0.5f);
  Frames(2);
  EXPECT_NE(a->transform()->localPosition(), glm::vec3(1, 2, 3));
  // Five frames in all make 0.625 seconds, past the end of both effects.
  Frames(3);
  EXPECT_NEAR(a->transform()->localScale().x, 1.0f, 1e-5f);
  EXPECT_NEAR(glm::length(a->transform()->localPosition() - glm::vec3(1, 2, 3)), 0.0f, 1e-4f);
}

}  // namespace
}  // namespace engine
