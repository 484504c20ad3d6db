// A package with a weapon shows its goods one reward popup after another and, once the last is
// closed, the weapon's chest and its result card.
#include "ShopTestScene.h"

#include "tables/TableWeapon.h"
#include "ui/shop/UIPopup_PackageProduct.h"
#include "ui/shop/UIPopup_RewardComplete.h"
#include "ui/shop/UIPopup_ShopGachaRes.h"

namespace shop_test {
namespace {

class WeaponPackageChestTest : public ShopTestScene {};

TEST_F(WeaponPackageChestTest, TheWeaponsChestFollowsTheLastRewardPopup) {
    OpenShop();
    UIPopup_PackageProduct* popup = lobby_->PopupPackageProduct;
    popup->Init(PackageType::WPack_ShotGun);
    const Ostra79::TableWeapon* weapon = data_->GetWeaponTableRow(Product(5005)->RWeaponIndex);
    ASSERT_NE(weapon, nullptr);
    Press("UIPopup_PackageProduct.OnClickBuy");
    UIPopup_RewardComplete* reward = lobby_->PopupRewardComplete;
    ASSERT_NE(reward, nullptr);

    int popups = 0;
    while (Shown(reward) && popups < 5) {
        ++popups;
        Seconds(0.6f);
        ASSERT_TRUE(reward->CanClose());
        EXPECT_FALSE(Shown(ui_->PopupGachaResult)) << "the chest waits for the goods";
        DismissGlobalAlert();
        Press("UIPopup_RewardComplete.OnClickClose");
        Frames(1);
    }
    EXPECT_EQ(popups, 3);  // gems, gold, chips
    Seconds(0.8f + ChestSeconds + 0.3f);
    ASSERT_TRUE(Shown(ui_->PopupGachaResult));
    EXPECT_TRUE(Shown(ui_->PopupGachaResult->ImgWSlotBg));
    EXPECT_EQ(TextOf(ui_->PopupGachaResult->TxtWName), data_->GetText(weapon->WEAPON_NAME));
    EXPECT_TRUE(data_->IsWeaponOwned(static_cast<WeaponType>(weapon->WEAPON_TYPE)));
}

}  // namespace
}  // namespace shop_test
