#pragma once
// Request record (dynamic-buffer element of its ticket entity). A ticket particle, optionally attached to an owner entity with an offset.
#include "engine/ecs/Entity.h"
#include "engine/math/Math.h"
#include "playerdata/SoundType.h"
#include "world/ResEntityType.h"

struct ReqParticleSpawnBuffer {
    engine::Entity EntOwner;
    engine::float3 PosOnOwner{0.0f};
    ResEntityType ParticleType = ResEntityType::None;
    engine::float3 Pos{0.0f};
    engine::float3 Scale{1.0f};
    int MngKey = 0;
    bool UsePrefabRot = false;
    engine::quaternion Rot = engine::Math::Identity();
    ::SoundType SoundType = ::SoundType::BgmLobby;
};
