#pragma once
// One equipment result of a chest: the piece's grade background, icon and grade mark, popping in
// after its delay.
#include "engine/core/Component.h"

namespace engine {
class Image;
}
class OstraTweenScale;
class OwnedEquipRecord;

class UICtrl_EquipGachaSlot : public engine::Component {
public:
    engine::Image* ImgBg = nullptr;
    engine::Image* ImgIcon = nullptr;
    engine::Image* ImgGrade = nullptr;
    OstraTweenScale* OtwScale = nullptr;

    // Nothing for a null record.
    void Init(const OwnedEquipRecord* record, float delay);
};
