// The frame-time label and the camera snapshot as the game runs: drawn and captured by the engine's
// own renderer, over the game's scene, with nothing installed by the test.
#include <gtest/gtest.h>

#include <string>

#include "HeadlessGameScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Text.h"
#include "engine/ui/Texture2D.h"
#include "framework/CameraSnapshot.h"
#include "framework/FPS_Check.h"
#include "game/common/ScreenshotPicture.h"

namespace {

class FrameTimeLabelTest : public HeadlessGameScene {
protected:
    FrameTimeLabelTest() : HeadlessGameScene("ostra79_frametime_") {}
};

TEST_F(FrameTimeLabelTest, TheLabelIsDrawnAtTheTopLeftInItsColour) {
    auto* check = engine::Scene::CreateGameObject("FPS_Check")->AddComponent<FPS_Check>();
    check->fFont_Size = 25;
    check->Red = 1.0f;
    check->Green = 0.0f;
    check->Blue = 1.0f;
    Seconds(0.5f);
    ASSERT_NE(check->Label(), nullptr);
    EXPECT_EQ(check->Label()->text(), check->LabelText());
    EXPECT_EQ(check->Label()->fontSize(), engine::Screen::height() * 2 / 25);

    const game_test::ScreenshotPicture picture(Shoot("frame_time_label.png"));
    ASSERT_NE(picture.surface, nullptr);
    // Magenta ink on the label's one line, from the top-left corner down one font size (the text
    // runs past its rectangle of height / 50, as an immediate-mode label's does), which nothing
    // else of the lobby paints; none below that line.
    const int line = check->Label()->fontSize();
    const int h = picture.surface->h;
    int inked = 0;
    int below = 0;
    for (int y = h - 3 * line; y < h; ++y)
        for (int x = 0; x < picture.surface->w; ++x) {
            const SDL_Color c = picture.At(x, y);
            const bool magenta = c.r > 200 && c.g < 60 && c.b > 200;
            if (y >= h - line) inked += magenta ? 1 : 0;
            if (y < h - line * 3 / 2) below += magenta ? 1 : 0;
        }
    EXPECT_EQ(below, 0);  // one line: no wrapping
    EXPECT_GT(inked, 500);
}

TEST_F(FrameTimeLabelTest, TheSnapshotRendersWhatTheCameraSees) {
    engine::GameObject* cameraObject = engine::Scene::CreateGameObject("SnapshotCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetBackgroundColor(engine::Colors::Black);
    cameraObject->transform()->SetPosition({500.0f, 10.0f, 500.0f});
    cameraObject->transform()->SetEulerAngles({90.0f, 0.0f, 0.0f});
    engine::GameObject* shown = engine::Scene::CreateGameObject("Shown");
    shown->transform()->SetPosition({500.0f, 0.0f, 500.0f});
    auto* shape = shown->AddComponent<engine::ShapeRenderer>();
    shape->SetShape(engine::ShapeKind::Box);
    shape->SetSize({3.0f, 3.0f});
    shape->SetColor(engine::Colors::Red);
    shown->SetActive(false);
    const auto texture = CameraSnapshot::Capture(camera, shown, 64, 64);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->GetPixel(texture->width() / 2, texture->height() / 2), engine::Colors::Red);
    EXPECT_EQ(texture->GetPixel(1, 1), engine::Colors::Black);
    EXPECT_FALSE(shown->activeSelf());
}

}  // namespace
