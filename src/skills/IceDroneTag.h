#pragma once
// The ice drone: a hit box that freezes what it touches while it waits high above the player and
// while it flies ahead; then it hangs without a hit box until it bursts.
#include "engine/ecs/Entity.h"

struct IceDroneTag {
    engine::Entity DroneEntity;
    float StartDelay = 0.0f;  // seconds before the flight
    float DistLeft = 0.0f;    // world units still to fly
    float EndDelay = 0.0f;    // seconds between the end of the flight and the burst
};
