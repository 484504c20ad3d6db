/*
 * Runs the aggro robot skill frame by frame: an expired cooldown places a robot, the end of the
 * activation sets off the explosion and clears the enemies' aggro flags, and RobotJob goes over
 * the standing robots in between. Robots and explosions are recorded in a command buffer, so they
 * appear or vanish at its playback, not during the update. RobotPos and IsRobotPlaced in the
 * skill's state carry the placement from Fire to EndActivation.
 */
#include "skills/AS_AggroRobot_System.h"

#include <vector>

#include "engine/ecs/LocalTransform.h"
#include "engine/math/Math.h"
#include "framework/GameTuningConstants.h"
#include "skills/ActiveSkillFrame.h"
#include "skills/RobotJob.h"
#include "world/EnemyUnitCompData.h"
#include "world/HitboxFactory.h"
#include "world/RandomGenerator.h"

namespace {
constexpr float RobotHeight = 0.1f;
constexpr float ExplosionHeight = 1.5f;
constexpr float RobotCollisionDelay = 0.15f;
constexpr float MinSpawnRange = 0.8f;
constexpr float MaxSpawnRange = 1.3f;
}  // namespace

void AS_AggroRobot_System::OnCreate() {
    ResMng = ResourceCompData{};
    enemies_ = GetEntityQuery(engine::QueryDesc().With<EnemyUnitCompData>());
    robots_ = GetEntityQuery(engine::QueryDesc().With<AggroRobotTag, engine::LocalTransform>());
}

void AS_AggroRobot_System::OnUpdate() {
    const float dt = DeltaTime();
    if (dt == 0.0f) return;
    // Tested before the singletons, so that left-over robots are removed even when the player or
    // the random generator no longer exists.
    if (!HasSkill<ActiveSkill_AggroRobot>()) {
        RemoveRobot();
        return;
    }
    ActiveSkill_AggroRobot& skill = Skill<ActiveSkill_AggroRobot>();
    if (!skill.IsActive) return;
    if (!HasRequiredSingletons(true) || !GetEntityManager().HasSingleton<RandomGenerator>()) return;
    engine::EntityCommandBuffer& ecb = CreateBeginSimulationCommandBuffer();
    const PlayerCompData player = Player();

    // Rearm does not depend on Fire, so the skill is rearmed even when no robot gets placed. The
    // update ends here because the new robot is so far only a recorded command that robots_ cannot
    // find.
    if (ActiveSkillFrame::CoolDownExpired(skill.CoolTimer, dt)) {
        ActiveSkillFrame::Rearm(skill, GetPassiveCoolReduceRate());
        Fire(ecb, skill, player);
        return;
    }
    // Comes before the job takes its skill data, so in the frame of the explosion the job already
    // sees IsRobotPlaced as false.
    if (ActiveSkillFrame::ActivationEnded(skill.DurationTimer, dt)) EndActivation(ecb, skill, player);

    RobotJob job;
    job.SkillData = skill;
    job.ResMng = ResMng;
    job.Ecb = ecb.AsParallelWriter();
    // The lambda holds its own copy of the job and so does not depend on the local variable.
    robots_.ScheduleParallel([job](AggroRobotTag& tag, engine::LocalTransform& transform, engine::ForEachIndex at) {
        job.Execute(tag, transform, at.EntityInQueryIndex);
    });
}

void AS_AggroRobot_System::RemoveRobot() {
    std::vector<engine::Entity> robots;
    // The entities are gathered first and the commands recorded after the loop; with no robot
    // standing, no command buffer is requested.
    robots_.ForEach([&robots](const AggroRobotTag& tag) { robots.push_back(tag.RobotEntity); });
    if (robots.empty()) return;
    engine::EntityCommandBuffer& ecb = CreateBeginSimulationCommandBuffer();
    CommandRecorder out(ecb);
    for (engine::Entity robot : robots) ActiveSkillFrame::RemoveKeptEntity<AggroRobotTag>(out, robot, true);
}

engine::float3 AS_AggroRobot_System::DrawSpawnPos(engine::MathRandom& random, const engine::float3& playerPos,
                                                   float aggroRadius) {
    // Distance is drawn before direction; swapping the two draws would change the positions a
    // given seed produces. With radius 5, u1 = 0.5 and u2 = 0.25 the distance is 5 * (0.8 + 0.5 *
    // 0.5) = 5.25 and the turn 90 degrees.
    const float u1 = random.NextFloat();
    const float u2 = random.NextFloat();
    const float distance = aggroRadius * (MinSpawnRange + u1 * (MaxSpawnRange - MinSpawnRange));
    const engine::float3 direction = ActiveSkillFrame::TurnedForward(u2 * 360.0f);
    return {playerPos.x + distance * direction.x, RobotHeight, playerPos.z + distance * direction.z};
}

