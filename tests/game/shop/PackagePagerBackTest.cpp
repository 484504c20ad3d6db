// The shop's package pager goes back a page by its handler name and stops at the first page.
#include "ShopTestScene.h"

#include "ui/shop/UICtrl_ShopPackageSlot.h"

namespace shop_test {
namespace {

class PackagePagerBackTest : public ShopTestScene {};

TEST_F(PackagePagerBackTest, BackToThePreviousPageAndNoFurtherThanTheFirst) {
    data_->AddRecommendPackage(PackageType::ShopPack_Beginner);
    OpenShop();
    ASSERT_TRUE(shop_->PackList.has_value());
    ASSERT_GE(shop_->PackList->size(), 2u);
    Press("UISubPanel_Shop.OnClickNextPack");
    ASSERT_EQ(shop_->CurrPackIndex, 1);
    ASSERT_TRUE(Shown(shop_->GoPrevPackBtn));
    Press("UISubPanel_Shop.OnClickPrevPack");
    EXPECT_EQ(shop_->CurrPackIndex, 0);
    EXPECT_EQ(shop_->PackageSlot->ShownPackage(), (*shop_->PackList)[0]);
    EXPECT_FALSE(Shown(shop_->GoPrevPackBtn));
    EXPECT_TRUE(Shown(shop_->GoNextPackBtn));
    shop_->OnClickPrevPack();  // the first page: nothing
    EXPECT_EQ(shop_->CurrPackIndex, 0);
}

}  // namespace
}  // namespace shop_test
