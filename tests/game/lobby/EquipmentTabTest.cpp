// The equipment tab and its popups on the real player data, driven through their handlers: the craft
// choice and its slot rules, the grid's squares and red dots, equip, unequip and level-up in the info
// popup, the grade-up popup's close delay and the stat popup's figures.
#include <gtest/gtest.h>

#include "LobbyTestScene.h"
#include <cmath>

#include "engine/core/Format.h"
#include "engine/ui/Image.h"
#include "framework/CommonExtensionUtil.h"
#include "widgets/tween/OstraTweenColor.h"
#include "widgets/tween/OstraTweenScale.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "playerdata/OwnedEquipRecord.h"
#include "engine/ui/LoopScrollRect.h"
#include "ui/hud/HudLook.h"
#include "ui/lobby/LoopScrollEquipSlot.h"
#include "ui/lobby/UIListItem_EquipSlot.h"
#include "ui/lobby/UIPopup_Alert.h"
#include "ui/lobby/UIPopup_EGradeUpSucc.h"
#include "ui/lobby/UIPopup_EInfo.h"
#include "ui/lobby/UIPopup_PStat.h"
#include "ui/lobby/UISubPanel_Equipment.h"

namespace lobby_test {
namespace {

constexpr int kHead = 1001001;       // Leather head, level 1
constexpr int kHeadMetal = 1002001;  // Metal head, level 1
constexpr int kArmor = 2001001;
constexpr int C = 1, A = 3, S = 4, SS = 5, Apex = 6;

class EquipmentTabTest : public LobbyTestScene {
protected:
    void SetUp() override {
        LobbyTestScene::SetUp();
        tab_ = lobby_->PnEquipment;
        info_ = lobby_->PopupEquipmentInfo;
    }

    std::shared_ptr<OwnedEquipRecord> Add(int tableId, int grade) {
        auto piece = data_->AddEquipment(tableId, grade);
        EXPECT_NE(piece, nullptr);
        return piece;
    }

    void OpenTab() {
        EnterLobby();
        lobby_->ChangeLobbyState(LobbyStateType::Equipment);
        Frames(1);
    }

    // The pieces the grid shows, in order.
    std::vector<int> GridSlots() const {
        std::vector<int> slots;
        for (const UIListItem_EquipSlot* square : tab_->SlotList) {
            if (square != nullptr && Shown(square) && square->CurrData != nullptr) slots.push_back(square->CurrData->Slot);
        }
        return slots;
    }
    UIListItem_EquipSlot* SquareOf(int slot) const {
        for (UIListItem_EquipSlot* square : tab_->SlotList) {
            if (square != nullptr && Shown(square) && square->CurrData != nullptr && square->CurrData->Slot == slot) return square;
        }
        return nullptr;
    }
    void ClickSquare(int slot) {
        UIListItem_EquipSlot* square = SquareOf(slot);
        ASSERT_NE(square, nullptr) << "no square shows slot " << slot;
        square->OnClickSlot();
    }
    float ContentHeight() const { return tab_->RTransScrContents->sizeDelta().y; }
    static size_t Clicks() {
        return GameSoundManager::Instance()->PlayedCount(SoundType::Click);
    }

