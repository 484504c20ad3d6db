#pragma once
// What a chest or reward handed out: a weapon card, a grid of chip results or a grid of equipment
// results. Slots pop in one after another; the close button shows only after the last. Closing hides
// the chest, may offer a chip package after a shop chip draw, and runs the caller's close action.
// The rewards are in the player data before the popup shows them, so closing it early loses nothing.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
namespace Ostra79 {
struct TableItem;
struct TableWeapon;
}  // namespace Ostra79
class OwnedEquipRecord;
class UICtrl_ChipGachaSlot;
class UICtrl_EquipGachaSlot;

class UIPopup_ShopGachaRes : public engine::Component {
public:
    static constexpr float SlotInterval = 0.3f;
    static constexpr float GridCloseDelay = 0.5f;
    static constexpr float WeaponCloseDelay = 0.8f;

    engine::Image* ImgWSlotBg = nullptr;
    engine::Image* ImgWIcon = nullptr;
    engine::Text* TxtWName = nullptr;
    std::vector<UICtrl_EquipGachaSlot*> EquipSlotList;
    std::vector<UICtrl_ChipGachaSlot*> ChipSlotList;
    engine::GameObject* GoEquipSlotGrid = nullptr;
    engine::GameObject* GoChipSlotGrid = nullptr;
    engine::GameObject* GoCloseBtn = nullptr;

    void Init(const Ostra79::TableWeapon* weapon);
    void Init(const std::vector<const Ostra79::TableItem*>& items, bool fromShop, std::function<void()> onClose);
    void Init(const Ostra79::TableItem* item, bool fromShop, std::function<void()> onClose);
    void Init(const std::vector<std::shared_ptr<OwnedEquipRecord>>& records, bool fromShop, std::function<void()> onClose);
    void Init(std::shared_ptr<OwnedEquipRecord> record, bool fromShop, std::function<void()> onClose);

    void OnClickClose();
    void Close();
    void EnableCloseBtn();
    bool CanClose() const;
    bool IsOpen() const;

    static bool IsChipShortWeapon(int weaponType);
    static bool HasChipShortWeapon();

    // How many slots the last grid showed, and after how long its close button comes.
    int ShownSlotCount() const { return shown_; }
    float CloseButtonDelay() const { return closeDelay_; }

private:
    void ShowWith(bool chipGrid, bool equipGrid, bool weaponCard, float closeDelay);
    void OfferChipPackage();

    bool fromShop_ = false;
    std::function<void()> onClose_;
    int shown_ = 0;
    float closeDelay_ = 0.0f;
    engine::RoutineHandle closeRoutine_;
};
