#pragma once
// The chest shown over the lobby while a chest opens: it shakes, plays the chosen chest's opening and
// then runs the caller's completion (the draw and its result popup). It stays up behind the result
// popup until that popup closes.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "tables/TableEnums.h"

namespace engine {
class Transform;
}
class GachaChestAnimation;
class OstraTweenShakePosition;

class UICtrl_3DGacha : public engine::Component {
public:
    static constexpr float ShakeSeconds = 1.6f;
    static constexpr float OpenSeconds = 2.0f;

    OstraTweenShakePosition* OtwShake = nullptr;
    GachaChestAnimation* AnimChipNormal = nullptr;
    GachaChestAnimation* AnimChipSpecial = nullptr;
    GachaChestAnimation* AnimEquipNormal = nullptr;
    GachaChestAnimation* AnimEquipSpecial = nullptr;
    GachaChestAnimation* AnimWeaponNormal = nullptr;
    GachaChestAnimation* AnimWeaponSpecial = nullptr;
    std::vector<engine::Transform*> TransChestTopArr;

    // A chip (1) or equipment (2) chest, normal or special; another kind replays the previous
    // chest's animation without showing a chest. Without an animation the chest still opens to its
    // completion, on the same timing.
    void PlayBoxOpenAnim(RewardType boxKind, bool special, std::function<void()> onEnd);
    void PlayWeaponBoxOpenAnim(bool special, std::function<void()> onEnd);
    bool IsOpen() const;
    // The animation the last request chose; may be null.
    GachaChestAnimation* CurrentAnimation() const { return current_; }

private:
    void Begin(std::function<void()> onEnd);
    static void ShowChest(GachaChestAnimation* anim, bool show);
    static engine::Routine OpenRoutine(UICtrl_3DGacha* self, GachaChestAnimation* anim);
    void RunCompletion();

    std::function<void()> onEnd_;
    GachaChestAnimation* current_ = nullptr;
};
