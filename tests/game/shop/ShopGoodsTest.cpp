// Gem and gold packs: gold bought with gems (scaled by the reward factor), gems paid through the store,
// each with the bonus its title shows.
#include <gtest/gtest.h>

#include "ShopTestScene.h"
#include "engine/text/TextRasterizer.h"
#include "engine/ui/Text.h"

namespace shop_test {
namespace {

class ShopGoodsTest : public ShopTestScene {};

TEST_F(ShopGoodsTest, GoldBoughtWithExactlyItsPriceInGemsIsScaledByTheRewardFactor) {
    main_->CurrStage = 1;
    data_->MarkStageCleared(1, 1);
    data_->SetUnlockedStage(3);  // the factor of stage 2
    const float factor = data_->GetRewardFactor();
    ASSERT_NE(factor, 1.0f);
    data_->SetGold(0);
    data_->SetGem(50);
    OpenShop();
    Press("UIPanel_Lobby.OnClickAddGold");  // the plus button scrolls to the gem and gold rows
    UICtrl_ShopProductSlot* slot = shop_->GoldSlot[0];
    ASSERT_EQ(slot->TableData, Product(4001));
    // The pack's 1,000 gold and its bonus row's 100, both scaled.
    const int expected = engine::Format::RoundToInt(static_cast<double>(factor * 1100.0f));
    EXPECT_EQ(slot->TxtTitle->text(), engine::Format::String("{0}", expected));
    EXPECT_FALSE(Shown(slot->GoBtnDim));
    Press("UICtrl_ShopProductSlot.OnClickBuy#12");
    EXPECT_EQ(data_->GemCount, 0);
    EXPECT_EQ(data_->GoldCount, expected);
    // Short of the price: the press does nothing.
    Press("UICtrl_ShopProductSlot.OnClickBuy#12");
    EXPECT_EQ(data_->GoldCount, expected);
}

TEST_F(ShopGoodsTest, ChestTitlesStayOneLineBesideTheirChanceButtonInEveryLanguage) {
    std::string error;
    if (!engine::TextRasterizer::Main().Init(&error)) GTEST_SKIP() << error;
    EnterLobby();
    std::string english;
    for (int language = 0; language <= static_cast<int>(LanguageType::HI); ++language) {
        SCOPED_TRACE(language);
        data_->SetLanguage(language);
        lobby_->ChangeLobbyState(LobbyStateType::Battle);
        Frames(1);
        lobby_->ChangeLobbyState(LobbyStateType::Shop);
        Frames(1);
        if (language == 0) english = TextOf(shop_->WChipSlot_Special->TxtTitle);
        if (language == static_cast<int>(LanguageType::JP)) {
            EXPECT_NE(TextOf(shop_->WChipSlot_Special->TxtTitle), english) << "the titles follow the language";
        }
        for (UICtrl_ShopProductSlot* slot : {shop_->WChipSlot_Free, shop_->WChipSlot_Special, shop_->WChipSlot_Legend,
                                             shop_->EquipSlot_Free, shop_->EquipSlot_Special, shop_->EquipSlot_Legend}) {
            EXPECT_EQ(slot->TxtTitle->Layout().size(), 1u) << TextOf(slot->TxtTitle);
            EXPECT_GE(slot->TxtTitle->fontSize(), UICtrl_ShopProductSlot::TitleMinFontSize);
        }
    }
}

TEST_F(ShopGoodsTest, GemsPaidThroughTheStoreAreGivenOnlyWhenConfirmed) {
    data_->SetGem(0);
    OpenShop();
    Press("UIPanel_Lobby.OnClickAddGem");
    UICtrl_ShopProductSlot* slot = shop_->GemSlot[1];
    ASSERT_EQ(slot->TableData, Product(3002));
    EXPECT_EQ(slot->TxtPrice->text(), "$4.99");
    store_->SetPurchaseMode(engine::FakeStoreSdk::PurchaseMode::Pending);
    Press("UICtrl_ShopProductSlot.OnClickBuy#7");
    EXPECT_EQ(data_->GemCount, 0);
    ASSERT_TRUE(store_->AnswerPending(false));
    EXPECT_EQ(data_->GemCount, 0);
    Press("UICtrl_ShopProductSlot.OnClickBuy#7");
    ASSERT_TRUE(store_->AnswerPending(true));
    // The table's cash and free gems with the bonus the title shows.
    EXPECT_EQ(TextOf(slot->TxtTitle), "300 + 40");
    EXPECT_EQ(data_->GemCount, Product(3002)->RCashGem + Product(3002)->RFreeGem + 10);
    EXPECT_EQ(data_->GetPurchaseCount(3002), 1);
}

}  // namespace
}  // namespace shop_test
