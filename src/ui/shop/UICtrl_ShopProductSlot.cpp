/*
 * Dresses a shop product from its table row and carries out its purchase by one of three paths: a
 * rewarded ad for free products, the store for cash prices, and the player's gold or gems for the
 * rest. On each path the goods are handed out within a save group, and the shop tab is refreshed
 * afterwards. Chests are drawn in two steps: Prepare may refuse, and only a prepared draw is
 * applied and shown. The slot keeps a plain pointer to its row, so the row must outlive the slot's
 * use of it and any pending callback.
 */
#include "ui/shop/UICtrl_ShopProductSlot.h"

#include "ui/hud/HudLook.h"

#include <cmath>
#include <limits>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/text/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/GameMainManager.h"
#include "flow/GameSoundManager.h"
#include "flow/GameUIManager.h"
#include "flow/ResourceManager.h"
#include "framework/GameTuningConstants.h"
#include "engine/core/Log.h"
#include "playerdata/GameDataManager.h"
#include "tables/TableEnums.h"
#include "tables/TableProduct.h"
#include "ui/lobby/UIPanel_Lobby.h"
#include "ui/shop/PackageGrant.h"
#include "ui/shop/ShopChestDraw.h"
#include "ui/shop/ShopRewardedAd.h"
#include "ui/shop/ShopStore.h"
#include "ui/shop/UIPopup_ShopGachaInfo.h"
#include "ui/shop/UIPopup_ShopGachaRes.h"
#include "ui/shop/UISubPanel_Shop.h"

namespace {

GameDataManager* Data() { return GameDataManager::HasInstance() ? GameDataManager::Instance() : nullptr; }
GameUIManager* Ui() { return GameUIManager::HasInstance() ? GameUIManager::Instance() : nullptr; }

void SetText(engine::Text* text, const std::string& value) {
    if (text != nullptr) text->SetText(value);
}

// Shaped Arabic comes in visual order, so a wrapped line block is stacked from its last line, as the
// UI manager does for the lobby's left-aligned texts.
void SetWrappedText(engine::Text* text, const std::string& value, const GameDataManager* data) {
    if (text == nullptr) return;
    const bool arabic = data != nullptr && data->Language == static_cast<int>(LanguageType::AR);
    // The size of the spacing is kept and only its sign is set, so changing the language back and
    // forth gives the same value: 1.2 becomes -1.2 for Arabic and 1.2 again after it.
    text->SetLineSpacing((arabic ? -1.0f : 1.0f) * std::abs(text->lineSpacing()));
    text->SetText(value);
}

void SetShown(engine::GameObject* object, bool shown) {
    if (object != nullptr && object->activeSelf() != shown) object->SetActive(shown);
}

bool IsChest(int productType) {
    return productType == static_cast<int>(RewardType::WChipBox) || productType == static_cast<int>(RewardType::EquipBox);
}

bool IsAvailableNow(const Ostra79::TableProduct& row) {
    const GameDataManager* data = Data();
    return data != nullptr && data->IsFreeProductAvailable(row, GameTuningConstants::GetNow());
}

// Cash first, then free.
std::string GemTitle(int cash, int free) {
    // For example 100 and 20 give "100 + 20", 0 and 20 give "20", and two zeros leave the title
    // empty.
    if (cash > 0 && free > 0) return engine::Format::String("{0} + {1}", cash, free);
    if (cash > 0) return engine::Format::String("{0}", cash);
    if (free > 0) return engine::Format::String("{0}", free);
    return {};
}

}  // namespace

void UICtrl_ShopProductSlot::Init(const Ostra79::TableProduct* row) {
    // Stored even when null, so that a slot without a product ignores clicks and refreshes.
    TableData = row;
    if (row == nullptr) return;
    RefreshTitle();
    RefreshDesc();
    RefreshPrice();
}

// Both free kinds are handed out after a rewarded ad and share the availability check; they differ
// in the remaining time, which RefreshTimer writes only for FreePerTime.
bool UICtrl_ShopProductSlot::IsFreeKind(int priceType) {
    return priceType == static_cast<int>(PriceType::FreePerDay) || priceType == static_cast<int>(PriceType::FreePerTime);
}

