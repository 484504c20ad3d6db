#pragma once
// The package on the shop tab's current page: name, contents, effect rate, store price, remaining
// offer time and sold-out state, dressed by the package. Once the store confirms it as paid, the slot
// grants it (PackageGrant).
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "playerdata/PlayerDataEnums.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine
namespace Ostra79 {
struct TableProduct;
}
class ProductGrantQueue;

class UICtrl_ShopPackageSlot : public engine::Component {
public:
    static constexpr int EffRateTextIndex = 1146;
    static constexpr float BonusFrameBase = 4.2f;
    static constexpr float BonusFramePerItem = 173.0f;

    engine::Text* TxtLimitTime = nullptr;
    engine::GameObject* GoLimitTime = nullptr;
    engine::GameObject* GoOneDay = nullptr;
    engine::GameObject* GoPlatformBonus = nullptr;
    engine::Text* TxtPackageName = nullptr;
    engine::Text* TxtEffRate = nullptr;
    engine::Text* TxtPrice = nullptr;
    engine::GameObject* GoSoldOutDim = nullptr;
    engine::RectTransform* RTransBonusFrame = nullptr;
    engine::Text* TxtSlotCashGem = nullptr;
    engine::Text* TxtSlotFreeGem = nullptr;
    engine::Text* TxtSlotGold = nullptr;
    engine::Text* TxtSlotChip = nullptr;
    engine::GameObject* GoSlotCashGem = nullptr;
    engine::GameObject* GoSlotFreeGem = nullptr;
    engine::GameObject* GoSlotGold = nullptr;
    engine::GameObject* GoSlotChip = nullptr;
    engine::GameObject* GoChipIcons = nullptr;
    engine::GameObject* GoGemIcons = nullptr;
    engine::GameObject* GoGlow = nullptr;
    engine::GameObject* GoBg_Beginner = nullptr;
    engine::GameObject* GoBg_Weapon = nullptr;
    engine::GameObject* GoBg_Vip12 = nullptr;
    engine::GameObject* GoBg_Vip34 = nullptr;
    engine::GameObject* GoIcon_Beginner = nullptr;
    engine::GameObject* GoIcon_Daily = nullptr;
    engine::GameObject* GoIcon_Katana = nullptr;
    engine::GameObject* GoIcon_Rifle = nullptr;
    engine::GameObject* GoIcon_Vip = nullptr;

    void Init(PackageType package);
    void RefreshLimitTime();
    void StopCountdown();
    // The buy button: asks the store; its confirmation grants the shown package.
    void OnClickBuy();
    void GiveProduct(const Ostra79::TableProduct* row);
    // Empties the grant queue and enqueues the four steps in order (null steps included).
    void SetGrantQueue(std::function<void()> gem, std::function<void()> gold, std::function<void()> chip, std::function<void()> weapon);
    void RunNextGrant();
    PackageType ShownPackage() const { return package_; }

    void OnDisable() override { StopCountdown(); }
    void OnDestroy() override { StopCountdown(); }

private:
    static engine::Routine Countdown(UICtrl_ShopPackageSlot* slot);

    PackageType package_ = PackageType::None;
    engine::RoutineHandle countdown_;
    std::shared_ptr<ProductGrantQueue> queue_;
};