    UISubPanel_Equipment* tab_ = nullptr;
    UIPopup_EInfo* info_ = nullptr;
};

TEST_F(EquipmentTabTest, ThreeHeadsOfGradeAMergeIntoOneOfGradeSWithTheTargetsLevel) {
    auto a = Add(kHead, A);
    auto b = Add(kHead, A);
    auto c = Add(kHead, A);
    Add(kArmor, A);
    data_->EquipmentLevelUp(b->Slot);
    data_->EquipmentLevelUp(b->Slot);
    OpenTab();
    ASSERT_EQ(tab_->CurrMode, EquipViewMode::Equip);
    EXPECT_TRUE(Shown(tab_->GoCraftBtnRedDot));
    tab_->OnClickCraftMode();
    // Targets: the three heads; the lone armour piece is no target.
    EXPECT_EQ(GridSlots(), (std::vector<int>{b->Slot, a->Slot, c->Slot}));
    EXPECT_TRUE(Shown(tab_->GoCraftTutorial));
    ClickSquare(b->Slot);
    EXPECT_TRUE(Shown(tab_->GoCraftInfo));
    EXPECT_FALSE(Shown(tab_->GoCraftTutorial));
    EXPECT_EQ(tab_->EquipSlot_CraftAfter->CurrData->Grade, S);
    EXPECT_EQ(tab_->EquipSlot_CraftAfter->CurrData->Level, b->Level);
    EXPECT_EQ(TextOf(tab_->TxtMaxLvBefore), std::to_string(data_->GetEquipMaxLevelForGrade(A)));
    EXPECT_EQ(TextOf(tab_->TxtMaxLvAfter), std::to_string(data_->GetEquipMaxLevelForGrade(S)));
    EXPECT_EQ(GridSlots(), (std::vector<int>{a->Slot, c->Slot}));
    ClickSquare(a->Slot);
    EXPECT_FALSE(tab_->CurrCraft.IsComplete());
    EXPECT_FALSE(Shown(tab_->GoCraftBtnEff_Glow));
    ClickSquare(c->Slot);
    ASSERT_TRUE(tab_->CurrCraft.IsComplete());
    EXPECT_TRUE(GridSlots().empty());
    EXPECT_TRUE(Shown(tab_->GoEmptySlotListDesc));
    EXPECT_TRUE(tab_->OtwScaleCraftBtn->IsPlaying());
    EXPECT_EQ(tab_->ImgCraftBtn->sprite(), tab_->SprCraftBtn);

    tab_->OnClickCraft();
    // The pieces are merged behind the white curtain, a second later.
    EXPECT_EQ(data_->OwnedEquipList.size(), 4u);
    Seconds(1.2f);
    ASSERT_EQ(data_->OwnedEquipList.size(), 2u);
    auto raised = data_->FindOwnedEquipBySlot(b->Slot);
    ASSERT_NE(raised, nullptr);
    EXPECT_EQ(raised->Grade, S);
    EXPECT_EQ(raised->Level, 3);
    EXPECT_EQ(data_->FindOwnedEquipBySlot(a->Slot), nullptr);
    EXPECT_EQ(data_->FindOwnedEquipBySlot(c->Slot), nullptr);
    EXPECT_FALSE(tab_->CurrCraft.HasTarget());
    EXPECT_FALSE(tab_->OtwScaleCraftBtn->IsPlaying());
    // The grade-up popup shows the new cap, and the back key cannot close it for 2.5 s.
    UIPopup_EGradeUpSucc* success = lobby_->PopupEGradeUpSucc;
    ASSERT_TRUE(Shown(success));
    EXPECT_EQ(TextOf(success->TxtLvLimitNext), std::to_string(data_->GetEquipMaxLevelForGrade(S)));
    EXPECT_FALSE(success->CanClose());
    Seconds(2.0f);
    ui_->OnBackKey();
    EXPECT_TRUE(Shown(success));
    Seconds(0.6f);
    EXPECT_TRUE(success->CanClose());
    ui_->OnBackKey();
    EXPECT_FALSE(Shown(success));
}

TEST_F(EquipmentTabTest, AnEquippedPieceMayBeTheTargetButNeverAMaterial) {
    auto worn = Add(kHead, A);
    auto b = Add(kHead, A);
    auto c = Add(kHead, A);
    data_->EquipItem(worn.get());
    OpenTab();
    // All three carry a red dot.
    for (int slot : {worn->Slot, b->Slot, c->Slot}) EXPECT_TRUE(Shown(SquareOf(slot)->GoRedDot)) << slot;
    tab_->OnClickCraftMode();
    EXPECT_EQ(GridSlots(), (std::vector<int>{worn->Slot, b->Slot, c->Slot}));
    // An unequipped target leaves one material: the choice cannot be completed.
    ClickSquare(b->Slot);
    EXPECT_EQ(GridSlots(), (std::vector<int>{c->Slot}));
    ClickSquare(c->Slot);
    EXPECT_FALSE(tab_->CurrCraft.IsComplete());
    tab_->OnClickCraft();
    EXPECT_EQ(tab_->CraftsStarted, 0);
    // The equipped piece clicked as a material: the alert, and the choice stays.
    tab_->CurrCraft.Material1 = nullptr;
    tab_->CurrCraft.AddMaterial(c);
    tab_->CurrCraft.Material2 = nullptr;
    const auto materialBefore = tab_->CurrCraft.Material1;
    tab_->CurrCraft.Target = b;
    // Through the handler the grid would not offer the worn piece, so its click action is used.
    UISubPanel_Equipment::EquipListClickHandler{worn, tab_}.OnClick();
    EXPECT_TRUE(ui_->PopupAlert->IsOpen());
    EXPECT_EQ(ui_->PopupAlert->YesTextIndex, UISubPanel_Equipment::OkTextIndex);
    EXPECT_EQ(tab_->CurrCraft.Material1, materialBefore);
    EXPECT_EQ(tab_->CurrCraft.Material2, nullptr);
    ui_->PopupAlert->OnClickYes();
    // With the equipped piece as target both others are materials.
    tab_->OnClickCraftBefore();
    ClickSquare(worn->Slot);
    EXPECT_EQ(GridSlots(), (std::vector<int>{b->Slot, c->Slot}));
    ClickSquare(b->Slot);
    ClickSquare(c->Slot);
    EXPECT_TRUE(tab_->CurrCraft.IsComplete());
    // Clicking a material square takes it out again; the target square clears everything.
    tab_->OnClickCraftMat2();
    EXPECT_FALSE(tab_->CurrCraft.IsComplete());
    EXPECT_EQ(GridSlots(), (std::vector<int>{c->Slot}));
    tab_->OnClickCraftBefore();
    EXPECT_FALSE(tab_->CurrCraft.HasTarget());
}

TEST_F(EquipmentTabTest, RedDotsAndTargetsNeedThreeOfOnePartAndGradeBelowApex) {
    const struct {
        const char* Name;
        std::vector<std::pair<int, int>> Pieces;
        bool RedDot;
        int Targets;
    } cases[] = {
        {"two of one part and grade", {{kHead, A}, {kHead, A}, {kArmor, A}}, false, 0},
        {"three of different grades", {{kHead, A}, {kHead, S}, {kHead, A}}, false, 0},
        {"three of one part and grade, other sets", {{kHead, SS}, {kHeadMetal, SS}, {kHead, SS}}, true, 3},
        {"three apex pieces", {{kHead, Apex}, {kHead, Apex}, {kHead, Apex}}, false, 0},
        {"three of grade C", {{kArmor, C}, {kArmor, C}, {kArmor, C}}, true, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        while (!data_->OwnedEquipList.empty()) data_->RemoveEquipment(data_->OwnedEquipList.front()->Slot);
        for (const auto& [id, grade] : c.Pieces) Add(id, grade);
        tab_->OnClickEquipMode();
        tab_->ResetView();
        OpenTab();
        EXPECT_EQ(Shown(tab_->GoCraftBtnRedDot), c.RedDot);
        tab_->OnClickCraftMode();
        EXPECT_EQ(static_cast<int>(GridSlots().size()), c.Targets);
        lobby_->ChangeLobbyState(LobbyStateType::Battle);
    }
}

TEST_F(EquipmentTabTest, TheGridGrowsWithTheListAndKeepsItsPlaceFromElevenPieces) {
    OpenTab();
    // No pieces: the empty note, the bare margin.
    EXPECT_TRUE(Shown(tab_->GoEmptySlotListDesc));
    EXPECT_FLOAT_EQ(ContentHeight(), 13.0f);
    EXPECT_FALSE(Shown(tab_->GoCraftBtnRedDot));
    const struct {
        int Count;
        float Height;
    } heights[] = {{1, 232.0f}, {5, 232.0f}, {6, 451.0f}, {10, 451.0f}, {11, 670.0f}};
    for (const auto& h : heights) {
        while (static_cast<int>(data_->OwnedEquipList.size()) < h.Count) Add(h.Count % 2 ? kHead : kArmor, 1 + data_->OwnedEquipList.size() % 6);
        tab_->Refresh(false);
        EXPECT_FLOAT_EQ(ContentHeight(), h.Height) << h.Count;
        EXPECT_EQ(static_cast<int>(GridSlots().size()), h.Count);
    }
    // Eleven pieces: a refresh keeps the scroll position unless asked to go to the top.
    Frames(1);
    tab_->ScrRect->SetVerticalNormalizedPosition(0.0f);
    tab_->Refresh(false);
    EXPECT_NEAR(tab_->ScrRect->verticalNormalizedPosition(), 0.0f, 1e-3f);
    tab_->Refresh(true);
    EXPECT_NEAR(tab_->ScrRect->verticalNormalizedPosition(), 1.0f, 1e-3f);
    // Far more pieces than any fixed set of squares: every piece gets one.
    while (data_->OwnedEquipList.size() < 60u) Add(kHead, C);
    tab_->Refresh(true);
    EXPECT_EQ(GridSlots().size(), 60u);
    EXPECT_FLOAT_EQ(ContentHeight(), 13.0f + 12 * 219.0f);
}

TEST_F(EquipmentTabTest, TheGridSortsEquippedThenGradePartLevelSetAndSlot) {
    auto low = Add(kArmor, C);
    auto high = Add(kArmor, S);
    auto head = Add(kHead, C);
    auto metal = Add(kHeadMetal, C);
    auto worn = Add(kArmor, C);
    auto levelled = Add(kHead, C);
    data_->EquipmentLevelUp(levelled->Slot);
    data_->EquipItem(worn.get());
    OpenTab();
    EXPECT_EQ(GridSlots(), (std::vector<int>{worn->Slot, high->Slot, levelled->Slot, metal->Slot, head->Slot, low->Slot}));
}

TEST_F(EquipmentTabTest, FiltersActOnceAndCraftModeStartsWithAll) {
    auto head = Add(kHead, A);
    Add(kArmor, A);
    OpenTab();
    tab_->OnClickFilter(static_cast<int>(EquipPartType::Head));
    EXPECT_EQ(GridSlots(), (std::vector<int>{head->Slot}));
    EXPECT_TRUE(Shown(tab_->CurrFilter.FilterHead.GoSelect));
    EXPECT_FALSE(Shown(tab_->CurrFilter.FilterAll.GoSelect));
    // The active filter again: nothing, not even the click sound.
    const size_t sounds = Clicks();
    tab_->OnClickFilter(static_cast<int>(EquipPartType::Head));
    EXPECT_EQ(Clicks(), sounds);
    tab_->OnClickCraftMode();
    EXPECT_EQ(tab_->CraftFilter, EquipPartType::None);
    EXPECT_TRUE(Shown(tab_->CurrFilter.FilterAll.GoSelect));
    tab_->OnClickFilter(static_cast<int>(EquipPartType::Armor));
    tab_->OnClickEquipMode();
    EXPECT_EQ(tab_->EquipFilter, EquipPartType::Head);
    EXPECT_TRUE(Shown(tab_->CurrFilter.FilterHead.GoSelect));
    // The back key leaves craft mode for equip mode.
    tab_->OnClickCraftMode();
    ui_->OnBackKey();
    EXPECT_EQ(tab_->CurrMode, EquipViewMode::Equip);
    // A lobby entry resets the view.
    ui_->ChangeUIState(UIStateType::Title, false, nullptr);
    EnterLobby();
    EXPECT_EQ(tab_->EquipFilter, EquipPartType::None);
}

TEST_F(EquipmentTabTest, EquipSwapAndUnequipShowTheCombatPowerChange) {
    auto first = Add(kHead, A);
    auto second = Add(kHeadMetal, SS);
    OpenTab();
    const int bare = UISubPanel_Equipment::CurrentCombatPower();
    ClickSquare(first->Slot);
    ASSERT_TRUE(info_->IsOpen());
    EXPECT_TRUE(Shown(info_->GoEquipBtn));
    EXPECT_FALSE(Shown(info_->GoUnEquipBtn));
    info_->OnClickEquip();
    EXPECT_FALSE(info_->IsOpen());
    EXPECT_TRUE(first->Equipped);
    const int withFirst = UISubPanel_Equipment::CurrentCombatPower();
    EXPECT_EQ(TextOf(tab_->TxtCombatPower.front()), CommonExtensionUtil::ToNumberText(withFirst));
    EXPECT_EQ(tab_->EquipSlots.EquipSlot_Head->CurrData, first);
    EXPECT_EQ(TextOf(tab_->TxtPowerDelta), engine::Format::String("+{0}", withFirst - bare));
    EXPECT_TRUE(tab_->OtwFadePowerDelta->IsTweening());
    // A second head piece swaps the first out.
    ClickSquare(second->Slot);
    info_->OnClickEquip();
    EXPECT_FALSE(first->Equipped);
    EXPECT_TRUE(second->Equipped);
    const int withSecond = UISubPanel_Equipment::CurrentCombatPower();
    const int swap = withSecond - withFirst;
    EXPECT_EQ(TextOf(tab_->TxtPowerDelta), engine::Format::String("{0}{1}", swap < 0 ? "-" : "+", std::abs(swap)));
    // Unequipping from the worn-part square: a change of zero or less, in red when a loss.
    tab_->EquipSlots.EquipSlot_Head->OnClickSlot();
    ASSERT_TRUE(info_->IsOpen());
    EXPECT_TRUE(Shown(info_->GoUnEquipBtn));
    info_->OnClickEquip();  // already worn: nothing
    EXPECT_TRUE(info_->IsOpen());
    info_->OnClickUnEquip();
    EXPECT_FALSE(second->Equipped);
    const int loss = UISubPanel_Equipment::CurrentCombatPower() - withSecond;
    EXPECT_LE(loss, 0);
    if (loss < 0) {
        EXPECT_EQ(tab_->TxtPowerDelta->color(), CommonExtensionUtil::ColorFrom255(255, 0, 0, 255));
    }
    EXPECT_FALSE(Shown(tab_->EquipSlots.EquipSlot_Head));
    // The next refresh cuts the floating change short.
    tab_->Refresh(false);
    EXPECT_FALSE(tab_->OtwFadePowerDelta->IsTweening());
    // Saved: a fresh load of the save finds the same worn pieces.
    GameDataManager::Instance()->LoadAllSavedData();
    EXPECT_EQ(data_->FindEquippedByPart(EquipPartType::Head), nullptr);
}

TEST_F(EquipmentTabTest, LevelUpChargesTheExactPriceAndStopsAtTheCap) {
    auto piece = Add(kHead, C);
    OpenTab();
    const int price = data_->GetEquipmentRow(piece->TableId)->LEVELUP_PRICE;
    data_->SetGold(price - 1);
    info_->Init(piece);
    EXPECT_EQ(info_->TxtLevelUpPrice->color(), (engine::Color{1, 0, 0, 1}));
    EXPECT_TRUE(Shown(info_->GoLevelUpBtnDim));
    EXPECT_FALSE(Shown(info_->GoLevelUpComplete));
    info_->OnClickLevelUp();
    EXPECT_EQ(piece->Level, 1);
    EXPECT_EQ(data_->GoldCount, price - 1);
    data_->SetGold(price);
    info_->Init(piece);
    EXPECT_EQ(info_->TxtLevelUpPrice->color(), (engine::Color{1, 1, 1, 1}));
    EXPECT_FALSE(Shown(info_->GoLevelUpBtnDim));
    info_->OnClickLevelUp();
    EXPECT_EQ(piece->Level, 2);
    EXPECT_EQ(data_->GoldCount, 0);
    EXPECT_TRUE(info_->IsOpen());
    EXPECT_EQ(TextOf(info_->TxtLevel.front()), engine::Format::String("LV : 2 / {0}", data_->GetEquipMaxLevelForGrade(C)));
    EXPECT_EQ(TextOf(SquareOf(piece->Slot)->TxtLevel), "Lv.2");
    // At the cap: no price, the dim cover and the complete mark; the button takes nothing.
    data_->SetGold(1000000);
    while (piece->CanLevelUp()) data_->EquipmentLevelUp(piece->Slot);
    info_->Init(piece);
    EXPECT_FALSE(Shown(info_->TxtLevelUpPrice));
    EXPECT_TRUE(Shown(info_->GoLevelUpBtnDim));
    EXPECT_TRUE(Shown(info_->GoLevelUpComplete));
    const int level = piece->Level;
    info_->OnClickLevelUp();
    EXPECT_EQ(piece->Level, level);
    EXPECT_EQ(data_->GoldCount, 1000000);
}

TEST_F(EquipmentTabTest, TheInfoPopupUnlocksOneSetStatPerGradeFromA) {
    OpenTab();
    const struct {
        int Grade;
        bool A, S, SS, Apex;
    } cases[] = {{1, false, false, false, false}, {2, false, false, false, false}, {3, true, false, false, false},
                 {5, true, true, true, false},     {6, true, true, true, true}};
    const engine::Color grey = CommonExtensionUtil::ColorFrom255(144, 144, 144, 255);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Grade);
        info_->Init(std::make_shared<OwnedEquipRecord>(1, kHead, c.Grade, false));
        const std::pair<const UIPopup_EInfo::UICtrl_SpcStat*, bool> stats[] = {
            {&info_->CtrlSpcStat_A, c.A}, {&info_->CtrlSpcStat_S, c.S}, {&info_->CtrlSpcStat_SS, c.SS}, {&info_->CtrlSpcStat_Apex, c.Apex}};
        for (const auto& [ctrl, unlocked] : stats) {
            EXPECT_EQ(Shown(ctrl->ImgDot), unlocked);
            EXPECT_EQ(Shown(ctrl->ImgLock), !unlocked);
            EXPECT_EQ(ctrl->TxtStat->color(), (unlocked ? engine::Color{1, 1, 1, 1} : grey));
            EXPECT_FALSE(TextOf(ctrl->TxtStat).empty());
        }
    }
    EXPECT_EQ(TextOf(info_->TxtName), data_->GetText(data_->GetEquipmentRow(kHead)->EQ_NAME_IDX));
    // A row the tables do not know: empty name and description.
    info_->Init(std::make_shared<OwnedEquipRecord>(1, 9999999, 1, false));
    EXPECT_EQ(TextOf(info_->TxtName), "");
}

TEST_F(EquipmentTabTest, TheStatPopupShowsThePlayerDatasStats) {
    auto piece = Add(kHead, A);
    data_->EquipItem(piece.get());
    OpenTab();
    tab_->OnClickStatDetail();
    UIPopup_PStat* stat = lobby_->PopupPlayerStat;
    ASSERT_TRUE(stat->IsOpen());
    const StatMap bonuses = data_->GetEquippedStatBonuses();
    const Ostra79::TablePlayer* row = data_->GetSelectedPlayerRow();
    auto value = [&](StatType t) { return data_->GetPlayerBaseStat(t, row, bonuses); };
    EXPECT_EQ(TextOf(stat->TxtHp), CommonExtensionUtil::ToNumberText(engine::Format::RoundToInt(value(StatType::Hp))));
    EXPECT_EQ(TextOf(stat->TxtAtk), CommonExtensionUtil::ToNumberText(engine::Format::RoundToInt(value(StatType::Atk))));
    EXPECT_GT(value(StatType::Hp), row->HP);  // the head piece's bonus is in it
    EXPECT_EQ(TextOf(stat->TxtCriRate), UIPopup_PStat::HundredfoldText(value(StatType::CriticalRate)) + "%");
    EXPECT_EQ(TextOf(stat->TxtRecovery), UIPopup_PStat::HundredfoldText(value(StatType::Recovery)) + "%/s");
    EXPECT_EQ(TextOf(stat->TxtSpeed), UIPopup_PStat::HundredfoldText(value(StatType::MoveSpeed)));
    EXPECT_EQ(UIPopup_PStat::HundredfoldText(0.05f), "5");
    EXPECT_EQ(UIPopup_PStat::HundredfoldText(0.125f), "12.5");
    // The combat power of the tab is the player data's.
    EXPECT_EQ(TextOf(tab_->TxtCombatPower.front()),
              CommonExtensionUtil::ToNumberText(engine::Format::RoundToInt(data_->GetCombatPower(data_->SelectPlayer, data_->GetEquippedWeaponId()))));
    ui_->OnBackKey();
    EXPECT_FALSE(stat->IsOpen());
    info_->Init(piece);
    ui_->OnBackKey();
    EXPECT_FALSE(info_->IsOpen());
    EXPECT_EQ(lobby_->LobbyState, LobbyStateType::Equipment);
    // Leaving the tab closes its popups.
    tab_->OnClickStatDetail();
    info_->Init(piece);
    lobby_->ChangeLobbyState(LobbyStateType::Battle);
    EXPECT_FALSE(stat->IsOpen());
    EXPECT_FALSE(info_->IsOpen());
}

}  // namespace
}  // namespace lobby_test

