// What the shop shows is what it grants, in the game's own scene with the desktop store: every gem
// pack, gold pack, shop package and the ad-free product bought by its button, with a reward factor above 1, adds exactly
// the amounts its slot showed, bonus included, and the reward popups that follow say the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "HeadlessGameScene.h"
#include "RoadInput.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "flow/GameUIManager.h"
#include "playerdata/GameDataManager.h"
#include "tables/TableEnums.h"
#include "tables/TableProduct.h"
#include "ui/lobby/UIPanel_Lobby.h"
#include "ui/shop/UICtrl_ShopPackageSlot.h"
#include "ui/shop/UIPopup_AdFreeProduct.h"
#include "ui/shop/UICtrl_ShopProductSlot.h"
#include "ui/shop/UIPopup_RewardComplete.h"
#include "ui/shop/UISubPanel_Shop.h"

namespace {

class ShopGrantRoadTest : public HeadlessGameScene {
protected:
    ShopGrantRoadTest() : HeadlessGameScene("ostra79_shop_grant_") {}

    void SetUp() override {
        HeadlessGameScene::SetUp();
        // Far enough into the game for the reward factor to scale gold.
        Data()->MarkStageCleared(1, 1);
        Data()->SetUnlockedStage(3);
        ASSERT_GT(Data()->GetRewardFactor(), 1.0f);
    }