void UICtrl_ShopProductSlot::RefreshPrice() {
    if (TableData == nullptr) return;
    const Ostra79::TableProduct& row = *TableData;
    const GameDataManager* data = Data();
    if (ImgPrice != nullptr && ResourceManager::HasInstance()) {
        auto icon = ResourceManager::Instance()->ResSpriteBundle.GetPriceIcon(row.PriceType);
        // A store price has no icon of its own: it stands in the middle of the button, not beside
        // an empty place.
        ImgPrice->gameObject()->SetActive(icon != nullptr);
        if (icon == nullptr && TxtPrice != nullptr) {
            if (auto* rect = dynamic_cast<engine::RectTransform*>(TxtPrice->transform())) {
                rect->SetAnchoredPosition({0.0f, rect->anchoredPosition().y});
            }
        }
        // The sprite is moved last because the null tests above still need it.
        ImgPrice->SetSprite(std::move(icon));
    }
    // For gem and gold prices the cover follows the same rule as IsUnavailable: a price of 500 is
    // dimmed at 499 and not at 500.
    bool dim = false;
    switch (static_cast<PriceType>(row.PriceType)) {
        case PriceType::FreePerDay:
        case PriceType::FreePerTime:
            SetText(TxtPrice, data->GetText(FreeTextIndex));
            dim = !IsAvailableNow(row);
            break;
        case PriceType::Gem:
            SetText(TxtPrice, engine::Format::String("{0}", row.Price));
            dim = data->GemCount < row.Price;
            break;
        case PriceType::Gold:
            SetText(TxtPrice, engine::Format::String("{0}", row.Price));
            dim = data->GoldCount < row.Price;
            break;
        case PriceType::Cash: SetText(TxtPrice, ShopStore::PriceText(row)); break;
        default: break;
    }
    SetShown(GoBtnDim, dim);
    SetShown(GoOneDay, row.PriceType == static_cast<int>(PriceType::FreePerDay));
    SetShown(GoRedDot, IsFreeKind(row.PriceType) && IsAvailableNow(row));
}

void UICtrl_ShopProductSlot::RefreshTitle() {
    if (TableData == nullptr) return;
    const Ostra79::TableProduct& row = *TableData;
    const GameDataManager* data = Data();
    switch (static_cast<RewardType>(row.ProductType)) {
        case RewardType::Gem: {
            // The last login reply's amounts when it lists the product, else the table's with its bonus,
            // as they are granted.
            if (const std::optional<LoginPackageAmounts> login = data->GetLoginPackageAmounts(row.ProductIndex)) {
                SetText(TxtTitle, GemTitle(login->CashGem, login->FreeGem));
                break;
            }
            const PackageGrant::Amounts amounts = PackageGrant::AmountsOf(row);
            SetText(TxtTitle, GemTitle(amounts.CashGem, amounts.FreeGem));
            break;
        }
        case RewardType::Gold:
            SetText(TxtTitle, engine::Format::String("{0}", std::max(0, PackageGrant::AmountsOf(row).Gold)));
            break;
        default:
            SetWrappedText(TxtTitle, data->GetText(row.NameIndex), data);
            if (TitleOneLineFontSize > 0) HudLook::FitOnOneLine(TxtTitle, TitleOneLineFontSize, TitleMinFontSize);
            break;
    }
}

void UICtrl_ShopProductSlot::RefreshDesc() {
    if (TableData == nullptr) return;
    const GameDataManager* data = Data();
    SetWrappedText(TxtDesc, data->GetText(TableData->DescIndex), data);
    SetWrappedText(TxtGradeInfo, data->GetText(TableData->GradeDescIndex), data);
}

