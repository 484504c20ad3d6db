/*
 * Hands the frame's time step, resources and command writer to an EnergyWaveJob and schedules it
 * over the waves. While the skill is missing or inactive nothing is scheduled, so the waves'
 * damage timers stand still.
 */
#include "skills/WS_RailGun_T3_System.h"

#include "skills/EnergyWaveJob.h"
#include "world/skills/WeaponSkill_RailGun.h"

void WS_RailGun_T3_System::OnCreate() {
    ResMng = ResourceCompData();
    waves_ = GetEntityQuery(engine::QueryDesc().With<EnergyWaveTag, HitboxCompData, engine::LocalTransform>());
}

void WS_RailGun_T3_System::OnUpdate() {
    engine::EntityManager& em = GetEntityManager();
    WeaponSkill_RailGun_3 skill = WeaponSkill_RailGun_3();
    if (!em.TryGetSingleton(skill) || !skill.IsActive) return;
    if (!em.HasSingleton<ResourceCompData>()) return;
    if (!ResMng.IsReady()) ResMng = em.GetSingleton<ResourceCompData>();

    EnergyWaveJob job;
    job.DeltaTime = DeltaTime();
    job.ResMng = ResMng;
    job.Ecb = CreateBeginSimulationCommandBuffer().AsParallelWriter();
    // The entity's index in the query serves as its sort key, which gives commands recorded by
    // parallel waves an order that does not depend on which thread ran them.
    waves_.ScheduleParallel([job](EnergyWaveTag& energywave, const HitboxCompData& hitbox,
                                  const engine::LocalTransform& localTrans, engine::ForEachIndex at) {
        job.Execute(energywave, hitbox, localTrans, at.EntityInQueryIndex);
    });
}
