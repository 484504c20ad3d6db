#pragma once
// One weapon-chip result of a chest: the count, popping in after its delay.
#include "engine/core/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class OstraTweenScale;

class UICtrl_ChipGachaSlot : public engine::Component {
public:
    engine::Image* ImgSlotBg = nullptr;
    engine::Text* TxtCnt = nullptr;
    OstraTweenScale* OtwScale = nullptr;

    // The grade is not shown; negative counts show as 0.
    void Init(int grade, int count, float delay);
};