// Keeps a free product's cover and remaining time current; other price kinds leave early and keep
// what RefreshPrice set.
void UICtrl_ShopProductSlot::RefreshTimer() {
    if (TxtRemainDay == nullptr) return;
    if (TableData == nullptr) {
        if (!TxtRemainDay->text().empty()) TxtRemainDay->SetText("");
        return;
    }
    const Ostra79::TableProduct& row = *TableData;
    if (!IsFreeKind(row.PriceType)) return;
    SetShown(GoBtnDim, !IsAvailableNow(row));
    if (row.PriceType != static_cast<int>(PriceType::FreePerTime)) return;
    const engine::DateTime received = Data()->GetFreeProductReceivedTime(row.ProductIndex);
    if (received.Year() == 2000) return;
    const double since = GameTuningConstants::GetNow().SecondsSince(received);
    // For this price kind Price is the wait in seconds: with 3600 and 600 seconds passed, 3000
    // remain and show as 0:50:00.
    TxtRemainDay->SetText(FormatRemainTime(static_cast<double>(row.Price) - since));
}

std::string UICtrl_ShopProductSlot::FormatRemainTime(double seconds) {
    long long s = 0;
    // Not-a-number, infinite, zero and negative inputs all stay at 0 and give 0:00:00.
    if (std::isfinite(seconds) && seconds > 0.0) {
        // Rounded up, so the text reaches 0:00:00 only when the wait is over: 0.2 seconds still
        // shows 0:00:01. The cap comes before the cast to an integer, since converting a double
        // that is out of range is undefined.
        const double up = std::ceil(seconds);
        s = up >= static_cast<double>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max() : static_cast<long long>(up);
    }
    // For example 3725 seconds split into 1, 2 and 5 and read 1:02:05; hours do not wrap at a day,
    // so 90000 reads 25:00:00.
    const long long hours = s / 3600;
    const int minutes = static_cast<int>((s % 3600) / 60);
    const int secs = static_cast<int>(s % 60);
    return engine::Format::String("{0}:{1:D2}:{2:D2}", hours, minutes, secs);
}

// Unknown price kinds count as unavailable, and a cash price never does, since that payment is
// left to the store.
bool UICtrl_ShopProductSlot::IsUnavailable(const Ostra79::TableProduct& row) {
    const GameDataManager* data = Data();
    switch (static_cast<PriceType>(row.PriceType)) {
        case PriceType::FreePerDay:
        case PriceType::FreePerTime: return !IsAvailableNow(row);
        case PriceType::Gem: return data->GemCount < row.Price;
        case PriceType::Cash: return false;
        case PriceType::Gold: return data->GoldCount < row.Price;
        default: return true;
    }
}

// Says whether a chest's reward row exists and, for equipment, whether there is room, so that
// nothing is taken for a chest that cannot give. Other products pass at once.
bool UICtrl_ShopProductSlot::CanGrant(const Ostra79::TableProduct& row) {
    if (!IsChest(row.ProductType)) return true;
    const GameDataManager* data = Data();
    if (data->GetRewardRow(row.RewardIndex) == nullptr) return false;
    // A short grade list is refused by the draw itself, which logs it.
    return row.ProductType != static_cast<int>(RewardType::EquipBox) || data->HasEquipRoomForProduct(row);
}

void UICtrl_ShopProductSlot::ShowAlert(int textIndex) {
    GameUIManager* ui = Ui();
    const GameDataManager* data = Data();
    if (ui != nullptr && data != nullptr) ui->ShowAlert(data->GetText(textIndex), OkTextIndex, -1, nullptr, nullptr);
}