namespace lobby_test {
namespace {

// The looped list's source: copies of its template, pooled when returned, and no cell data.
TEST_F(EquipmentTabTest, TheLoopedListSourceCopiesItsTemplateAndPoolsReturnedCells) {
    engine::RectTransform* view = HudLook::Rect("LoopList", canvas_->transform(), {{0, 0}, {1000, 440}});
    engine::RectTransform* content = HudLook::Rect("Content", view, {{0, 0}, {1000, 10}, {0.5f, 1.0f}, {0.5f, 1.0f}});
    auto* list = view->gameObject()->AddComponent<engine::LoopScrollRect>();
    list->SetContent(content);
    list->SetViewport(view);
    list->contentConstraintCount = 5;
    list->totalCount = 40;
    auto* source = view->gameObject()->AddComponent<LoopScrollEquipSlot>();
    source->item = HudLook::Panel("Template", view, {{0, 0}, {190, 190}}, HudLook::Card)->gameObject();
    source->item->SetActive(false);
    EXPECT_EQ(source->totalCount, -1);
    Frames(2);
    ASSERT_EQ(source->LoopScrRect, list);
    EXPECT_EQ(list->firstVisibleIndex(), 0);
    EXPECT_GT(list->lastVisibleIndex(), 0);
    engine::Transform* cell = list->CellAt(0);
    ASSERT_NE(cell, nullptr);
    EXPECT_NE(cell->gameObject(), source->item);
    source->ReturnObject(cell);
    EXPECT_FALSE(cell->gameObject()->activeSelf());
    EXPECT_EQ(cell->parent(), view);
    ASSERT_EQ(source->Pool.size(), 1u);
    EXPECT_EQ(source->GetObject(7), cell->gameObject());
    EXPECT_TRUE(cell->gameObject()->activeSelf());
    EXPECT_TRUE(source->Pool.empty());
}

}  // namespace
}  // namespace lobby_test

