// Every pet can be bought in the game's own scene: on the characters tab's pet list each pet shows its
// price in its own currency (the gem icon with a gem price only), and with that many gems the unlock
// button, the question and its yes buy, select and mark it.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "HeadlessGameScene.h"
#include "RoadInput.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/GameUIManager.h"
#include "playerdata/GameDataManager.h"
#include "tables/TableEnums.h"
#include "tables/TablePet.h"
#include "tables/TableProduct.h"
#include "ui/lobby/UIPanel_Lobby.h"
#include "ui/lobby/UISubPanel_Character.h"

namespace {

class PetUnlockRoadTest : public HeadlessGameScene {
protected:
    PetUnlockRoadTest() : HeadlessGameScene("ostra79_pet_unlock_") {}

    static GameDataManager* Data() { return GameDataManager::Instance(); }
    static bool Shown(const engine::GameObject* o) { return o != nullptr && o->activeInHierarchy(); }
    static int Missed() { return road_input::MissedPresses(); }
    static void Press(const std::string& handler) { road_input::Press(handler, Dt); }
    // The gem icon of the unlock button, wherever the button holds it.
    static engine::GameObject* GemIcon(const UISubPanel_Character& tab) {
        for (engine::Image* image : tab.GoUnlockBtn->GetComponentsInChildren<engine::Image>(true)) {
            if (image->gameObject()->name() == "GemIcon") return image->gameObject();
        }
        return nullptr;
    }
    // The left and right edges of an element on the screen.
    static std::pair<float, float> Span(const engine::GameObject& object) {
        glm::vec3 corners[4];
        object.GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
        return {corners[0].x, corners[2].x};
    }
};

TEST_F(PetUnlockRoadTest, EveryPetShowsItsGemPriceAndIsBoughtWithIt) {
    UISubPanel_Character* tab = GameUIManager::Instance()->PnLobby->PnCharacter;
    // The cursor opens on the first pet, so its price is in hand before the tab opens.
    Data()->SetGem(Data()->GetProductRow(Data()->GetPetRow(1)->PRODUCT_ID)->Price);
    Press("UIPanel_Lobby.OnClickLobbyMode#3");  // the characters tab
    Press("UISubPanel_Character.OnClickPetListTab");
    engine::GameObject* gemIcon = GemIcon(*tab);
    ASSERT_NE(gemIcon, nullptr);
    for (int pet = 1; pet <= 4; ++pet) {
        SCOPED_TRACE(pet);
        const Ostra79::TableProduct* product = Data()->GetProductRow(Data()->GetPetRow(pet)->PRODUCT_ID);
        ASSERT_NE(product, nullptr);
        ASSERT_EQ(product->PriceType, static_cast<int>(PriceType::Gem)) << "a pet is sold for gems";
        ASSERT_GT(product->Price, 0);
        Data()->SetGem(product->Price);
        Press("UIListItem_PetSlot.OnClickSlot#" + std::to_string(pet - 1));
        EXPECT_TRUE(Shown(tab->GetGemPriceObject()));
        EXPECT_TRUE(Shown(gemIcon));
        EXPECT_FALSE(Shown(tab->GetCashPriceObject()));
        EXPECT_EQ(tab->TxtGemPrice->text(), std::to_string(product->Price));
        // The icon stands between the button's label and the digits, touching neither.
        const auto icon = Span(*gemIcon);
        EXPECT_GE(Span(*tab->TxtGemPrice->gameObject()).first - icon.second, 6.0f) << "the gem icon runs into the price";
        EXPECT_GE(icon.first, Span(*tab->GoUnlockBtn->transform()->Find("Label")->gameObject()).second) << "the gem icon runs into the label";
        EXPECT_FALSE(Shown(tab->GoUnlockBtnDim));
        if (pet == 4) Shoot("pet_gem_price.png");
        Press("UISubPanel_Character.OnClickUnlockBtn");
        Press("UIPopup_Alert.OnClickYes");
        EXPECT_TRUE(Data()->IsPetUnlocked(pet));
        EXPECT_EQ(Data()->SelectPet, pet);
        EXPECT_EQ(Data()->GemCount, 0);
        EXPECT_TRUE(Shown(tab->GoSelected));
    }
    EXPECT_EQ(Missed(), 0);
}

// A price in another currency than gems shows without the gem icon.
TEST_F(PetUnlockRoadTest, ACashPriceShowsWithoutTheGemIcon) {
    UISubPanel_Character* tab = GameUIManager::Instance()->PnLobby->PnCharacter;
    auto& product = const_cast<Ostra79::TableProduct&>(*Data()->GetProductRow(Data()->GetPetRow(2)->PRODUCT_ID));
    const Ostra79::TableProduct kept = product;
    product.PriceType = static_cast<int>(PriceType::Cash);
    Press("UIPanel_Lobby.OnClickLobbyMode#3");
    Press("UISubPanel_Character.OnClickPetListTab");
    Press("UIListItem_PetSlot.OnClickSlot#1");
    EXPECT_TRUE(Shown(tab->GetCashPriceObject()));
    EXPECT_FALSE(Shown(tab->GetGemPriceObject()));
    ASSERT_NE(GemIcon(*tab), nullptr);
    EXPECT_FALSE(Shown(GemIcon(*tab))) << "a cash price has no gem icon";
    Shoot("pet_cash_price.png");
    product = kept;
    EXPECT_EQ(Missed(), 0);
}

}  // namespace
