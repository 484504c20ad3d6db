/*
 * Fills the slot from a package's product row and the login reply, then keeps its remaining time
 * fresh once a second. A buy goes through the store; its callback groups the saves, marks the
 * package bought, builds a new grant queue, refreshes the shop tab and starts the first grant
 * step. GiveProduct marks whichever package the slot holds at that moment, so the callback puts
 * the paid one in place for the call. Hiding, destroying or filling the slot again ends the
 * countdown.
 */
#include "ui/shop/UICtrl_ShopPackageSlot.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/GameSoundManager.h"
#include "flow/GameUIManager.h"
#include "framework/CommonExtensionUtil.h"
#include "playerdata/GameDataManager.h"
#include "tables/TableEnums.h"
#include "tables/TableProduct.h"
#include "ui/lobby/UIPanel_Lobby.h"
#include "ui/shop/PackageGrant.h"
#include "ui/shop/ProductGrantQueue.h"
#include "ui/shop/ShopStore.h"
#include "ui/shop/UISubPanel_Shop.h"

namespace {

void SetShown(engine::GameObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

void SetText(engine::Text* text, const std::string& value) {
    if (text != nullptr) text->SetText(value);
}

// Both ends count, so 5011 to 5012 matches exactly two package values.
bool Between(PackageType t, int lo, int hi) { return static_cast<int>(t) >= lo && static_cast<int>(t) <= hi; }

}  // namespace

void UICtrl_ShopPackageSlot::Init(PackageType package) {
    // The package is stored even when the rest is skipped: with None, OnClickBuy then returns at
    // once.
    package_ = package;
    if (package == PackageType::None) return;
    GameDataManager* data = GameDataManager::Instance();
    data->ClearShopPackRedDot(package);
    StopCountdown();
    SetShown(GoPlatformBonus, false);
    const Ostra79::TableProduct* row = data->GetProductRow(static_cast<int>(package));
    if (row == nullptr) return;
    RefreshLimitTime();
    SetText(TxtPackageName, data->GetText(row->NameIndex));
    SetText(TxtEffRate, data->GetText(EffRateTextIndex, {row->DispEffRate}));
    SetText(TxtPrice, ShopStore::PriceText(*row));
    // The last login reply's amounts when it lists the package, else the table's with the bonus row.
    // The gold after the reward factor, as it is granted.
    PackageGrant::Amounts amounts = PackageGrant::AmountsOf(*row);
    // Only the reply's gold is scaled here; its other amounts are shown as they arrive.
    if (const std::optional<LoginPackageAmounts> login = data->GetLoginPackageAmounts(static_cast<int>(package)))
        amounts = {login->CashGem, login->FreeGem, data->ScaleRewardCount(login->Gold), login->Chip, login->WeaponIdx};
    const int cash = amounts.CashGem;
    const int free = amounts.FreeGem;
    const int gold = amounts.Gold;
    const int chips = amounts.Chip;
    const bool daily = package == PackageType::ShopPack_Daily;
    SetShown(GoLimitTime, !daily);
    SetShown(GoOneDay, daily);
    // Only the daily pack can be covered as sold out; for other packages the cover is hidden
    // again, since one slot serves page after page.
    SetShown(GoSoldOutDim, daily && data->IsDailyPackBoughtToday());
    // The cash gems are not counted: a package with free gems and gold but no chips gives 2, and
    // so a frame 4.2 + 173 * 2 = 350.2 wide.
    const int shown = (free > 0 ? 1 : 0) + (chips > 0 ? 1 : 0) + (gold > 0 ? 1 : 0);
    if (RTransBonusFrame != nullptr) RTransBonusFrame->SetSizeWithCurrentAnchors(0, BonusFrameBase + BonusFramePerItem * static_cast<float>(shown));
    SetText(TxtSlotCashGem, CommonExtensionUtil::ToNumberText(cash));
    SetText(TxtSlotFreeGem, CommonExtensionUtil::ToNumberText(free));
    SetText(TxtSlotGold, CommonExtensionUtil::ToNumberText(gold));
    SetText(TxtSlotChip, CommonExtensionUtil::ToNumberText(chips));
    SetShown(GoSlotCashGem, cash > 0);
    SetShown(GoSlotFreeGem, free > 0);
    SetShown(GoSlotGold, gold > 0);
    SetShown(GoSlotChip, chips > 0);
    SetShown(GoChipIcons, chips > 0);
    // Gem icons stand in whenever the chip icons are hidden, so one of the two sets is shown at a
    // time.
    SetShown(GoGemIcons, chips <= 0);
    SetShown(GoGlow, !Between(package, 5011, 5012));
    SetShown(GoBg_Beginner, Between(package, 5009, 5010));
    SetShown(GoBg_Weapon, Between(package, 5011, 5012));
    SetShown(GoBg_Vip12, Between(package, 5013, 5014));
    SetShown(GoBg_Vip34, Between(package, 5015, 5016));
    SetShown(GoIcon_Beginner, package == PackageType::ShopPack_Beginner);
    SetShown(GoIcon_Daily, daily);
    SetShown(GoIcon_Katana, package == PackageType::ShopPack_Katana);
    SetShown(GoIcon_Rifle, package == PackageType::ShopPack_Rifle);
    SetShown(GoIcon_Vip, Between(package, 5013, 5016));
    RefreshLimitTime();
    gameObject()->SetActive(true);
    // The daily pack shows its one-day mark in place of the remaining time, so it needs no
    // countdown.
    if (TxtLimitTime != nullptr && !daily) countdown_ = StartRoutine(Countdown(this));
}

void UICtrl_ShopPackageSlot::RefreshLimitTime() {
    if (TxtLimitTime == nullptr || !GameDataManager::HasInstance()) return;
    TxtLimitTime->SetText(GameDataManager::Instance()->GetRecommendPackageTimeText(package_));
}

void UICtrl_ShopPackageSlot::StopCountdown() {
    if (!countdown_) return;
    StopRoutine(countdown_);
    countdown_ = {};
}

engine::Routine UICtrl_ShopPackageSlot::Countdown(UICtrl_ShopPackageSlot* slot) {
    static engine::WaitForSeconds second(1.0f);
    while (true) {
        // The loop has no end of its own; StopCountdown ends it, from Init, OnDisable or
        // OnDestroy.
        slot->RefreshLimitTime();
        co_await second;
    }
}

void UICtrl_ShopPackageSlot::OnClickBuy() {
    if (package_ == PackageType::None) return;
    const Ostra79::TableProduct* row = GameDataManager::Instance()->GetProductRow(static_cast<int>(package_));
    if (row == nullptr) return;
    // The sold-out daily pack is not sold twice in a day.
    if (package_ == PackageType::ShopPack_Daily && GameDataManager::Instance()->IsDailyPackBoughtToday()) return;
    GameSoundManager::Instance()->PlaySound(SoundType::Click, 0.0f);
    const PackageType package = package_;
    ShopStore::Purchase(*row, [this, row, package] {
        // Held for the whole callback, so the purchase mark, the record and the first grant step
        // fall within one save group.
        auto saved = GameDataManager::Instance()->GroupSaves();
        if (package_ == package) {
            GiveProduct(row);
        } else {
            // The page moved on while the store answered: the paid package is still granted.
            const PackageType shown = package_;
            package_ = package;
            GiveProduct(row);
            package_ = shown;
        }
    });
}

void UICtrl_ShopPackageSlot::GiveProduct(const Ostra79::TableProduct* row) {
    if (row == nullptr) return;
    GameDataManager* data = GameDataManager::Instance();
    data->MarkRecommendPackageBought(package_);
    if (row->PriceType == static_cast<int>(PriceType::Cash)) data->AddPurchaseRecord(row->ProductIndex);
    // A fresh queue for each purchase, so steps left over from an earlier one are not run by this
    // one.
    queue_ = std::make_shared<ProductGrantQueue>();
    PackageGrant::Grant(*row, queue_);
    GameUIManager* ui = GameUIManager::HasInstance() ? GameUIManager::Instance() : nullptr;
    // The tab is refreshed after the package is marked bought, so it already reads the new state,
    // and before the first grant step runs.
    if (ui != nullptr && ui->PnLobby != nullptr && ui->PnLobby->PnShop != nullptr) ui->PnLobby->PnShop->Init();
    RunNextGrant();
}

void UICtrl_ShopPackageSlot::SetGrantQueue(std::function<void()> gem, std::function<void()> gold, std::function<void()> chip,
                                  std::function<void()> weapon) {
    if (!queue_) queue_ = std::make_shared<ProductGrantQueue>();
    queue_->Set({std::move(gem), std::move(gold), std::move(chip), std::move(weapon)});
}

void UICtrl_ShopPackageSlot::RunNextGrant() {
    if (queue_) queue_->RunNext();
}
