#pragma once
// A trigger on one side of the 2 x 2 obstacle window: the player entering it moves the obstacles one
// cell that way (GameMapManager::OnObstacleSideEntered).
#include "engine/core/Component.h"
#include "flow/MapSideType.h"

class MapObstacleSideTrigger : public engine::Component {
public:
    ::MapSideType MapSideType = ::MapSideType::None;

    void OnTriggerEnter(engine::GameObject* other) override;
};
