#pragma once
// A particle kept on an entity: placed at the owner's world position every fixed step. The offset is
// kept with the entry but not added.
#include "engine/core/ObjectRef.h"
#include "engine/ecs/Entity.h"
#include "engine/math/MathTypes.h"
#include "engine/render/ParticleSystem.h"

struct FollowParticle {
    engine::Entity Owner;
    engine::ObjectRef<engine::ParticleSystem> Particle;
    engine::float3 Offset{0.0f};
};
