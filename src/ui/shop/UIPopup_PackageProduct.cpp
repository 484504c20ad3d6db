/*
 * Fills the package popup, keeps its offer time ticking and grants the package once the store
 * confirms the purchase. Init hands the amounts to both frames, of which one shows itself, and
 * starts the countdown. The buy button goes through ShopStore to GiveProduct, which hides the
 * popup, passes a new queue to PackageGrant and runs the first step. These paths share the shown
 * package and the queue.
 */
#include "ui/shop/UIPopup_PackageProduct.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/GameSoundManager.h"
#include "flow/GameUIManager.h"
#include "flow/ResourceManager.h"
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

}  // namespace

bool PackageFrame::IsWeaponPackage(PackageType package) {
    // Both ends count, so the enum must keep the weapon packages in one unbroken run between these
    // two values.
    const int id = static_cast<int>(package);
    return id >= static_cast<int>(PackageType::WPack_ShotGun) && id <= static_cast<int>(PackageType::WPack_Gatling_2);
}

void PackageFrame::Init(bool weaponFrame, PackageType package, const Ostra79::TableProduct& row) {
    const ProductBonusAmounts bonus = GameDataManager::Instance()->GetProductBonusInfo(&row);
    Show(weaponFrame, package,
         {row.RCashGem, row.RFreeGem + bonus.BonusFreeGem, row.RGold + bonus.BonusGold, row.RChip + bonus.BonusChip,
          row.RWeaponIndex});
}

void PackageFrame::Init(bool weaponFrame, PackageType package, const LoginPackageAmounts& login) {
    Show(weaponFrame, package, login);
}

void PackageFrame::Show(bool weaponFrame, PackageType package, const LoginPackageAmounts& amounts) {
    const GameDataManager* data = GameDataManager::Instance();
    // Both frames get the same package and the comparison picks one: a weapon package turns the
    // weapon frame on and the chip frame off.
    const bool mine = weaponFrame == IsWeaponPackage(package);
    if (GoSlots != nullptr) GoSlots->SetActive(mine);
    if (GoIcons != nullptr) GoIcons->SetActive(mine);
    SetText(TxtGoldCnt, CommonExtensionUtil::ToNumberText(data->ScaleRewardCount(amounts.Gold)));
    SetText(TxtChipCnt, CommonExtensionUtil::ToNumberText(amounts.Chip));
    const int cash = amounts.CashGem;
    const int free = amounts.FreeGem;
    std::string gems;
    // 300 cash and 50 free gems read 300 + 50, one kind alone just its number; neither leaves the
    // text empty, clearing the previous package's.
    if (cash > 0 && free > 0) {
        gems = engine::Format::String("{0} + {1}", cash, free);
    } else if (cash > 0 || free > 0) {
        gems = engine::Format::String("{0}", cash > 0 ? cash : free);
    }
    SetText(TxtGemCnt, gems);
    // The type is the thousands part above 100000: index 103002 gives 3002 / 1000 = 3. No weapon
    // gives 0, which hides the icon below.
    const int weaponType = amounts.WeaponIdx > 0 ? (amounts.WeaponIdx - 100000) / 1000 : 0;
    if (ImgWIcon == nullptr) return;
    if (weaponType != 0 && ResourceManager::HasInstance()) {
        ImgWIcon->SetSprite(ResourceManager::Instance()->ResSpriteBundle.GetWeaponIcon(static_cast<WeaponType>(weaponType)));
    }
    ImgWIcon->gameObject()->SetActive(weaponType != 0);
}

void PackageIcons::Init(PackageType package) const {
    if (GoIcon != nullptr) GoIcon->SetActive(PackType == package);
}

