#pragma once
// The lobby frame: the currency counters and the tabs.
#include "engine/core/Component.h"
#include "ui/lobby/LobbyStateType.h"

namespace engine {
class GameObject;
}
class UISubPanel_Battle;
class UISubPanel_Shop;
class UISubPanel_Weapon;
class UISubPanel_Character;
class UISubPanel_Equipment;
class UIPopup_WInfo;
class UIPopup_WGradeUp;
class UIPopup_BuyLeakChip;
class UIPopup_WGradeUpSucc;
class UIPopup_EGradeUpSucc;
class UIPopup_EInfo;
class UIPopup_PStat;
class UIPopup_ShopGachaInfo;
class UIPopup_Notice;
class UIPopup_Attendance;
class UIPopup_Mission;
class UIPopup_RewardComplete;
class UIPopup_SkillBook;
class UIPopup_Mail;
class UIPopup_PackageProduct;
class UIPopup_AdFreeProduct;
class UIPopup_Migrate;
class UIPopup_Password;

class UIPanel_Lobby : public engine::Component {
public:
    // The battle tab; absent until the lobby builds it.
    UISubPanel_Battle* PnBattle = nullptr;
    UISubPanel_Shop* PnShop = nullptr;
    UISubPanel_Weapon* PnWeapon = nullptr;
    UISubPanel_Character* PnCharacter = nullptr;
    UISubPanel_Equipment* PnEquipment = nullptr;
    // The lobby's popups; each may be missing.
    UIPopup_WInfo* PopupWeaponInfo = nullptr;
    UIPopup_WGradeUp* PopupWGradeUp = nullptr;
    UIPopup_BuyLeakChip* PopupBuyLeakChip = nullptr;
    UIPopup_WGradeUpSucc* PopupWGradeUpSucc = nullptr;
    UIPopup_EGradeUpSucc* PopupEGradeUpSucc = nullptr;
    UIPopup_EInfo* PopupEquipmentInfo = nullptr;
    UIPopup_PStat* PopupPlayerStat = nullptr;
    UIPopup_ShopGachaInfo* PopupGachaInfo = nullptr;
    UIPopup_Notice* PopupNotice = nullptr;
    UIPopup_Attendance* PopupAttendance = nullptr;
    UIPopup_Mission* PopupMission = nullptr;
    UIPopup_RewardComplete* PopupRewardComplete = nullptr;
    UIPopup_SkillBook* PopupSkillBook = nullptr;
    UIPopup_Mail* PopupMail = nullptr;
    UIPopup_PackageProduct* PopupPackageProduct = nullptr;
    UIPopup_AdFreeProduct* PopupAdFreeProduct = nullptr;
    UIPopup_Migrate* PopupMigrate = nullptr;
    UIPopup_Password* PopupPassword = nullptr;

    // The tab shown; None until the first change and again once the UI enters the Title state.
    LobbyStateType LobbyState = LobbyStateType::None;
    // Shows the tab's object and hides the others' (each when set).
    void ChangeLobbyState(LobbyStateType state);
    // A tab button, with its tab's object: that tab, then the click sound; an object that is no tab
    // does nothing.
    void OnClickLobbyMode(engine::GameObject* tab);
    engine::GameObject* GetShopTabObject() const;
    engine::GameObject* GetWeaponTabObject() const;
    engine::GameObject* GetBattleTabObject() const;
    engine::GameObject* GetCharacterTabObject() const;
    engine::GameObject* GetEquipmentTabObject() const;
    // The daily notice fetch, on the UI manager so that it outlives a hidden lobby; the fetch itself
    // comes with the notice popup. Counted.
    void StartNoticeFetch() { ++NoticeFetchStarts; }
    int NoticeFetchStarts = 0;

    void SetGold(int value, bool animated);
    void SetGem(int value, bool animated);
    void SetChip(int value, bool animated);

    // What the counters show and how they got there (counted or set at once).
    struct Counter {
        int Value = 0;
        bool Animated = false;
        int Updates = 0;
    };
    const Counter& GoldCounter() const { return gold_; }
    const Counter& GemCounter() const { return gem_; }
    const Counter& ChipCounter() const { return chip_; }

private:
    static void Show(Counter& counter, int value, bool animated);
    Counter gold_;
    Counter gem_;
    Counter chip_;
};
