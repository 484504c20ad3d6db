/*
 * Fills one DragonFollowJob per frame from the player and skill singletons and schedules it over
 * the dragons. A size change goes two ways: through the job to the entity's scale, and through a
 * request to the follow unit. Nothing is done unless the resources, the player and an active skill
 * are all present.
 */
#include "skills/WS_DragonGun_T3_System.h"

#include "engine/ecs/EntityCommandBuffer.h"
#include "skills/DragonFollowJob.h"
#include "world/FollowParticleType.h"
#include "world/FollowUnitType.h"
#include "world/PlayerCompData.h"
#include "world/ReqSetFollowUnitScaleBuffer.h"
#include "world/skills/WeaponSkill_DragonGun.h"

void WS_DragonGun_T3_System::OnCreate() {
    ResMng = ResourceCompData();
    dragons_ = GetEntityQuery(engine::QueryDesc().With<RedDragonTag, engine::LocalTransform>());
}

void WS_DragonGun_T3_System::OnUpdate() {
    engine::EntityManager& em = GetEntityManager();
    if (!em.HasSingleton<ResourceCompData>() || !em.HasSingleton<PlayerCompData>()) return;
    // Taken for writing because AppliedDragonRadius is stored back below.
    WeaponSkill_DragonGun_3* skill = em.TryGetSingletonRW<WeaponSkill_DragonGun_3>();
    if (skill == nullptr || !skill->IsActive) return;
    // The copy is kept across frames and fetched again until it is ready.
    if (!ResMng.IsReady()) ResMng = em.GetSingleton<ResourceCompData>();

    DragonFollowJob job;
    job.DeltaTime = DeltaTime();
    job.PosPlayer = em.GetSingleton<PlayerCompData>().Position;
    job.DragonScale = 2.0f * skill->DragonRadius;
    if (skill->AppliedDragonRadius != skill->DragonRadius) {
        job.IsChangedDragonScale = true;
        // Marks the size as applied so that the next frame does not send it again; this happens
        // whether or not there is a ticket.
        skill->AppliedDragonRadius = skill->DragonRadius;
        const engine::Entity ticket = ResMng.GetReqTicket(MonoRequestType::SetFollowUnitScale);
        ReqSetFollowUnitScaleBuffer req = ReqSetFollowUnitScaleBuffer();
        req.UnitType = FollowUnitType::RedDragon;
        req.ParticleType = FollowParticleType::None;
        req.UniformScale = job.DragonScale;
        req.IsLocalScale = true;
        if (!ticket.IsNull()) CreateBeginSimulationCommandBuffer().AppendToBuffer(ticket, req);
    }
    // The job is captured by value, since the local may be gone when the scheduled work runs.
    dragons_.ScheduleParallel(
        [job](const RedDragonTag& tag, engine::LocalTransform& localTrans) { job.Execute(tag, localTrans); });
}
