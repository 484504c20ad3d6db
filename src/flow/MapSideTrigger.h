#pragma once
// A trigger on one side of the 3 x 3 block window: the player entering it moves the window one
// block that way (GameMapManager::OnMapSideEntered).
#include "engine/core/Component.h"
#include "flow/MapSideType.h"

class MapSideTrigger : public engine::Component {
public:
    ::MapSideType MapSideType = ::MapSideType::None;

    void OnTriggerEnter(engine::GameObject* other) override;
};
