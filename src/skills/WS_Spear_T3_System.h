#pragma once
// Lets every plasma ball of the spear drop its sparks while the tier-3 spear skill is held
// (PlasmaBallJob). The balls are fired, moved and removed elsewhere; while the skill is not held
// no ball is touched, so its timer waits unloaded.
#include "engine/ecs/EntityQuery.h"
#include "engine/ecs/SystemBase.h"
#include "world/ResourceCompData.h"

class WS_Spear_T3_System : public engine::SystemBase {
public:
    ResourceCompData ResMng;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    engine::EntityQuery balls_;
};