void UICtrl_ShopProductSlot::OnClickBuy() {
    if (TableData == nullptr) return;
    const Ostra79::TableProduct* row = TableData;
    GameDataManager* data = Data();
    // Room comes first for every price kind, so a full inventory refuses before an ad, a store
    // request or a payment is started.
    if (!data->HasEquipRoomForProduct(*row)) {
        ShowAlert(NoRoomTextIndex);
        return;
    }
    if (IsFreeKind(row->PriceType)) {
        if (adWatchRunning_) return;
        if (IsUnavailable(*row)) {
            ShowAlert(NotAvailableTextIndex);
            return;
        }
        GameSoundManager::Instance()->PlaySound(SoundType::Click, 0.0f);
        GameMainManager* main = GameMainManager::HasInstance() ? GameMainManager::Instance() : nullptr;
        // The flag, not the handle: the routine's first step may run inside StartRoutine.
        adWatchRunning_ = true;
        if (main != nullptr) {
            // Run on the main manager when there is one, so that the routine does not depend on
            // this slot staying active.
            main->StartRoutine(AdWatchRoutine(this, row));
        } else {
            StartRoutine(AdWatchRoutine(this, row));
        }
        return;
    }
    // Too little gold or gems ends the click without an alert; the cover set by RefreshPrice is
    // the sign for it.
    if (IsUnavailable(*row)) return;
    GameSoundManager::Instance()->PlaySound(SoundType::Click, 0.0f);
    if (row->PriceType == static_cast<int>(PriceType::Cash)) {
        ShopStore::Purchase(*row, [this, row] {
            if (TableData != row || Data() == nullptr) return;
            auto saved = Data()->GroupSaves();
            GiveProduct();
        });
        return;
    }
    const bool sold = row->ProductType == static_cast<int>(RewardType::WChipBox) || row->ProductType == static_cast<int>(RewardType::EquipBox) ||
                      row->ProductType == static_cast<int>(RewardType::Gold);
    if (!sold) return;
    // The price goes only for a product that will be handed out: the draw is made first.
    std::optional<ShopChestDraw> draw;
    if (IsChest(row->ProductType)) {
        if (!CanGrant(*row) || !(draw = ShopChestDraw::Prepare(*row))) {
            ShowAlert(NotAvailableTextIndex);
            return;
        }
    }
    // Opened before the payment and held to the end of the method, so the price and the goods
    // belong to one save group.
    auto saved = data->GroupSaves();
    // Whatever is not priced in gold is paid in gems here: the free and cash kinds have returned
    // earlier, and IsUnavailable has refused unknown ones.
    const bool paid = row->PriceType == static_cast<int>(PriceType::Gold) ? data->TrySpendGold(row->Price) : data->TrySpendGem(row->Price);
    if (!paid) return;
    if (draw) {
        // The draw prepared before the payment is the one handed out; GiveProduct would make a new
        // one.
        GiveChest(*row, std::move(*draw));
        RefreshShopTab();
        return;
    }
    GiveProduct();
}

engine::Routine UICtrl_ShopProductSlot::AdWatchRoutine(UICtrl_ShopProductSlot* slot, const Ostra79::TableProduct* row) {
    // The time is taken before the ad and passed along, so the receipt bears the moment the ad was
    // asked for and not the one it ended.
    const engine::DateTime now = GameTuningConstants::GetNow();
    if (Data()->IsFreeProductAvailable(*row, now)) {
        ShopRewardedAd::Show([slot, row, now] { slot->OnAdWatched(row, now); });
    } else {
        ShowAlert(NotAvailableTextIndex);
    }
    slot->adWatchRunning_ = false;
    // The co_await also makes this function a coroutine; without one it would be a plain function
    // with no routine to return.
    co_await engine::NextFrame{};
}

// The receipt is stored only together with what the product gives: a chest that cannot give is
// refused and may be tried again.
void UICtrl_ShopProductSlot::OnAdWatched(const Ostra79::TableProduct* row, engine::DateTime when) {
    GameDataManager* data = Data();
    if (data == nullptr || row == nullptr) return;
    std::optional<ShopChestDraw> draw;
    if (IsChest(row->ProductType)) {
        if (!CanGrant(*row) || !(draw = ShopChestDraw::Prepare(*row))) {
            ShowAlert(NotAvailableTextIndex);
            return;
        }
    }
    auto saved = data->GroupSaves();
    data->SetFreeProductReceived(row->ProductIndex, engine::Format::DateTimeText(when));
    if (draw) {
        GiveChest(*row, std::move(*draw));
        RefreshShopTab();
        return;
    }
    // GiveProduct works on the bound row, so the watched one is put in place for the call and the
    // slot's own row is restored afterwards, in case the slot was bound anew while the ad ran.
    const Ostra79::TableProduct* bound = TableData;
    TableData = row;
    GiveProduct();
    TableData = bound;
}

