/*
 * Launches a rocket when the cool-down runs out and passes the rockets on to two parallel jobs,
 * one for those in flight and one for those already burst. Which job a rocket belongs to is
 * decided by the tag it carries, matched by the two queries. LaunchRocket draws the burst point
 * and CreateFireworksBullet records the rocket, so a new one joins the flight in a later frame.
 * Launch, jobs and removal all work through command buffers.
 */
#include "skills/AS_FireworksRocket_System.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/ecs/EntityCommandBuffer.h"
#include "framework/GameTuningConstants.h"
#include "skills/ActiveSkillFrame.h"
#include "skills/BulletDestroyJob.h"
#include "skills/BulletFlyingJob.h"
#include "world/RandomGenerator.h"
#include "world/ReqParticleDestroyAllBuffer.h"
#include "world/skills/ActiveSkillComps.h"

void AS_FireworksRocket_System::OnCreate() {
    flying_ = GetEntityQuery(engine::QueryDesc().With<FireworksRocketBulletTag, engine::LocalTransform>());
    burst_ = GetEntityQuery(engine::QueryDesc().With<FireworksRocketBulletDestroyerTag>());
}

void AS_FireworksRocket_System::OnUpdate() {
    engine::EntityManager& em = GetEntityManager();
    if (!em.HasSingleton<ActiveSkill_FireworksRocket>()) {
        // Comes before the other checks, so the rockets are cleared even when a required singleton
        // is gone too.
        RemoveAllFireworks();
        return;
    }
    if (!HasRequiredSingletons(false)) return;
    ActiveSkill_FireworksRocket& skill = em.GetSingletonRW<ActiveSkill_FireworksRocket>();
    engine::EntityCommandBuffer& ecb = CreateBeginSimulationCommandBuffer();
    if (!skill.IsActive) return;
    RandomGenerator* random = em.TryGetSingletonRW<RandomGenerator>();
    // Without the generator the whole frame is skipped: the cool-down does not count down and
    // rockets in flight stand still.
    if (random == nullptr) return;

    // No pause check: the flight and the stay run on the frame time, which is 0 while paused.
    const float dt = DeltaTime();
    const PlayerCompData player = Player();
    if (ActiveSkillFrame::CoolDownExpired(skill.CoolTimer, dt)) {
        ActiveSkillFrame::Rearm(skill, GetPassiveCoolReduceRate());
        // With a dead player the cool-down has been spent all the same, and no rocket is launched.
        if (!player.IsDead()) LaunchRocket(ecb, random->Random, player);
    }

    BulletFlyingJob flying;
    flying.DeltaTime = dt;
    // A copy, taken after the timer was re-armed; nothing the job does to it reaches the
    // singleton.
    flying.SkillData = skill;
    flying.ResMng = ResMng;
    flying.Ecb = ecb.AsParallelWriter();
    flying_.ScheduleParallel([flying](engine::Entity self, FireworksRocketBulletTag& bullet,
                                      engine::LocalTransform& localTrans, engine::ForEachIndex at) {
        flying.Execute(self, bullet, localTrans, at.EntityInQueryIndex);
    });
    BulletDestroyJob destroy;
    destroy.DeltaTime = dt;
    destroy.ResMng = ResMng;
    destroy.Ecb = ecb.AsParallelWriter();
    // Both jobs record into the same buffer, each through a parallel writer and with the entity's
    // index in its own query.
    burst_.ScheduleParallel(
        [destroy](engine::Entity self, FireworksRocketBulletDestroyerTag& destroyer, engine::ForEachIndex at) {
            destroy.Execute(self, destroyer, at.EntityInQueryIndex);
        });
}

void AS_FireworksRocket_System::RemoveAllFireworks() {
    // Burst rockets go too: left behind, they would wait with their trails until a later stage's
    // rocket skill ran again.
    std::vector<engine::Entity> rockets;
    // The handles are gathered from both queries first, so one loop below can treat flying and
    // burst rockets alike.
    for (const FireworksRocketBulletTag& tag : flying_.ToComponentDataArray<FireworksRocketBulletTag>()) {
        rockets.push_back(tag.BulletEntity);
    }
    for (const FireworksRocketBulletDestroyerTag& tag : burst_.ToComponentDataArray<FireworksRocketBulletDestroyerTag>()) {
        rockets.push_back(tag.BulletEntity);
    }
    if (rockets.empty()) return;
    engine::EntityCommandBuffer& ecb = CreateBeginSimulationCommandBuffer();
    const engine::Entity ticket = ResMng.GetReqTicket(MonoRequestType::ParticleDestroy_All);
    for (const engine::Entity rocket : rockets) {
        if (rocket.IsNull()) continue;
        ReqParticleDestroyAllBuffer req = ReqParticleDestroyAllBuffer();
        // The trail is addressed by the rocket's entity index, so the request is built while the
        // handle is at hand. A missing ticket drops only this request; the rocket is still
        // destroyed.
        req.MngKey = rocket.Index;
        req.Category = EffectDestroyScope::All;
        if (!ticket.IsNull()) ecb.AppendToBuffer(ticket, req);
        // Both tags are taken off because the list does not remember which query a rocket came
        // from.
        ecb.RemoveComponent<FireworksRocketBulletDestroyerTag>(rocket);
        ecb.RemoveComponent<FireworksRocketBulletTag>(rocket);
        ecb.DestroyEntity(rocket);
    }
}


void AS_FireworksRocket_System::CreateFireworksBullet(engine::EntityCommandBuffer& ecb, const engine::float3& pos,
                                                      const engine::float3& destination) {
    // The rocket needs only a transform for its trail to follow; a missing template makes nothing.
    if (ResMng.EntResDotsPhysics.IsNull()) return;
    const engine::Entity e = ecb.Instantiate(ResMng.EntResDotsPhysics);
    FireworksRocketBulletTag tag = FireworksRocketBulletTag();
    tag.BulletEntity = e;
    // Both ends of the flight are stored in the tag, so a rocket keeps its burst point however the
    // player moves afterwards.
    tag.StartPos = pos;
    tag.DestPos = destination;
    tag.FlyTimer = 0.0f;
    ecb.AddComponent(e, tag);
    ecb.AddComponent(e, engine::LocalTransform::FromPositionRotationScale(pos, engine::Math::Identity(), 1.0f));
}

void AS_FireworksRocket_System::LaunchRocket(engine::EntityCommandBuffer& ecb, engine::MathRandom& random,
                                             const PlayerCompData& player) {
    // The angle is counted from +z towards +x: a draw of 0.25 gives 90 degrees and the direction
    // (1, 0, 0).
    const float theta = random.NextFloat() * 360.0f * (std::numbers::pi_v<float> / 180.0f);
    const engine::float3 d(std::sin(theta), 0.0f, std::cos(theta));
    // A draw of 0.5 gives 5.75. The angle must be drawn first, since swapping the two draws would
    // change the rockets that a given seed produces.
    const float distance = random.NextFloat() * BurstDistanceRange + MinBurstDistance;
    const engine::float3& p = player.Position;
    const engine::float3 start(p.x, GameTuningConstants::SkillSpawnHeight, p.z);
    // Both heights are constants, so the player's own height plays no part. With the player at x 1
    // and z 2, 90 degrees and 5.75 put the burst at x 6.75, z 2.
    const engine::float3 burst(p.x + d.x * distance, GameTuningConstants::RocketApexHeight, p.z + d.z * distance);
    CreateFireworksBullet(ecb, start, burst);
}
