// What the shop, its package page and the package popup show when the server's login reply lists
// the product: the reply's amounts and the bonuses of the entry with the same store key, in place of
// the table's. The reply is a recorded one (no game server runs in these tests).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "ShopTestScene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/CommonExtensionUtil.h"
#include "net/CDataNetPlayerLogin.h"
#include "ui/shop/UICtrl_ShopPackageSlot.h"
#include "ui/shop/UIPopup_PackageProduct.h"

namespace shop_test {
namespace {

// A login reply as the server sends it (plain members), cut to the lists the shop reads.
constexpr const char* kRecordedLoginReply = R"({
  "_bEncData": false, "ResultCode": 1000, "Message": "", "Uid": 4242000000123, "AuthKey": "auth-7f3a",
  "RecommendPackageList": [
    {"ProductIdx": 3002, "StoreKey": "gem.pack.2", "RecommendText1": "", "RecommendText2": "", "RecommendText3": "",
     "CashGem": 320, "FreeGem": 40, "Gold": 0, "Chip": 0, "PackWeaponIdx": 0, "RecommendValue1": 0, "RecommendValue2": 0},
    {"ProductIdx": 3003, "StoreKey": "gem.pack.3", "RecommendText1": "", "RecommendText2": "", "RecommendText3": "",
     "CashGem": 0, "FreeGem": 0, "Gold": 0, "Chip": 0, "PackWeaponIdx": 0, "RecommendValue1": 0, "RecommendValue2": 0},
    {"ProductIdx": 5009, "StoreKey": "pack.beginner", "RecommendText1": "", "RecommendText2": "", "RecommendText3": "",
     "CashGem": 0, "FreeGem": 600, "Gold": 12000, "Chip": 250, "PackWeaponIdx": 0, "RecommendValue1": 0, "RecommendValue2": 0},
    {"ProductIdx": 5005, "StoreKey": "pack.shotgun", "RecommendText1": "", "RecommendText2": "", "RecommendText3": "",
     "CashGem": 10, "FreeGem": 120, "Gold": 4000, "Chip": 0, "PackWeaponIdx": 104001, "RecommendValue1": 0, "RecommendValue2": 0}
  ],
  "PackageList": [
    {"PackageId": "gem.pack.2", "PackageValue1": 0, "PackageValue2": 0, "PackageValue3": 15},
    {"PackageId": "pack.beginner", "PackageValue1": 1000, "PackageValue2": 50, "PackageValue3": 100}
  ]
})";

class ShopLoginReplyTest : public ShopTestScene {
protected:
    void ReceiveLoginReply() {
        auto login = std::make_shared<CDataNetPlayerLogin>(false, false);
        ASSERT_TRUE(login->ParseLoadedData(kRecordedLoginReply, false));
        data_->DataNetPlayerLogin = login;
    }
    void TearDown() override {
        data_->DataNetPlayerLogin.reset();
        ShopTestScene::TearDown();
    }
    UICtrl_ShopProductSlot* GemSlotOf(int productIndex) const {
        for (UICtrl_ShopProductSlot* slot : shop_->GemSlot)
            if (slot->TableData != nullptr && slot->TableData->ProductIndex == productIndex) return slot;
        return nullptr;
    }
};

TEST_F(ShopLoginReplyTest, TheLookupsGiveTheReplysEntriesAndNothingWithoutAReply) {
    EXPECT_EQ(data_->FindLoginListEntryById(5009), nullptr);
    EXPECT_FALSE(data_->GetLoginPackageAmounts(5009).has_value());
    ReceiveLoginReply();
    ASSERT_NE(data_->FindLoginListEntryById(5009), nullptr);
    EXPECT_EQ(data_->FindLoginListEntryById(5009)->StoreKey(), "pack.beginner");
    EXPECT_EQ(data_->FindLoginListEntryById(0), nullptr);
    EXPECT_EQ(data_->FindLoginListEntryById(5010), nullptr);
    ASSERT_NE(data_->FindLoginListEntryByKey("pack.beginner"), nullptr);
    EXPECT_EQ(data_->FindLoginListEntryByKey("pack.beginner")->ChipBonus(), 50);
    EXPECT_EQ(data_->FindLoginListEntryByKey("pack.other"), nullptr);
    // The shotgun pack has no bonus entry: its own amounts only.
    EXPECT_EQ(data_->GetLoginPackageAmounts(5005), (LoginPackageAmounts{10, 120, 4000, 0, 104001}));
    EXPECT_EQ(data_->GetLoginPackageAmounts(5009), (LoginPackageAmounts{0, 700, 13000, 300, 0}));
}

