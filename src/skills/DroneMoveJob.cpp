/*
 * Takes the ice drone through waiting, flying and hanging by three countdowns on its tag, where a
 * negative value means the stage is over. Execute falls through from a finished stage to the next
 * within the same pass, so no frame is lost between them. Sounds, effects and entity changes are
 * recorded for later; the tag and the transform are changed at once.
 */
#include "skills/DroneMoveJob.h"

#include "framework/GameTuningConstants.h"
#include "world/FollowUnitActionType.h"
#include "world/FollowUnitType.h"
#include "world/HitboxCompData.h"
#include "world/ReqFollowUnitActionBuffer.h"
#include "world/ReqParticleSpawnBuffer.h"
#include "world/ReqPlayStopSoundBuffer.h"
#include "world/ReqSetFollowUnitBuffer.h"

void DroneMoveJob::Execute(IceDroneTag& drone, engine::LocalTransform& localTrans, int sortKey) const {
    // Returns before the countdowns, so the stages stand still while the player is dead.
    if (IsDiedPlayer) {
        if (!drone.DroneEntity.IsNull()) Ecb.RemoveComponent<HitboxCompData>(sortKey, drone.DroneEntity);
        return;
    }
    if (drone.StartDelay >= 0.0f) {
        drone.StartDelay -= DeltaTime;
        if (drone.StartDelay >= 0.0f) return;
    }
    if (drone.DistLeft >= 0.0f) {
        const float step = GameTuningConstants::IceDroneSpeed * DeltaTime;
        localTrans.Position += localTrans.Forward() * step;
        // The last step is not cut to the distance left: with 1.0 to go and steps of 0.4 the count
        // runs 0.6, 0.2, -0.2 and the drone stops after 1.2 units. The stop requests below go out
        // once, in the pass that crosses zero.
        drone.DistLeft -= step;
        if (drone.DistLeft >= 0.0f) return;
        ReqPlayOrStopSound(SoundType::AS_IceDrone, false, sortKey);
        ReqFollowUnitActionBuffer action = ReqFollowUnitActionBuffer();
        action.ActionType = FollowUnitActionType::Deactive_IceDroneAirGun;
        Request(sortKey, MonoRequestType::FollowUnitAction, action);
        if (!drone.DroneEntity.IsNull()) Ecb.RemoveComponent<HitboxCompData>(sortKey, drone.DroneEntity);
    }
    // Keeps the burst from being asked for again if the drone is still there on a later pass.
    if (drone.EndDelay < 0.0f) return;
    drone.EndDelay -= DeltaTime;
    if (drone.EndDelay >= 0.0f) return;
    // The burst gets a world position and no owner, as the drone it marks is destroyed below.
    ReqCreateEffect(ResEntityType::EnemyHit_Frozen, localTrans.Position, engine::float3(BurstEffectScale), sortKey);
    ReqSetFollowUnitBuffer release = ReqSetFollowUnitBuffer();
    release.UnitType = FollowUnitType::IceDrone;
    release.EntOwner = engine::Entity::Null;
    Request(sortKey, MonoRequestType::SetFollowUnit, release);
    if (!drone.DroneEntity.IsNull()) {
        // Recorded ahead of the destroy, while the entity still exists for the command to act on.
        Ecb.RemoveComponent<IceDroneTag>(sortKey, drone.DroneEntity);
        Ecb.DestroyEntity(sortKey, drone.DroneEntity);
    }
}

void DroneMoveJob::ReqPlayOrStopSound(SoundType type, bool playOrStop, int sortKey) const {
    ReqPlayStopSoundBuffer req = ReqPlayStopSoundBuffer();
    req.Type = type;
    req.PlayOrStop = playOrStop;
    Request(sortKey, MonoRequestType::PlayStopSound, req);
}

void DroneMoveJob::ReqCreateEffect(ResEntityType particleType, const engine::float3& pos, const engine::float3& scale,
                                   int sortKey) const {
    ReqParticleSpawnBuffer req = ReqParticleSpawnBuffer();
    req.EntOwner = engine::Entity::Null;
    req.PosOnOwner = engine::float3(0.0f);
    req.ParticleType = particleType;
    req.Pos = pos;
    req.Scale = scale;
    req.MngKey = -1;
    req.UsePrefabRot = true;
    req.Rot = engine::Math::Quat(0.0f, 0.0f, 0.0f, 0.0f);
    req.SoundType = static_cast<SoundType>(0);
    Request(sortKey, MonoRequestType::ParticleSpawn, req);
}
