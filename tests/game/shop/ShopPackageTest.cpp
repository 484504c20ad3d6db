// Packages of the shop tab and of the package popup, and the ad-free product: paid through the store,
// granted as a whole, a refused payment giving nothing.
#include <gtest/gtest.h>

#include "ShopTestScene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tables/TableWeapon.h"
#include "engine/core/Clock.h"
#include "ui/lobby/UISubPanel_Battle.h"
#include "ui/shop/ProductGrantQueue.h"
#include "ui/shop/UICtrl_PackageBtn.h"
#include "ui/shop/UICtrl_ShopPackageSlot.h"
#include "ui/shop/UIPopup_AdFreeProduct.h"
#include "ui/shop/UIPopup_PackageProduct.h"

namespace shop_test {
namespace {

class ShopPackageTest : public ShopTestScene {};

// RunNext runs one step per call and passes over null entries on the way, so a caller can list
// optional steps as null without losing a turn.
TEST(ProductGrantQueueTest, NullStepsAreSkippedAndAnEmptyQueueDoesNothing) {
    ProductGrantQueue queue;
    std::vector<int> ran;
    // Traced: the first call skips the leading null and pushes 1, the second skips the middle null
    // and pushes 3.
    queue.Set({nullptr, [&] { ran.push_back(1); }, nullptr, [&] { ran.push_back(3); }});
    queue.RunNext();
    EXPECT_EQ(ran, std::vector<int>{1});
    queue.RunNext();
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
    // No step is left for this third call; it must return quietly, and the two recorded values
    // stay as they are.
    queue.RunNext();
    EXPECT_EQ(ran.size(), 2u);
    EXPECT_TRUE(queue.Empty());
}

TEST_F(ShopPackageTest, TheDailyPackSellsOnceADayAndThenGoesLast) {
    // Only the beginner pack is added as an offer. The daily pack is listed without one, which
    // gives the pager two pages, index 0 and 1.
    data_->AddRecommendPackage(PackageType::ShopPack_Beginner);
    OpenShop();
    // PackList is an optional that is dereferenced next, so the test has to stop here if it holds
    // nothing; an EXPECT would carry on.
    ASSERT_TRUE(shop_->PackList.has_value());
    EXPECT_EQ(*shop_->PackList, (std::vector<PackageType>{PackageType::ShopPack_Beginner, PackageType::ShopPack_Daily}));
    UICtrl_ShopPackageSlot* slot = shop_->PackageSlot;
    EXPECT_EQ(slot->ShownPackage(), PackageType::ShopPack_Beginner);
    EXPECT_FALSE(Shown(shop_->GoPrevPackBtn));
    EXPECT_TRUE(Shown(shop_->GoNextPackBtn));
    Press("UISubPanel_Shop.OnClickNextPack");
    EXPECT_EQ(slot->ShownPackage(), PackageType::ShopPack_Daily);
    EXPECT_TRUE(Shown(slot->GoOneDay));
    EXPECT_FALSE(Shown(slot->GoLimitTime));
    EXPECT_FALSE(Shown(slot->GoSoldOutDim));
    EXPECT_FALSE(Shown(shop_->GoNextPackBtn));
    // The handler is called directly because its button is hidden on this page. It has to check
    // the range itself and leave the index at 1, the list's size minus one.
    shop_->OnClickNextPack();  // the last page: nothing
    EXPECT_EQ(shop_->CurrPackIndex, 1);

    // The balance is read just before the purchase, so the check below measures what the pack
    // gave: the table's free gems plus those of its bonus row.
    const int gems = data_->GemCount;
    Press("UICtrl_ShopPackageSlot.OnClickBuy");
    EXPECT_EQ(store_->purchases().size(), 1u);
    const Ostra79::TableProduct* daily = Product(5010);
    EXPECT_EQ(data_->GemCount, gems + daily->RFreeGem + data_->GetProductBonusInfo(daily).BonusFreeGem);
    EXPECT_TRUE(data_->IsDailyPackBoughtToday());
    // Bought today: listed last and sold out.
    shop_->CurrPackIndex = 0;
    // Init builds the list again, and only then does the purchase made above change the order of
    // the pages.
    shop_->Init();
    EXPECT_EQ(shop_->PackList->back(), PackageType::ShopPack_Daily);
    // Setting the index does not redraw anything by itself; ShowPackPage puts the chosen page into
    // the slot.
    shop_->CurrPackIndex = static_cast<int>(shop_->PackList->size()) - 1;
    shop_->ShowPackPage();
    EXPECT_TRUE(Shown(slot->GoSoldOutDim));
    // A sold-out page must turn the purchase down before it reaches the store, so the store's
    // record still holds the single earlier purchase.
    slot->OnClickBuy();
    EXPECT_EQ(store_->purchases().size(), 1u);
}

TEST_F(ShopPackageTest, APaidPackageGrantsEverythingAndARefusedPaymentNothing) {
    data_->AddRecommendPackage(PackageType::ShopPack_Beginner);
    // All three balances start at zero, so the totals after the purchase are exactly what the
    // package gave.
    data_->SetGem(0);
    data_->SetGold(0);
    data_->SetChip(0);
    OpenShop();
    UICtrl_ShopPackageSlot* slot = shop_->PackageSlot;
    ASSERT_EQ(slot->ShownPackage(), PackageType::ShopPack_Beginner);
    // Free gems, chips and gold: the bonus frame is three cells wide; the gold is shown unscaled.
    EXPECT_FLOAT_EQ(slot->RTransBonusFrame->sizeDelta().x, 4.2f + 519.0f);
    EXPECT_EQ(slot->TxtSlotGold->text(), "11,000");
    EXPECT_FALSE(slot->TxtPrice->text().empty());

    // The refusal comes first and on the same page: the later press then also shows that a refused
    // payment leaves the package on sale.
    store_->SetPurchaseMode(engine::FakeStoreSdk::PurchaseMode::Refuse);
    Press("UICtrl_ShopPackageSlot.OnClickBuy");
    EXPECT_EQ(data_->GemCount, 0);
    EXPECT_EQ(data_->GoldCount, 0);
    EXPECT_EQ(data_->GetPurchaseCount(5009), 0);

    store_->SetPurchaseMode(engine::FakeStoreSdk::PurchaseMode::Confirm);
    Press("UICtrl_ShopPackageSlot.OnClickBuy");
    EXPECT_EQ(data_->GemCount, 550);
    // Only the gold goes through ScaleRewardCount when it is granted; gems and chips arrive as
    // listed. The stored gold can therefore differ from the 11,000 shown in the slot.
    EXPECT_EQ(data_->GoldCount, data_->ScaleRewardCount(11000));
    EXPECT_EQ(data_->ChipCount, 220);
    EXPECT_EQ(data_->GetPurchaseCount(5009), 1);
    // Bought: it leaves the pager.
    for (PackageType p : shop_->PackList.value_or(std::vector<PackageType>{})) EXPECT_NE(p, PackageType::ShopPack_Beginner);
}

TEST_F(ShopPackageTest, AWeaponPackageGivesItsWeaponAndShowsItsChest) {
    OpenShop();
    UIPopup_PackageProduct* popup = lobby_->PopupPackageProduct;
    // The popup is opened directly with a package type, so this test needs no running offer.
    popup->Init(PackageType::WPack_ShotGun);
    ASSERT_TRUE(Shown(popup));
    EXPECT_TRUE(Shown(popup->PackFrameWeapon.GoSlots));
    EXPECT_FALSE(Shown(popup->PackFrameChip.GoSlots));
    EXPECT_TRUE(Shown(popup->PackFrameWeapon.ImgWIcon));
    for (const PackageIcons& icons : popup->PackIcons) EXPECT_FALSE(Shown(icons.GoIcon));
    // The weapon is found in two steps: the product row names a weapon row, and that row gives the
    // type and level the player should receive.
    const Ostra79::TableWeapon* weapon = data_->GetWeaponTableRow(Product(5005)->RWeaponIndex);
    ASSERT_NE(weapon, nullptr);
    const auto type = static_cast<WeaponType>(weapon->WEAPON_TYPE);
    // If the weapon were already owned, the ownership check after the purchase would pass without
    // any grant.
    ASSERT_FALSE(data_->IsWeaponOwned(type));
    Press("UIPopup_PackageProduct.OnClickBuy");
    EXPECT_FALSE(Shown(popup));
    // In the player data at once; the popups only show it.
    EXPECT_TRUE(data_->IsWeaponOwned(type));
    EXPECT_EQ(data_->GetWeaponLevel(type), weapon->LEVEL);
    // The chest result is checked only when the lobby has no PopupRewardComplete. The ownership
    // and level checks above hold either way.
    if (ui_->PnLobby->PopupRewardComplete == nullptr) {
        Seconds(ChestSeconds + 0.2f);
        ASSERT_TRUE(Shown(ui_->PopupGachaResult));
        EXPECT_TRUE(Shown(ui_->PopupGachaResult->ImgWSlotBg));
        EXPECT_EQ(ui_->PopupGachaResult->TxtWName->text(), data_->GetText(weapon->WEAPON_NAME));
    }
}

TEST_F(ShopPackageTest, TheAdFreeProductTurnsAdsOffAndGivesItsGoods) {
    data_->SetGem(0);
    data_->SetGold(0);
    OpenShop();
    UIPopup_AdFreeProduct* popup = lobby_->PopupAdFreeProduct;
    popup->Init();
    ASSERT_TRUE(Shown(popup));
    // 3,000 gold and 300 gems with the bonus row's 300 and 30: shown as granted.
    EXPECT_EQ(popup->TxtGoldCnt->text(), "3,300");
    EXPECT_EQ(popup->TxtGemCnt->text(), "330");
    Press("UIPopup_AdFreeProduct.OnClickBuy");
    EXPECT_TRUE(data_->AdFree);
    EXPECT_FALSE(Shown(popup));
    EXPECT_EQ(data_->GemCount, Product(5017)->RFreeGem + 30);
    // The popup shows the plain sum, 3,000 + 300, while the balance receives that sum after
    // scaling.
    EXPECT_EQ(data_->GoldCount, data_->ScaleRewardCount(3300));
    EXPECT_TRUE(AlertShows(UIPopup_AdFreeProduct::ThanksTextIndex));
    // The shop's free products lose their ad icons.
    shop_->Init();
    for (engine::GameObject* icon : shop_->GoBuyBtnAdsIconArr) EXPECT_FALSE(Shown(icon));
}

// The battle tab's button of an offered package: shown while the offer runs, counting down, opening the
// package popup once the store is ready, and gone within a second of the offer's end.
TEST_F(ShopPackageTest, APackageButtonShowsWhileItsOfferRuns) {
    data_->AddRecommendPackage(PackageType::FirstPack);
    EnterLobby();
    ui_->RefreshBattlePackageButtons();
    // Slightly more than a second passes, so an update that runs once a second has had its turn.
    Seconds(1.1f);
    UICtrl_PackageBtn* first = nullptr;
    for (UICtrl_PackageBtn* button : battle_->PackageBtnList) {
        // One comparison covers both cases: the button of the offered package must show, and the
        // buttons of other packages must stay hidden.
        EXPECT_EQ(Shown(button), button->PackType == PackageType::FirstPack) << static_cast<int>(button->PackType);
        if (button->PackType == PackageType::FirstPack) first = button;
    }
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->TxtTime->text(), data_->GetRecommendPackageTimeText(PackageType::FirstPack));
    // Two empty texts would also compare equal above, so the label must be seen to hold something.
    EXPECT_FALSE(first->TxtTime->text().empty());

