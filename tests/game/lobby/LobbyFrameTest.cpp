// The lobby frame: the tabs and their buttons, the models of the chosen character and pet, the
// counters, the red dots and the shop's wait for the store.
#include <memory>

#include "LobbyTestScene.h"
#include "engine/core/Format.h"
#include "engine/ui/RectTransform.h"
#include "ui/lobby/UIPopup_Alert.h"
#include "ui/lobby/UISubPanel_Character.h"
#include "ui/lobby/UISubPanel_Equipment.h"
#include "ui/lobby/UISubPanel_Weapon.h"
#include "ui/lobby/UIToolTip_CashGem.h"
#include "ui/shop/UISubPanel_Shop.h"
#include "widgets/tween/OstraTweenNumberText.h"

namespace lobby_test {
namespace {

// A store that answers its readiness request only when the test says so.
class HeldStore : public engine::DesktopStoreSdk {
public:
    // Keeps the callback instead of calling it, which leaves the caller waiting until Answer. A
    // second request before that replaces the first.
    void Initialize(std::function<void(bool)> callback) override { held = std::move(callback); }
    // Readiness is set before the callback runs, so code inside it that asks the store sees the
    // same answer. The callback is taken out of held before the call, so a new request made from
    // within it is kept, and a second Answer does not call the old one again. With no request
    // waiting, only the readiness changes.
    void Answer(bool ready) {
        ready_ = ready;
        if (auto callback = std::exchange(held, nullptr)) callback(ready);
    }
    // Changes the readiness without answering a request that is still held.
    void SetReady(bool ready) { ready_ = ready; }
    std::function<void(bool)> held;
};

// The helpers make changes visible by comparison: sounds as a running total, and model holders
// moved to marker positions that a tab change either overwrites or leaves.
class LobbyFrameTest : public LobbyTestScene {
protected:
    size_t Sounds() const { return GameSoundManager::Instance()->PlayedCount(); }
    glm::vec3 CharHolderAt() const { return lobby_->RTransLobbyCharParent->anchoredPosition3D(); }
    glm::vec3 PetHolderAt() const { return lobby_->RTransLobbyPetParent->anchoredPosition3D(); }
    // The two markers differ from each other and from the places the tabs use, so a holder still
    // at its marker was not touched.
    void MoveHoldersAway() {
        lobby_->RTransLobbyCharParent->SetAnchoredPosition3D({5, 5, 5});
        lobby_->RTransLobbyPetParent->SetAnchoredPosition3D({6, 6, 6});
    }
    // The SDK takes ownership of the store. The returned pointer is for steering it and holds only
    // as long as this store stays installed.
    HeldStore* InstallHeldStore() {
        auto store = std::make_unique<HeldStore>();
        HeldStore* raw = store.get();
        engine::Sdk::SetStore(std::move(store));
        return raw;
    }
};

// The buttons are pressed in the order 1, 3, 4, 0, 2. Starting from battle, which is button 2,
// each press therefore goes to a different tab, and the last one returns to the start.
TEST_F(LobbyFrameTest, TheLobbyOpensOnTheBattleTabAndTheTabButtonsSwitchTabs) {
    EnterLobby();
    EXPECT_EQ(lobby_->LobbyState, LobbyStateType::Battle);
    EXPECT_TRUE(Shown(battle_));
    EXPECT_TRUE(Shown(battle_->GoCursor));
    EXPECT_FALSE(Shown(lobby_->PnShop));
    const struct {
        int Button;
        LobbyStateType State;
        const engine::Component* Tab;
    } cases[] = {{1, LobbyStateType::Weapon, lobby_->PnWeapon},       {3, LobbyStateType::Character, lobby_->PnCharacter},
                 {4, LobbyStateType::Equipment, lobby_->PnEquipment}, {0, LobbyStateType::Shop, lobby_->PnShop},
                 {2, LobbyStateType::Battle, battle_}};
    for (const auto& c : cases) {
        const size_t sounds = Sounds();
        Press("UIPanel_Lobby.OnClickLobbyMode#" + std::to_string(c.Button));
        EXPECT_EQ(lobby_->LobbyState, c.State) << c.Button;
        EXPECT_TRUE(Shown(c.Tab)) << c.Button;
        EXPECT_EQ(Sounds(), sounds + 1) << c.Button;
        int shownTabs = 0;
        // The casts give the list one element type, as the panels are of different classes.
        // Counting the shown tabs also catches an old tab that stayed open beside the new one.
        for (const engine::Component* tab : {static_cast<const engine::Component*>(lobby_->PnShop), static_cast<const engine::Component*>(lobby_->PnWeapon),
                                             static_cast<const engine::Component*>(battle_), static_cast<const engine::Component*>(lobby_->PnCharacter),
                                             static_cast<const engine::Component*>(lobby_->PnEquipment)}) {
            shownTabs += Shown(tab) ? 1 : 0;
        }
        EXPECT_EQ(shownTabs, 1) << c.Button;
    }
    EXPECT_EQ(MissedPresses(), 0);
}

TEST_F(LobbyFrameTest, TheSameTabAgainRefreshesButLeavesTheModelsAndAnObjectOfNoTabDoesNothing) {
    EnterLobby();
    MoveHoldersAway();
    const int refreshes = battle_->RefreshCount;
    lobby_->OnClickLobbyMode(lobby_->GetBattleTabObject());
    EXPECT_GT(battle_->RefreshCount, refreshes);
    EXPECT_EQ(CharHolderAt(), glm::vec3(5, 5, 5));
    EXPECT_EQ(PetHolderAt(), glm::vec3(6, 6, 6));

    // Neither the holder of the character model nor null is a tab button; such a call must return
    // before the sound and the tab change.
    const size_t sounds = Sounds();
    lobby_->OnClickLobbyMode(lobby_->RTransLobbyCharParent->gameObject());
    lobby_->OnClickLobbyMode(nullptr);
    EXPECT_EQ(Sounds(), sounds);
    EXPECT_EQ(lobby_->LobbyState, LobbyStateType::Battle);
}

// Each step starts with both holders at their markers. Going to the shop, for example, must leave
// the character at (5, 5, 5) and the pet at (6, 6, 6), while going back to battle must put the
// character at (0, -690, -1000). Visibility is compared only in the steps that move the models, so
// the Visible value of the others has no effect. The last step enters equipment from equipment and
// must move nothing.
TEST_F(LobbyFrameTest, OnlyTheWayBackToBattleAndIntoEquipmentMovesTheModels) {
    EnterLobby();
    const glm::vec3 battleChar{0, -690, -1000};
    const glm::vec3 battlePet{-222, 300, -1200};
    EXPECT_EQ(CharHolderAt(), battleChar);
    EXPECT_EQ(PetHolderAt(), battlePet);
    EXPECT_EQ(lobby_->RTransLobbyCharParent->localScale(), glm::vec3(640));
    const struct {
        LobbyStateType To;
        bool Moves;
        glm::vec3 Char;
        bool Visible;
    } steps[] = {{LobbyStateType::Shop, false, {}, false},         {LobbyStateType::Battle, true, battleChar, true},
                 {LobbyStateType::Weapon, false, {}, false},       {LobbyStateType::Battle, true, battleChar, true},
                 // The character tab places both models itself when it opens.
                 {LobbyStateType::Character, true, {-280, -16, -1000}, true}, {LobbyStateType::Equipment, true, {0, 26, -1000}, true},
                 {LobbyStateType::Equipment, false, {}, true}};
    for (const auto& s : steps) {
        // Needed before each step, because the step before may have placed the holders.
        MoveHoldersAway();
        lobby_->ChangeLobbyState(s.To);
        EXPECT_EQ(CharHolderAt(), s.Moves ? s.Char : glm::vec3(5, 5, 5)) << static_cast<int>(s.To);
        if (!s.Moves) {
            EXPECT_EQ(PetHolderAt(), glm::vec3(6, 6, 6)) << static_cast<int>(s.To);
        } else {
            EXPECT_EQ(Shown(lobby_->RTransLobbyCharParent), s.Visible) << static_cast<int>(s.To);
        }
    }
}

TEST_F(LobbyFrameTest, TheChosenCharacterAndPetStandInTheBattleTabAndNoPetLeavesItsHolderEmpty) {
    // The choice is made before EnterLobby so that the first models built are already the chosen
    // ones. Numbers count from 1 and the instance lists from 0: character 3 is at index 2. A pet
    // of -1 means none.
    data_->SetSelectedPlayer(3);
    data_->SetSelectedPet(-1);
    EnterLobby();
    EXPECT_TRUE(Shown(lobby_->CharModelInstances[2]));
    // Models are made on demand, so a character that was not chosen yet has an empty slot.
    EXPECT_EQ(lobby_->CharModelInstances[0], nullptr);
    EXPECT_TRUE(Shown(lobby_->RTransLobbyPetParent));
    for (engine::GameObject* pet : lobby_->PetModelInstances) EXPECT_EQ(pet, nullptr);

    data_->SetSelectedPlayer(1);
    data_->SetSelectedPet(2);
    // Remembered to show later that choosing character 3 again brings back this very object, not a
    // new one.
    engine::GameObject* third = lobby_->CharModelInstances[2];
    lobby_->RefreshCharacterModel(false);
    lobby_->RefreshPetModel(false);
    EXPECT_TRUE(Shown(lobby_->CharModelInstances[0]));
    // The former model is hidden, not destroyed, which is what makes its reuse below possible.
    EXPECT_FALSE(Shown(third));
    EXPECT_TRUE(Shown(lobby_->PetModelInstances[1]));
    // Made models are kept and reused.
    data_->SetSelectedPlayer(3);
    lobby_->RefreshCharacterModel(false);
    EXPECT_EQ(lobby_->CharModelInstances[2], third);
    EXPECT_TRUE(Shown(third));
}

TEST_F(LobbyFrameTest, CraftModeInTheEquipmentTabHidesTheModelsAndEquipModeShowsThemAgain) {
    EnterLobby();
    lobby_->ChangeLobbyState(LobbyStateType::Equipment);
    EXPECT_TRUE(Shown(lobby_->RTransLobbyCharParent));
    // Setting the field alone does not touch the models; the two refresh calls read the mode and
    // show or hide the holders.
    lobby_->PnEquipment->CurrMode = UISubPanel_Equipment::EquipMode::Craft;
    lobby_->RefreshCharacterModel(false);
    lobby_->RefreshPetModel(false);
    EXPECT_FALSE(Shown(lobby_->RTransLobbyCharParent));
    EXPECT_FALSE(Shown(lobby_->RTransLobbyPetParent));
    lobby_->PnEquipment->CurrMode = UISubPanel_Equipment::EquipMode::Equip;
    lobby_->RefreshCharacterModel(false);
    lobby_->RefreshPetModel(false);
    EXPECT_TRUE(Shown(lobby_->RTransLobbyCharParent));
    EXPECT_TRUE(Shown(lobby_->RTransLobbyPetParent));
}

TEST_F(LobbyFrameTest, CountersCountUpWhenAnimatedAndJumpOtherwise) {
    EnterLobby();
    data_->AddGold(500);
    // After 0.4 seconds the count must be on its way between 0 and 500, and after 1.3 seconds in
    // all it must have arrived. A change to the length of the animation has to keep its end
    // between these two moments.
    Seconds(0.4f);
    const int midway = lobby_->OtwTxtCurrGold->GetValue();
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 500);
    Seconds(0.9f);
    EXPECT_EQ(lobby_->OtwTxtCurrGold->GetValue(), 500);
    EXPECT_EQ(TextOf(lobby_->OtwTxtCurrGold->TxtValue), "500");
    // With false the text must be final at once, so no time passes before the check. The value has
    // four digits to show the thousands separator.
    lobby_->SetLobbyGem(1234, false);
    EXPECT_EQ(TextOf(lobby_->OtwTxtCurrGem->TxtValue), "1,234");
}

TEST_F(LobbyFrameTest, TheShopWaitsForTheStoreAndAStoreThatStaysUnreadyGivesTheAlert) {
    EnterLobby();
    // Installed after EnterLobby, so only the requests made by the shop button below are held.
    HeldStore* store = InstallHeldStore();
    lobby_->OnClickLobbyMode(lobby_->GetShopTabObject());
    EXPECT_EQ(lobby_->LobbyState, LobbyStateType::Battle);
    store->Answer(false);
    EXPECT_EQ(lobby_->LobbyState, LobbyStateType::Battle);
    ASSERT_TRUE(Shown(ui_->PopupAlert));
    EXPECT_EQ(TextOf(ui_->PopupAlert->TxtDesc), data_->GetText(5015));
    EXPECT_FALSE(Shown(ui_->PopupAlert->GoBtnNo));
    // The alert is closed here so that the last check of this test can tell whether a new one came
    // up.
    ui_->PopupAlert->OnClickYes();

    lobby_->OnClickLobbyMode(lobby_->GetShopTabObject());
    store->Answer(true);
    EXPECT_EQ(lobby_->LobbyState, LobbyStateType::Shop);

    // An answer after the lobby was left changes nothing.
    store->SetReady(false);
    lobby_->ChangeLobbyState(LobbyStateType::Battle);
    lobby_->OnClickLobbyMode(lobby_->GetShopTabObject());
    // The lobby is left while the request is still waiting, and the answer that follows is a good
    // one, so only the departure can keep the shop from opening.
    ui_->ChangeUIState(UIStateType::InGame, false, nullptr);
    store->Answer(true);
    EXPECT_EQ(lobby_->LobbyState, LobbyStateType::Battle);
    EXPECT_FALSE(Shown(ui_->PopupAlert));
}

// Gold and gems share one scroll counter, so it goes from 1 to 2 over the two presses. The chip
// button resets the scroll instead; that count is compared with its value just before, as opening
// the shop may have raised it already. Only the first press starts outside the shop.
TEST_F(LobbyFrameTest, ThePlusButtonsOpenTheShopAtItsSection) {
    EnterLobby();
    Press("UIPanel_Lobby.OnClickAddGold");
    EXPECT_EQ(lobby_->LobbyState, LobbyStateType::Shop);
    EXPECT_EQ(lobby_->PnShop->GoldGemScrolls, 1);
    const int resets = lobby_->PnShop->ScrollResets;
    Press("UIPanel_Lobby.OnClickAddChip");
    EXPECT_EQ(lobby_->PnShop->ScrollResets, resets + 1);
    Press("UIPanel_Lobby.OnClickAddGem");
    EXPECT_EQ(lobby_->PnShop->GoldGemScrolls, 2);
    EXPECT_EQ(MissedPresses(), 0);
}

TEST_F(LobbyFrameTest, TabRedDotsFollowThePlayerData) {
    // A new save on 10 March 2026 at noon, with the game's own tables: the shop's two free products
    // (1001 every 4 hours, 2001 once a day) wait, 100000 chips raise the pistol's grade, and no
    // equipment is owned.
    data_->SetChip(100000);
    EnterLobby();
    EXPECT_TRUE(Shown(lobby_->GoRedDot_Shop));
    EXPECT_TRUE(Shown(lobby_->GoRedDot_Weapon));
    EXPECT_FALSE(Shown(lobby_->GoRedDot_Equipment));

    // Without chips no grade can rise, and no weapon is new.
    data_->SetChip(0);
    lobby_->RefreshRedDots();
    EXPECT_FALSE(Shown(lobby_->GoRedDot_Weapon));
    // A weapon that a stage unlocked is new.
    data_->AddWeaponNewlyUnlocked(WeaponType::Rifle);
    lobby_->RefreshRedDots();
    EXPECT_TRUE(Shown(lobby_->GoRedDot_Weapon));

    // Two pieces of one part and grade are not yet a set to craft; three are.
    data_->AddEquipment(1001001, 3);
    data_->AddEquipment(1001001, 3);
    lobby_->RefreshRedDots();
    EXPECT_FALSE(Shown(lobby_->GoRedDot_Equipment));
    data_->AddEquipment(1001001, 3);
    lobby_->RefreshRedDots();
    EXPECT_TRUE(Shown(lobby_->GoRedDot_Equipment));

    // The daily product taken: the 4-hour one still waits; both taken: nothing waits until the 4
    // hours are over.
    const engine::DateTime noon(2026, 3, 10, 12, 0, 0);
    data_->SetFreeProductReceived(2001, engine::Format::DateTimeText(noon));
    lobby_->RefreshRedDots();
    EXPECT_TRUE(Shown(lobby_->GoRedDot_Shop));
    data_->SetFreeProductReceived(1001, engine::Format::DateTimeText(noon));
    lobby_->RefreshRedDots();
    EXPECT_FALSE(Shown(lobby_->GoRedDot_Shop));
    // This is 16:00:01, one second past the wait of product 1001. It is still the same day, so
    // product 2001 stays taken and the dot comes from 1001 alone.
    engine::Clock::SetFixed(noon.AddSeconds(4 * 3600 + 1));
    lobby_->RefreshRedDots();
    EXPECT_TRUE(Shown(lobby_->GoRedDot_Shop));
}

TEST_F(LobbyFrameTest, TheGemTooltipHidesAtAnyTouchAlsoOnItself) {
    EnterLobby();
    UIToolTip_CashGem* tooltip = lobby_->ToolTipCashGem;
    // The old text shows that the tooltip writes its description anew once it is shown; by the
    // next frame it must be empty.
    tooltip->TxtDesc->SetText("old");
    tooltip->gameObject()->SetActive(true);
    Frames(1);
    EXPECT_EQ(TextOf(tooltip->TxtDesc), "");
    EXPECT_TRUE(Shown(tooltip));
    // The touch at (785, 1720) falls on the tooltip itself, where it might be expected to stay
    // open. It is only queued here and takes effect in the next frame.
    engine::Input::QueuePointerDown(0, {540 + 245, 960 + 760});
    Frames(1);
    EXPECT_FALSE(Shown(tooltip));
    tooltip->gameObject()->SetActive(true);
    // Changing the tab hides the tooltip directly, with no touch and no frame in between.
    lobby_->ChangeLobbyState(LobbyStateType::Weapon);
    EXPECT_FALSE(Shown(tooltip));
}

}  // namespace
}  // namespace lobby_test
