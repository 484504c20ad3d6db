// The widgets drawn by the software renderer and read back from the written picture.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "WidgetTestScene.h"
#include "engine/render/Window.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteFactory.h"
#include "widgets/controls/OstraToggle.h"
#include "widgets/controls/UIToastMessage.h"
#include "widgets/graphics/CUIGradient.h"
#include "widgets/graphics/CUIShear.h"
#include "widgets/graphics/SlicedFilledImage.h"
#include "widgets/text/OstraStaticText.h"
#include "widgets/tween/OstraTweenColor.h"
#include "widgets/tween/OstraTweenNumberText.h"
#include "widgets/tween/OstraTweenPosition.h"

namespace widgets_test {
namespace {

using Dir = SlicedFilledImage::FillDirection;

// The picture as RGBA, read at screen points (origin bottom-left, like the UI).
class Picture {
public:
    explicit Picture(const std::string& path) {
        // IMG_Load returns null on failure; surface_ then stays null and ok() reports it. The
        // converted surface is a new one, so the loaded one is freed at once, and SDL_FreeSurface
        // accepts null. RGBA32 puts the bytes in the order r, g, b, a on any platform, which At
        // relies on.
        SDL_Surface* loaded = IMG_Load(path.c_str());
        if (loaded) surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
    }
    ~Picture() { SDL_FreeSurface(surface_); }
    // The surface is owned through a raw pointer, so a copy would free it twice.
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    bool ok() const { return surface_ != nullptr; }
    // Row 0 of a surface is at the top, so y is flipped: in a picture 1920 high, y 1700 reads row
    // 219. Rows are stepped by pitch, which is in bytes and may include padding. Nothing is
    // checked here: call it after ok(), with a point inside the picture.
    SDL_Color At(int x, int y) const {
        const auto* row = static_cast<const Uint8*>(surface_->pixels) + (surface_->h - 1 - y) * surface_->pitch;
        const Uint8* p = row + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }

private:
    SDL_Surface* surface_ = nullptr;
};

// The colours the bar checks tell apart: the frame sprite's green edge, its white centre, and
// black where nothing was drawn.
enum class Seen { Black, White, Green };

::testing::AssertionResult Shows(const Picture& pic, int x, int y, Seen expected) {
    const SDL_Color c = pic.At(x, y);
    // Each channel may be off by up to 15, which leaves room for blending and filtering. Alpha is
    // not compared.
    auto near = [&](int r, int g, int b) { return std::abs(c.r - r) < 16 && std::abs(c.g - g) < 16 && std::abs(c.b - b) < 16; };
    const bool match = expected == Seen::Black ? near(0, 0, 0) : expected == Seen::White ? near(255, 255, 255) : near(0, 255, 0);
    if (match) return ::testing::AssertionSuccess();
    // The channels are cast to int because a stream would print Uint8 values as characters.
    return ::testing::AssertionFailure() << "(" << x << "," << y << ") is " << int(c.r) << "," << int(c.g) << "," << int(c.b);
}

// Draws the scene in a headless window. The helpers place widgets by screen point, so a test can
// look for a widget in the picture at the coordinates it gave.
class RenderedWidgetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        window = engine::Window::Create({.Headless = true}, &error);
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use window
        // without checking it.
        ASSERT_TRUE(window) << error;
        frame = engine::SpriteFactory::Frame(32, 8, engine::Colors::White, engine::Colors::Green, "frame");
    }
    // The rectangle is created at offset 0 and then moved by SetPosition, so centre is a screen
    // point and not an offset from an anchor.
    engine::RectTransform* Place(const std::string& name, glm::vec2 centre, glm::vec2 size) {
        engine::RectTransform* rt = engine::UIBuilder::Rect(name, scene.canvas->transform(), {0, 0}, size);
        rt->SetPosition({centre.x, centre.y, 0});
        return rt;
    }
    // The bars share the one frame sprite; colour and shear are left to the caller.
    SlicedFilledImage* Bar(const std::string& name, glm::vec2 centre, glm::vec2 size, Dir direction, float fill) {
        auto* bar = Place(name, centre, size)->gameObject()->AddComponent<SlicedFilledImage>();
        bar->SetSprite(frame);
        bar->SetFillDirection(direction);
        bar->SetFillAmount(fill);
        return bar;
    }
    // With a parent the label sits at the middle of it and centre is ignored, which is why such
    // callers pass {}.
    engine::Text* Label(const std::string& name, glm::vec2 centre, glm::vec2 size, int fontSize, const std::string& text,
                        engine::Transform* parent = nullptr) {
        engine::RectTransform* rt = parent ? engine::UIBuilder::Rect(name, parent, {0, 0}, size) : Place(name, centre, size);
        auto* label = rt->gameObject()->AddComponent<engine::Text>();
        label->SetFontSize(fontSize);
        label->SetAlignment(engine::TextAnchor::MiddleCenter);
        label->SetText(text);
        return label;
    }
    // Present must come before Screenshot, so that the picture holds the current state of the
    // scene. The check is an EXPECT because ASSERT cannot be used in a function that returns a
    // value; on failure the path is still returned and the test is marked as failed.
    std::string Shoot(const std::string& file) {
        const std::filesystem::path dir = std::filesystem::path(OSTRA_BINARY_DIR) / "test-pictures";
        std::filesystem::create_directories(dir);
        const std::string path = (dir / file).string();
        std::string error;
        window->Present();
        EXPECT_TRUE(window->Screenshot(path, &error)) << error;
        return path;
    }

