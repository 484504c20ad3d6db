#pragma once
// The particle objects of one type that the scene places before play.
#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/render/ParticleSystem.h"
#include "world/ResEntityType.h"

class ParticlePool {
public:
    ResEntityType ParticleType = ResEntityType::None;
    std::vector<engine::ObjectRef<engine::ParticleSystem>> PooledList;

    // Names the object of every particle after the type (its enumeration name).
    void NameParticles() const;
};
