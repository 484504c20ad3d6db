#pragma once
// The tier-3 dragon gun's dragon between its coming and going (which the player system runs): every
// frame, also while paused, the dragon is put over the player; when the skill's dragon size differs
// from the one last applied (a level-up), the dragon and its scene-side effect take the new size.
#include "engine/ecs/EntityQuery.h"
#include "engine/ecs/SystemBase.h"
#include "world/ResourceCompData.h"

class WS_DragonGun_T3_System : public engine::SystemBase {
public:
    ResourceCompData ResMng;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    engine::EntityQuery dragons_;
};
