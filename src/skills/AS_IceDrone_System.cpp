/*
 * Replaces the drone each time the cool-down runs out and steps it with DroneMoveJob in the other
 * frames. A frame does one or the other, never both. CreateDrone records a freezing hit box with
 * an IceDroneTag that holds the state of the flight, then asks the scene side for scale, action,
 * follow unit and sound through request buffers. DestroyDrone works from the tags, so it reaches
 * only drones already in the world.
 */
#include "skills/AS_IceDrone_System.h"

#include <vector>

#include "framework/GameTuningConstants.h"
#include "skills/ActiveSkillFrame.h"
#include "skills/DroneMoveJob.h"
#include "world/CommandRecorder.h"
#include "world/FollowParticleType.h"
#include "world/FollowUnitActionType.h"
#include "world/FollowUnitType.h"
#include "world/HitboxFactory.h"
#include "world/ReqFollowUnitActionBuffer.h"
#include "world/ReqPlayStopSoundBuffer.h"
#include "world/ReqSetFollowUnitBuffer.h"
#include "world/ReqSetFollowUnitScaleBuffer.h"
#include "world/skills/ActiveSkillComps.h"

void AS_IceDrone_System::OnCreate() {
    drones_ = GetEntityQuery(engine::QueryDesc().With<IceDroneTag, engine::LocalTransform>());
}

void AS_IceDrone_System::OnUpdate() {
    const float dt = DeltaTime();
    if (dt == 0.0f) return;
    engine::EntityManager& em = GetEntityManager();
    if (!em.HasSingleton<ActiveSkill_IceDrone>()) {
        // The check for a drone comes first, so frames without the skill do not request a command
        // buffer for nothing.
        if (!drones_.IsEmpty()) DestroyDrone(CreateBeginSimulationCommandBuffer());
        return;
    }
    if (!HasRequiredSingletons(false)) return;
    engine::EntityCommandBuffer& ecb = CreateBeginSimulationCommandBuffer();
    ActiveSkill_IceDrone& skill = em.GetSingletonRW<ActiveSkill_IceDrone>();
    // An inactive skill also stops the steps of a drone that is still out.
    if (!skill.IsActive) return;

    const PlayerCompData player = Player();
    if (ActiveSkillFrame::CoolDownExpired(skill.CoolTimer, dt)) {
        // The old drone goes and the new one is made before the timer is re-armed.
        DestroyDrone(ecb);
        // With a dead player the old drone still goes and the timer is still re-armed, but no new
        // drone follows.
        if (!player.IsDead()) CreateDrone(ecb, player, skill.HitRadius, skill.StatusEffectTime, skill.FlyDistance);
        ActiveSkillFrame::Rearm(skill, GetPassiveCoolReduceRate());
        // The replaced drone takes no last step: its stop or burst in this frame would stop the new
        // drone's sound and release its follow unit, which the requests above have just started.
        return;
    }

    DroneMoveJob job;
    job.DeltaTime = dt;
    job.IsDiedPlayer = player.IsDead();
    job.ResMng = ResMng;
    job.Ecb = ecb.AsParallelWriter();
    drones_.ScheduleParallel([job](IceDroneTag& drone, engine::LocalTransform& localTrans, engine::ForEachIndex at) {
        job.Execute(drone, localTrans, at.EntityInQueryIndex);
    });
}

void AS_IceDrone_System::CreateDrone(engine::EntityCommandBuffer& ecb, const PlayerCompData& player, float radius,
                                     float seTime, float flyDist) {
    // Only x and z come from the player; the flight height is a constant.
    const engine::float3 pos(player.Position.x, GameTuningConstants::IceDroneHeight, player.Position.z);
    // Identity for a facing too short to look along.
    const engine::quaternion rotation =
        engine::Math::LookRotationSafe(engine::Math::Forward(player.Rotation), engine::Math::Up());
    // The zero delay lets the hit box freeze from the start, already while the drone waits.
    AreaArgs a = ActiveSkillFrame::Area(radius, pos, 0.0f, 0.0f, HitboxLifeTime,
                                        StatusEffectConfig{StatusEffectType::Frozen, seTime, 0.0f, 0.0f});
    // Area() is given no rotation, so the facing is set on its result before the hit box is made.
    a.HitboxRot = rotation;
    HitboxSpawnOptions options;
    options.UseTestTemplate = false;
    CommandRecorder out(ecb);
    const engine::Entity e = HitboxFactory::CreateArea(out, ResMng, a, options);
    // Leaving here keeps the requests below from naming a drone that does not exist.
    if (e.IsNull()) return;
    IceDroneTag tag = IceDroneTag();
    tag.DroneEntity = e;
    tag.StartDelay = StartDelay;
    // The distance is copied into the drone and the move job is not given the skill, so a later
    // level-up changes the next drone and not this one.
    tag.DistLeft = flyDist;
    tag.EndDelay = EndDelay;
    ecb.AddComponent(e, tag);

    ReqSetFollowUnitScaleBuffer scale = ReqSetFollowUnitScaleBuffer();
    // The effect is picked by ParticleType here, so the unit type stays None.
    scale.UnitType = FollowUnitType::None;
    scale.ParticleType = FollowParticleType::IceDrone_AirGun;
    // The scale is the diameter of the hit box: a radius of 1.5 gives 3.
    scale.UniformScale = 2.0f * radius;
    scale.IsLocalScale = true;
    Request(ecb, MonoRequestType::SetFollowUnitScale, scale);
    ReqFollowUnitActionBuffer action = ReqFollowUnitActionBuffer();
    action.ActionType = FollowUnitActionType::Active_IceDroneAirGun;
    Request(ecb, MonoRequestType::FollowUnitAction, action);
    ReqSetFollowUnitBuffer follow = ReqSetFollowUnitBuffer();
    follow.UnitType = FollowUnitType::IceDrone;
    // Ties the scene-side unit to the new drone; the one replaced was its owner until now.
    follow.EntOwner = e;
    Request(ecb, MonoRequestType::SetFollowUnit, follow);
    ReqPlayOrStopSound(ecb, SoundType::AS_IceDrone, true);
}

void AS_IceDrone_System::DestroyDrone(engine::EntityCommandBuffer& ecb) {
    // At most one drone is out; a second one left by a mishap goes the same way.
    for (const IceDroneTag& drone : drones_.ToComponentDataArray<IceDroneTag>()) {
        if (drone.DroneEntity.IsNull()) continue;
        ecb.RemoveComponent<HitboxCompData>(drone.DroneEntity);
        ecb.RemoveComponent<IceDroneTag>(drone.DroneEntity);
        ecb.DestroyEntity(drone.DroneEntity);
    }
}

void AS_IceDrone_System::ReqPlayOrStopSound(engine::EntityCommandBuffer& ecb, SoundType type, bool playOrStop) {
    ReqPlayStopSoundBuffer req = ReqPlayStopSoundBuffer();
    req.Type = type;
    // True starts the sound, false stops it.
    req.PlayOrStop = playOrStop;
    Request(ecb, MonoRequestType::PlayStopSound, req);
}

