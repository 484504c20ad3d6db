/*
 * Gives each list item under the tab the weapon type of its position, and closes the weapon popups
 * when the tab is hidden. Showing the tab runs the same Refresh that other screens call, and
 * RefreshRedDots works on the items that Refresh has collected.
 */
#include "ui/lobby/UISubPanel_Weapon.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "ui/lobby/UIListItem_Weapon.h"
#include "ui/lobby/UIPanel_Lobby.h"
#include "ui/lobby/UIPopup_BuyLeakChip.h"
#include "ui/lobby/UIPopup_WGradeUp.h"
#include "ui/lobby/UIPopup_WGradeUpSucc.h"
#include "ui/lobby/UIPopup_WInfo.h"
#include "ui/lobby/WeaponScreenLinks.h"

namespace {

template <class Popup>
bool IsVisible(const Popup* popup) {
    // activeSelf is the popup's own flag, so one that is open under a hidden parent still counts
    // and gets closed.
    return popup != nullptr && popup->gameObject()->activeSelf();
}

}  // namespace

void UISubPanel_Weapon::Refresh() {
    if (ListItems.empty()) ListItems = gameObject()->GetComponentsInChildren<UIListItem_Weapon>(true);
    for (std::size_t k = 0; k < ListItems.size(); ++k) {
        // Position decides the type: k = 0 gets the type of value 1, so the items must stand in
        // enum order.
        if (ListItems[k] != nullptr) ListItems[k]->Init(static_cast<WeaponType>(k + 1));
    }
}

void UISubPanel_Weapon::RefreshRedDots() {
    for (UIListItem_Weapon* item : ListItems) {
        if (item != nullptr) item->RefreshRedDots();
    }
}

void UISubPanel_Weapon::ResetScroll() {
    ++ScrollResets;
    if (ScrRect != nullptr) ScrRect->SetVerticalNormalizedPosition(1.0f);
}

void UISubPanel_Weapon::OnEnable() { Refresh(); }

// The chip purchase first: its close fills the grade-up popup again, which closes after it.
void UISubPanel_Weapon::OnDisable() {
    UIPanel_Lobby* lobby = WeaponScreenLinks::Lobby();
    if (lobby == nullptr) return;
    if (IsVisible(lobby->PopupBuyLeakChip)) lobby->PopupBuyLeakChip->Close();
    if (IsVisible(lobby->PopupWeaponInfo)) lobby->PopupWeaponInfo->Close();
    if (IsVisible(lobby->PopupWGradeUp)) lobby->PopupWGradeUp->Close();
    if (lobby->PopupWGradeUpSucc != nullptr) lobby->PopupWGradeUpSucc->gameObject()->SetActive(false);
}
