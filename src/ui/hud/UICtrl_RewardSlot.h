#pragma once
// One reward of the result screen: the goods icon, the count and, for the clear reward, its tag. It
// pops in when the result reveals it.
#include "engine/core/Component.h"
#include "playerdata/StageRewardEntry.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class OstraTweenScale;

class UICtrl_RewardSlot : public engine::Component {
public:
    engine::Image* ImgIcon = nullptr;
    engine::Text* TxtCnt = nullptr;
    engine::GameObject* GoClearRewardTag = nullptr;
    OstraTweenScale* OtwScale = nullptr;
    StageRewardEntry CurrInfo;

    void Set(int kind, int goods, int count);
    void SetIcon(int goods);
    // Forgets the reward; what the slot showed stays, hidden at its start scale by the result.
    void Clear();
    bool IsEmpty() const { return CurrInfo.Goods == 0; }
};
