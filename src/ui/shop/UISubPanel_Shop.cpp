/*
 * Fills the shop tab whenever it is enabled and runs its package pager. OnEnable returns to the
 * first page and calls Init, which binds the slots to product rows by index, fetches the package
 * list, draws the page and then sets the ad icons. The pager's state is CurrPackIndex, an index
 * into PackList; the two click handlers move it by one and leave the drawing to ShowPackPage. The
 * scroll methods are separate from this and only move the scroll view.
 */
#include "ui/shop/UISubPanel_Shop.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "flow/GameSoundManager.h"
#include "flow/GameUIManager.h"
#include "playerdata/GameDataManager.h"
#include "ui/lobby/UIPanel_Lobby.h"
#include "ui/shop/UICtrl_ShopPackageSlot.h"
#include "ui/shop/UICtrl_ShopProductSlot.h"
#include "ui/shop/UIPopup_ShopGachaInfo.h"

namespace {

void Bind(UICtrl_ShopProductSlot* slot, int productIndex) {
    if (slot == nullptr) return;
    const Ostra79::TableProduct* row = GameDataManager::Instance()->GetProductRow(productIndex);
    if (row != nullptr) {
        slot->Init(row);
    } else {
        slot->TableData = nullptr;  // no data; its texts stay as they were
    }
}

void SetShown(engine::GameObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

}  // namespace

void UISubPanel_Shop::OnEnable() {
    CurrPackIndex = 0;
    Init();
}

// The gacha info popup belongs to the lobby panel, not to this tab, so it has to be closed here
// when the tab goes away. The links to it are tested one by one, and the manager is asked for only
// if it exists.
void UISubPanel_Shop::OnDisable() {
    CurrPackIndex = 0;
    GameUIManager* ui = GameUIManager::HasInstance() ? GameUIManager::Instance() : nullptr;
    if (ui == nullptr || ui->PnLobby == nullptr || ui->PnLobby->PopupGachaInfo == nullptr) return;
    if (ui->PnLobby->PopupGachaInfo->IsOpen()) ui->PnLobby->PopupGachaInfo->Close();
}

void UISubPanel_Shop::Init() {
    if (!GameDataManager::HasInstance()) return;
    // The three chests of a kind sit on consecutive product indices, so the W chips take 1001,
    // 1002 and 1003 and the equipment 2001, 2002 and 2003. Renumbering the table rows would put
    // other products in these slots.
    Bind(WChipSlot_Free, WChipFreeProduct);
    Bind(WChipSlot_Special, WChipFreeProduct + 1);
    Bind(WChipSlot_Legend, WChipFreeProduct + 2);
    Bind(EquipSlot_Free, EquipFreeProduct);
    Bind(EquipSlot_Special, EquipFreeProduct + 1);
    Bind(EquipSlot_Legend, EquipFreeProduct + 2);
    SetShown(GoGemBonusBadge, false);
    // A slot's place in the vector picks its product: the third gem slot (i = 2) gets 3003, the
    // third gold slot 4003.
    for (std::size_t i = 0; i < GemSlot.size(); ++i) Bind(GemSlot[i], FirstGemProduct + static_cast<int>(i));
    for (std::size_t i = 0; i < GoldSlot.size(); ++i) Bind(GoldSlot[i], FirstGoldProduct + static_cast<int>(i));
    PackList = GameDataManager::Instance()->GetRecommendPackageList(false, true);
    // Init can run again with a page open; the page is kept while it still exists. With
    // CurrPackIndex 3 and a new list of three packages it falls back to 0.
    if (!PackList || CurrPackIndex < 0 || CurrPackIndex >= static_cast<int>(PackList->size())) CurrPackIndex = 0;
    if (PackList && !PackList->empty()) ShowPackPage();
    RefreshAdIcons();
}

void UISubPanel_Shop::ShowPackPage() {
    if (!PackList || CurrPackIndex < 0 || CurrPackIndex >= static_cast<int>(PackList->size())) return;
    if (PackageSlot != nullptr) PackageSlot->Init((*PackList)[static_cast<std::size_t>(CurrPackIndex)]);
    const int count = static_cast<int>(PackList->size());
    // With three packages, page 0 shows only the next arrow, page 1 both and page 2 only the
    // previous one.
    SetShown(GoPrevPackBtn, CurrPackIndex > 0);
    SetShown(GoNextPackBtn, CurrPackIndex < count - 1);
    const GameDataManager* data = GameDataManager::Instance();
    bool before = false;
    // The red dots stand for pages that are out of sight, so the current page is left out. On page
    // 2 of five this looks at 1, then 0, and the loop below at 3, then 4; both stop at the first
    // hit.
    for (int i = CurrPackIndex - 1; i >= 0 && !before; --i) before = data->GetShopPackRedDot((*PackList)[static_cast<std::size_t>(i)]);
    bool after = false;
    for (int i = CurrPackIndex + 1; i < count && !after; ++i) after = data->GetShopPackRedDot((*PackList)[static_cast<std::size_t>(i)]);
    SetShown(GoPrevPackRedDot, before);
    SetShown(GoNextPackRedDot, after);
}

void UISubPanel_Shop::OnClickPrevPack() {
    // Returns before the sound, so a click on the first page is silent and changes nothing.
    if (!PackList || CurrPackIndex < 1) return;
    GameSoundManager::Instance()->PlaySound(SoundType::Click, 0.0f);
    --CurrPackIndex;
    ShowPackPage();
}

void UISubPanel_Shop::OnClickNextPack() {
    // The size becomes an int before 1 is taken off: an empty list gives -1 and returns here,
    // where an unsigned size would wrap to a huge number.
    if (!PackList || CurrPackIndex >= static_cast<int>(PackList->size()) - 1) return;
    GameSoundManager::Instance()->PlaySound(SoundType::Click, 0.0f);
    ++CurrPackIndex;
    ShowPackPage();
}

void UISubPanel_Shop::RefreshAdIcons() {
    // Without a data manager the player counts as not ad-free, so the icons are shown.
    const bool adFree = GameDataManager::HasInstance() && GameDataManager::Instance()->AdFree;
    for (engine::GameObject* icon : GoBuyBtnAdsIconArr) SetShown(icon, !adFree);
    for (engine::RectTransform* label : RectPriceFreeTextArr) {
        // The label stands 23 units to the right while the ad icon is shown and goes back to 0
        // when it is hidden.
        if (label != nullptr) label->SetAnchoredPosition(adFree ? glm::vec2{0.0f, 0.0f} : glm::vec2{23.0f, 0.0f});
    }
}

void UISubPanel_Shop::ResetScroll() {
    // Counts the calls, even when there is no scroll rect to move.
    ++ScrollResets;
    if (ScrRect != nullptr) ScrRect->SetVerticalNormalizedPosition(1.0f);
}

void UISubPanel_Shop::ScrollToGoldGem() {
    ++GoldGemScrolls;
    if (ScrRect != nullptr && ScrRect->content() != nullptr) ScrRect->content()->SetAnchoredPosition3D({0.0f, GoldGemContentY, 0.0f});
}