    static GameDataManager* Data() { return GameDataManager::Instance(); }
    static UISubPanel_Shop* Shop() { return GameUIManager::Instance()->PnLobby->PnShop; }
    static UIPopup_RewardComplete* RewardPopup() { return GameUIManager::Instance()->PnLobby->PopupRewardComplete; }
    static bool Shown(const engine::GameObject* o) { return o != nullptr && o->activeInHierarchy(); }
    static int Missed() { return road_input::MissedPresses(); }
    static void Press(const std::string& handler) { road_input::Press(handler, Dt); }
    // A number as the shop writes it: digits with thousands separators.
    static int Number(const std::string& text) {
        std::string digits;
        for (char c : text) {
            if (c >= '0' && c <= '9') digits += c;
        }
        return digits.empty() ? 0 : std::stoi(digits);
    }
    // A gem title: one number, or the cash and the free gems as "cash + free".
    static int GemTitleSum(const std::string& title) {
        const std::size_t plus = title.find('+');
        if (plus == std::string::npos) return Number(title);
        return Number(title.substr(0, plus)) + Number(title.substr(plus + 1));
    }
    // The reward popups of a grant, closed one after another by their button; the counts they showed.
    std::vector<int> CloseRewardPopups() {
        std::vector<int> counts;
        for (int guard = 0; guard < 5; ++guard) {
            if (!RunUntil([] { return RewardPopup()->CanClose(); }, 2.0f)) break;
            Seconds(1.0f);  // the count shows when the icon has grown
            counts.push_back(Number(RewardPopup()->TxtCount->text()));
            Press("UIPopup_RewardComplete.OnClickClose");
        }
        return counts;
    }
};

TEST_F(ShopGrantRoadTest, GemAndGoldPacksGrantWhatTheirTitlesShow) {
    Data()->SetGem(0);
    Press("UIPanel_Lobby.OnClickAddGem");  // the shop, scrolled to its gem and gold rows
    ASSERT_EQ(Shop()->GemSlot.size(), 6u);
    for (std::size_t i = 0; i < Shop()->GemSlot.size(); ++i) {
        UICtrl_ShopProductSlot* slot = Shop()->GemSlot[i];
        SCOPED_TRACE(slot->TableData->ProductIndex);
        const int shown = GemTitleSum(slot->TxtTitle->text());
        const Ostra79::TableProduct& row = *slot->TableData;
        EXPECT_EQ(shown, row.RCashGem + row.RFreeGem + Data()->GetProductBonusInfo(&row).BonusFreeGem) << "the bonus is shown";
        const int before = Data()->GemCount;
        Press("UICtrl_ShopProductSlot.OnClickBuy#" + std::to_string(6 + i));
        EXPECT_EQ(Data()->GemCount - before, shown) << slot->TxtTitle->text();
        EXPECT_EQ(CloseRewardPopups(), (std::vector<int>{shown}));
    }
    for (std::size_t i = 0; i < Shop()->GoldSlot.size(); ++i) {
        UICtrl_ShopProductSlot* slot = Shop()->GoldSlot[i];
        SCOPED_TRACE(slot->TableData->ProductIndex);
        Data()->SetGem(slot->TableData->Price);
        Shop()->Init();
        const int shown = Number(slot->TxtTitle->text());
        const Ostra79::TableProduct& row = *slot->TableData;
        EXPECT_EQ(shown, Data()->ScaleRewardCount(row.RGold + Data()->GetProductBonusInfo(&row).BonusGold)) << "the bonus is shown";
        const int before = Data()->GoldCount;
        Press("UICtrl_ShopProductSlot.OnClickBuy#" + std::to_string(12 + i));
        EXPECT_EQ(Data()->GoldCount - before, shown) << slot->TxtTitle->text();
        EXPECT_EQ(CloseRewardPopups(), (std::vector<int>{shown}));
    }
    EXPECT_EQ(Missed(), 0);
}

TEST_F(ShopGrantRoadTest, ShopPackagesGrantWhatTheirSlotsShow) {
    Press("UIPanel_Lobby.OnClickLobbyMode");  // the first tab: the shop
    UICtrl_ShopPackageSlot* slot = Shop()->PackageSlot;
    ASSERT_TRUE(Shop()->PackList.has_value());
    const std::size_t pages = Shop()->PackList->size();
    ASSERT_GE(pages, 1u);
    std::vector<PackageType> bought;
    for (std::size_t page = 0; page < pages; ++page) {
        const PackageType package = slot->ShownPackage();
        bought.push_back(package);
        SCOPED_TRACE(static_cast<int>(package));
        auto amount = [](engine::GameObject* shownIf, engine::Text* text) { return Shown(shownIf) ? Number(text->text()) : 0; };
        const int gems = amount(slot->GoSlotCashGem, slot->TxtSlotCashGem) + amount(slot->GoSlotFreeGem, slot->TxtSlotFreeGem);
        const int gold = amount(slot->GoSlotGold, slot->TxtSlotGold);
        const int chips = amount(slot->GoSlotChip, slot->TxtSlotChip);
        const int gemsBefore = Data()->GemCount;
        const int goldBefore = Data()->GoldCount;
        const int chipsBefore = Data()->ChipCount;
        Press("UICtrl_ShopPackageSlot.OnClickBuy");
        EXPECT_EQ(Data()->GemCount - gemsBefore, gems);
        EXPECT_EQ(Data()->GoldCount - goldBefore, gold);
        EXPECT_EQ(Data()->ChipCount - chipsBefore, chips);
        std::vector<int> popups;
        for (int shown : {gems, gold, chips}) {
            if (shown > 0) popups.push_back(shown);
        }
        EXPECT_EQ(CloseRewardPopups(), popups);
        // The bought page may have left the list; the next one is found from where the pager stands.
        if (slot->ShownPackage() == package && page + 1 < pages) Press("UISubPanel_Shop.OnClickNextPack");
    }
    std::sort(bought.begin(), bought.end());
    EXPECT_EQ(std::unique(bought.begin(), bought.end()) - bought.begin(), static_cast<std::ptrdiff_t>(pages)) << "every page was bought once";
    EXPECT_EQ(Missed(), 0);
}

// The ad-free product of the battle tab, bought before the shop was ever opened: its popup's gems and
// gold are what the purchase adds, after its thanks.
TEST_F(ShopGrantRoadTest, TheAdFreeProductGrantsWhatItsPopupShows) {
    UIPopup_AdFreeProduct* popup = GameUIManager::Instance()->PnLobby->PopupAdFreeProduct;
    Press("UISubPanel_Battle.OnClickAdFree");
    ASSERT_TRUE(popup->IsOpen());
    const int gems = Number(popup->TxtGemCnt->text());
    const int gold = Number(popup->TxtGoldCnt->text());
    const int gemsBefore = Data()->GemCount;
    const int goldBefore = Data()->GoldCount;
    Press("UIPopup_AdFreeProduct.OnClickBuy");
    EXPECT_TRUE(Data()->AdFree);
    EXPECT_EQ(Data()->GemCount - gemsBefore, gems);
    EXPECT_EQ(Data()->GoldCount - goldBefore, gold);
    Press("UIPopup_Alert.OnClickYes");  // the thanks
    EXPECT_EQ(CloseRewardPopups(), (std::vector<int>{gems, gold}));
    EXPECT_EQ(Missed(), 0);
}

}  // namespace
