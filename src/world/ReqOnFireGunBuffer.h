#pragma once
// Request record (dynamic-buffer element of its ticket entity). The ammunition left after a shot; EntOwner is not read.
#include "engine/ecs/Entity.h"

struct ReqOnFireGunBuffer {
    engine::Entity EntOwner;
    int RemainAmmo = 0;
};
