/*
 * Checks particle effects, animators, renderer overrides, lines, camera captures and generated
 * sprites through their public state and the pixels they produce. Time moves only through
 * Engine::Tick, so every expected value follows from the steps taken before it. Sprites and
 * captures are read back from their textures, and no window is created. The fixture resets the
 * shared engine around each test, so scene objects are made afresh in every one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "engine/render/CameraCapture.h"
#include "engine/ui/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/text/TextRasterizer.h"
#include "engine/ui/SpriteFactory.h"

namespace engine {
namespace {

class StandIns : public ::testing::Test {
 protected:
  void SetUp() override { Engine::Instance().ResetState(); }
  void TearDown() override { Engine::Instance().ResetState(); }
};

TEST_F(StandIns, ParticleLifeLoopAndScaledTime) {
  auto* p = Scene::CreateGameObject("fx")->AddComponent<ParticleSystem>();
  p->SetDuration(0.5f);
  p->SetStartLifetime(0.25f);
  EXPECT_FALSE(p->IsAlive());
  p->Play();
  EXPECT_TRUE(p->isPlaying());
  // Emission lasts 0.5 s and each particle 0.25 s, so emission ends at 0.5 s and the effect at
  // 0.75 s.
  Engine::Instance().Tick(0.25f);
  EXPECT_TRUE(p->isEmitting());
  Engine::Instance().Tick(0.25f);  // emission over, the last particles still show
  EXPECT_FALSE(p->isEmitting());
  EXPECT_TRUE(p->IsAlive());
  Engine::Instance().Tick(0.25f);  // and have faded after their lifetime
  EXPECT_FALSE(p->IsAlive());
  p->SetLoop(true);
  p->Play();
  Time::SetTimeScale(0.0f);
  Engine::Instance().Tick(5.0f);  // a paused game holds effects
  EXPECT_FLOAT_EQ(p->time(), 0.0f);
  Time::SetTimeScale(1.0f);
  // With a 0.5 s duration, 2.125 s make four whole loops and 0.125 s of the fifth. Had the 5 s
  // tick during the pause counted, the effect would already have moved on before this.
  Engine::Instance().Tick(2.125f);
  EXPECT_TRUE(p->IsAlive());
  EXPECT_NEAR(p->time(), 0.125f, 1e-4f);
  p->Stop();
  EXPECT_TRUE(p->IsAlive());  // particles out keep fading
  // Passing true also removes the particles that are still out, so the effect ends at once.
  p->Stop(true);
  EXPECT_FALSE(p->IsAlive());
}

TEST_F(StandIns, AnimatorCrossFadesAndPlaysOnLayers) {
  auto* a = Scene::CreateGameObject("unit")->AddComponent<Animator>();
  a->CrossFade("run_forward_rifle", 0.1f);
  EXPECT_TRUE(a->IsInState("run_forward_rifle"));
  EXPECT_EQ(a->GetLayer(0).fadeDuration, 0.1f);
  a->Play("attack", 2);
  EXPECT_TRUE(a->IsInState("attack", 2));
  EXPECT_TRUE(a->IsInState("run_forward_rifle", 0));
  a->CrossFade(Animator::StringToHash("idle_rifle"), 0.1f);
  // Plays are counted per layer: the two cross-fades count on layer 0, while the attack started on
  // layer 2 does not.
  EXPECT_EQ(a->GetLayer(0).plays, 2);
  EXPECT_EQ(Animator::StringToHash("idle_rifle"), Animator::StringToHash(std::string("idle_") + "rifle"));
  // At half speed, 0.5 s moves the state by 0.25 s, a quarter of the 1 s that a state without a
  // clip lasts.
  a->SetSpeed(0.5f);
  Engine::Instance().Tick(0.5f);
  EXPECT_FLOAT_EQ(a->GetLayer(0).normalizedTime, 0.25f);
}

TEST_F(StandIns, PropertyBlocksOverrideOneRendererOnly) {
  auto material = std::make_shared<Material>("body");
  material->SetColor("_BaseColor", Colors::Blue);
  material->SetFloat("_Surface", 0.0f);
  auto* a = Scene::CreateGameObject("a")->AddComponent<ShapeRenderer>();
  auto* b = Scene::CreateGameObject("b")->AddComponent<ShapeRenderer>();
  a->SetSharedMaterial(material);
  b->SetSharedMaterial(material);
  MaterialPropertyBlock tint;
  tint.SetColor("_BaseColor", Color(1, 0.5f, 0.5f, 0.5f));
  tint.SetFloat("_Surface", 1.0f);
  // The block takes precedence over the material for this renderer alone, so b, which uses the
  // same material, keeps its blue.
  a->SetPropertyBlock(tint, 0);
  EXPECT_EQ(a->DrawColor(), Color(1, 0.5f, 0.5f, 0.5f));
  EXPECT_EQ(b->DrawColor(), Colors::Blue);
  EXPECT_EQ(material->GetColor("_BaseColor"), Colors::Blue);  // the shared material is untouched
  MaterialPropertyBlock read;
  a->GetPropertyBlock(read, 0);
  EXPECT_EQ(read.GetFloat("_Surface"), 1.0f);
  // Setting an empty block is how an override is removed; the material's colour shows again.
  a->SetPropertyBlock(MaterialPropertyBlock{}, 0);
  EXPECT_EQ(a->DrawColor(), Colors::Blue);
}

TEST_F(StandIns, LinePositions) {
  auto* line = Scene::CreateGameObject("bolt")->AddComponent<LineRenderer>();
  line->SetPositionCount(2);
  line->SetPosition(1, {3, 0, 4});
  line->SetPosition(5, {9, 9, 9});  // out of range: ignored
  EXPECT_EQ(line->GetPosition(1), glm::vec3(3, 0, 4));
  // Reading past the end gives a zero vector, just as writing past it changes nothing.
  EXPECT_EQ(line->GetPosition(7), glm::vec3(0));
  line->SetPositionCount(0);
  EXPECT_EQ(line->positionCount(), 0);
}

TEST_F(StandIns, CameraCaptureDrawsTheWorldIntoATexture) {
  GameObject* camObject = Scene::CreateGameObject("snapshot camera");
  auto* camera = camObject->AddComponent<Camera>();
  camera->SetBackgroundColor(Colors::Black);
  camObject->transform()->SetPosition({0, 10, 0});
  camObject->transform()->SetEulerAngles({90, 0, 0});
  auto* shape = Scene::CreateGameObject("pet")->AddComponent<ShapeRenderer>();
  shape->SetShape(ShapeKind::Box);
  shape->SetSize({3, 3});
  shape->SetColor(Colors::Red);
  Texture2D target(64, 64);
  ASSERT_TRUE(CameraCapture::Render(*camera, target));
  EXPECT_EQ(target.GetPixel(32, 32), Colors::Red);
  // A pixel near the corner must keep the background, which shows that the box doesn't simply fill
  // the whole texture.
  EXPECT_EQ(target.GetPixel(1, 1), Colors::Black);
}

TEST_F(StandIns, GeneratedSprites) {
  auto frame = SpriteFactory::Frame(24, 6, Colors::White, Colors::Red, "frame");
  EXPECT_EQ(frame->border(), glm::vec4(6, 6, 6, 6));
  EXPECT_EQ(frame->texture()->GetPixel(0, 0), Colors::Red);
  EXPECT_EQ(frame->texture()->GetPixel(12, 12), Colors::White);
  // The inner area starts after the border: 6 of 24 pixels, or 0.25 of the width.
  EXPECT_FLOAT_EQ(frame->innerUV().x, 0.25f);
  auto disc = SpriteFactory::Disc(32, Colors::Green, "disc");
  EXPECT_EQ(disc->texture()->GetPixel(0, 0).a, 0.0f);
  EXPECT_EQ(disc->texture()->GetPixel(16, 16), Colors::Green);
  std::string error;
  // Only the glyph needs a font, so this part comes last and the frame and disc are checked even
  // where the test is then skipped.
  if (!TextRasterizer::Main().Init(&error)) GTEST_SKIP() << error;
  auto glyph = SpriteFactory::Glyph("A", 64, Colors::White, Colors::Clear, "glyph_a");
  int inked = 0;
  for (std::uint32_t px : glyph->texture()->pixels()) inked += (px & 0xFF) > 128;
  EXPECT_GT(inked, 50);
}

// Discs are made fast (most pixels skip the distance), but every pixel must come out as the
// plain per-pixel coverage gives it, rim and all, for even, odd, tiny and icon sizes.
TEST_F(StandIns, GeneratedDiscsMatchTheirPerPixelCoverage) {
  // The second colour is half transparent, to check that coverage scales the colour's own alpha
  // and doesn't replace it.
  const Color colors[] = {Colors::Green, Color{0.3f, 0.6f, 0.9f, 0.5f}};
  for (int diameter : {1, 2, 3, 5, 17, 64, 255, 256}) {
    for (const Color& color : colors) {
      auto disc = SpriteFactory::Disc(diameter, color, "disc");
      const Texture2D& t = *disc->texture();
      // The smallest disc is 2 pixels wide, so a diameter of 1 gives the same size as 2.
      const int d = std::max(diameter, 2);
      ASSERT_EQ(t.width(), d);
      const float r = static_cast<float>(d) * 0.5f;
      int mismatches = 0;
      for (int y = 0; y < d; ++y)
        for (int x = 0; x < d; ++x) {
          // Distances are taken from the middle of a pixel, hence the added 0.5.
          const float dx = static_cast<float>(x) + 0.5f - r;
          const float dy = static_cast<float>(y) + 0.5f - r;
          Color c = color;
          // Coverage falls from 1 to 0 over one pixel across the rim. For a diameter of 5 the
          // radius is 2.5; the corner pixel is about 2.83 from the centre, so its coverage is 2.5
          // - 2.83 + 0.5, about 0.17, while the middle pixel is clamped to 1.
          c.a *= std::clamp(r - std::sqrt(dx * dx + dy * dy) + 0.5f, 0.0f, 1.0f);
          // Compares the packed 8-bit values, so a faster way to fill the disc must also round
          // exactly as this does. Mismatches are summed to report once per disc, not once per
          // pixel.
          mismatches += t.GetPixel32(x, y) != ToRGBA8(c);
        }
      EXPECT_EQ(mismatches, 0) << "diameter " << diameter;
    }
  }
}

}  // namespace
}  // namespace engine
