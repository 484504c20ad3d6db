#pragma once
// A recommended package's button on the battle tab: it shows while that package is on offer, counts
// its offer time down, and opens the package popup once the store is ready.
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "playerdata/PlayerDataEnums.h"

namespace engine {
class Text;
}

class UICtrl_PackageBtn : public engine::Component {
public:
    static constexpr int StoreNotReadyTextIndex = 5015;
    static constexpr int OkTextIndex = 1010;

    PackageType PackType = PackageType::None;
    engine::Text* TxtTime = nullptr;

    // The packages on offer now; the button shows only when its own is among them.
    void Init(const std::optional<std::vector<PackageType>>& offers);
    void OnClickOpenPackage();
    void OpenPackageWhenStoreReady(bool ready);
    void StopCountdown();
    void OnDisable() override { StopCountdown(); }

private:
    static engine::Routine Countdown(UICtrl_PackageBtn* button);
    void OpenPopup();

    engine::RoutineHandle countdown_;
};