void AS_AggroRobot_System::Fire(engine::EntityCommandBuffer& ecb, ActiveSkill_AggroRobot& skill,
                                const PlayerCompData& player) {
    // Cleared first, so that the early returns below leave nothing for EndActivation to explode.
    skill.IsRobotPlaced = false;
    if (player.IsDead()) return;
    RandomGenerator& random = GetEntityManager().GetSingletonRW<RandomGenerator>();
    // Drawn before the template test, so the random sequence advances by two numbers even when the
    // template is missing. A dead player draws none.
    const engine::float3 spawnPos = DrawSpawnPos(random.Random, player.Position, skill.AggroRadius);
    if (ResMng.EntResHitbox_Aggro.IsNull()) return;
    CreateAggroRobot(ecb, spawnPos, skill.AggroRadius, skill.Duration);
    skill.RobotPos = spawnPos;
    skill.IsRobotPlaced = true;
}

void AS_AggroRobot_System::CreateAggroRobot(engine::EntityCommandBuffer& ecb, const engine::float3& spawnPos,
                                            float aggroRadius, float aggroDuration) {
    // The 0.0f is the damage: the decoy itself hurts nobody, only the later explosion does.
    AreaArgs a = ActiveSkillFrame::Area(aggroRadius, spawnPos, RobotCollisionDelay, 0.0f, aggroDuration);
    a.BulletParticle = ResEntityType::AS_AggroRobot;
    a.UsePrefabRot = true;
    HitboxSpawnOptions options;
    options.Template = ResMng.EntResHitbox_Aggro;
    CommandRecorder out(ecb);
    const engine::Entity robot = HitboxFactory::CreateArea(out, ResMng, a, options);
    if (robot.IsNull()) return;
    // The tag keeps the robot's own entity, which RemoveRobot and EndActivation read back to
    // remove the robot or its effect.
    ecb.AddComponent(robot, AggroRobotTag{robot, spawnPos, aggroRadius, false});
}

void AS_AggroRobot_System::CreateRobotExplosion(engine::EntityCommandBuffer& ecb, const engine::float3& pos, float radius,
                                                float damage) {
    CommandRecorder out(ecb);
    HitboxFactory::CreateArea(out, ResMng,
                              ActiveSkillFrame::Area(radius, pos, 0.0f, damage, GameTuningConstants::ExplosionHitboxLifetime));
    // The effect takes the diameter where the hit box takes the radius: a radius of 3 gives 6.
    ActiveSkillFrame::RequestParticleSpawn(out, ResMng,
                                           ActiveSkillFrame::Particle(ResEntityType::AS_AggroRobotExplosion,
                                                                      engine::Entity::Null, pos, 2.0f * radius, -1));
}

void AS_AggroRobot_System::EndActivation(engine::EntityCommandBuffer& ecb, ActiveSkill_AggroRobot& skill,
                                         const PlayerCompData& player) {
    if (skill.IsRobotPlaced) {
        CommandRecorder out(ecb);
        // A robot still standing takes its effect along; one already gone released it with its hit box.
        robots_.ForEach([&](const AggroRobotTag& tag) { ActiveSkillFrame::RequestDestroyAll(out, ResMng, tag.RobotEntity.Index); });
        // The damage comes from the player and weapon as they are now, not as they were at the
        // firing. If the player has died meanwhile, the robot's effect goes without an explosion.
        if (!player.IsDead()) {
            const float damage = ActiveSkillFrame::SkillDamage(player, Weapon(), skill.DamageRate);
            CreateRobotExplosion(ecb, {skill.RobotPos.x, ExplosionHeight, skill.RobotPos.z}, skill.ExplosionRadius, damage);
        }
        skill.IsRobotPlaced = false;
    }
    // Runs even when no robot was placed.
    ReleaseDrawnEnemies();
}

void AS_AggroRobot_System::ReleaseDrawnEnemies() {
    // The flag does not say which robot set it, so it is cleared on all enemies.
    enemies_.ForEach([](EnemyUnitCompData& enemy) {
        if (enemy.IsAggro) enemy.IsAggro = false;
    });
}
