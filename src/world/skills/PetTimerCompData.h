#pragma once
// The pet's magnet skill (Magnetic, MagneticS). A Range of -1 marks a magnet that works by timed
// activation instead of a standing range.
#include "engine/ecs/Entity.h"

struct PetTimerCompData {
    engine::Entity EntSelf;
    float CoolTime = 0.0f;
    float Range = 0.0f;
    float Duration = 0.0f;
    float CoolTimer = 0.0f;
    float DurationTimer = 0.0f;

    bool IsTimedMagnet() const { return Range == -1.0f; }
};