namespace lobby_test {
namespace {

// A row that ends its level chain cannot rise, so the level-up takes no gold for it.
TEST_F(EquipmentTabTest, ALevelUpThatCannotRiseTakesNoGold) {
    auto piece = Add(kArmor, C);
    auto* row = const_cast<Ostra79::TableEquipment*>(data_->GetEquipmentRow(kArmor));
    const int kept = row->CONN_TYPE;
    row->CONN_TYPE = 2;
    data_->SetGold(100000);
    OpenTab();
    info_->Init(piece);
    EXPECT_TRUE(Shown(info_->GoLevelUpBtnDim));
    info_->OnClickLevelUp();
    EXPECT_EQ(piece->Level, 1);
    EXPECT_EQ(data_->GoldCount, 100000);
    row->CONN_TYPE = kept;
}

}  // namespace
}  // namespace lobby_test

namespace lobby_test {
namespace {

// Hidden before its close button came, the grade-up popup starts its wait anew on the next opening.
TEST_F(EquipmentTabTest, TheGradeUpPopupsWaitStartsAgainAfterItWasHidden) {
    auto piece = Add(kHead, S);
    OpenTab();
    UIPopup_EGradeUpSucc* success = lobby_->PopupEGradeUpSucc;
    success->Init(piece);
    Seconds(1.5f);
    lobby_->ChangeLobbyState(LobbyStateType::Battle);  // leaving the tab hides it
    EXPECT_FALSE(Shown(success));
    EXPECT_FALSE(success->HasCloseBtnRoutine);
    lobby_->ChangeLobbyState(LobbyStateType::Equipment);
    success->Init(piece);
    Seconds(2.0f);
    EXPECT_FALSE(success->CanClose());
    Seconds(0.6f);
    EXPECT_TRUE(success->CanClose());
    EXPECT_EQ(TextOf(success->TxtLvLimitPrev), std::to_string(data_->GetEquipMaxLevelForGrade(A)));
    EXPECT_TRUE(Shown(success->GoUnlockSkill));
    // A missing piece opens nothing.
    success->OnClickClose();
    success->Init(nullptr);
    EXPECT_FALSE(Shown(success));
}

}  // namespace
}  // namespace lobby_test
