/*
 * Each update gathers the singletons that two jobs read, stores them in the jobs and schedules
 * both over their own entity queries. Resources, player, weapon and transform cache must all exist
 * before anything is scheduled; the rail-gun and pet data are optional and fall back to
 * value-initialised copies. The muzzle job takes its player data from the hit-box job, so both
 * work from one and the same player pose.
 */
#include "combat/HitboxMoveSystem.h"

#include "combat/HitboxMoveJob.h"
#include "combat/ShotGunMuzzleJob.h"
#include "engine/ecs/LocalTransform.h"
#include "world/TransformCacheCompData.h"

namespace {

template <class T>
T SingletonOrZero(engine::EntityManager& em) {
    T value{};
    if (!em.TryGetSingleton(value)) return T{};
    return value;
}

}  // namespace

void HitboxMoveSystem::OnCreate() {
    ResMng = ResourceCompData{};
    hitboxes_ = GetEntityQuery(engine::QueryDesc().With<HitboxCompData, engine::LocalTransform>());
    muzzles_ = GetEntityQuery(engine::QueryDesc().With<ShotGunMuzzleTag, engine::LocalTransform>());
}

void HitboxMoveSystem::OnUpdate() {
    engine::EntityManager& em = GetEntityManager();
    if (!em.HasSingleton<ResourceCompData>()) return;
    // Once the kept resource set reports ready it is not fetched again; until then each update
    // takes a new one.
    if (!ResMng.IsReady()) ResMng = em.GetSingleton<ResourceCompData>();
    // The transform cache is only a gate here: its presence is tested, but nothing below reads it.
    if (!em.HasSingleton<PlayerCompData>() || !em.HasSingleton<WeaponCompData>() ||
        !em.HasSingleton<TransformCacheCompData>()) {
        return;
    }

    HitboxMoveJob job;
    job.DeltaTime = DeltaTime();
    job.ResMng = ResMng;
    job.Ecb = CreateBeginSimulationCommandBuffer().AsParallelWriter();
    job.PlayerData = em.GetSingleton<PlayerCompData>();
    job.WeaponData = em.GetSingleton<WeaponCompData>();
    job.WSData_RailGun_2 = SingletonOrZero<WeaponSkill_RailGun_2>(em);
    job.WSData_RailGun_3 = SingletonOrZero<WeaponSkill_RailGun_3>(em);
    job.PetAtkData = SingletonOrZero<PetAtkCompData>(em);
    hitboxes_.ScheduleParallel([job](HitboxCompData& hitbox, engine::LocalTransform& localTrans, engine::ForEachIndex at) {
        job.Execute(hitbox, localTrans, at.EntityInQueryIndex);
    });

    ShotGunMuzzleJob muzzle;
    muzzle.PlayerData = job.PlayerData;
    muzzles_.ScheduleParallel([muzzle](const ShotGunMuzzleTag& tag, engine::LocalTransform& localTrans) {
        muzzle.Execute(tag, localTrans);
    });
}
