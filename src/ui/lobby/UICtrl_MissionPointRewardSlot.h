#pragma once
// One of the five mission-point tiers of a period in the missions popup: its reward icon and amount,
// a glow while it can be claimed and a mark once claimed.
#include "engine/core/Component.h"
#include "playerdata/MissionEnums.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class UICtrl_MissionPointRewardSlot : public engine::Component {
public:
    MissionPeriodType PeriodType = MissionPeriodType::Daily;
    MissionPointStep PointType = MissionPointStep::Per20;
    engine::Image* ImgIcon = nullptr;
    engine::Text* TxtCnt = nullptr;
    engine::GameObject* GoGlow = nullptr;
    engine::GameObject* GoComplete = nullptr;

    MissionState State() const { return state_; }

    void Refresh();
    // Claims every reached tier of the slot's period, when this one is reached.
    void OnClickSlot();

private:
    MissionState state_ = MissionState::None;
};
