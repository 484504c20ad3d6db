/*
 * Fills the ad-free popup from its product row, passes a buy click to the store and hands the
 * product out when the store calls back. Everything the player gets is written to the player data
 * first; the popups queued after that only report it, so the reward does not depend on their being
 * closed. Each popup is given a callback that asks the queue for the next step.
 */
#include "ui/shop/UIPopup_AdFreeProduct.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "flow/GameSoundManager.h"
#include "flow/GameUIManager.h"
#include "framework/CommonExtensionUtil.h"
#include "playerdata/GameDataManager.h"
#include "tables/TableEnums.h"
#include "tables/TableProduct.h"
#include "ui/shop/PackageGrant.h"
#include "ui/shop/ProductGrantQueue.h"
#include "ui/shop/ShopStore.h"

namespace {

void SetText(engine::Text* text, const std::string& value) {
    if (text != nullptr) text->SetText(value);
}

GameUIManager* Ui() { return GameUIManager::HasInstance() ? GameUIManager::Instance() : nullptr; }

}  // namespace

void UIPopup_AdFreeProduct::Init() {
    const GameDataManager* data = GameDataManager::Instance();
    const Ostra79::TableProduct* row = data->GetProductRow(Product);
    if (row == nullptr) return;
    SetText(TxtPackageName, data->GetText(row->NameIndex));
    // A negative rate in the table is shown as 0.
    SetText(TxtEffRate, data->GetText(EffRateTextIndex, {std::max(0, row->DispEffRate)}));
    // The amounts as they are granted, like every package's: bonus included, the gold scaled.
    const PackageGrant::Amounts amounts = PackageGrant::AmountsOf(*row);
    SetText(TxtGemCnt, CommonExtensionUtil::ToNumberText(amounts.FreeGem));
    SetText(TxtGoldCnt, CommonExtensionUtil::ToNumberText(amounts.Gold));
    SetText(TxtPrice, ShopStore::PriceText(*row));
    gameObject()->SetActive(true);
}

bool UIPopup_AdFreeProduct::IsOpen() const { return gameObject()->activeInHierarchy(); }

void UIPopup_AdFreeProduct::OnClickClose() {
    GameSoundManager::Instance()->PlaySound(SoundType::Click, 0.0f);
    Close();
}

void UIPopup_AdFreeProduct::Close() { gameObject()->SetActive(false); }

void UIPopup_AdFreeProduct::OnClickBuy() {
    const Ostra79::TableProduct* row = GameDataManager::Instance()->GetProductRow(Product);
    if (row == nullptr) return;
    GameSoundManager::Instance()->PlaySound(SoundType::Click, 0.0f);
    // The save group lives until this callback returns, so the purchase record, the ad-free flag,
    // the gems and the gold belong to one save.
    ShopStore::Purchase(*row, [this, row] {
        auto saved = GameDataManager::Instance()->GroupSaves();
        GiveProduct(row);
    });
}

// Ad-free, gems and gold go into the player data together; the notice and the reward popups follow.
void UIPopup_AdFreeProduct::GiveProduct(const Ostra79::TableProduct* row) {
    if (row == nullptr) return;
    GameDataManager* data = GameDataManager::Instance();
    if (row->PriceType == static_cast<int>(PriceType::Cash)) data->AddPurchaseRecord(row->ProductIndex);
    data->SetAdFree(true);
    GameUIManager* ui = Ui();
    if (ui != nullptr) ui->RefreshAdFreeButton();
    Close();
    queue_ = std::make_shared<ProductGrantQueue>();
    // The steps are stored inside the queue and each holds a copy of next. A shared pointer here
    // would make the queue own itself and never be freed; with the weak one, a late callback finds
    // the queue gone and does nothing.
    std::weak_ptr<ProductGrantQueue> weak = queue_;
    auto next = [weak] {
        if (auto q = weak.lock()) q->RunNext();
    };
    // The slots fix the order: thanks notice, gems, gold. An amount of 0 leaves its slot without a
    // function.
    std::vector<ProductGrantQueue::Step> steps(3);
    steps[0] = [next, data] {
        if (GameUIManager* u = Ui()) {
            u->ShowAlert(data->GetText(ThanksTextIndex), OkTextIndex, -1, next, nullptr);
        } else {
            // Without a UI there is no notice to confirm, so the chain is moved on by hand.
            next();
        }
    };
    const PackageGrant::Amounts amounts = PackageGrant::AmountsOf(*row);
    if (amounts.FreeGem > 0) {
        const int gems = amounts.FreeGem;
        data->AddGem(gems);
        steps[1] = [next, gems] {
            if (GameUIManager* u = Ui()) u->ShowRewardComplete(GoodsType::Gem, gems, next);
        };
    }
    if (amounts.Gold > 0) {
        const int gold = amounts.Gold;
        data->AddGold(gold);
        steps[2] = [next, gold] {
            if (GameUIManager* u = Ui()) u->ShowRewardComplete(GoodsType::Gold, gold, next);
        };
    }
    queue_->Set(std::move(steps));
    RunNextGrant();
}

void UIPopup_AdFreeProduct::RunNextGrant() {
    if (queue_) queue_->RunNext();
}
