/*
 * Keeps at most one drone per held skill and runs three steps on it in each unpaused frame:
 * DroneTargetingJob, DroneFollowJob, DroneAttackJob. The order matters, because targeting reads
 * the list GatherCandidates has just filled and the attack reads the transform the follow step has
 * just written. Creation and removal only go into a command buffer, so a drone takes part from a
 * later frame on. DroneEntity() is how the methods find the drone again, through the handle stored
 * in its tag.
 */
#include "skills/AS_BulletDrone_System.h"

#include <algorithm>

#include "engine/ecs/LocalTransform.h"
#include "engine/math/Math.h"
#include "skills/ActiveSkillFrame.h"
#include "skills/BulletDroneTag.h"
#include "skills/DroneAttackJob.h"
#include "skills/DroneFollowJob.h"
#include "skills/DroneTargetingJob.h"
#include "world/EnemyTargetPriorityComparer.h"
#include "world/StatusEffectType.h"
#include "world/skills/PassiveSkillComps.h"

namespace {
// Added to the player's x and z only; the height is fixed. A player at (2, 0, 3) gets a drone at
// (13.91, 3.8, -11.11), which then has to fly in.
const engine::float3 DroneStartOffset{11.91f, 0.0f, -14.11f};
constexpr float DroneStartHeight = 3.8f;
}  // namespace

void AS_BulletDrone_System::OnCreate() {
    ResMng = ResourceCompData{};
    enemies_ = GetEntityQuery(engine::QueryDesc().With<EnemyUnitCompData>());
    drones_ = GetEntityQuery(engine::QueryDesc().With<BulletDroneTag>());
    // The follow step needs a transform to write to, while drones_ asks for the tag alone, so that
    // counting and removal do not depend on a transform.
    droneBodies_ = GetEntityQuery(engine::QueryDesc().With<BulletDroneTag, engine::LocalTransform>());
    skills_ = GetEntityQuery(engine::QueryDesc().With<ActiveSkill_BulletDrone>());
}

engine::Entity AS_BulletDrone_System::DroneEntity() {
    engine::Entity drone = engine::Entity::Null;
    bool found = false;
    drones_.ForEach([&](const BulletDroneTag& tag) {
        // The first tag wins, and the flag keeps later ones from replacing it, since the loop has
        // no early exit.
        if (!found) drone = tag.DroneEntity;
        found = true;
    });
    return drone;
}

void AS_BulletDrone_System::OnUpdate() {
    const float dt = DeltaTime();
    // A paused frame ends here, before the removal below, so a drone without its skill stays until
    // time runs again.
    if (dt == 0.0f) return;
    engine::EntityManager& em = GetEntityManager();
    if (!HasSkill<ActiveSkill_BulletDrone>()) {
        const engine::Entity drone = DroneEntity();
        if (drone.IsNull()) return;
        engine::EntityCommandBuffer& ecb = CreateBeginSimulationCommandBuffer();
        ecb.RemoveComponent<BulletDroneTag>(drone);
        ecb.DestroyEntity(drone);
        return;
    }
    if (!HasRequiredSingletons(true)) return;
    ActiveSkill_BulletDrone& skill = Skill<ActiveSkill_BulletDrone>();
    engine::EntityCommandBuffer& ecb = CreateBeginSimulationCommandBuffer();
    // Must come before the IsActive return, since it acts just when the skill is inactive.
    RemoveInActiveDrone(ecb, skill);
    if (!skill.IsActive) return;

    const PlayerCompData player = Player();
    if (drones_.IsEmpty() && !ResMng.EntResDotsPhysics.IsNull()) CreateActivateDrone(ecb, player.Position);
    const engine::Entity drone = DroneEntity();
    // In the frame that records the drone the query does not yet hold it, so the update ends here.
    // The other two checks guard the GetComponent calls below.
    if (drone.IsNull() || !em.Exists(drone) || !em.HasComponent<engine::LocalTransform>(drone)) return;

    EnemyUnitCompData target = EnemyUnitCompData();
    // The target was chosen in an earlier frame and may have been destroyed since, so it is looked
    // up anew. The follow and attack steps get this copy, taken before targeting runs; a newly
    // chosen EntTarget is resolved here in the next update.
    if (!skill.EntTarget.IsNull() && em.Exists(skill.EntTarget) && em.HasComponent<EnemyUnitCompData>(skill.EntTarget)) {
        target = em.GetComponent<EnemyUnitCompData>(skill.EntTarget);
    }
    const engine::float3 dronePos = em.GetComponent<engine::LocalTransform>(drone).Position;
    GatherCandidates(dronePos.x, dronePos.z);

    DroneTargetingJob targeting;
    targeting.AtkRange = AtkRange;
    targeting.DroneGroundPos = engine::float3(dronePos.x, 0.0f, dronePos.z);
    targeting.CurrTarget = target;
    // The job borrows the member list by pointer, so candidates_ must stay untouched until the
    // targeting loop is done.
    targeting.TargetList = &candidates_;
    skills_.ForEach([&targeting](ActiveSkill_BulletDrone& k) { targeting.Execute(k); });

    DroneFollowJob follow;
    follow.DeltaTime = dt;
    follow.PlayerSpeed = player.MoveSpeed;
    PassiveSkill_Speed speed{};
    // The bonus is a fraction of the base speed: 5 with a value of 0.2 gives 6.
    if (em.TryGetSingleton(speed) && speed.IsActive) follow.PlayerSpeed = player.MoveSpeed + player.MoveSpeed * speed.Value;
    follow.PosPlayer = player.Position;
    // The zero vector stands in when there is no target.
    follow.PosTarget = target.EnemyEntity.IsNull() ? engine::float3(0.0f) : target.GetCenterPos();
    droneBodies_.ForEach([&follow](const BulletDroneTag&, engine::LocalTransform& transform) { follow.Execute(transform); });

    // Read again after the follow step; dronePos still holds the place before the move and would
    // put the muzzles a step behind.
    const engine::LocalTransform moved = em.GetComponent<engine::LocalTransform>(drone);
    DroneAttackJob attack;
    attack.DeltaTime = dt;
    attack.IsSurvivePlayer = !player.IsDead();
    attack.PlayerBaseAtk = player.Atk + Weapon().Atk;
    attack.PlayerAtkBonus = player.GetAtkBonusRate();
    attack.ReduceCoolRate = GetPassiveCoolReduceRate();
    attack.PosDrone = moved.Position;
    attack.RotDrone = moved.Rotation;
    attack.TargetEnemy = target;
    attack.ResMng = ResMng;
    attack.Ecb = &ecb;
    skills_.ForEach([&attack](ActiveSkill_BulletDrone& k) { attack.Execute(k); });
    candidates_.clear();
}

