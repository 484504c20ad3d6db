#pragma once
// Keeps the drone's target while it is alive, in reach and the drone is active; drops it otherwise.
// Without a target, an active drone takes the best candidate.
#include <vector>

#include "engine/math/MathTypes.h"
#include "world/EnemyUnitCompData.h"
#include "world/skills/ActiveSkillComps.h"

struct DroneTargetingJob {
    float AtkRange = 7.0f;
    engine::float3 DroneGroundPos{0.0f};
    EnemyUnitCompData CurrTarget{};  // a null EnemyEntity when there is none
    const std::vector<EnemyUnitCompData>* TargetList = nullptr;  // sorted, best first

    void Execute(ActiveSkill_BulletDrone& skill) const;
};
