#pragma once
// The shop tab: a pager over the shop packages, the six chests and the rows of gem and gold products.
// It binds every slot to its product row, keeps the package page and shows the ad-free state; the
// product logic is the slots' own.
#include <optional>
#include <vector>

#include "playerdata/PlayerDataEnums.h"
#include "ui/lobby/UISubPanel_Base.h"

namespace engine {
class GameObject;
class RectTransform;
class ScrollRect;
}  // namespace engine
class UICtrl_ShopPackageSlot;
class UICtrl_ShopProductSlot;

class UISubPanel_Shop : public UISubPanel_Base {
public:
    static constexpr int WChipFreeProduct = 1001;
    static constexpr int EquipFreeProduct = 2001;
    static constexpr int FirstGemProduct = 3001;
    static constexpr int FirstGoldProduct = 4001;
    // Where the gem and gold rows sit in the scroll content.
    static constexpr float GoldGemContentY = 1878.0f;

    engine::ScrollRect* ScrRect = nullptr;
    UICtrl_ShopPackageSlot* PackageSlot = nullptr;
    engine::GameObject* GoPrevPackBtn = nullptr;
    engine::GameObject* GoNextPackBtn = nullptr;
    engine::GameObject* GoPrevPackRedDot = nullptr;
    engine::GameObject* GoNextPackRedDot = nullptr;
    UICtrl_ShopProductSlot* WChipSlot_Free = nullptr;
    UICtrl_ShopProductSlot* WChipSlot_Special = nullptr;
    UICtrl_ShopProductSlot* WChipSlot_Legend = nullptr;
    UICtrl_ShopProductSlot* EquipSlot_Free = nullptr;
    UICtrl_ShopProductSlot* EquipSlot_Special = nullptr;
    UICtrl_ShopProductSlot* EquipSlot_Legend = nullptr;
    std::vector<UICtrl_ShopProductSlot*> GemSlot;
    std::vector<UICtrl_ShopProductSlot*> GoldSlot;
    engine::GameObject* GoGemBonusBadge = nullptr;
    std::vector<engine::GameObject*> GoBuyBtnAdsIconArr;
    std::vector<engine::RectTransform*> RectPriceFreeTextArr;
    int CurrPackIndex = 0;
    std::optional<std::vector<PackageType>> PackList;

    void OnEnable() override;
    void OnDisable() override;
    void Init();
    void ShowPackPage();
    void OnClickPrevPack();
    void OnClickNextPack();
    void RefreshAdIcons();
    void ResetScroll();
    void ScrollToGoldGem();

    // Counted for the lobby's checks of its plus buttons.
    int GoldGemScrolls = 0;
    int ScrollResets = 0;
};