    // With the store unable to initialize, the press must end in an alert and leave the popup
    // closed. The same press is repeated below with the store working.
    store_->SetInitializeSucceeds(false);
    Press("UICtrl_PackageBtn.OnClickOpenPackage");
    EXPECT_FALSE(Shown(lobby_->PopupPackageProduct));
    EXPECT_TRUE(AlertShows(UICtrl_PackageBtn::StoreNotReadyTextIndex));
    ui_->PopupAlert->gameObject()->SetActive(false);
    store_->SetInitializeSucceeds(true);
    Press("UICtrl_PackageBtn.OnClickOpenPackage");
    ASSERT_TRUE(Shown(lobby_->PopupPackageProduct));
    EXPECT_EQ(lobby_->PopupPackageProduct->ShownPackage(), PackageType::FirstPack);
    // An empty icon list would let the loop below pass without checking anything.
    ASSERT_FALSE(lobby_->PopupPackageProduct->PackIcons.empty());
    for (const PackageIcons& icons : lobby_->PopupPackageProduct->PackIcons)
        EXPECT_EQ(Shown(icons.GoIcon), icons.PackType == PackageType::FirstPack) << static_cast<int>(icons.PackType);
    lobby_->PopupPackageProduct->Close();

    // Moving the clock does not hide the button at once; it needs the time that runs next to
    // notice that the offer has ended.
    engine::Clock::SetFixed(engine::DateTime(2026, 3, 20, 12, 0, 0));  // past the three-day offer
    Seconds(1.1f);
    EXPECT_FALSE(Shown(first));
}

}  // namespace
}  // namespace shop_test
