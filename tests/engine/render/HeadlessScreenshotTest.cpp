/*
 * Builds small scenes and UI against a headless window, saves a frame as a PNG, reads the file
 * back and probes single pixels for the expected colours. Each picture test follows the same path:
 * create the window, fill the scene, call Present, take a Screenshot, then load the result into a
 * Picture. Screen points have their origin at the bottom left, so UI positions and
 * WorldToScreenPoint results serve directly as probe coordinates. The engine is one shared
 * instance, which is why the fixture resets it around every test.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/WorldShapes.h"
#include "engine/render/Window.h"
#include "engine/text/TextRasterizer.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteFactory.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIConfig.h"

namespace engine {
namespace {

// Gives each test a reset engine and a scratch directory. The process id in the directory name
// keeps test processes running side by side from deleting each other's pictures.
class ScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Instance().ResetState();
    dir_ = std::filesystem::temp_directory_path() / ("ostra_render_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override {
    // Runs after the test body has returned, so the test's local window is already destroyed when
    // the engine is reset.
    Engine::Instance().ResetState();
    std::filesystem::remove_all(dir_);
  }
  std::filesystem::path dir_;
};

// Owns a decoded picture. The surface stays null when loading or converting fails, so a test must
// check it before calling At or Count, which both dereference it.
struct Picture {
  SDL_Surface* surface = nullptr;
  explicit Picture(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    // Converting to RGBA32 fixes the byte order in memory as r, g, b, a, whatever format the file
    // was decoded to. At relies on this when it reads four bytes.
    if (loaded) surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    // SDL_FreeSurface accepts null, so a failed load needs no branch of its own here or in the
    // destructor.
    SDL_FreeSurface(loaded);
  }
  ~Picture() { SDL_FreeSurface(surface); }
  // At a screen point (bottom-left origin).
  SDL_Color At(int x, int y) const {
    // Surface rows run from the top down while y counts from the bottom: in a picture 10 rows
    // high, y = 0 reads row 9. There is no bounds check, so the point must lie inside the picture.
    const int row = surface->h - 1 - y;
    // The pitch is the length of a row in bytes and may include padding, so it can't be replaced
    // by the width times 4.
    const auto* p = static_cast<const Uint8*>(surface->pixels) + row * surface->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }
  // Counts the matching pixels in a rectangle whose upper bounds are excluded. The matcher is a
  // plain function pointer, so a lambda passed here can't capture anything.
  int Count(int x0, int y0, int x1, int y1, bool (*match)(SDL_Color)) const {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += match(At(x, y));
    return n;
  }
};

// Each channel may differ by at most 11: 244 passes for 255, 243 does not. Alpha is not compared.
bool Near(SDL_Color c, int r, int g, int b) { return std::abs(c.r - r) < 12 && std::abs(c.g - g) < 12 && std::abs(c.b - b) < 12; }

TEST_F(ScreenshotTest, TestSceneDrawsWorldShapesAndUi) {
  std::string error;
  auto window = Window::Create({.Headless = true}, &error);
  ASSERT_TRUE(window) << error;
  // Without a usable font only the text part is left out; the shapes and images are still checked.
  const bool haveFonts = TextRasterizer::Main().Init(&error);

  // World: a camera straight above the origin, a blue box in the middle, a yellow disc to the right.
  GameObject* camObject = Scene::CreateGameObject("Main Camera");
  camObject->SetTag("MainCamera");
  auto* camera = camObject->AddComponent<Camera>();
  camera->SetFieldOfView(60.0f);
  camera->SetBackgroundColor(Colors::Black);
  camObject->transform()->SetPosition({0, 20, 0});
  // A pitch of 90 degrees turns the view from +z to straight down, so the ground plane faces the
  // camera and world +x points right on the screen.
  camObject->transform()->SetEulerAngles({90, 0, 0});
  GameObject* box = Scene::CreateGameObject("box");
  auto* boxShape = box->AddComponent<ShapeRenderer>();
  boxShape->SetShape(ShapeKind::Box);
  boxShape->SetSize({2, 2});
  boxShape->SetColor(Colors::Blue);
  GameObject* disc = Scene::CreateGameObject("disc");
  disc->transform()->SetPosition({5, 0, 0});
  auto* discShape = disc->AddComponent<ShapeRenderer>();
  discShape->SetColor(ColorFrom255(255, 255, 0));
  const glm::vec3 discOnScreen = camera->WorldToScreenPoint({5, 0, 0});
  // Makes sure the disc is well to the right of the box, which is probed at x = 540. Otherwise the
  // two probes could read the same shape.
  ASSERT_GT(discOnScreen.x, 600.0f);

  Canvas* canvas = Canvas::Create("Canvas");
  // A filled bar, half full from the left: red on its left half only.
  RectTransform* bar = UIBuilder::Rect("bar", canvas->transform(), {0, 0}, {400, 40});
  // The bar is centred here, so it covers x from 340 to 740, and a fill of 0.5 ends at x = 540.
  // The probes at 530 and 560 sit on either side of that end.
  bar->SetPosition({540, 1700, 0});
  auto* fill = bar->gameObject()->AddComponent<Image>();
  fill->SetSprite(SpriteFactory::Solid(Colors::White, "white"));
  fill->SetColor(Colors::Red);
  fill->SetType(Image::Type::Filled);
  fill->SetFillMethod(Image::FillMethod::Horizontal);
  fill->SetFillAmount(0.5f);
  // A sliced panel: the 8-pixel green edge keeps its width on a 300 x 200 rectangle.
  RectTransform* panel = UIBuilder::Rect("panel", canvas->transform(), {0, 0}, {300, 200});
  panel->SetPosition({300, 1300, 0});
  auto* sliced = panel->gameObject()->AddComponent<Image>();
  // The texture is 32 pixels wide with an 8-pixel edge. Stretched as a whole to 300 pixels, the
  // edge would grow to 8 / 32 * 300 = 75 pixels and the probe at x = 165 would be green. Sliced,
  // the edge covers only x from 150 to 158, so that probe is white.
  sliced->SetSprite(SpriteFactory::Frame(32, 8, ColorFrom255(255, 255, 255), ColorFrom255(0, 255, 0), "frame"));
  sliced->SetType(Image::Type::Sliced);
  // Rich text with one coloured word.
  Text* text = nullptr;
  if (haveFonts) {
    RectTransform* label = UIBuilder::Rect("label", canvas->transform(), {0, 0}, {600, 100});
    label->SetPosition({700, 1000, 0});
    text = label->gameObject()->AddComponent<Text>();
    text->SetFontSize(60);
    text->SetColor(Colors::White);
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetText("Ok <color=#FF00FF>MAGENTA</color>");
  }

  window->Present();
  const std::string path = (dir_ / "frame.png").string();
  ASSERT_TRUE(window->Screenshot(path, &error)) << error;
  Picture pic(path);
  ASSERT_NE(pic.surface, nullptr) << IMG_GetError();
  // The probes are written in reference units, so they hold only if the picture has exactly the
  // reference size.
  ASSERT_EQ(pic.surface->w, UIConfig::ReferenceWidth);
  ASSERT_EQ(pic.surface->h, UIConfig::ReferenceHeight);

  EXPECT_TRUE(Near(pic.At(540, 960), 0, 0, 255));                                                      // box
  EXPECT_TRUE(Near(pic.At(static_cast<int>(discOnScreen.x), static_cast<int>(discOnScreen.y)), 255, 255, 0));  // disc
  EXPECT_TRUE(Near(pic.At(100, 100), 0, 0, 0));                                                        // background
  EXPECT_TRUE(Near(pic.At(400, 1700), 255, 0, 0));   // filled part of the bar
  EXPECT_TRUE(Near(pic.At(530, 1700), 255, 0, 0));
  EXPECT_TRUE(Near(pic.At(560, 1700), 0, 0, 0));     // past the fill
  EXPECT_TRUE(Near(pic.At(153, 1300), 0, 255, 0));   // left edge of the panel (8 px wide)
  EXPECT_TRUE(Near(pic.At(300, 1204), 0, 255, 0));   // bottom edge
  EXPECT_TRUE(Near(pic.At(165, 1300), 255, 255, 255));  // inside, just past the edge
  EXPECT_TRUE(Near(pic.At(300, 1300), 255, 255, 255));
  // Stays null when no font could be loaded.
  if (text) {
    auto magenta = [](SDL_Color c) { return c.r > 200 && c.g < 60 && c.b > 200; };
    auto white = [](SDL_Color c) { return c.r > 200 && c.g > 200 && c.b > 200; };
    // This rectangle is the label's own box, 600 x 100 around (700, 1000). Magenta pixels show
    // that the colour tag was applied, white ones that the text before it kept the label's colour.
    EXPECT_GT(pic.Count(400, 950, 1000, 1050, magenta), 200);
    EXPECT_GT(pic.Count(400, 950, 1000, 1050, white), 50);
  }
}

TEST_F(ScreenshotTest, RegisteredSourcesDrawShapesThatAreNotSceneObjects) {
  std::string error;
  auto window = Window::Create({.Headless = true}, &error);
  ASSERT_TRUE(window) << error;
  GameObject* camObject = Scene::CreateGameObject("Main Camera");
  camObject->SetTag("MainCamera");
  auto* camera = camObject->AddComponent<Camera>();
  camera->SetBackgroundColor(Colors::Black);
  camObject->transform()->SetPosition({0, 20, 0});
  camObject->transform()->SetEulerAngles({90, 0, 0});
  int calls = 0;
  // The source is called for its shapes when a frame is drawn, so the counter it holds by
  // reference tells how many frames really were.
  const int id = WorldShapes::AddSource([&](std::vector<WorldShape>& out) {
    ++calls;
    out.push_back({ShapeKind::Box, {-5, 0, 0}, 45.0f, {2, 2}, Colors::Green, 0});
  });
  for (int i = 0; i < 5; ++i) window->Present();
  EXPECT_EQ(calls, 0);  // headless frames are drawn only for a screenshot
  const std::string path = (dir_ / "shapes.png").string();
  ASSERT_TRUE(window->Screenshot(path, &error)) << error;
  EXPECT_EQ(calls, 1);
  // Removed before DrawNow below, so the counter must stay at 1 even though another draw is asked
  // for.
  WorldShapes::RemoveSource(id);
  const glm::vec3 at = camera->WorldToScreenPoint({-5, 0, 0});
  Picture pic(path);
  ASSERT_NE(pic.surface, nullptr);
  EXPECT_TRUE(Near(pic.At(static_cast<int>(at.x), static_cast<int>(at.y)), 0, 255, 0));
  window->DrawNow();
  EXPECT_EQ(calls, 1);
}

// Each effect shape reads apart in a picture: a ring and sparks leave their centre empty, a disc, a
// square, a diamond and a cross fill it; only the square reaches its corners.
TEST_F(ScreenshotTest, ParticleShapesAreDrawnApart) {
  std::string error;
  auto window = Window::Create({.Headless = true}, &error);
  ASSERT_TRUE(window) << error;
  GameObject* camObject = Scene::CreateGameObject("Main Camera");
  camObject->SetTag("MainCamera");
  auto* camera = camObject->AddComponent<Camera>();
  camera->SetBackgroundColor(Colors::Black);
  camObject->transform()->SetPosition({0, 40, 0});
  camObject->transform()->SetEulerAngles({90, 0, 0});
  // The order matters: centreLit and the indices 1, 3 and 4 further down refer to positions in
  // this array.
  const ParticleShape shapes[] = {ParticleShape::Disc,   ParticleShape::Ring,    ParticleShape::Sparks,
                                  ParticleShape::Square, ParticleShape::Diamond, ParticleShape::Cross};
  std::vector<glm::vec3> centres;
  for (int i = 0; i < 6; ++i) {
    auto* fx = Scene::CreateGameObject("fx")->AddComponent<ParticleSystem>();
    fx->SetShape(shapes[i]);
    fx->SetStartSize(8.0f);
    fx->SetStartLifetime(1.0f);
    fx->SetDuration(1.0f);
    fx->SetStartColor(Colors::White);
    // Lays the effects out in two rows of three, 8 units apart: index 0 lands at (-8, 0, 6) and
    // index 5 at (8, 0, -6).
    centres.push_back({-8.0f + 8.0f * static_cast<float>(i % 3), 0.0f, i < 3 ? 6.0f : -6.0f});
    fx->transform()->SetPosition(centres.back());
    fx->Play();
  }
  Engine::Instance().Tick(0.0f);  // newest particles at full colour, at 30 % of their size
  window->Present();
  const std::string path = (dir_ / "particles.png").string();
  ASSERT_TRUE(window->Screenshot(path, &error)) << error;
  Picture pic(path);
  ASSERT_NE(pic.surface, nullptr);
  // Everything drawn is white on black, so the red channel alone tells lit from unlit.
  auto lit = [&](glm::vec3 world) {
    const glm::vec3 s = camera->WorldToScreenPoint(world);
    return pic.At(static_cast<int>(s.x), static_cast<int>(s.y)).r > 60;
  };
  // Half the drawn size, 8 * 0.3 / 2 = 1.2 units. The corner probes are 1.08 away on both axes,
  // about 1.53 from the centre: inside a square of that half width, but outside a diamond, where
  // the two offsets may add up to 1.2 at most.
  const float r = 8.0f * 0.3f * 0.5f;
  const bool centreLit[] = {true, false, false, true, true, true};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(lit(centres[i]), centreLit[i]) << "shape " << i;
  EXPECT_TRUE(lit(centres[3] + glm::vec3(r * 0.9f, 0, r * 0.9f)));   // the square's corner
  EXPECT_FALSE(lit(centres[4] + glm::vec3(r * 0.9f, 0, r * 0.9f)));  // not the diamond's
  EXPECT_TRUE(lit(centres[1] + glm::vec3(r * 0.85f, 0, 0)));         // the ring's band
}

// The directory "missing" is never created, so the file can't be opened. The error must name the
// file, not just report a failure.
TEST_F(ScreenshotTest, ScreenshotToAnUnwritablePathFailsClearly) {
  std::string error;
  auto window = Window::Create({.Headless = true}, &error);
  ASSERT_TRUE(window) << error;
  window->Present();
  EXPECT_FALSE(window->Screenshot((dir_ / "missing" / "frame.png").string(), &error));
  EXPECT_NE(error.find("frame.png"), std::string::npos) << error;
}

// A small texture stretched over a large image keeps its whole shape: a disc reaches as far right and
// down as it does left and up.
TEST_F(ScreenshotTest, AStretchedDiscIsRoundOnEverySide) {
  std::string error;
  auto window = Window::Create({.Headless = true}, &error);
  ASSERT_TRUE(window) << error;
  Canvas* canvas = Canvas::Create("Canvas");
  // Off the pixel grid, as a popup's growing scale puts it.
  RectTransform* rect = UIBuilder::Rect("disc", canvas->transform(), {0, 0}, {400, 400});
  rect->SetPosition({540.4f, 960.4f, 0});
  // The disc ends up 400 * 0.93 = 372 pixels wide, so it should reach about 186 pixels each way.
  // One of the 16 texels covers about 23 pixels, so losing even half a texel on one side goes far
  // beyond the tolerance of 1.
  rect->SetLocalScale({0.93f, 0.93f, 1.0f});
  auto* disc = rect->gameObject()->AddComponent<Image>();
  disc->SetSprite(SpriteFactory::Disc(16, Colors::White, "disc"));
  window->Present();
  const std::string path = (dir_ / "disc.png").string();
  ASSERT_TRUE(window->Screenshot(path, &error)) << error;
  const Picture picture(path);
  ASSERT_NE(picture.surface, nullptr);
  auto white = [](SDL_Color c) { return c.r > 128; };
  // Walks from (540, 960) one pixel at a time and returns how many steps stay white. The limit of
  // 300 ends the walk even if the disc has no edge in that direction.
  auto reach = [&](int stepX, int stepY) {
    int n = 0;
    while (n < 300 && white(picture.At(540 + stepX * (n + 1), 960 + stepY * (n + 1)))) ++n;
    return n;
  };
  // One pixel of difference is allowed because the disc's centre lies 0.4 pixels off the point
  // where the walk starts.
  EXPECT_NEAR(reach(1, 0), reach(-1, 0), 1);
  EXPECT_NEAR(reach(0, -1), reach(0, 1), 1);
  EXPECT_GE(reach(1, 0), 160);
}

}  // namespace
}  // namespace engine
