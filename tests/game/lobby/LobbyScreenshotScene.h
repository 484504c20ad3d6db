#pragma once
// A lobby scene drawn headless in one language per test case: the window and the text rasterizer
// come up before the scene so its texts are shaped, the scene is switched to the case's language,
// and Shoot writes build/<preset>/screenshots/<name>_<suffix>.png (or the gallery's
// <folder>/<suffix>/<name>.png while one is written). Scene is the lobby fixture the
// screens need (LobbyTestScene or one built on it).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/Window.h"
#include "engine/text/TextRasterizer.h"
#include "game/common/GalleryShots.h"
#include "game/lobby/LobbyTestScene.h"

namespace lobby_test {

// One language a screen is drawn in, and the suffix its pictures carry.
struct Shot {
    const char* Suffix;
    LanguageType Language;
};

template <class Scene>
class LobbyScreenshotScene : public Scene, public ::testing::WithParamInterface<Shot> {
protected:
    void SetUp() override {
        std::string error;
        window_ = engine::Window::Create({.Headless = true}, &error);
        ASSERT_TRUE(window_) << error;
        ASSERT_TRUE(engine::TextRasterizer::Main().Init(&error)) << error;
        Scene::SetUp();
        if (this->HasFatalFailure()) return;
        this->data_->SetLanguage(static_cast<int>(this->GetParam().Language));
        this->ui_->RefreshTexts();
        this->ui_->ApplyTextDirection();
    }
    void TearDown() override {
        Scene::TearDown();
        window_.reset();
    }

    void Shoot(const std::string& name) {
        const std::filesystem::path folder = std::filesystem::path(OSTRA_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(folder);
        const std::string path = gallery::ShotPath(folder, name, this->GetParam().Suffix);
        std::string error;
        window_->Present();
        EXPECT_TRUE(window_->Screenshot(path, &error)) << error;
    }

    std::unique_ptr<engine::Window> window_;
};

}  // namespace lobby_test
