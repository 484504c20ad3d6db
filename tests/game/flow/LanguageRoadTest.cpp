// A change of language in the game's own scene, made by presses in the settings popup, rewrites the
// texts the shop and weapon tabs wrote themselves, on the tab that is open and on the one that is
// not: chest names, "Free", the package's name, weapon and weapon-skill names and the stage that
// unlocks a weapon.
#include <gtest/gtest.h>

#include <string>

#include "HeadlessGameScene.h"
#include "RoadInput.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "flow/GameUIManager.h"
#include "playerdata/GameDataManager.h"
#include "tables/TableEnums.h"
#include "tables/TableProduct.h"
#include "tables/TableWeapon.h"
#include "tables/TableWeaponSkill.h"
#include "ui/lobby/UICtrl_WSkillSlot.h"
#include "ui/lobby/UIListItem_Weapon.h"
#include "ui/lobby/UIPanel_Lobby.h"
#include "ui/lobby/UISubPanel_Weapon.h"
#include "ui/shop/UICtrl_ShopPackageSlot.h"
#include "ui/shop/UICtrl_ShopProductSlot.h"
#include "ui/shop/UISubPanel_Shop.h"

namespace {

class LanguageRoadTest : public HeadlessGameScene {
protected:
    LanguageRoadTest() : HeadlessGameScene("ostra79_language_") {}

    static GameDataManager* Data() { return GameDataManager::Instance(); }
    static UIPanel_Lobby* Lobby() { return GameUIManager::Instance()->PnLobby; }
    static int Missed() { return road_input::MissedPresses(); }
    static void Press(const std::string& handler) { road_input::Press(handler, Dt); }
    // The settings button, the language list, the language and the question's yes.
    static void ChangeLanguage(LanguageType language) {
        const int wanted = static_cast<int>(language);
        road_input::ChooseLanguage(Data()->Language, wanted, Dt);
        Seconds(0.5f);
        ASSERT_EQ(Data()->Language, wanted);
    }

    static void ExpectShopInLanguage() {
        UISubPanel_Shop* shop = Lobby()->PnShop;
        for (UICtrl_ShopProductSlot* slot : {shop->WChipSlot_Free, shop->WChipSlot_Special, shop->EquipSlot_Legend}) {
            SCOPED_TRACE(slot->TableData->ProductIndex);
            EXPECT_EQ(slot->TxtTitle->text(), Data()->GetText(slot->TableData->NameIndex));
            EXPECT_EQ(slot->TxtDesc->text(), Data()->GetText(slot->TableData->DescIndex));
        }
        EXPECT_EQ(shop->WChipSlot_Free->TxtPrice->text(), Data()->GetText(UICtrl_ShopProductSlot::FreeTextIndex));
        const Ostra79::TableProduct* package = Data()->GetProductRow(static_cast<int>(shop->PackageSlot->ShownPackage()));
        ASSERT_NE(package, nullptr);
        EXPECT_EQ(shop->PackageSlot->TxtPackageName->text(), Data()->GetText(package->NameIndex));
    }

    static void ExpectWeaponsInLanguage() {
        const std::vector<UIListItem_Weapon*>& items = Lobby()->PnWeapon->ListItems;
        ASSERT_FALSE(items.empty());
        bool sawLocked = false;
        for (std::size_t k = 0; k < items.size(); ++k) {
            const auto type = static_cast<WeaponType>(k + 1);
            SCOPED_TRACE(static_cast<int>(type));
            const Ostra79::TableWeapon* row = Data()->GetWeaponTableRow(Data()->GetWeaponIdFor(type));
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(items[k]->TxtName->text(), Data()->GetText(row->WEAPON_NAME));
            if (!Data()->IsWeaponOwned(type) && row->UNLOCK_TYPE == 1) {
                sawLocked = true;
                EXPECT_EQ(items[k]->TxtUnlockStage->text(), Data()->GetText(UIListItem_Weapon::UnlockStageTextIndex, {row->UNLOCK_PRICE}));
            }
            for (UICtrl_WSkillSlot* skill : items[k]->SkillSlots) {
                if (skill == nullptr || skill->TxtName == nullptr || skill->TxtName->text().empty()) continue;
                EXPECT_EQ(skill->TxtName->text(), NameOfShownSkill(*skill));
            }
        }
        EXPECT_TRUE(sawLocked) << "a weapon still to unlock by a stage shows which";
    }
    // The skill a slot shows, named in the current language.
    static std::string NameOfShownSkill(const UICtrl_WSkillSlot& slot) {
        const Ostra79::TableWeaponSkill* row = slot.CurrData;
        return row != nullptr ? Data()->GetText(row->SKILL_NAME_IDX) : std::string("<no row>");
    }
};

TEST_F(LanguageRoadTest, TheShopAndWeaponTabsFollowTheLanguageOpenOrNot) {
    Press("UIPanel_Lobby.OnClickLobbyMode#0");  // the shop
    const std::string englishChest = Lobby()->PnShop->WChipSlot_Free->TxtTitle->text();
    ChangeLanguage(LanguageType::KR);
    EXPECT_NE(Lobby()->PnShop->WChipSlot_Free->TxtTitle->text(), englishChest);
    ExpectShopInLanguage();
    Press("UIPanel_Lobby.OnClickLobbyMode#1");  // the weapons, not open at the change
    ExpectWeaponsInLanguage();

    ChangeLanguage(LanguageType::JP);  // now on the weapon tab
    ExpectWeaponsInLanguage();
    Shoot("language_weapons_jp.png");
    Press("UIPanel_Lobby.OnClickLobbyMode#0");
    ExpectShopInLanguage();
    EXPECT_EQ(Missed(), 0);
}

}  // namespace
