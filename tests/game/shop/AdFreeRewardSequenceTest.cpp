// After the ad-free purchase the thanks notice comes first; its OK opens the gem popup, whose close
// opens the gold popup (counts in plain decimals), and nothing follows the last.
#include "ShopTestScene.h"

#include <string>
#include "ui/lobby/UIPopup_Alert.h"
#include "ui/shop/UIPopup_AdFreeProduct.h"
#include "ui/shop/UIPopup_RewardComplete.h"

namespace shop_test {
namespace {

class AdFreeRewardSequenceTest : public ShopTestScene {};

TEST_F(AdFreeRewardSequenceTest, ThanksThenGemsThenGold) {
    OpenShop();
    const Ostra79::TableProduct* row = Product(5017);
    ASSERT_NE(row, nullptr);
    ASSERT_GT(row->RFreeGem, 0);
    ASSERT_GT(row->RGold, 0);
    lobby_->PopupAdFreeProduct->Init();
    Press("UIPopup_AdFreeProduct.OnClickBuy");
    UIPopup_RewardComplete* reward = lobby_->PopupRewardComplete;
    ASSERT_TRUE(AlertShows(UIPopup_AdFreeProduct::ThanksTextIndex));
    EXPECT_FALSE(Shown(reward));

    ui_->PopupAlert->OnClickYes();
    Frames(1);
    ASSERT_TRUE(Shown(reward));
    Seconds(0.6f);
    // The free gems and gold with the bonus row's share, as the popup showed them.
    EXPECT_EQ(TextOf(reward->TxtCount), std::to_string(row->RFreeGem + 30));
    DismissGlobalAlert();
    Press("UIPopup_RewardComplete.OnClickClose");
    Frames(1);
    ASSERT_TRUE(Shown(reward));
    Seconds(0.6f);
    EXPECT_EQ(TextOf(reward->TxtCount), std::to_string(data_->ScaleRewardCount(row->RGold + 300)));
    DismissGlobalAlert();
    Press("UIPopup_RewardComplete.OnClickClose");
    Frames(2);
    EXPECT_FALSE(Shown(reward));
    EXPECT_FALSE(Shown(ui_->PopupAlert));
}

}  // namespace
}  // namespace shop_test