// Hands out the bound product without checking price or payment, so the caller must have settled
// both. Returns false when nothing was given: no row, a refused draw, or a kind other than chest,
// gold and gem.
bool UICtrl_ShopProductSlot::GiveProduct() {
    if (TableData == nullptr) return false;
    const Ostra79::TableProduct& row = *TableData;
    GameDataManager* data = Data();
    GameUIManager* ui = Ui();
    if (IsChest(row.ProductType)) {
        std::optional<ShopChestDraw> draw = ShopChestDraw::Prepare(row);
        if (!draw) {
            engine::Log::Error("Shop", engine::Format::String("product {0} could not be handed out", row.ProductIndex));
            return false;
        }
        if (row.PriceType == static_cast<int>(PriceType::Cash)) data->AddPurchaseRecord(row.ProductIndex);
        GiveChest(row, std::move(*draw));
    } else if (row.ProductType == static_cast<int>(RewardType::Gold)) {
        if (row.PriceType == static_cast<int>(PriceType::Cash)) data->AddPurchaseRecord(row.ProductIndex);
        const int amount = PackageGrant::AmountsOf(row).Gold;
        data->AddGold(amount);
        if (ui != nullptr) ui->ShowRewardComplete(GoodsType::Gold, amount, nullptr);
    } else if (row.ProductType == static_cast<int>(RewardType::Gem)) {
        if (row.PriceType == static_cast<int>(PriceType::Cash)) data->AddPurchaseRecord(row.ProductIndex);
        const PackageGrant::Amounts amounts = PackageGrant::AmountsOf(row);
        // Cash and free gems go into a single gem balance, so 100 and 20 add 120 and the reward
        // popup is given 120.
        const int gems = amounts.CashGem + amounts.FreeGem;
        data->AddGem(gems);
        if (ui != nullptr) ui->ShowRewardComplete(GoodsType::Gem, gems, nullptr);
    } else {
        return false;
    }
    RefreshShopTab();
    return true;
}

// The draw is already in the player data; the fade and the chest only lead up to showing it.
void UICtrl_ShopProductSlot::GiveChest(const Ostra79::TableProduct& row, ShopChestDraw draw) {
    draw.Apply();
    GameUIManager* ui = Ui();
    if (ui == nullptr) return;
    GameSoundManager::Instance()->PlaySound(SoundType::GachaStart, 0.0f);
    const auto kind = static_cast<RewardType>(row.ProductType);
    // A chest priced in gems is the special one, whatever its kind.
    const bool special = row.PriceType == static_cast<int>(PriceType::Gem);
    // The nested callbacks may run after this method has returned, so they share ownership of the
    // draw instead of pointing at a local. The slot itself is not captured, so showing the result
    // does not depend on it.
    auto shared = std::make_shared<ShopChestDraw>(std::move(draw));
    ui->Fade(true, engine::Colors::White, FadeOutSeconds, [ui, kind, special, shared] {
        ui->Fade(false, engine::Colors::White, FadeInSeconds, nullptr);
        ui->PlayGachaBoxOpenAnim(kind, special, [ui, shared] {
            UIPopup_ShopGachaRes* popup = ui->PopupGachaResult;
            if (popup == nullptr) return;
            if (shared->BoxKind == static_cast<int>(RewardType::WChipBox)) {
                popup->Init(shared->Items, true, nullptr);
            } else if (!shared->Records.empty()) {
                popup->Init(shared->Records, true, nullptr);
            }
        });
    });
}

void UICtrl_ShopProductSlot::OnClickChanceInfo() {
    if (TableData == nullptr || !IsChest(TableData->ProductType)) return;
    GameSoundManager::Instance()->PlaySound(SoundType::Click, 0.0f);
    GameUIManager* ui = Ui();
    if (ui != nullptr && ui->PnLobby != nullptr && ui->PnLobby->PopupGachaInfo != nullptr) ui->PnLobby->PopupGachaInfo->Init(TableData);
}

// Goes through the whole tab and not just this slot, as spent gold or gems can change the cover on
// other products too.
void UICtrl_ShopProductSlot::RefreshShopTab() {
    GameUIManager* ui = Ui();
    if (ui != nullptr && ui->PnLobby != nullptr && ui->PnLobby->PnShop != nullptr) ui->PnLobby->PnShop->Init();
}
