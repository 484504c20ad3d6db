#pragma once
// Runs the tier-3 rail gun's energy waves while the skill is held (EnergyWaveJob). Waves are made by
// the hit-box movement and the hit rules, and aged and removed with the other hit boxes; while the
// skill is not held they neither show their effect nor shock.
#include "engine/ecs/EntityQuery.h"
#include "engine/ecs/SystemBase.h"
#include "world/ResourceCompData.h"

class WS_RailGun_T3_System : public engine::SystemBase {
public:
    ResourceCompData ResMng;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    engine::EntityQuery waves_;
};
