#pragma once
// The lobby frame: the chip, gold and gem counters, the five tabs and the switch between them, the
// tab buttons' red dots, the models of the chosen character and pet, every lobby popup, and the
// once-a-day fetch of the notice.
#include <array>
#include <cstddef>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "ui/lobby/LobbyStateType.h"

namespace engine {
class GameObject;
class PrefabAsset;
class RectTransform;
}  // namespace engine
class OstraTweenNumberText;
class UISubPanel_Base;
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
class UIToolTip_CashGem;

class UIPanel_Lobby : public engine::Component {
public:
    static constexpr int CharacterModelCount = 12;
    static constexpr int PetModelCount = 4;
    // Where the lobby models are loaded from, by character or pet number.
    static constexpr const char* CharModelPathFormat = "Prefabs/Players/OnLobby/LobbyPlayerUnit_{0}";
    static constexpr const char* PetModelPathFormat = "Prefabs/Pets/OnLobby/LobbyPetUnit_{0}";
    static constexpr int StoreNotReadyTextIndex = 5015;
    static constexpr int OkTextIndex = 1010;

    // The tab shown; None until the first change and again once the UI enters the Title state.
    LobbyStateType LobbyState = LobbyStateType::None;
    OstraTweenNumberText* OtwTxtCurrChip = nullptr;
    OstraTweenNumberText* OtwTxtCurrGold = nullptr;
    OstraTweenNumberText* OtwTxtCurrGem = nullptr;
    engine::RectTransform* RTransLobbyCharParent = nullptr;
    engine::RectTransform* RTransLobbyPetParent = nullptr;
    std::array<engine::GameObject*, CharacterModelCount> CharModelInstances{};
    std::array<const engine::PrefabAsset*, CharacterModelCount> CharModelTemplates{};
    std::array<engine::GameObject*, PetModelCount> PetModelInstances{};
    std::array<const engine::PrefabAsset*, PetModelCount> PetModelTemplates{};
    engine::GameObject* GoRedDot_Shop = nullptr;
    engine::GameObject* GoRedDot_Weapon = nullptr;
    engine::GameObject* GoRedDot_Equipment = nullptr;
    engine::GameObject* GoRedDot_NewShopPack = nullptr;
    UISubPanel_Shop* PnShop = nullptr;
    UISubPanel_Weapon* PnWeapon = nullptr;
    UISubPanel_Battle* PnBattle = nullptr;
    UISubPanel_Character* PnCharacter = nullptr;
    UISubPanel_Equipment* PnEquipment = nullptr;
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
    UIToolTip_CashGem* ToolTipCashGem = nullptr;
    // The address the daily notice is fetched from (a setting); empty fetches nothing.
    std::string NoticeUrl;
    // The notice is a few lines of text: a longer reply is refused rather than stored in the save.
    static constexpr std::size_t NoticeMaxBytes = 64u << 10;
    float NoticeTimeoutSeconds = 10.0f;

    // Shows the tab of the state and hides the others, refreshes the battle tab's buttons and, where
    // the tab moves them, the models, then the red dots.
    void ChangeLobbyState(LobbyStateType state);
    // A tab button, with its tab's object; an object that is no tab does nothing.
    void OnClickLobbyMode(engine::GameObject* tab);
    void OnClickAddGold();
    void OnClickAddGem();
    void OnClickAddChip();
    void OnClickGemIcon();
    // The shop opens once the store reports ready; a store that does not get ready gives the alert.
    void OpenShopWhenStoreReady(bool ready);

    void SetLobbyGold(int value, bool animate);
    void SetLobbyGem(int value, bool animate);
    void SetLobbyChip(int value, bool animate);
    // The counters under the names the player data's relay uses.
    void SetGold(int value, bool animate) { SetLobbyGold(value, animate); }
    void SetGem(int value, bool animate) { SetLobbyGem(value, animate); }
    void SetChip(int value, bool animate) { SetLobbyChip(value, animate); }

    void RefreshCharacterModel(bool reposition);
    void RefreshPetModel(bool reposition);
    void RefreshRedDots();
    // Starts the notice fetch on the UI manager, so that it outlives a hidden lobby; one at a time.
    void StartNoticeFetch();
    bool IsNoticeFetchRunning() const { return !noticeFetch_.expired(); }

    engine::GameObject* GetShopTabObject() const;
    engine::GameObject* GetWeaponTabObject() const;
    engine::GameObject* GetBattleTabObject() const;
    engine::GameObject* GetCharacterTabObject() const;
    engine::GameObject* GetEquipmentTabObject() const;

    // What a counter shows and whether it counted up to it.
    struct Counter {
        int Value = 0;
        bool Animated = false;
        int Updates = 0;
    };
    const Counter& GoldCounter() const { return gold_; }
    const Counter& GemCounter() const { return gem_; }
    const Counter& ChipCounter() const { return chip_; }

private:
    static void Show(OstraTweenNumberText* text, Counter& counter, int value, bool animate);
    void OpenTab(LobbyStateType state);
    bool IsInLobby() const;
    static engine::Routine DailyNoticeFetchRoutine(UIPanel_Lobby* lobby, std::string url, std::shared_ptr<const bool> running);
    void FinishNoticeFetch(bool succeeded, const std::string& reply);

    Counter gold_;
    Counter gem_;
    Counter chip_;
    // Held by the fetch's routine: it expires however the routine ends (finished, stopped with its
    // host, never started), so a stopped fetch cannot block the next one.
    std::weak_ptr<const bool> noticeFetch_;
};