    WidgetTestScene scene;
    std::unique_ptr<engine::Window> window;
    std::shared_ptr<engine::Sprite> frame;
};

TEST_F(RenderedWidgetsTest, FillBarsKeepTheirFramedEndsAndShowOnlyTheirFraction) {
    // 400 x 40 bars from x 340 to 740; the frame's edge is 8 pixels wide.
    Bar("half", {540, 1700}, {400, 40}, Dir::Right, 0.5f);
    Bar("full", {540, 1600}, {400, 40}, Dir::Right, 1.0f);
    // 0.3 of 400 is 120, so this one covers x 620 to 740.
    Bar("left", {540, 1500}, {400, 40}, Dir::Left, 0.3f);
    // 0.01 of 400 is 4, so the fill stops at x 344, halfway through the 8-pixel border.
    Bar("edge", {540, 1400}, {400, 40}, Dir::Right, 0.01f);
    Bar("up", {100, 1000}, {40, 400}, Dir::Up, 0.25f);  // y 800 to 1200
    Picture pic(Shoot("fill-bars.png"));
    ASSERT_TRUE(pic.ok()) << IMG_GetError();

    // Half: the left corner keeps its 8 pixels on a bar 12 times the sprite's width; the fill edge
    // cuts the centre; the right end is not drawn.
    EXPECT_TRUE(Shows(pic, 343, 1700, Seen::Green));
    EXPECT_TRUE(Shows(pic, 347, 1700, Seen::Green));
    // The border ends at x 348. If the 32-pixel sprite were simply stretched to 400, its edge
    // would be 100 pixels wide and this point would be green.
    EXPECT_TRUE(Shows(pic, 350, 1700, Seen::White));
    // The bar spans y 1680 to 1720, so these two points lie in the lower and upper borders, which
    // run along the whole filled length.
    EXPECT_TRUE(Shows(pic, 400, 1683, Seen::Green));
    EXPECT_TRUE(Shows(pic, 400, 1717, Seen::Green));
    // The fill edge is at x 540; this point and the next lie 10 pixels on either side of it.
    EXPECT_TRUE(Shows(pic, 530, 1700, Seen::White));
    EXPECT_TRUE(Shows(pic, 550, 1700, Seen::Black));
    EXPECT_TRUE(Shows(pic, 737, 1700, Seen::Black));
    // Full: both framed ends.
    EXPECT_TRUE(Shows(pic, 737, 1600, Seen::Green));
    // The right border starts at x 732, so this point is just inside the centre.
    EXPECT_TRUE(Shows(pic, 730, 1600, Seen::White));
    EXPECT_TRUE(Shows(pic, 343, 1600, Seen::Green));
    // Left: 120 pixels from the right end.
    EXPECT_TRUE(Shows(pic, 737, 1500, Seen::Green));
    // The fill edge is at x 620, between this point and the next.
    EXPECT_TRUE(Shows(pic, 640, 1500, Seen::White));
    EXPECT_TRUE(Shows(pic, 600, 1500, Seen::Black));
    EXPECT_TRUE(Shows(pic, 343, 1500, Seen::Black));
    // A fill edge inside the left border: only 4 pixels of it.
    EXPECT_TRUE(Shows(pic, 342, 1400, Seen::Green));
    // Inside the sprite's border but past the fill edge at 344. The border is cut there, not
    // squeezed into the 4 pixels.
    EXPECT_TRUE(Shows(pic, 347, 1400, Seen::Black));
    EXPECT_TRUE(Shows(pic, 540, 1400, Seen::Black));
    // Up: 100 pixels from the bottom.
    EXPECT_TRUE(Shows(pic, 100, 803, Seen::Green));
    // The fill ends at y 900, between this point and the next.
    EXPECT_TRUE(Shows(pic, 100, 880, Seen::White));
    EXPECT_TRUE(Shows(pic, 100, 950, Seen::Black));
    EXPECT_TRUE(Shows(pic, 100, 1197, Seen::Black));
}

