#pragma once
// One product of the shop tab: a weapon-chip chest, an equipment chest, a pack of gems or of gold. It
// shows the product's title, description, price and state, takes the price (gems, gold, a watched ad
// or the store) and hands the product out: a chest through the fade, the chest opening and its result
// popup; gems and gold at once with the reward popup. What a chest gives is drawn and put into the
// player data when the price is taken; a chest that could not give is not sold.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
namespace Ostra79 {
struct TableProduct;
}
class ShopChestDraw;

class UICtrl_ShopProductSlot : public engine::Component {
public:
    static constexpr int FreeTextIndex = 1081;
    static constexpr int NotAvailableTextIndex = 1086;
    static constexpr int NoRoomTextIndex = 1089;
    static constexpr int OkTextIndex = 1010;
    static constexpr float FadeOutSeconds = 0.8f;
    static constexpr float FadeInSeconds = 0.5f;

    engine::Text* TxtTitle = nullptr;
    // A size above 0 keeps the title to one line of its box, from that size down to the least
    // (a chest card's title would otherwise run under its chance button).
    int TitleOneLineFontSize = 0;
    static constexpr int TitleMinFontSize = 18;
    engine::Text* TxtDesc = nullptr;
    engine::Text* TxtGradeInfo = nullptr;
    engine::Text* TxtPrice = nullptr;
    engine::Text* TxtRemainDay = nullptr;
    engine::Image* ImgPrice = nullptr;
    engine::GameObject* GoBtnDim = nullptr;
    engine::GameObject* GoOneDay = nullptr;
    engine::GameObject* GoRedDot = nullptr;
    const Ostra79::TableProduct* TableData = nullptr;

    void Init(const Ostra79::TableProduct* row);
    void RefreshTitle();
    void RefreshDesc();
    void RefreshPrice();
    void RefreshTimer();
    void Update() override { RefreshTimer(); }

    void OnClickBuy();
    void OnClickChanceInfo();
    // Hands the bound product out once its price is paid; false when nothing could be handed out.
    bool GiveProduct();

    static std::string FormatRemainTime(double seconds);
    static bool IsUnavailable(const Ostra79::TableProduct& row);
    static bool IsFreeKind(int priceType);
    // Whether the product can be handed out now: a chest that could not give is refused before any
    // price is taken.
    static bool CanGrant(const Ostra79::TableProduct& row);
    bool IsAdWatchRunning() const { return adWatchRunning_; }

private:
    static engine::Routine AdWatchRoutine(UICtrl_ShopProductSlot* slot, const Ostra79::TableProduct* row);
    void OnAdWatched(const Ostra79::TableProduct* row, engine::DateTime when);
    void GiveChest(const Ostra79::TableProduct& row, ShopChestDraw draw);
    static void ShowAlert(int textIndex);
    static void RefreshShopTab();

    bool adWatchRunning_ = false;
};
