#pragma once
// The player is steered on the scene side; every frame this copies the player object's placement
// into the player component and entity, hands the current target back to the object for aiming,
// moves the item collectors with the player and counts down the invincibility timer. The player
// object (the main manager's current player) is reached through the installed SceneRequestSink.
#include "engine/ecs/EntityQuery.h"
#include "engine/ecs/SystemBase.h"

class PlayerAgentSyncSystemBase : public engine::SystemBase {
protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    engine::EntityQuery collectors_;
};
