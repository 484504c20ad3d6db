#pragma once
// Sells the chips a grade-up lacks for gems, at the configuration's price per chip. Either way it
// hands back to the grade-up popup, which shows the new chip count.
#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class UIPopup_BuyLeakChip : public engine::Component {
public:
    engine::Text* TxtLeakCnt = nullptr;
    engine::Text* TxtPrice = nullptr;
    engine::GameObject* GoDim = nullptr;
    int LeakCnt = 0;
    int Price = 0;

    void Init(int missingChips);
    void Close();
    bool IsOpen() const;
    // Refused without a sound when the gems do not cover the price: nothing changes.
    void OnClickBuy();
    void OnClickClose();
};
