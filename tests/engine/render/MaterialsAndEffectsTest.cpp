/*
 * Checks draw order, material copies, effect timing, animation pace and camera culling on small
 * scenes, without opening a window. Timed tests move the engine on with Tick and compare the state
 * after each step, so the steps build on one another and can't be reordered. Drawing is checked
 * through CameraCapture, which renders a camera's view into a texture whose pixels can be read.
 * The engine is shared by all tests and reset before and after each one.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/CameraCapture.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/ViewFrustum.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Texture2D.h"

namespace engine {
namespace {

class MaterialsAndEffects : public ::testing::Test {
 protected:
  void SetUp() override { Engine::Instance().ResetState(); }
  void TearDown() override { Engine::Instance().ResetState(); }
};

TEST_F(MaterialsAndEffects, RenderQueueOrdersDrawingWithinASortingOrder) {
  GameObject* camObject = Scene::CreateGameObject("camera");
  auto* camera = camObject->AddComponent<Camera>();
  camObject->transform()->SetPosition({0, 10, 0});
  camObject->transform()->SetEulerAngles({90, 0, 0});
  // Both boxes have the same size and stay at the origin, so the centre pixel shows whichever was
  // drawn last. The colour comes from the material, not from the renderer.
  auto shape = [](const char* name, Color color, int queue) {
    auto* s = Scene::CreateGameObject(name)->AddComponent<ShapeRenderer>();
    s->SetShape(ShapeKind::Box);
    s->SetSize({3, 3});
    auto material = std::make_shared<Material>(name);
    material->SetColor("_BaseColor", color);
    material->SetRenderQueue(queue);
    s->SetSharedMaterial(material);
    return s;
  };
  ShapeRenderer* red = shape("red", Colors::Red, 3000);
  shape("green", Colors::Green, 2000);  // made last, drawn first: its queue is lower
  Texture2D target(64, 64);
  ASSERT_TRUE(CameraCapture::Render(*camera, target));
  EXPECT_EQ(target.GetPixel(32, 32), Colors::Red);
  red->SetSortingOrder(-1);  // the sorting order comes before the queue
  ASSERT_TRUE(CameraCapture::Render(*camera, target));
  EXPECT_EQ(target.GetPixel(32, 32), Colors::Green);
}

TEST_F(MaterialsAndEffects, OwnMaterialIsACopyMadeOnce) {
  auto shared = std::make_shared<Material>("fx");
  shared->SetRenderQueue(3000);
  auto* a = Scene::CreateGameObject("a")->AddComponent<ShapeRenderer>();
  auto* b = Scene::CreateGameObject("b")->AddComponent<ShapeRenderer>();
  a->SetSharedMaterial(shared);
  b->SetSharedMaterial(shared);
  // The first call to material() replaces the shared material with a copy for this renderer, and
  // later calls return that same copy. Changing it therefore leaves b and the shared original at
  // 3000.
  Material* own = a->material();
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(a->material(), own);  // made once
  own->SetRenderQueue(3100);
  EXPECT_EQ(a->RenderQueue(), 3100);
  EXPECT_EQ(b->RenderQueue(), 3000);
  EXPECT_EQ(shared->renderQueue(), 3000);
  // A clone shares the copy until it asks for its own.
  GameObject* clone = Scene::Instantiate(a->gameObject());
  auto* c = clone->GetComponent<ShapeRenderer>();
  EXPECT_EQ(c->RenderQueue(), 3100);
  // Asking for the clone's material splits it from a's copy before the new queue is set, so a
  // keeps 3100.
  c->material()->SetRenderQueue(3200);
  EXPECT_EQ(a->RenderQueue(), 3100);
  // With no material set there is nothing to copy, so the result is null.
  EXPECT_EQ(Scene::CreateGameObject("bare")->AddComponent<ShapeRenderer>()->material(), nullptr);
}

TEST_F(MaterialsAndEffects, ParticlesLeaveAfterTheStartDelay) {
  auto* p = Scene::CreateGameObject("fx")->AddComponent<ParticleSystem>();
  p->SetStartDelay(0.5f);
  p->SetDuration(0.25f);
  p->SetStartLifetime(0.25f);
  p->Play();
  // An effect that waits for its start delay already counts as alive.
  EXPECT_TRUE(p->IsAlive());
  Engine::Instance().Tick(0.25f);
  EXPECT_LT(p->ParticleProgress(), 0.0f);  // nothing shows during the delay
  EXPECT_FLOAT_EQ(p->time(), 0.0f);
  // 0.625 s have passed in total, so the first particle is 0.125 s into its 0.25 s life: progress
  // 0.5.
  Engine::Instance().Tick(0.375f);  // 0.125 s past the delay
  EXPECT_FLOAT_EQ(p->ParticleProgress(), 0.5f);
  EXPECT_TRUE(p->isEmitting());
  Engine::Instance().Tick(0.125f);  // the emission's 0.25 s are over
  EXPECT_FALSE(p->isEmitting());
  EXPECT_TRUE(p->IsAlive());
  // The last particles left at 0.75 s and live for 0.25 s, so at 1.0 s nothing remains.
  Engine::Instance().Tick(0.25f);
  EXPECT_FALSE(p->IsAlive());
  p->Play();
  p->Stop();  // stopped within the delay: nothing was emitted, nothing fades
  EXPECT_FALSE(p->IsAlive());
  // A negative delay is stored as 0.
  p->SetStartDelay(-1.0f);
  EXPECT_EQ(p->startDelay(), 0.0f);
}

TEST_F(MaterialsAndEffects, ControllerClipLengthsPaceTheirStates) {
  auto* a = Scene::CreateGameObject("chest")->AddComponent<Animator>();
  EXPECT_EQ(a->runtimeAnimatorController(), nullptr);
  a->SetRuntimeAnimatorController(std::make_shared<AnimatorController>(
      "Chest", std::vector<AnimatorController::Clip>{{"open", 2.0f}, {"idle", 0.0f}}));
  ASSERT_NE(a->runtimeAnimatorController()->FindClip("open"), nullptr);
  // Clip names are matched with regard to case.
  EXPECT_EQ(a->runtimeAnimatorController()->FindClip("Open"), nullptr);
  a->Play("open");
  Engine::Instance().Tick(0.5f);
  EXPECT_FLOAT_EQ(a->GetLayer(0).normalizedTime, 0.25f);
  // The new length applies only from here on. The progress of 0.25 is kept and the next tick adds
  // 0.25 / 0.5 = 0.5, giving 0.75; recomputing from the full 0.75 s would give 1.5.
  a->SetStateLength("open", 0.5f);  // an explicit length wins
  Engine::Instance().Tick(0.25f);
  EXPECT_FLOAT_EQ(a->GetLayer(0).normalizedTime, 0.75f);
  a->Play("idle");  // a clip without a length, like a state without a clip, lasts 1 s
  Engine::Instance().Tick(0.25f);
  EXPECT_FLOAT_EQ(a->GetLayer(0).normalizedTime, 0.25f);
}

TEST_F(MaterialsAndEffects, FrustumKeepsWhatTheCameraSees) {
  GameObject* camObject = Scene::CreateGameObject("camera");
  auto* camera = camObject->AddComponent<Camera>();  // at the origin, looking along +z, 60 degrees
  camera->SetClipPlanes(1.0f, 100.0f);
  struct Case {
    const char* what;
    bool orthographic;
    Bounds box;
    bool seen;
  };
  // A box is given by its centre and its half size. At z = 10 a 60 degree view reaches about 5.8
  // up, so the box centred at y = 10 with a half height of 5 begins at y = 5 and is seen. With a
  // half height of 2.5 it would begin at 7.5 and be missed.
  const Case cases[] = {
      {"ahead", false, {{0, 0, 10}, {1, 1, 1}}, true},
      {"behind", false, {{0, 0, -10}, {1, 1, 1}}, false},
      {"closer than the near plane", false, {{0, 0, 0.2f}, {0.1f, 0.1f, 0.1f}}, false},
      {"beyond the far plane", false, {{0, 0, 120}, {1, 1, 1}}, false},
      {"far above the view", false, {{0, 30, 10}, {1, 1, 1}}, false},
      {"reaching into the view from above", false, {{0, 10, 10}, {1, 5, 1}}, true},
      {"right of the view", false, {{40, 0, 10}, {1, 1, 1}}, false},
      {"orthographic: inside the half height", true, {{0, 4.5f, 10}, {0.1f, 0.1f, 0.1f}}, true},
      {"orthographic: above the half height", true, {{0, 5.5f, 10}, {0.1f, 0.1f, 0.1f}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // All cases share one camera, so the projection is set for each of them and doesn't carry over
    // from the one before.
    camera->SetOrthographic(c.orthographic);  // orthographic size 5
    EXPECT_EQ(ViewFrustum::Of(*camera).Intersects(c.box), c.seen);
  }
  // The planes turn and move with the camera.
  camera->SetOrthographic(false);
  camObject->transform()->SetPosition({0, 20, 0});
  camObject->transform()->SetEulerAngles({90, 0, 0});  // looking down
  // The frustum is built anew for each check and so follows the moved camera. The origin is now 20
  // units ahead, (0, 0, 40) lies far to the side, and (0, 30, 0) is behind the camera.
  EXPECT_TRUE(ViewFrustum::Of(*camera).Intersects({{0, 0, 0}, {1, 1, 1}}));
  EXPECT_FALSE(ViewFrustum::Of(*camera).Intersects({{0, 0, 40}, {1, 1, 1}}));
  EXPECT_FALSE(ViewFrustum::Of(*camera).Intersects({{0, 30, 0}, {1, 1, 1}}));
}

}  // namespace
}  // namespace engine
