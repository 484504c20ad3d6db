/*
 * Builds one PlasmaBallJob per update from the active skill, the frame time and the cached
 * resources, and schedules it over the plasma balls that also have a hit box.
 */
#include "skills/WS_Spear_T3_System.h"

#include "skills/PlasmaBallJob.h"

void WS_Spear_T3_System::OnCreate() {
    ResMng = ResourceCompData();
    balls_ = GetEntityQuery(engine::QueryDesc().With<PlasmaBallTag, HitboxCompData>());
}

void WS_Spear_T3_System::OnUpdate() {
    engine::EntityManager& em = GetEntityManager();
    WeaponSkill_Spear_3 skill = WeaponSkill_Spear_3();
    if (!em.TryGetSingleton(skill) || !skill.IsActive) return;
    if (!em.HasSingleton<ResourceCompData>()) return;
    if (!ResMng.IsReady()) ResMng = em.GetSingleton<ResourceCompData>();

    PlasmaBallJob job;
    job.DeltaTime = DeltaTime();
    job.ResMng = ResMng;
    job.WsData = skill;
    job.Ecb = CreateBeginSimulationCommandBuffer().AsParallelWriter();
    // Captured by value, so the lambda holds its own copy once OnUpdate's local is gone; that copy
    // is const, so Execute has to be a const method.
    balls_.ScheduleParallel([job](PlasmaBallTag& plasma, const HitboxCompData& hitbox, engine::ForEachIndex at) {
        job.Execute(plasma, hitbox, at.EntityInQueryIndex);
    });
}