TEST_F(ShopLoginReplyTest, GemTitlesShowTheReplysCountsForTheProductsItLists) {
    ReceiveLoginReply();
    OpenShop();
    Press("UIPanel_Lobby.OnClickAddGem");
    // Listed: the reply's cash gems, and its free gems plus the bonus entry's.
    ASSERT_NE(GemSlotOf(3002), nullptr);
    EXPECT_EQ(GemSlotOf(3002)->TxtTitle->text(), "320 + 55");
    // Listed with nothing in it: an empty title, not the table's.
    ASSERT_NE(GemSlotOf(3003), nullptr);
    EXPECT_EQ(GemSlotOf(3003)->TxtTitle->text(), "");
    // Not listed: the table's amounts and bonus row, as without a reply.
    const Ostra79::TableProduct* own = Product(3004);
    ASSERT_NE(GemSlotOf(3004), nullptr);
    const int free = own->RFreeGem + data_->GetProductBonusInfo(own).BonusFreeGem;
    EXPECT_EQ(GemSlotOf(3004)->TxtTitle->text(), std::to_string(own->RCashGem) + " + " + std::to_string(free));
}

TEST_F(ShopLoginReplyTest, ThePackagePageShowsTheReplysAmountsWithTheBonusEntry) {
    data_->AddRecommendPackage(PackageType::ShopPack_Beginner);
    ReceiveLoginReply();
    OpenShop();
    UICtrl_ShopPackageSlot* slot = shop_->PackageSlot;
    ASSERT_EQ(slot->ShownPackage(), PackageType::ShopPack_Beginner);
    EXPECT_EQ(slot->TxtSlotFreeGem->text(), "700");
    EXPECT_EQ(slot->TxtSlotGold->text(), CommonExtensionUtil::ToNumberText(data_->ScaleRewardCount(13000)));  // as granted
    EXPECT_EQ(slot->TxtSlotChip->text(), "300");
    EXPECT_FALSE(Shown(slot->GoSlotCashGem));
    EXPECT_FLOAT_EQ(slot->RTransBonusFrame->sizeDelta().x, 4.2f + 519.0f);
}

TEST_F(ShopLoginReplyTest, ThePackagePopupShowsTheReplysAmountsAndItsWeapon) {
    ReceiveLoginReply();
    OpenShop();
    UIPopup_PackageProduct* popup = lobby_->PopupPackageProduct;
    popup->Init(PackageType::WPack_ShotGun);
    ASSERT_TRUE(Shown(popup));
    const PackageFrame& frame = popup->PackFrameWeapon;
    EXPECT_EQ(frame.TxtGemCnt->text(), "10 + 120");
    EXPECT_EQ(frame.TxtGoldCnt->text(), CommonExtensionUtil::ToNumberText(data_->ScaleRewardCount(4000)));
    EXPECT_EQ(frame.TxtChipCnt->text(), "0");
    EXPECT_TRUE(Shown(frame.ImgWIcon));

    // A package the reply does not list shows the table's contents.
    popup->Init(PackageType::WPack_Bow);
    const Ostra79::TableProduct* bow = Product(static_cast<int>(PackageType::WPack_Bow));
    const ProductBonusAmounts bonus = data_->GetProductBonusInfo(bow);
    EXPECT_EQ(frame.TxtGoldCnt->text(), CommonExtensionUtil::ToNumberText(data_->ScaleRewardCount(bow->RGold + bonus.BonusGold)));
    EXPECT_EQ(frame.TxtChipCnt->text(), CommonExtensionUtil::ToNumberText(bow->RChip + bonus.BonusChip));
}

}  // namespace
}  // namespace shop_test
