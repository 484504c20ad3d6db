#include "ui/lobby/UIPopup_BuyLeakChip.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "playerdata/GameDataManager.h"
#include "ui/lobby/UIPanel_Lobby.h"
#include "ui/lobby/UIPopup_WGradeUp.h"
#include "ui/lobby/UISubPanel_Weapon.h"
#include "ui/lobby/WeaponScreenLinks.h"

using L = WeaponScreenLinks;

// The price is worked out in 64 bits and held at the int range, so a huge shortfall never wraps
// into a cheap or negative price.
void UIPopup_BuyLeakChip::Init(int missingChips) {
    LeakCnt = missingChips;
    const GameDataManager* data = L::Data();
    const std::int64_t perChip = data != nullptr ? data->ConfigRow.LEAK_CHIP_PRICE : 0;
    const std::int64_t price = missingChips < 0 ? 0 : static_cast<std::int64_t>(missingChips) * perChip;
    Price = static_cast<int>(std::clamp<std::int64_t>(price, 0, std::numeric_limits<int>::max()));
    L::SetText(TxtLeakCnt, std::to_string(LeakCnt));
    L::SetText(TxtPrice, std::to_string(Price));
    L::Show(GoDim, data == nullptr || data->GemCount < Price);
    gameObject()->SetActive(true);
}

void UIPopup_BuyLeakChip::Close() {
    UIPanel_Lobby* lobby = L::Lobby();
    if (lobby != nullptr && lobby->PopupWGradeUp != nullptr) lobby->PopupWGradeUp->Refresh();
    gameObject()->SetActive(false);
}

bool UIPopup_BuyLeakChip::IsOpen() const { return gameObject()->activeInHierarchy(); }

// Nothing is missing when the count is not positive: no gems for no chips, and never chips taken.
void UIPopup_BuyLeakChip::OnClickBuy() {
    GameDataManager* data = L::Data();
    if (data == nullptr || data->GemCount < Price || LeakCnt <= 0) return;
    L::Click();
    {
        auto saved = data->GroupSaves();
        data->AddGem(-static_cast<std::int64_t>(Price));
        data->AddChip(LeakCnt);
    }
    UIPanel_Lobby* lobby = L::Lobby();
    if (lobby != nullptr && lobby->PnWeapon != nullptr) lobby->PnWeapon->RefreshRedDots();
    Close();
}

void UIPopup_BuyLeakChip::OnClickClose() {
    L::Click();
    Close();
}
