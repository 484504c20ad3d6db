#include "ui/shop/UIPopup_ShopGachaRes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/GameSoundManager.h"
#include "flow/GameUIManager.h"
#include "flow/ResourceManager.h"
#include "playerdata/GameDataManager.h"
#include "playerdata/OwnedEquipRecord.h"
#include "tables/TableItem.h"
#include "tables/TableWeapon.h"
#include "ui/lobby/UIPanel_Lobby.h"
#include "ui/shop/UICtrl_ChipGachaSlot.h"
#include "ui/shop/UICtrl_EquipGachaSlot.h"
#include "ui/shop/UIPopup_PackageProduct.h"
#include "widgets/tween/OstraTweenScale.h"

namespace {

void SetShown(engine::GameObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

GameDataManager* Data() { return GameDataManager::HasInstance() ? GameDataManager::Instance() : nullptr; }

engine::Routine EnableCloseAfter(UIPopup_ShopGachaRes* popup, float seconds) {
    co_await engine::WaitForSeconds(seconds);
    popup->EnableCloseBtn();
}

}  // namespace

void UIPopup_ShopGachaRes::Init(const Ostra79::TableWeapon* weapon) {
    onClose_ = nullptr;
    fromShop_ = false;
    if (weapon == nullptr) return;
    if (ResourceManager* resources = ResourceManager::HasInstance() ? ResourceManager::Instance() : nullptr) {
        if (ImgWSlotBg != nullptr) ImgWSlotBg->SetSprite(resources->ResSpriteBundle.GetWeaponListSlotBg(weapon->START_GRADE));
        if (ImgWIcon != nullptr) ImgWIcon->SetSprite(resources->ResSpriteBundle.GetWeaponIcon(static_cast<WeaponType>(weapon->WEAPON_TYPE)));
    }
    if (TxtWName != nullptr && Data() != nullptr) TxtWName->SetText(Data()->GetText(weapon->WEAPON_NAME));
    shown_ = 0;
    ShowWith(false, false, true, WeaponCloseDelay);
    if (ImgWSlotBg != nullptr) {
        if (auto* pop = ImgWSlotBg->gameObject()->GetComponent<OstraTweenScale>()) pop->Play();
    }
}

void UIPopup_ShopGachaRes::Init(const std::vector<const Ostra79::TableItem*>& items, bool fromShop, std::function<void()> onClose) {
    onClose_ = std::move(onClose);
    fromShop_ = fromShop;
    int n = 0;
    for (std::size_t i = 0; i < ChipSlotList.size(); ++i) {
        UICtrl_ChipGachaSlot* slot = ChipSlotList[i];
        if (slot == nullptr) continue;
        const Ostra79::TableItem* item = i < items.size() ? items[i] : nullptr;
        if (item == nullptr) {
            slot->gameObject()->SetActive(false);
            continue;
        }
        slot->gameObject()->SetActive(true);
        slot->Init(item->ITEM_GRADE, item->ITEM_COUNT, static_cast<float>(n) * SlotInterval);
        ++n;
    }
    shown_ = n;
    ShowWith(true, false, false, GridCloseDelay + static_cast<float>(n) * SlotInterval);
}

void UIPopup_ShopGachaRes::Init(const Ostra79::TableItem* item, bool fromShop, std::function<void()> onClose) {
    Init(std::vector<const Ostra79::TableItem*>{item}, fromShop, std::move(onClose));
}

void UIPopup_ShopGachaRes::Init(const std::vector<std::shared_ptr<OwnedEquipRecord>>& records, bool fromShop,
                                std::function<void()> onClose) {
    onClose_ = std::move(onClose);
    fromShop_ = fromShop;
    int n = 0;
    for (std::size_t i = 0; i < EquipSlotList.size(); ++i) {
        UICtrl_EquipGachaSlot* slot = EquipSlotList[i];
        if (slot == nullptr) continue;
        const OwnedEquipRecord* record = i < records.size() ? records[i].get() : nullptr;
        if (record == nullptr) {
            slot->gameObject()->SetActive(false);
            continue;
        }
        slot->gameObject()->SetActive(true);
        slot->Init(record, static_cast<float>(n) * SlotInterval);
        ++n;
    }
    shown_ = n;
    ShowWith(false, true, false, GridCloseDelay + static_cast<float>(n) * SlotInterval);
}

void UIPopup_ShopGachaRes::Init(std::shared_ptr<OwnedEquipRecord> record, bool fromShop, std::function<void()> onClose) {
    Init(std::vector<std::shared_ptr<OwnedEquipRecord>>{std::move(record)}, fromShop, std::move(onClose));
}

void UIPopup_ShopGachaRes::ShowWith(bool chipGrid, bool equipGrid, bool weaponCard, float closeDelay) {
    SetShown(GoChipSlotGrid, chipGrid);
    SetShown(GoEquipSlotGrid, equipGrid);
    if (ImgWSlotBg != nullptr) ImgWSlotBg->gameObject()->SetActive(weaponCard);
    SetShown(GoCloseBtn, false);
    gameObject()->SetActive(true);
    closeDelay_ = closeDelay;
    // A new result restarts the wait: an earlier one's call must not show the button early.
    if (closeRoutine_) StopRoutine(closeRoutine_);
    closeRoutine_ = StartRoutine(EnableCloseAfter(this, closeDelay));
}

void UIPopup_ShopGachaRes::OnClickClose() {
    GameSoundManager::Instance()->PlaySound(SoundType::Click, 0.0f);
    Close();
}

void UIPopup_ShopGachaRes::Close() {
    const bool chipGridShown = GoChipSlotGrid != nullptr && GoChipSlotGrid->activeSelf();
    gameObject()->SetActive(false);
    if (GameUIManager* ui = GameUIManager::HasInstance() ? GameUIManager::Instance() : nullptr) ui->HideGachaCtrl();
    if (fromShop_ && chipGridShown && HasChipShortWeapon()) OfferChipPackage();
    if (!onClose_) return;
    std::function<void()> action = std::move(onClose_);
    onClose_ = nullptr;
    action();
}

void UIPopup_ShopGachaRes::OfferChipPackage() {
    GameDataManager* data = Data();
    if (data == nullptr) return;
    for (PackageType pack : {PackageType::ChipPack_1, PackageType::ChipPack_2, PackageType::ChipPack_3}) {
        if (!data->IsRecommendPackageEligible(pack)) continue;
        data->AddRecommendPackage(pack);
        GameUIManager* ui = GameUIManager::HasInstance() ? GameUIManager::Instance() : nullptr;
        if (ui != nullptr && ui->PnLobby != nullptr && ui->PnLobby->PopupPackageProduct != nullptr) {
            ui->PnLobby->PopupPackageProduct->Init(pack);
            ui->RefreshBattlePackageButtons();
        }
        return;
    }
}

void UIPopup_ShopGachaRes::EnableCloseBtn() { SetShown(GoCloseBtn, true); }

bool UIPopup_ShopGachaRes::CanClose() const { return GoCloseBtn != nullptr && GoCloseBtn->activeInHierarchy(); }

bool UIPopup_ShopGachaRes::IsOpen() const { return gameObject()->activeInHierarchy(); }

bool UIPopup_ShopGachaRes::IsChipShortWeapon(int weaponType) {
    const GameDataManager* data = Data();
    const auto type = static_cast<WeaponType>(weaponType);
    if (data == nullptr || !data->IsWeaponOwned(type)) return false;
    const int level = data->GetWeaponLevel(type);
    if (level == data->GetWeaponMaxLevel(type) && data->GetWeaponGrade(type) == 3) return false;
    if (level <= 20) return level > 4;
    if (level <= 40) return level > 24;
    return level > 44;
}

bool UIPopup_ShopGachaRes::HasChipShortWeapon() {
    for (int type = 1; type <= 10; ++type) {
        if (IsChipShortWeapon(type)) return true;
    }
    return false;
}