void AS_BulletDrone_System::GatherCandidates(float dx, float dz) {
    candidates_.clear();
    enemies_.ForEach([&](const EnemyUnitCompData& enemy) {
        if (enemy.IsDead() || enemy.HasStatusEffect(StatusEffectType::Overload)) return;
        // Compared as squares, which saves the root: an offset of (5, 0, 4) gives 41, within 49,
        // while (5, 0, 5) gives 50 and is left out. Overloaded enemies were already dropped above,
        // like dead ones.
        const engine::float3 g = enemy.GetPosAtHeight(0.0f, false);
        const float x = g.x - dx;
        const float z = g.z - dz;
        if (x * x + g.y * g.y + z * z <= AtkRange * AtkRange) candidates_.push_back(enemy);
    });
    if (candidates_.size() >= 2) std::sort(candidates_.begin(), candidates_.end(), EnemyTargetPriorityComparer(engine::float3(dx, 0.0f, dz)));
}

void AS_BulletDrone_System::CreateActivateDrone(engine::EntityCommandBuffer& ecb, const engine::float3& posPlayer) {
    const engine::Entity drone = ecb.Instantiate(ResMng.EntResDotsPhysics);
    if (drone.IsNull()) return;
    // The tag carries the drone's own handle, which DroneEntity() later hands back.
    ecb.AddComponent(drone, BulletDroneTag{drone});
    const engine::float3 pos(posPlayer.x + DroneStartOffset.x, DroneStartHeight, posPlayer.z + DroneStartOffset.z);
    ecb.AddComponent(drone, engine::LocalTransform::FromPositionRotationScale(pos, engine::Math::Identity(), 1.0f));
    CommandRecorder out(ecb);
    ActiveSkillFrame::RequestSetFollowUnit(out, ResMng, FollowUnitType::BulletDrone, drone);
}

void AS_BulletDrone_System::RemoveInActiveDrone(engine::EntityCommandBuffer& ecb, const ActiveSkill_BulletDrone& skill) {
    if (skill.IsActive) return;
    const engine::Entity drone = DroneEntity();
    if (drone.IsNull()) return;
    ecb.RemoveComponent<BulletDroneTag>(drone);
    ecb.DestroyEntity(drone);
    CommandRecorder out(ecb);
    // Sent only on this path; when the skill component itself is gone, OnUpdate removes the drone
    // without a request.
    ActiveSkillFrame::RequestSetFollowUnit(out, ResMng, FollowUnitType::BulletDrone, engine::Entity::Null);
}

void AS_BulletDrone_System::ReqBulletDroneAction(engine::EntityCommandBuffer& ecb, FollowUnitActionType actType) {
    CommandRecorder out(ecb);
    ActiveSkillFrame::RequestFollowUnitAction(out, ResMng, actType);
}
