// Chests bought in the shop: the price taken only for a chest that gives, the draw in the player data
// before the popups show it, the opening with and without the chest view, the chance popup showing
// the shares the draws follow, and a restart that finds what was bought.
#include <gtest/gtest.h>

#include <array>
#include <map>

#include "ShopTestScene.h"
#include "engine/core/Clock.h"
#include "ui/shop/UIPopup_PackageProduct.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "framework/CommonExtensionUtil.h"
#include "playerdata/OwnedEquipRecord.h"
#include "tables/TableItem.h"
#include "tables/TableReward.h"
#include "framework/EquipmentGradeDraw.h"
#include "ui/shop/UICtrl_GachaInfoSlot.h"

namespace shop_test {
namespace {

// Buy buttons in the order of the tab: chip chests 0-2, equipment chests 3-5, gems 6-11, gold 12-17.
constexpr const char* kBuyEquipSpecial = "UICtrl_ShopProductSlot.OnClickBuy#4";
constexpr const char* kBuyEquipLegend = "UICtrl_ShopProductSlot.OnClickBuy#5";
constexpr const char* kBuyChipSpecial = "UICtrl_ShopProductSlot.OnClickBuy#1";

class ShopChestTest : public ShopTestScene {};

TEST_F(ShopChestTest, AGemChestIsInThePlayerDataBeforeItsResultShowsAndClosingLosesNothing) {
    data_->SetGem(1000);
    OpenShop();
    const int before = Equipment();
    Press(kBuyEquipSpecial);
    EXPECT_EQ(MissedPresses(), 0);
    // Paid and handed out at the press: three pieces, before any chest or popup shows them.
    EXPECT_EQ(data_->GemCount, 700);
    EXPECT_EQ(Equipment(), before + 3);
    EXPECT_FALSE(Shown(ui_->PopupGachaResult));
    Seconds(1.0f);
    ASSERT_TRUE(Shown(ui_->CtrlGacha));
    // A gem chest opens the special equipment chest only.
    EXPECT_EQ(ui_->CtrlGacha->CurrentAnimation(), ui_->CtrlGacha->AnimEquipSpecial);
    EXPECT_TRUE(Shown(ui_->CtrlGacha->AnimEquipSpecial));
    EXPECT_FALSE(Shown(ui_->CtrlGacha->AnimEquipNormal));
    Seconds(ChestSeconds - 1.0f + 0.1f);
    ASSERT_TRUE(Shown(ui_->PopupGachaResult));
    EXPECT_EQ(ui_->PopupGachaResult->ShownSlotCount(), 3);
    EXPECT_FALSE(ui_->PopupGachaResult->CanClose());  // the close button comes after the last slot
    Seconds(1.5f);
    ASSERT_TRUE(ui_->PopupGachaResult->CanClose());
    Press("UIPopup_ShopGachaRes.OnClickClose");
    EXPECT_FALSE(Shown(ui_->PopupGachaResult));
    EXPECT_FALSE(Shown(ui_->CtrlGacha));
    EXPECT_EQ(Equipment(), before + 3);
}

TEST_F(ShopChestTest, TheOpeningRunsToItsResultWithoutTheChestViewAndLeavingEarlyLosesNothing) {
    data_->SetGem(2000);
    OpenShop();
    ui_->CtrlGacha->gameObject()->SetActive(false);
    UICtrl_3DGacha* view = ui_->CtrlGacha;
    ui_->CtrlGacha = nullptr;
    Press(kBuyEquipSpecial);
    Seconds(0.8f + 0.1f);  // only the fade: the opening completes at once
    ASSERT_TRUE(Shown(ui_->PopupGachaResult));
    EXPECT_EQ(ui_->PopupGachaResult->ShownSlotCount(), 3);
    ui_->PopupGachaResult->Close();

    // With the view, hidden in the middle of the opening (the popup closed, the lobby left): the
    // opening still ends and what was drawn stays.
    ui_->CtrlGacha = view;
    Seconds(1.0f);  // the white curtain lifts
    const int before = Equipment();
    Press(kBuyEquipSpecial);
    EXPECT_EQ(Equipment(), before + 3);
    Seconds(1.5f);
    ui_->HideGachaCtrl();
    Seconds(ChestSeconds);
    EXPECT_TRUE(Shown(ui_->PopupGachaResult));
    ui_->PopupGachaResult->Close();
    EXPECT_EQ(Equipment(), before + 3);
    EXPECT_EQ(data_->GemCount, 2000 - 600);
}

TEST_F(ShopChestTest, AChipChestAddsItsChipsAndShowsEveryPack) {
    data_->SetGem(500);
    data_->SetChip(0);
    OpenShop();
    Press(kBuyChipSpecial);
    const int chips = data_->ChipCount;
    EXPECT_GT(chips, 0);
    EXPECT_EQ(data_->GemCount, 350);
    Seconds(ChestSeconds + 0.1f);
    ASSERT_TRUE(Shown(ui_->PopupGachaResult));
    EXPECT_EQ(ui_->PopupGachaResult->ShownSlotCount(), 3);
    // Three packs pop in at 0, 0.3 and 0.6 s; the close button follows at 0.5 + 0.9 s.
    EXPECT_FLOAT_EQ(ui_->PopupGachaResult->CloseButtonDelay(), 1.4f);
    EXPECT_EQ(data_->ChipCount, chips);
}

// A refused grant takes nothing: no room for the pieces, a short grade list, a short balance.
TEST_F(ShopChestTest, APriceIsTakenOnlyForAChestThatCanGive) {
    data_->SetGem(5000);
    OpenShop();
    while (data_->GetFreeEquipSlotCount() >= 5) data_->AddEquipment(1001001, 1);
    const int full = Equipment();
    Press(kBuyEquipLegend);
    EXPECT_TRUE(AlertShows(UICtrl_ShopProductSlot::NoRoomTextIndex));
    EXPECT_EQ(data_->GemCount, 5000);
    EXPECT_EQ(Equipment(), full);
    ui_->PopupAlert->gameObject()->SetActive(false);

    EditableProduct(2002).GradeChance = "1/1/1/1/1";
    ASSERT_GE(data_->GetFreeEquipSlotCount(), 3) << "room for this chest's pieces: only the list can refuse it";
    std::vector<std::string> errors;
    const int id = engine::Log::Subscribe([&errors](const engine::LogMessage& m) {
        if (m.level == engine::LogLevel::Error) errors.push_back(m.text);
    });
    Press(kBuyEquipSpecial);
    engine::Log::Unsubscribe(id);
    EXPECT_EQ(data_->GemCount, 5000);
    EXPECT_EQ(Equipment(), full);
    EXPECT_FALSE(Shown(ui_->CtrlGacha));
    EXPECT_TRUE(AlertShows(UICtrl_ShopProductSlot::NotAvailableTextIndex));
    EXPECT_EQ(errors, (std::vector<std::string>{"Invalid Grade ChanceData!!!, Check TableProduct's Chance Data, TableIndex : 2002"}))
        << "the draw refuses the list and says which product holds it";

    data_->SetGem(299);
    EditableProduct(2002).GradeChance = "0.5/0.32/0.14/0.035/0.005/0";
    while (data_->GetFreeEquipSlotCount() < 3) data_->RemoveEquipment(data_->OwnedEquipList.back()->Slot);
    shop_->Init();
    EXPECT_TRUE(Shown(shop_->EquipSlot_Special->GoBtnDim));
    shop_->EquipSlot_Special->OnClickBuy();
    EXPECT_EQ(data_->GemCount, 299);
    data_->SetGem(300);  // exactly the price: sold, nothing left
    shop_->EquipSlot_Special->OnClickBuy();
    EXPECT_EQ(data_->GemCount, 0);
}

// The popup's percentages are the shares the draws follow: ids stay with their own weights.
TEST_F(ShopChestTest, TheChancePopupShowsTheSharesTheDrawsFollow) {
    OpenShop();
    Press("UICtrl_ShopProductSlot.OnClickChanceInfo#5");  // the legendary equipment chest
    UIPopup_ShopGachaInfo* info = lobby_->PopupGachaInfo;
    ASSERT_TRUE(Shown(info));
    const std::vector<float> weights = *EquipmentGradeDraw::ParseWeights(Product(2003)->GradeChance);
    const float total = static_cast<float>(EquipmentGradeDraw::Total(weights));
    engine::Random::InitState(99);
    std::array<int, 7> counts{};
    constexpr int kDraws = 100000;
    for (int i = 0; i < kDraws; ++i) ++counts[static_cast<std::size_t>(EquipmentGradeDraw::Draw(weights))];
    for (int grade = 1; grade <= 6; ++grade) {
        UICtrl_GachaInfoSlot* row = info->SlotList[static_cast<std::size_t>(grade - 1)];
        ASSERT_TRUE(Shown(row)) << grade;
        EXPECT_EQ(row->TxtTitle->text(), data_->GetText(1097 + grade));
        const float shown = static_cast<float>(std::stoi(row->TxtChance->text())) / 100.0f;
        EXPECT_NEAR(shown, weights[static_cast<std::size_t>(grade - 1)] / total, 0.01f) << grade;
        EXPECT_NEAR(static_cast<double>(counts[static_cast<std::size_t>(grade)]) / kDraws, shown, 0.01) << grade;
    }
    EXPECT_EQ(info->SlotList[4]->TxtChance->text(), "2%");  // 2.5 rounds to the even 2
    Press("UIPopup_ShopGachaInfo.OnClickClose");
    EXPECT_FALSE(Shown(info));

    Press("UICtrl_ShopProductSlot.OnClickChanceInfo#2");  // the legendary chip chest
    ASSERT_TRUE(Shown(info));
    const Ostra79::TableReward* reward = data_->GetRewardRow(Product(1003)->RewardIndex);
    std::map<int, int> byGrade;
    int sum = 0;
    for (const auto& [itemId, weight] : UIPopup_ShopGachaInfo::PairIdsAndWeights(reward->PICK_ITEM_IDX, reward->PICK_ITEM_CHANCE)) {
        byGrade[data_->GetItemRow(itemId)->ITEM_GRADE] += weight;
        sum += weight;
    }
    std::map<int, int> drawn;
    for (int i = 0; i < kDraws; ++i) ++drawn[data_->GetItemRow(CommonExtensionUtil::PickWeightedId(reward->PICK_ITEM_IDX, reward->PICK_ITEM_CHANCE))->ITEM_GRADE];
    int rows = 0;
    for (std::size_t j = 0; j < info->SlotList.size(); ++j) {
        UICtrl_GachaInfoSlot* row = info->SlotList[j];
        const int grade = static_cast<int>(j) + 1;
        if (!Shown(row)) {
            EXPECT_EQ(byGrade.count(grade), 0u) << grade;
            continue;
        }
        ++rows;
        EXPECT_EQ(row->TxtChance->text(), engine::Format::String("{0}%", byGrade[grade]));
        EXPECT_NEAR(static_cast<double>(drawn[grade]) / kDraws, static_cast<double>(byGrade[grade]) / sum, 0.01) << grade;
    }
    EXPECT_EQ(rows, static_cast<int>(byGrade.size()));
    EXPECT_EQ(info->ShownRowCount(), rows);
    EXPECT_FLOAT_EQ(info->RTransBg->sizeDelta().y, info->GetBgHeight(rows));

    // A gem product has no chances: the popup stays as it was.
    info->Close();
    shop_->GemSlot[0]->OnClickChanceInfo();
    EXPECT_FALSE(Shown(info));
}

// While the chest shows, the back key closes its result only once the close button is showing.
TEST_F(ShopChestTest, TheBackKeyWaitsForTheResultsCloseButton) {
    data_->SetGem(500);
    OpenShop();
    Press(kBuyEquipSpecial);
    Seconds(2.0f);
    engine::Input::QueueKey(engine::Key::Back);
    Frames(2);
    EXPECT_TRUE(Shown(ui_->CtrlGacha));
    Seconds(ChestSeconds - 2.0f + 0.1f);
    ASSERT_TRUE(Shown(ui_->PopupGachaResult));
    engine::Input::QueueKey(engine::Key::Back);
    Frames(2);
    EXPECT_TRUE(Shown(ui_->PopupGachaResult));
    Seconds(1.5f);
    engine::Input::QueueKey(engine::Key::Back);
    Frames(2);
    EXPECT_FALSE(Shown(ui_->PopupGachaResult));
    EXPECT_FALSE(Shown(ui_->CtrlGacha));
    EXPECT_EQ(lobby_->LobbyState, LobbyStateType::Shop);
}

// Closing a shop chip draw offers the first eligible chip pack when an owned weapon is short of chips.
TEST_F(ShopChestTest, AChipDrawOffersAChipPackToAPlayerShortOfChips) {
    data_->FirstLoginDay = engine::Clock::LocalNow().DayOfYear() - 1;  // chip packs come from the second day
    data_->SetGem(1000);
    OpenShop();
    data_->WeaponLevelDict[WeaponType::Pistol] = 4;
    Press(kBuyChipSpecial);
    Seconds(ChestSeconds + 2.0f);
    ASSERT_TRUE(ui_->PopupGachaResult->CanClose());
    Press("UIPopup_ShopGachaRes.OnClickClose");
    EXPECT_FALSE(Shown(lobby_->PopupPackageProduct));
    EXPECT_TRUE(data_->IsRecommendPackageEligible(PackageType::ChipPack_1));

    data_->WeaponLevelDict[WeaponType::Pistol] = 5;
    EXPECT_TRUE(UIPopup_ShopGachaRes::HasChipShortWeapon());
    Seconds(1.0f);  // the white curtain lifts
    Press(kBuyChipSpecial);
    Seconds(ChestSeconds + 2.0f);
    ASSERT_TRUE(ui_->PopupGachaResult->CanClose());
    DismissGlobalAlert();
    Press("UIPopup_ShopGachaRes.OnClickClose");
    EXPECT_EQ(MissedPresses(), 0);
    ASSERT_TRUE(Shown(lobby_->PopupPackageProduct));
    EXPECT_EQ(lobby_->PopupPackageProduct->ShownPackage(), PackageType::ChipPack_1);
    EXPECT_FALSE(data_->IsRecommendPackageEligible(PackageType::ChipPack_1));  // its offer runs
}

// The completion runs 3.6 s after the request; of two requests in a row the second's completion runs,
// once, when the first opening ends; another kind of chest replays the last animation with no model.
TEST_F(ShopChestTest, TheChestViewRunsOneCompletionOnItsOwnTiming) {
    OpenShop();
    UICtrl_3DGacha* view = ui_->CtrlGacha;
    int first = 0;
    int second = 0;
    view->PlayBoxOpenAnim(RewardType::EquipBox, true, [&] { ++first; });
    Seconds(3.5f);
    EXPECT_EQ(first, 0);
    Seconds(0.2f);
    EXPECT_EQ(first, 1);
    view->PlayBoxOpenAnim(RewardType::WChipBox, false, [&] { ++first; });
    Seconds(1.0f);
    view->PlayBoxOpenAnim(RewardType::WChipBox, false, [&] { ++second; });
    Seconds(2.7f);  // the first opening's end
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    Seconds(1.5f);
    EXPECT_EQ(second, 1);
    view->PlayBoxOpenAnim(RewardType::Gem, false, nullptr);
    EXPECT_EQ(view->CurrentAnimation(), view->AnimChipNormal);
    EXPECT_FALSE(Shown(view->AnimChipNormal));
    EXPECT_FALSE(Shown(view->AnimEquipSpecial));
}

TEST(GachaInfoPairs, IdsKeepTheirOwnWeights) {
    using P = std::vector<std::pair<int, int>>;
    EXPECT_EQ(UIPopup_ShopGachaInfo::PairIdsAndWeights("11/12/13", "40/0/30"), (P{{11, 40}, {13, 30}}));
    EXPECT_EQ(UIPopup_ShopGachaInfo::PairIdsAndWeights("11/x/13", "40/20/30"), (P{{11, 40}, {13, 30}}));
    EXPECT_EQ(UIPopup_ShopGachaInfo::PairIdsAndWeights("11/12", "40"), (P{{11, 40}}));
    EXPECT_EQ(UIPopup_ShopGachaInfo::PairIdsAndWeights("", ""), P{});
}

// Bought with gems, opened and seen; after a restart the pieces and the balance are in the save.
TEST_F(ShopChestTest, WhatAChestGaveIsFoundAfterARestart) {
    data_->SetGem(900);
    OpenShop();
    Press(kBuyEquipLegend);
    Seconds(ChestSeconds + 0.1f);
    ASSERT_TRUE(Shown(ui_->PopupGachaResult));
    EXPECT_EQ(ui_->PopupGachaResult->ShownSlotCount(), 5);
    std::vector<std::pair<int, int>> bought;
    for (const auto& piece : data_->OwnedEquipList) bought.emplace_back(piece->TableId, piece->Grade);

    engine::Scene::DestroyImmediate(data_->gameObject());
    auto* restarted = engine::Scene::CreateGameObject("GameDataManager")->AddComponent<GameDataManager>();
    restarted->LoadAllSavedData();
    EXPECT_EQ(restarted->GemCount, 0);
    std::vector<std::pair<int, int>> found;
    for (const auto& piece : restarted->OwnedEquipList) found.emplace_back(piece->TableId, piece->Grade);
    std::sort(bought.begin(), bought.end());
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, bought);
    EXPECT_EQ(found.size(), 5u);
    data_ = restarted;
}

}  // namespace
}  // namespace shop_test
