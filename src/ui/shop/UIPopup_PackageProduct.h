#pragma once
// The package popup: a recommended package's contents, effect rate, store price and remaining offer
// time, opened from the battle tab's package buttons, the chest result and the run result. Once the
// store confirms it as paid the package is granted (PackageGrant).
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "playerdata/PlayerDataEnums.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
namespace Ostra79 {
struct TableProduct;
}
class LoginPackageAmounts;
class ProductGrantQueue;

// The contents of one layout of the popup: the chip and starter packages, or the weapon packages.
struct PackageFrame {
    engine::GameObject* GoSlots = nullptr;
    engine::GameObject* GoIcons = nullptr;
    engine::Text* TxtGemCnt = nullptr;
    engine::Text* TxtGoldCnt = nullptr;
    engine::Text* TxtChipCnt = nullptr;
    engine::Image* ImgWIcon = nullptr;

    void Init(bool weaponFrame, PackageType package, const Ostra79::TableProduct& row);
    // The amounts of the last login reply's entry, its bonus entry's added.
    void Init(bool weaponFrame, PackageType package, const LoginPackageAmounts& login);
    static bool IsWeaponPackage(PackageType package);

private:
    // Gold is the package's own plus its bonus, shown after the reward factor as it will be granted.
    void Show(bool weaponFrame, PackageType package, const LoginPackageAmounts& amounts);
};

// The picture of one package.
struct PackageIcons {
    PackageType PackType = PackageType::None;
    engine::GameObject* GoIcon = nullptr;

    void Init(PackageType package) const;
};

class UIPopup_PackageProduct : public engine::Component {
public:
    static constexpr int EffRateTextIndex = 1146;

    engine::Text* TxtLimitTime = nullptr;
    engine::Text* TxtPackageName = nullptr;
    engine::Text* TxtEffRate = nullptr;
    engine::Text* TxtPrice = nullptr;
    PackageFrame PackFrameChip;
    PackageFrame PackFrameWeapon;
    std::vector<PackageIcons> PackIcons;
    engine::GameObject* GoPlatformBonus = nullptr;

    void Init(PackageType package);
    bool IsOpen() const;
    // Plays the click sound and hides the popup.
    void OnClickClose();
    void Close();
    // The buy button: asks the store; its confirmation grants the shown package.
    void OnClickBuy();
    void GiveProduct(const Ostra79::TableProduct* row);
    void RefreshLimitTime();
    void StopCountdown();
    // Empties the grant queue and enqueues the four steps in order (null steps included).
    void SetGrantQueue(std::function<void()> gem, std::function<void()> gold, std::function<void()> chip, std::function<void()> weapon);
    void RunNextGrant();
    PackageType ShownPackage() const { return package_; }

    void OnDisable() override { StopCountdown(); }
    void OnDestroy() override { StopCountdown(); }

private:
    static engine::Routine Countdown(UIPopup_PackageProduct* popup);

    PackageType package_ = PackageType::None;
    engine::RoutineHandle countdown_;
    std::shared_ptr<ProductGrantQueue> queue_;
};
