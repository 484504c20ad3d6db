#pragma once
// The rest of a stage once its player-data system has stopped. The disposal at the stop sees the
// world as it is at that system's slot, but the rest of that frame (the player's last shots, the
// gems of enemies killed then, the dispatcher's drops) and the drop requests still in flight create
// hit boxes, gems, items and reward boxes after it. From the stop until the next stage starts, this
// removes each of them right after the begin-simulation playback that places it, so none reaches
// the lobby or the next stage.
#include <vector>

#include "engine/ecs/Entity.h"
#include "engine/ecs/EntityQuery.h"
#include "engine/ecs/SystemBase.h"

class StageLeftoverSweepSystem : public engine::SystemBase {
public:
    void Arm() { armed_ = true; }
    void Disarm() { armed_ = false; }
    bool IsArmed() const { return armed_; }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    bool armed_ = false;
    engine::EntityQuery leftovers_;
    std::vector<engine::Entity> found_;
};
