/*
 * Works out what a product row gives, adds it to the player data and prepares the popups that show
 * it. Grant takes its numbers from AmountsOf, credits each of them at once and fills the queue
 * with up to four steps. It does not start the queue: the caller runs the first step, and each
 * reward popup's close runs the next.
 */
#include "ui/shop/PackageGrant.h"

#include "engine/text/Color.h"
#include "flow/GameSoundManager.h"
#include "flow/GameUIManager.h"
#include "playerdata/GameDataManager.h"
#include "tables/TableEnums.h"
#include "tables/TableProduct.h"
#include "tables/TableWeapon.h"
#include "ui/shop/ProductGrantQueue.h"
#include "ui/shop/UIPopup_ShopGachaRes.h"

namespace {

constexpr float kFadeOut = 0.8f;
constexpr float kFadeIn = 0.5f;

GameUIManager* Ui() { return GameUIManager::HasInstance() ? GameUIManager::Instance() : nullptr; }

ProductGrantQueue::Step RewardStep(GoodsType type, int count, const std::shared_ptr<ProductGrantQueue>& queue) {
    // The step is stored in the queue itself, so a shared pointer here would make the queue keep
    // itself alive. If the queue is gone when the popup closes, nothing more is shown.
    std::weak_ptr<ProductGrantQueue> weak = queue;
    return [type, count, weak] {
        GameUIManager* ui = Ui();
        auto next = [weak] {
            if (auto q = weak.lock()) q->RunNext();
        };
        if (ui != nullptr) {
            ui->ShowRewardComplete(type, count, next);
        } else {
            // Without the UI manager the chain goes on at once, so later steps are not held up.
            next();
        }
    };
}

// Never calls RunNext, so it has to be the last step of the queue.
ProductGrantQueue::Step WeaponStep(const Ostra79::TableWeapon* weapon) {
    return [weapon] {
        GameUIManager* ui = Ui();
        if (ui == nullptr) return;
        GameSoundManager::Instance()->PlaySound(SoundType::GachaStart, 0.0f);
        ui->Fade(true, engine::Colors::White, kFadeOut, [ui, weapon] {
            ui->Fade(false, engine::Colors::White, kFadeIn, nullptr);
            ui->PlayGachaOpenAnim(true, [ui, weapon] {
                if (ui->PopupGachaResult != nullptr) ui->PopupGachaResult->Init(weapon);
            });
        });
    };
}

}  // namespace

PackageGrant::Amounts PackageGrant::AmountsOf(const Ostra79::TableProduct& row) {
    const GameDataManager* data = GameDataManager::Instance();
    const ProductBonusAmounts bonus = data->GetProductBonusInfo(&row);
    Amounts a;
    a.CashGem = row.RCashGem;
    a.FreeGem = row.RFreeGem + bonus.BonusFreeGem;
    // The bonus is added before scaling, so the reward factor applies to both parts.
    a.Gold = data->ScaleRewardCount(row.RGold + bonus.BonusGold);
    a.Chip = row.RChip + bonus.BonusChip;
    // An index without a table row becomes 0, which lets Grant use the looked-up row without a
    // null check.
    a.WeaponId = row.RWeaponIndex > 0 && data->GetWeaponTableRow(row.RWeaponIndex) != nullptr ? row.RWeaponIndex : 0;
    return a;
}

PackageGrant::Amounts PackageGrant::Grant(const Ostra79::TableProduct& row, const std::shared_ptr<ProductGrantQueue>& queue) {
    GameDataManager* data = GameDataManager::Instance();
    const Amounts a = AmountsOf(row);
    // Fixed places for gems, gold, chips and weapon; a place left empty is a null step, which
    // RunNext skips.
    std::vector<ProductGrantQueue::Step> steps(4);
    const int gems = a.CashGem + a.FreeGem;
    if (a.CashGem > 0 || a.FreeGem > 0) {
        data->AddGem(gems);
        steps[0] = RewardStep(GoodsType::Gem, gems, queue);
    }
    if (a.Gold > 0) {
        data->AddGold(a.Gold);
        steps[1] = RewardStep(GoodsType::Gold, a.Gold, queue);
    }
    if (a.Chip > 0) {
        data->AddChip(a.Chip);
        steps[2] = RewardStep(GoodsType::Chip, a.Chip, queue);
    }
    if (a.WeaponId > 0) {
        const Ostra79::TableWeapon* weapon = data->GetWeaponTableRow(a.WeaponId);
        const auto type = static_cast<WeaponType>(weapon->WEAPON_TYPE);
        // An owned weapon keeps its level; its chest and result are still shown.
        if (weapon->WEAPON_TYPE != 0 && !data->IsWeaponOwned(type)) data->SetWeaponLevel(type, weapon->LEVEL);
        steps[3] = WeaponStep(weapon);
    }
    queue->Set(std::move(steps));
    return a;
}
