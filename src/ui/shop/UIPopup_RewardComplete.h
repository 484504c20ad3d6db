#pragma once
// The reward popup of the lobby. This part holds what the UI manager reaches: Init with the goods
// and its count, the close button (closable only while it shows) and the close callback, run on
// every close and kept until the next Init.
#include <functional>

#include "engine/core/Component.h"
#include "tables/TableEnums.h"

namespace engine {
class GameObject;
}

class UIPopup_RewardComplete : public engine::Component {
public:
    engine::GameObject* GoCloseBtn = nullptr;
    std::function<void()> OnClose;
    GoodsType Goods = GoodsType::None;
    int Count = 0;

    void Init(GoodsType goods, int count, std::function<void()> onClose);
    bool CanClose() const;
    // Nothing while it may not close; else the click sound, hidden, and OnClose.
    void OnClickClose();
    bool IsOpen() const;
};