void UIPopup_PackageProduct::Init(PackageType package) {
    package_ = package;
    if (package == PackageType::None) return;
    // Ends the loop of an earlier Init; a popup filled again while open would otherwise run two
    // countdowns.
    StopCountdown();
    if (GoPlatformBonus != nullptr) GoPlatformBonus->SetActive(false);
    const GameDataManager* data = GameDataManager::Instance();
    const Ostra79::TableProduct* row = data->GetProductRow(static_cast<int>(package));
    if (row == nullptr) return;
    RefreshLimitTime();
    SetText(TxtPackageName, data->GetText(row->NameIndex));
    SetText(TxtEffRate, data->GetText(EffRateTextIndex, {row->DispEffRate}));
    SetText(TxtPrice, ShopStore::PriceText(*row));
    if (const std::optional<LoginPackageAmounts> login = data->GetLoginPackageAmounts(static_cast<int>(package))) {
        PackFrameChip.Init(false, package, *login);
        PackFrameWeapon.Init(true, package, *login);
    } else {
        PackFrameChip.Init(false, package, *row);
        PackFrameWeapon.Init(true, package, *row);
    }
    for (const PackageIcons& icons : PackIcons) icons.Init(package);
    gameObject()->SetActive(true);
    // Comes after SetActive so that the routine starts on an active object; without a text none is
    // needed.
    if (TxtLimitTime != nullptr) countdown_ = StartRoutine(Countdown(this));
}

bool UIPopup_PackageProduct::IsOpen() const { return gameObject()->activeInHierarchy(); }

void UIPopup_PackageProduct::OnClickClose() {
    GameSoundManager::Instance()->PlaySound(SoundType::Click, 0.0f);
    Close();
}

void UIPopup_PackageProduct::Close() { gameObject()->SetActive(false); }

void UIPopup_PackageProduct::OnClickBuy() {
    if (package_ == PackageType::None) return;
    const Ostra79::TableProduct* row = GameDataManager::Instance()->GetProductRow(static_cast<int>(package_));
    if (row == nullptr) return;
    GameSoundManager::Instance()->PlaySound(SoundType::Click, 0.0f);
    // Another Init may change package_ before the store answers, so the bought package is kept
    // here and put back before GiveProduct reads it.
    const PackageType package = package_;
    ShopStore::Purchase(*row, [this, row, package] {
        // Held until the callback returns, so the guard spans the whole grant.
        auto saved = GameDataManager::Instance()->GroupSaves();
        package_ = package;
        GiveProduct(row);
    });
}

void UIPopup_PackageProduct::GiveProduct(const Ostra79::TableProduct* row) {
    if (row == nullptr) return;
    GameDataManager* data = GameDataManager::Instance();
    data->MarkRecommendPackageBought(package_);
    if (row->PriceType == static_cast<int>(PriceType::Cash)) data->AddPurchaseRecord(row->ProductIndex);
    GameUIManager* ui = GameUIManager::HasInstance() ? GameUIManager::Instance() : nullptr;
    if (ui != nullptr) ui->RefreshBattlePackageButtons();
    Close();
    // A fresh queue, so no step left over from an earlier purchase runs with this one.
    queue_ = std::make_shared<ProductGrantQueue>();
    PackageGrant::Grant(*row, queue_);
    RunNextGrant();
}

void UIPopup_PackageProduct::RefreshLimitTime() {
    if (TxtLimitTime == nullptr || !GameDataManager::HasInstance()) return;
    TxtLimitTime->SetText(GameDataManager::Instance()->GetRecommendPackageTimeText(package_));
}

void UIPopup_PackageProduct::StopCountdown() {
    if (!countdown_) return;
    StopRoutine(countdown_);
    // Emptied so that a second call, as from OnDisable and then OnDestroy, does nothing.
    countdown_ = {};
}

engine::Routine UIPopup_PackageProduct::Countdown(UIPopup_PackageProduct* popup) {
    static engine::WaitForSeconds second(1.0f);
    // The loop has no exit of its own; StopCountdown ends it. Refreshing before the wait makes the
    // text right at once.
    while (true) {
        popup->RefreshLimitTime();
        co_await second;
    }
}

void UIPopup_PackageProduct::SetGrantQueue(std::function<void()> gem, std::function<void()> gold, std::function<void()> chip,
                                  std::function<void()> weapon) {
    // An existing queue is reused, so other holders of the shared pointer see the new steps.
    if (!queue_) queue_ = std::make_shared<ProductGrantQueue>();
    queue_->Set({std::move(gem), std::move(gold), std::move(chip), std::move(weapon)});
}

void UIPopup_PackageProduct::RunNextGrant() {
    if (queue_) queue_->RunNext();
}
