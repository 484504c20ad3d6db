#pragma once
// One particle template of the scene: the effect object that is copied when the pool of its type
// has to grow.
#include "world/ResEntityType.h"

namespace engine {
class GameObject;
}

struct ParticleRes {
    ResEntityType ParticleType = ResEntityType::None;
    engine::GameObject* GoResParticle = nullptr;
};
