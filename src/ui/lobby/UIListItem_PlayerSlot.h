#pragma once
// One character of the character list: the cursor mark and the in-use mark.
#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

class UIListItem_PlayerSlot : public engine::Component {
public:
    int SlotIdx = -1;
    engine::GameObject* GoSelected = nullptr;
    engine::GameObject* GoEquipped = nullptr;

    void Init(int slotIdx);
    void SetSelected(bool selected);
    void OnClickSlot();
};
