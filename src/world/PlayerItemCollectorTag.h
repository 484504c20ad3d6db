#pragma once
// The player's item collector: its entity and its pick-up distance. The transform sync moves the
// collector with the player and scales it to twice the radius.
#include "engine/ecs/Entity.h"

struct PlayerItemCollectorTag {
    engine::Entity EntSelf;
    float Radius = 0.0f;
};
