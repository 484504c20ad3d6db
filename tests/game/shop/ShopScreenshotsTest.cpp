// Pictures of the shop as a player sees it, drawn headless by the software renderer: the shop tab,
// an equipment chest's result, the chance popup and a package offered on the battle tab, in English,
// Japanese and Arabic.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "game/common/GalleryShots.h"

#include "ShopTestScene.h"
#include "engine/render/Window.h"
#include "engine/text/TextRasterizer.h"
#include "ui/shop/UIPopup_PackageProduct.h"

namespace shop_test {
namespace {

struct Shot {
    const char* Suffix;
    LanguageType Language;
};

class ShopScreenshotsTest : public ShopTestScene, public ::testing::WithParamInterface<Shot> {
protected:
    void SetUp() override {
        std::string error;
        window_ = engine::Window::Create({.Headless = true}, &error);
        ASSERT_TRUE(window_) << error;
        ASSERT_TRUE(engine::TextRasterizer::Main().Init(&error)) << error;
        ShopTestScene::SetUp();
        data_->SetLanguage(static_cast<int>(GetParam().Language));
        ui_->RefreshTexts();
        ui_->ApplyTextDirection();
        data_->SetGold(12450);
        data_->SetGem(1320);
        data_->SetChip(48);
        data_->AddRecommendPackage(PackageType::ShopPack_Beginner);
    }
    void TearDown() override {
        ShopTestScene::TearDown();
        window_.reset();
    }
    void Shoot(const std::string& name) {
        const std::filesystem::path folder = std::filesystem::path(OSTRA_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(folder);
        std::string error;
        window_->Present();
        EXPECT_TRUE(window_->Screenshot(gallery::ShotPath(folder, name, GetParam().Suffix), &error)) << error;
    }

    std::unique_ptr<engine::Window> window_;
};

TEST_P(ShopScreenshotsTest, ShopTab) {
    OpenShop();
    Seconds(0.5f);
    ASSERT_TRUE(Shown(shop_));
    Shoot("shop_tab");
    shop_->ScrollToGoldGem();
    Seconds(0.2f);
    Shoot("shop_gems_gold");
}

TEST_P(ShopScreenshotsTest, ChestResult) {
    OpenShop();
    Press("UICtrl_ShopProductSlot.OnClickBuy#5");
    Seconds(ChestSeconds + 2.5f);
    ASSERT_TRUE(Shown(ui_->PopupGachaResult));
    Shoot("chest_result");
}

TEST_P(ShopScreenshotsTest, ChancePopup) {
    OpenShop();
    Press("UICtrl_ShopProductSlot.OnClickChanceInfo#5");
    Seconds(0.2f);
    ASSERT_TRUE(Shown(lobby_->PopupGachaInfo));
    Shoot("chest_chances");
}

TEST_P(ShopScreenshotsTest, PackagePopupFromTheBattleTab) {
    data_->AddRecommendPackage(PackageType::WPack_ShotGun);
    EnterLobby();
    ui_->RefreshBattlePackageButtons();
    Seconds(1.1f);
    Shoot("battle_package_button");
    Press("UICtrl_PackageBtn.OnClickOpenPackage");
    Seconds(0.2f);
    ASSERT_TRUE(Shown(lobby_->PopupPackageProduct));
    Shoot("package_popup");
}

INSTANTIATE_TEST_SUITE_P(Languages, ShopScreenshotsTest,
                         ::testing::Values(Shot{"en", LanguageType::EN}, Shot{"jp", LanguageType::JP}, Shot{"ar", LanguageType::AR}),
                         [](const auto& info) { return std::string(info.param.Suffix); });

INSTANTIATE_TEST_SUITE_P(Gallery, ShopScreenshotsTest, ::testing::ValuesIn(gallery::Shots<Shot>()),
                         [](const auto& info) { return std::string(info.param.Suffix); });

}  // namespace
}  // namespace shop_test
