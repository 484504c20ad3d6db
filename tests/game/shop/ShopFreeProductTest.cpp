// Free products received by watching an ad follow their clocks (an injected clock): once a day of the
// year, or again after their time; an ad that is not watched to its reward gives nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ShopTestScene.h"
#include "engine/core/Clock.h"
#include "engine/ui/Text.h"

namespace shop_test {
namespace {

constexpr const char* kBuyChipFree = "UICtrl_ShopProductSlot.OnClickBuy#0";   // 1001, free per time (14400 s)
constexpr const char* kBuyEquipFree = "UICtrl_ShopProductSlot.OnClickBuy#3";  // 2001, free per day

class ShopFreeProductTest : public ShopTestScene {
protected:
    void At(int month, int day, int hour, int minute, int second) {
        engine::Clock::SetFixed(engine::DateTime(2026, month, day, hour, minute, second));
    }
    bool Available(int product) const { return data_->IsFreeProductAvailable(*Product(product), engine::Clock::LocalNow()); }
};

TEST_F(ShopFreeProductTest, AFreePerTimeChestComesBackOnlyAfterItsTime) {
    data_->SetChip(0);
    OpenShop();
    UICtrl_ShopProductSlot* slot = shop_->WChipSlot_Free;
    EXPECT_TRUE(Shown(slot->GoRedDot));
    Press(kBuyChipFree);
    Press(kBuyChipFree);  // a second tap while the first ad runs starts nothing
    Pump(3);
    EXPECT_EQ(std::count_if(ads_->calls().begin(), ads_->calls().end(), [](const std::string& c) { return c.rfind("show", 0) == 0; }), 1);
    EXPECT_GT(data_->ChipCount, 0);
    EXPECT_FALSE(Available(1001));
    Frames(1);
    EXPECT_EQ(slot->TxtRemainDay->text(), "4:00:00");
    EXPECT_TRUE(Shown(slot->GoBtnDim));
    At(3, 10, 15, 59, 59);
    Frames(1);
    EXPECT_EQ(slot->TxtRemainDay->text(), "0:00:01");
    At(3, 10, 16, 0, 0);  // exactly the time: not yet
    Frames(1);
    EXPECT_FALSE(Available(1001));
    EXPECT_TRUE(Shown(slot->GoBtnDim));
    At(3, 10, 16, 0, 1);
    Frames(1);
    EXPECT_TRUE(Available(1001));
    EXPECT_FALSE(Shown(slot->GoBtnDim));
}

TEST_F(ShopFreeProductTest, AFreePerDayChestComesBackWhenTheDayChanges) {
    At(3, 10, 23, 59, 0);
    OpenShop();
    const int before = Equipment();
    Press(kBuyEquipFree);
    Pump(3);
    EXPECT_EQ(Equipment(), before + 1);
    EXPECT_FALSE(Available(2001));
    EXPECT_TRUE(Shown(shop_->EquipSlot_Free->GoOneDay));
    Seconds(ChestSeconds + 2.0f);
    ui_->PopupGachaResult->Close();
    DismissGlobalAlert();
    Press(kBuyEquipFree);  // dimmed, and still told why
    Pump(2);
    EXPECT_EQ(MissedPresses(), 0);
    EXPECT_TRUE(AlertShows(UICtrl_ShopProductSlot::NotAvailableTextIndex));
    EXPECT_EQ(Equipment(), before + 1);
    ui_->PopupAlert->gameObject()->SetActive(false);
    At(3, 11, 0, 0, 0);
    EXPECT_TRUE(Available(2001));
    // Days are told by their day of the year: the same day a year later counts as the same day.
    engine::Clock::SetFixed(engine::DateTime(2027, 3, 10, 12, 0, 0));
    EXPECT_FALSE(Available(2001));
}

TEST_F(ShopFreeProductTest, AnAdClosedBeforeItsRewardGivesAndStoresNothing) {
    data_->SetChip(0);
    OpenShop();
    ads_->SetShowOutcome(engine::FakeAdsSdk::ShowOutcome::ClosedEarly);
    Press(kBuyChipFree);
    Pump(4);
    EXPECT_EQ(data_->ChipCount, 0);
    EXPECT_TRUE(Available(1001));
    ads_->SetShowOutcome(engine::FakeAdsSdk::ShowOutcome::DisplayFailed);
    Press(kBuyChipFree);
    Pump(4);
    EXPECT_EQ(data_->ChipCount, 0);
    EXPECT_TRUE(Available(1001));
    EXPECT_FALSE(ShopRewardedAd::IsPending());
    // The player may try again.
    ads_->SetShowOutcome(engine::FakeAdsSdk::ShowOutcome::Complete);
    Press(kBuyChipFree);
    Pump(4);
    EXPECT_GT(data_->ChipCount, 0);
}

// Ad-free players get free products without an ad.
TEST_F(ShopFreeProductTest, AnAdFreePlayerReceivesAtOnce) {
    data_->SetAdFree(true);
    data_->SetChip(0);
    OpenShop();
    for (engine::GameObject* icon : shop_->GoBuyBtnAdsIconArr) EXPECT_FALSE(Shown(icon));
    for (engine::RectTransform* label : shop_->RectPriceFreeTextArr) EXPECT_EQ(label->anchoredPosition(), glm::vec2(0.0f, 0.0f));
    Press(kBuyChipFree);
    EXPECT_GT(data_->ChipCount, 0);
    EXPECT_TRUE(ads_->calls().empty());
}

TEST(ShopRemainTime, HoursMinutesAndSecondsWithoutAWrapAtADay) {
    const struct {
        double Seconds;
        const char* Text;
    } cases[] = {{14400, "4:00:00"}, {0.2, "0:00:01"}, {-5, "0:00:00"}, {180000, "50:00:00"}, {3661, "1:01:01"}, {std::nan(""), "0:00:00"}};
    for (const auto& c : cases) EXPECT_EQ(UICtrl_ShopProductSlot::FormatRemainTime(c.Seconds), c.Text) << c.Seconds;
}

}  // namespace
}  // namespace shop_test