// A screen's worth of widgets in one picture (written to the build folder to be looked at).
TEST_F(RenderedWidgetsTest, APictureOfSeveralWidgets) {
    auto* title = Label("Title", {540, 1820}, {1000, 90}, 56, "Widgets");
    title->SetColor(engine::Colors::White);

    // Bars: experience (sheared), HP, a vertical gauge.
    SlicedFilledImage* exp = Bar("ExpBar", {540, 1680}, {800, 50}, Dir::Right, 0.62f);
    exp->SetColor(engine::ColorFrom255(90, 200, 255));
    exp->shearX = 0.0f;
    exp->shearY = 20.0f;
    SlicedFilledImage* hp = Bar("HpBar", {540, 1580}, {800, 40}, Dir::Right, 0.35f);
    hp->SetColor(engine::ColorFrom255(255, 90, 90));
    Bar("Gauge", {120, 1100}, {60, 600}, Dir::Up, 0.7f)->SetColor(engine::ColorFrom255(255, 220, 80));

    // A gradient banner and a sheared badge.
    auto* banner = Place("Banner", {580, 1400}, {700, 120})->gameObject();
    banner->AddComponent<engine::Image>();
    auto* gradient = banner->AddComponent<CUIGradient>();
    // Three colour keys, then two alpha keys that keep the whole banner opaque.
    gradient->gradient.SetKeys({{engine::ColorFrom255(255, 60, 60), 0.0f}, {engine::ColorFrom255(255, 230, 60), 0.5f},
                                {engine::ColorFrom255(60, 120, 255), 1.0f}},
                               {{1.0f, 0.0f}, {1.0f, 1.0f}});
    Label("BannerText", {}, {700, 120}, 48, "Boss incoming!", banner->transform())->SetColor(engine::Colors::Black);
    auto* badge = Place("Badge", {540, 1180}, {360, 110})->gameObject()->AddComponent<CUIShear>();
    badge->SetSprite(frame);
    // Sliced keeps the frame's edge 8 pixels wide although the badge is far larger than the
    // sprite.
    badge->SetType(engine::Image::Type::Sliced);
    badge->SetColor(engine::ColorFrom255(200, 120, 255));
    badge->shearX = 8.0f;
    badge->shearY = -20.0f;
    Label("BadgeText", {}, {360, 110}, 44, "SALE", badge->transform())->SetColor(engine::Colors::Black);

    // Two switches, on and off.
    for (int i = 0; i < 2; ++i) {
        // The first switch is at x 440, the second at x 640.
        engine::RectTransform* root = Place(i == 0 ? "Toggle_On" : "Toggle_Off", {440.0f + 200.0f * i, 980}, {140, 60});
        // Kept inactive while it is put together, so the toggle does not wake before its tweens
        // and positions are set. Init follows the activation.
        root->gameObject()->SetActive(false);
        auto* bg = root->gameObject()->AddComponent<engine::Image>();
        bg->SetSprite(frame);
        bg->SetType(engine::Image::Type::Sliced);
        auto* bgTween = root->gameObject()->AddComponent<OstraTweenColor>();
        engine::RectTransform* knob = engine::UIBuilder::Rect("Knob", root, {0, 0}, {50, 50});
        knob->gameObject()->AddComponent<engine::Image>()->SetSprite(engine::SpriteFactory::Disc(64, engine::Colors::White, "knob"));
        auto* knobTween = knob->gameObject()->AddComponent<OstraTweenPosition>();
        auto* toggle = root->gameObject()->AddComponent<OstraToggle>();
        toggle->OtwToggleBg = bgTween;
        toggle->OtwToggleBtn = knobTween;
        // Offsets from the middle of the switch: the knob's half width of 25 plus 40 is 65, which
        // leaves 5 pixels to the edge of the 140-wide background.
        toggle->PosToggleOff = {-40, 0, 0};
        toggle->PosToggleOn = {40, 0, 0};
        root->gameObject()->SetActive(true);
        toggle->Init(i == 0, nullptr);
    }

    // A counter mid-count, a static text from the text lookup, and the toast.
    auto* gold = Label("TxtGold", {540, 840}, {600, 90}, 64, "");
    gold->SetColor(engine::ColorFrom255(255, 215, 0));
    auto* counter = gold->gameObject()->AddComponent<OstraTweenNumberText>();
    counter->TxtValue = gold;
    // Must be in place before SetTextIndex below, which looks up its text at once and would
    // otherwise leave "authored" on the label.
    WidgetHostPort::Main().GetText = [](int index) { return index == 1010 ? std::string("Confirm") : std::string(); };
    auto* confirm = Label("TxtConfirm", {540, 720}, {600, 80}, 52, "authored");
    confirm->SetColor(engine::Colors::White);
    confirm->gameObject()->AddComponent<OstraStaticText>()->SetTextIndex(1010);

    engine::RectTransform* toastRoot = Place("Toast", {540, 520}, {760, 110});
    toastRoot->gameObject()->SetActive(false);
    auto* toastBg = toastRoot->gameObject()->AddComponent<engine::Image>();
    toastBg->SetSprite(frame);
    toastBg->SetType(engine::Image::Type::Sliced);
    auto* fadeBg = toastRoot->gameObject()->AddComponent<OstraTweenColor>();
    fadeBg->StartColor = engine::ColorFrom255(60, 60, 80);
    // The same colour with alpha 0, so the background fades out without changing its hue.
    fadeBg->EndColor = engine::ColorFrom255(60, 60, 80, 0);
    fadeBg->Loop = 1;  // a toast's fades must end, or it never hides
    // InQuint follows the fifth power of the elapsed fraction, so the toast stays almost solid for
    // most of its time. When the picture is taken, 0.625 of 3 s has passed, and 0.21 to the fifth
    // is about 0.0004.
    fadeBg->EaseType = engine::Ease::InQuint;
    auto* toastText = Label("TxtMsg", {}, {760, 110}, 44, "", toastRoot);
    auto* fadeTxt = toastText->gameObject()->AddComponent<OstraTweenColor>();
    fadeTxt->EndColor = {1, 1, 1, 0};
    fadeTxt->Loop = 1;
    fadeTxt->EaseType = engine::Ease::InQuint;
    auto* toast = toastRoot->gameObject()->AddComponent<UIToastMessage>();
    toast->TxtMsg = toastText;
    toast->OtwFadeBg = fadeBg;
    toast->OtwFadeTxt = fadeTxt;

    counter->CountTo(0, 12500, 1.0f, 0.0f, nullptr, nullptr);
    toast->Show("Not enough gems", 3.0f);
    // 0.625 s: the count of 1 s is still under way and the toast of 3 s is still up, so the
    // picture shows both at work.
    WidgetTestScene::Frames(5);
    EXPECT_TRUE(toastRoot->gameObject()->activeSelf());
    EXPECT_EQ(confirm->text(), "Confirm");
    const std::string path = Shoot("widgets.png");
    Picture pic(path);
    ASSERT_TRUE(pic.ok()) << IMG_GetError();
    // The gradient runs red to blue from left to right.
    const SDL_Color left = pic.At(240, 1360), right = pic.At(920, 1360);
    EXPECT_GT(left.r, 200);
    EXPECT_LT(left.b, 100);
    EXPECT_GT(right.b, 200);
    EXPECT_LT(right.r, 100);
    std::printf("picture: %s\n", path.c_str());
}

}  // namespace
}  // namespace widgets_test
