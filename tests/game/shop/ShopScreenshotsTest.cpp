// Pictures of the shop as a player sees it, drawn headless by the software renderer: the shop tab,
// an equipment chest's result, the chance popup and a package offered on the battle tab, in English,
// Japanese and Arabic.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "game/common/GalleryShots.h"

#include "ShopTestScene.h"
#include "game/lobby/LobbyScreenshotScene.h"
#include "ui/shop/UIPopup_PackageProduct.h"

namespace shop_test {
namespace {

using lobby_test::Shot;

// Renders the shop's screens once per test parameter, each parameter being a Shot with a language.
// SetUp fills the wallet and offers one package before a test opens the lobby, so the screens are
// built from fixed amounts. A test then presses buttons by handler name, lets scene time run so
// that animations settle, and calls Shoot. Popups are asserted to be shown first, so a press that
// opened nothing fails the test instead of yielding a misleading picture.
class ShopScreenshotsTest : public lobby_test::LobbyScreenshotScene<ShopTestScene> {
protected:
    void SetUp() override {
        lobby_test::LobbyScreenshotScene<ShopTestScene>::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so without this
        // check data_ would be used half set up.
        if (HasFatalFailure()) return;
        data_->SetGold(12450);
        data_->SetGem(1320);
        data_->SetChip(48);
        data_->AddRecommendPackage(PackageType::ShopPack_Beginner);
    }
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
    // ChestSeconds covers the fade, shake and opening; the further 2.5 s leaves the result popup
    // time to appear and settle.
    Seconds(ChestSeconds + 2.5f);
    ASSERT_TRUE(Shown(ui_->PopupGachaResult));
    Shoot("chest_result");
}

TEST_P(ShopScreenshotsTest, ChipChestResult) {
    OpenShop();
    Press("UICtrl_ShopProductSlot.OnClickBuy#2");
    Seconds(ChestSeconds + 2.5f);
    ASSERT_TRUE(Shown(ui_->PopupGachaResult));
    Shoot("chip_chest_result");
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
    // The package was added after SetUp, so the battle tab's buttons are refreshed before one is
    // pressed.
    ui_->RefreshBattlePackageButtons();
    Seconds(1.1f);
    Shoot("battle_package_button");
    Press("UICtrl_PackageBtn.OnClickOpenPackage");
    Seconds(0.2f);
    ASSERT_TRUE(Shown(lobby_->PopupPackageProduct));
    Shoot("package_popup");
}

TEST_P(ShopScreenshotsTest, StarterPackagePopup) {
    data_->AddRecommendPackage(PackageType::FirstPack);
    EnterLobby();
    ui_->RefreshBattlePackageButtons();
    Seconds(1.1f);
    Press("UICtrl_PackageBtn.OnClickOpenPackage");
    Seconds(0.2f);
    ASSERT_TRUE(Shown(lobby_->PopupPackageProduct));
    Shoot("package_popup_starter");
}

INSTANTIATE_TEST_SUITE_P(Languages, ShopScreenshotsTest,
                         ::testing::Values(Shot{"en", LanguageType::EN}, Shot{"jp", LanguageType::JP}, Shot{"ar", LanguageType::AR}),
                         [](const auto& info) { return std::string(info.param.Suffix); });

// Runs the same tests again for the gallery's shots. The suffix becomes part of the test name, so
// it must be unique within one instantiation.
INSTANTIATE_TEST_SUITE_P(Gallery, ShopScreenshotsTest, ::testing::ValuesIn(gallery::Shots<Shot>()),
                         [](const auto& info) { return std::string(info.param.Suffix); });

}  // namespace
}  // namespace shop_test
