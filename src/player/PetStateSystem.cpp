// The frame: guards, the first placement, the timers, the states, target choice, moving and turning,
// the start of the map-wide magnet, and the removal of the pet at the end of a stage.
#include "player/PetStateSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/ecs/EntityManager.h"
#include "engine/math/Math.h"
#include "framework/GameTuningConstants.h"
#include "world/EnemyTargetPriorityComparer.h"
#include "world/DropItemCompData.h"
#include "world/ItemExpCompData.h"
#include "world/PetItemCollectorCompData.h"
#include "world/PetLinkTag.h"
#include "world/RandomGenerator.h"

namespace {

// Squared distance with height ignored: (3, 9, 4) is 25 from the origin. Callers compare it with a
// squared range, which saves the root.
float GroundDistSq(const engine::float3& a, const engine::float3& b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return dx * dx + dz * dz;
}

}  // namespace

void PetStateSystem::OnCreate() {
    // Both lists get their room up front, so filling them during a fight does not allocate until
    // they pass this capacity.
    SNovaTargetList.reserve(SNovaTargetCapacity);
    targetList_.reserve(SNovaTargetCapacity);
    engine::EntityManager& em = GetEntityManager();
    enemies_ = em.Query<EnemyUnitCompData>();
    expDrops_ = em.Query<ItemExpCompData, engine::LocalTransform>();
    itemDrops_ = em.Query<DropItemCompData, engine::LocalTransform>();
}

void PetStateSystem::OnDestroy() {
    // The list holds raw pointers to enemy records, so none are kept past the system's life;
    // shrinking also asks for the storage back.
    SNovaTargetList.clear();
    SNovaTargetList.shrink_to_fit();
}

void PetStateSystem::OnUpdate() {
    const float dt = DeltaTime();
    // Paused: nothing runs, nothing changes.
    if (dt == 0.0f) return;
    engine::EntityManager& em = GetEntityManager();
    // The attack data serves as the sign that a stage is running. Without it only the removal
    // runs, and no timer or state advances.
    if (!em.HasSingleton<PetAtkCompData>()) {
        RunRemoval();
        return;
    }
    PlayerCompData* player = em.TryGetSingletonRW<PlayerCompData>();
    const WeaponCompData* weapon = em.TryGetSingletonRW<WeaponCompData>();
    PetCompData* pet = em.TryGetSingletonRW<PetCompData>();
    PetAtkCompData* atk = em.TryGetSingletonRW<PetAtkCompData>();
    PetTimerCompData* mag = em.TryGetSingletonRW<PetTimerCompData>();
    if (player == nullptr || weapon == nullptr || pet == nullptr || atk == nullptr || mag == nullptr ||
        !em.HasSingleton<ResourceCompData>()) {
        return;
    }
    engine::LocalTransform* petTrans = em.GetComponentPtr<engine::LocalTransform>(pet->EntPet);
    if (petTrans == nullptr) return;
    // Requests find their ticket entity through this copy, and Request silently drops a record
    // whose ticket is Null. The copy is therefore taken before anything below can send one, and
    // taken again each frame until it is ready.
    if (!ResMng.IsReady()) ResMng = em.GetSingleton<ResourceCompData>();

    engine::EntityCommandBuffer& ecb = CreateBeginSimulationCommandBuffer();
    const WeaponCompData wData = *weapon;

    // Runs once, guarded by IsEnabled. The transform and the collector are placed directly rather
    // than through the buffer, so the state step later in this same frame already starts from the
    // right position.
    if (!pet->IsEnabled && !pet->EntPet.IsNull()) {
        ReqEnablePet(ecb, pet->EntPet);
        pet->IsEnabled = true;
        petTrans->Position = pet->Position;
        MoveCollector(pet->Position);
    }

    // The timer stops once it is negative, and negative means ready; exactly 0 still costs one
    // more frame. With 0.01 left and a frame of 0.016 it ends at -0.006 and the attack timers are
    // armed on that frame alone. It stays negative through the attack period or magnet that
    // follows, until the end of either sets it to CoolTime again.
    if (atk->CoolTimer >= 0.0f) {
        atk->CoolTimer -= dt;
        if (atk->CoolTimer < 0.0f) {
            atk->AtkDurationTimer = atk->AtkDuration;
            atk->AtkDelayTimer = 0.0f;
        }
    }
    // A standing-range magnet works through the collector alone; only the map-wide one has a cycle.
    if (mag->IsTimedMagnet() && mag->CoolTimer >= 0.0f) mag->CoolTimer -= dt;

    // The ultimate comes before the state step and does not depend on the state. A pet without a
    // gauge skips it.
    if (PetGaugeCompData* gauge = em.TryGetSingletonRW<PetGaugeCompData>()) RunUltimate(ecb, *gauge, *player, wData, dt);

    switch (pet->State) {
        case PetState::Idle:
            // Both an attack period and a magnet end in Idle, so this is where the old target is
            // dropped. With a dead player the pet stays here, neither moving nor choosing targets.
            if (!player->IsDead()) {
                pet->State = PetState::Follow;
                pet->EntTarget = engine::Entity::Null;
                ReqFollowUnitAction(ecb, FollowUnitActionType::Deactive_AttackFx);
            }
            break;
        case PetState::Follow: {
            // Fetched by reference, so the draws made while pulling drops advance the shared
            // generator.
            RandomGenerator& random = em.GetSingletonRW<RandomGenerator>();
            OnFollowState(ecb, *pet, *petTrans, *atk, *mag, *player, random.Random, dt);
            break;
        }
        case PetState::Attack:
            PrepareAttack(ecb, *atk, *pet, *petTrans, dt, *player, wData);
            break;
        case PetState::SuperMagnet:
            OnMagnetState(ecb, *pet, *atk, *mag, dt);
            break;
        default:
            break;
    }
}

void PetStateSystem::RunRemoval() {
    engine::EntityManager& em = GetEntityManager();
    PetLinkTag link{};
    // Once the buffered removal below has been carried out no link is found, and the later frames
    // without attack data end here.
    if (!em.TryGetSingleton(link) || link.EntPet.IsNull()) return;
    // The stage may end before the normal path ever copied the resources, and the requests below
    // need their tickets.
    if (!ResMng.IsReady() && em.HasSingleton<ResourceCompData>()) ResMng = em.GetSingleton<ResourceCompData>();
    engine::EntityCommandBuffer& ecb = CreateBeginSimulationCommandBuffer();
    ReqEnablePet(ecb, engine::Entity::Null);
    ecb.RemoveComponent<PetLinkTag>(link.EntPet);
    ecb.DestroyEntity(link.EntPet);
    ReqFollowUnitAction(ecb, FollowUnitActionType::Deactive_SuperMagnetic);
}

// --- Follow

void PetStateSystem::OnFollowState(engine::EntityCommandBuffer& ecb, PetCompData& petData,
                                   engine::LocalTransform& petTrans, PetAtkCompData& atkData,
                                   PetTimerCompData& magData, const PlayerCompData& pData, engine::MathRandom& random,
                                   float dt) {
    const engine::float3 posPet = petTrans.Position;
    // The attack cooldown gates both actions. A magnet that is ready earlier waits for it, and
    // when both are ready the magnet wins; the attack then has to wait a full cooldown, because
    // OnMagnetState restarts it.
    if (atkData.CoolTimer < 0.0f) {
        if (magData.IsTimedMagnet() && magData.CoolTimer < 0.0f) {
            petData.State = PetState::SuperMagnet;
            magData.DurationTimer = magData.Duration;
            ReqFollowUnitAction(ecb, FollowUnitActionType::Active_SuperMagnetic);
            // The drops are claimed once, on the frame the magnet starts; OnMagnetState afterwards
            // only runs down the time.
            PullAllDrops(posPet, random);
        } else {
            petData.State = PetState::Attack;
            atkData.AtkDurationTimer = atkData.AtkDuration;
            atkData.AtkDelayTimer = 0.0f;
            ReqFollowUnitAction(ecb, FollowUnitActionType::Active_AttackFx);
        }
    }
    // The pet still takes its following step on the frame that changes the state; the new state's
    // own step begins on the next frame.
    FollowPlayer(petTrans, petData, posPet, pData.Position, false, dt);
}

void PetStateSystem::FollowPlayer(engine::LocalTransform& petTrans, PetCompData& petData, const engine::float3& from,
                                  const engine::float3& posPlayer, bool strict, float dt) {
    const float dx = posPlayer.x - from.x;
    const float dz = posPlayer.z - from.z;
    const float d2 = dx * dx + dz * dz;
    const float near2 = petData.NearDist * petData.NearDist;
    // The two forms differ only at exactly NearDist: there the strict one goes on and turns the
    // pet toward the player, although the destination equals its present place.
    if (strict ? d2 < near2 : d2 <= near2) return;
    const engine::float3 offset{dx, 0.0f, dz};
    RotatePet(petTrans, offset, dt);
    // The goal lies on the line to the player, NearDist short of them: with the player 5 away and
    // NearDist 2, it is 3 ahead of the pet.
    MovePet(petTrans, petData, dt, posPlayer - engine::Math::NormalizeSafe(offset) * petData.NearDist);
}

// Drops at the far distance or beyond come to a random distance between the far and the maximum
// distance on their own side of the pet, so the pull that follows brings them all in.
void PetStateSystem::PullAllDrops(const engine::float3& posPet, engine::MathRandom& random) {
    const float far = GameTuningConstants::MagnetRingMin;
    const float farMax = GameTuningConstants::MagnetRingMax;
    auto bringIn = [&](engine::LocalTransform& t) {
        const engine::float3 p = t.Position;
        const float dx = p.x - posPet.x;
        const float dz = p.z - posPet.z;
        if (dx * dx + p.y * p.y + dz * dz < far * far) return;
        const float r = random.NextFloat();
        const engine::float3 dir = engine::Math::NormalizeSafe(engine::float3(dx, 0.0f, dz));
        // As an example, take a ring from 10 to 12 and r = 0.5: dist is 11, and a drop at (30, 0,
        // 40) from a pet at the origin has direction (0.6, 0, 0.8) and lands at (6.6, 0, 8.8). The
        // random part spreads drops that would otherwise form a thin circle.
        const float dist = far + (farMax - far) * r;
        t.Position = {posPet.x + dir.x * dist, p.y, posPet.z + dir.z * dist};
    };
    if (!expDrops_.IsEmpty()) {
        expDrops_.ForEach([&](ItemExpCompData& gem, engine::LocalTransform& t) {
            // A drop already being pulled keeps its source and its place. Near drops are claimed
            // below too; bringIn merely leaves them where they are.
            if (gem.IsMagnetized()) return;
            bringIn(t);
            gem.MagnetSource = MagnetSourceType::PetMagSuper;
        });
    }
    if (!itemDrops_.IsEmpty()) {
        itemDrops_.ForEach([&](DropItemCompData& item, engine::LocalTransform& t) {
            if (item.IsMagnetized()) return;
            bringIn(t);
            item.MagnetSource = MagnetSourceType::PetMagSuper;
        });
    }
}

// --- Attack

void PetStateSystem::PrepareAttack(engine::EntityCommandBuffer& ecb, PetAtkCompData& atkData, PetCompData& petData,
                                   engine::LocalTransform& petTrans, float dt, const PlayerCompData& pData,
                                   const WeaponCompData& wData) {
    engine::EntityManager& em = GetEntityManager();
    EnemyUnitCompData currTarget = EnemyUnitCompData();
    if (petData.HasTarget()) {
        // The record is looked up afresh each frame. If the enemy no longer has one, currTarget
        // keeps its Null entity and OnAttackState chooses again.
        if (const EnemyUnitCompData* e = em.GetComponentPtr<EnemyUnitCompData>(petData.EntTarget)) currTarget = *e;
    }
    targetList_.clear();
    const engine::float3 posPet = petTrans.Position;
    const float range2 = GameTuningConstants::PetTargetRadius * GameTuningConstants::PetTargetRadius;
    if (!enemies_.IsEmpty()) {
        enemies_.ForEach([&](const EnemyUnitCompData& e) {
            // Dead and overloaded enemies are left out here, and OnAttackState lets go of a held
            // target for the same two reasons; the two tests have to agree, or a dropped target
            // could be picked straight back.
            if (e.IsDead() || e.HasStatusEffect(StatusEffectType::Overload)) return;
            if (GroundDistSq(e.GetPosAtHeight(0.0f, false), posPet) <= range2) targetList_.push_back(e);
        });
    }
    if (targetList_.size() >= 2) {
        // The comparer measures in 3D, so the pet's own height is taken out of the attacker's
        // position to keep it from affecting the ranking.
        std::sort(targetList_.begin(), targetList_.end(),
                  EnemyTargetPriorityComparer(engine::float3(posPet.x, 0.0f, posPet.z)));
    }
    OnAttackState(ecb, atkData, petData, petTrans, dt, pData, wData, currTarget, targetList_);
    // Clearing drops the copied records but keeps the vector's storage for the next frame.
    targetList_.clear();
}

void PetStateSystem::OnAttackState(engine::EntityCommandBuffer& ecb, PetAtkCompData& atkData, PetCompData& petData,
                                   engine::LocalTransform& petTrans, float dt, const PlayerCompData& pData,
                                   const WeaponCompData& wData, EnemyUnitCompData currTarget,
                                   const std::vector<EnemyUnitCompData>& targetList) {
    // Tested before the subtraction, so the period ends on the frame after the timer turns
    // negative. With a duration of 1 and frames of 0.5 it goes 0.5, 0, -0.5 and the fourth frame
    // ends it. Standing ahead of the player check, it also lets a finished period close while the
    // player is dead.
    if (atkData.AtkDurationTimer < 0.0f) {
        atkData.CoolTimer = atkData.CoolTime;
        petData.State = PetState::Idle;
        ReqFollowUnitAction(ecb, FollowUnitActionType::Deactive_AttackFx);
        return;
    }
    // The period waits for the player to live again.
    if (pData.IsDead()) return;
    atkData.AtkDurationTimer -= dt;

    const bool isElec = petData.PetElement == PetElementType::Elec;
    if (currTarget.EnemyEntity.IsNull()) {
        // A pet of the Elec element accepts only enemies without a status effect as new targets,
        // but below it gives up a held one only for Electric or Overload, so other effects do not
        // make it switch.
        const EnemyUnitCompData found = GetTargetEnemy(targetList, isElec);
        if (!found.EnemyEntity.IsNull()) {
            petData.EntTarget = found.EnemyEntity;
            currTarget = found;
        }
    } else if (currTarget.IsDead() || currTarget.HasStatusEffect(StatusEffectType::Overload) ||
               (isElec && currTarget.HasStatusEffect(StatusEffectType::Electric))) {
        // A new one is chosen on a later frame; this frame still works with the copy.
        petData.EntTarget = engine::Entity::Null;
    }

    const bool hasTarget = !currTarget.EnemyEntity.IsNull();
    const engine::float3 posTarget = currTarget.GetPosAtHeight(0.0f, false);
    // Measured from where the pet stood before this frame's step. A pet that moves into range now
    // still passes false to OnShot and counts as in range from the next frame. Without a target
    // posTarget comes from an empty record, hence the hasTarget test.
    const bool isInRange = hasTarget && GroundDistSq(posTarget, petData.Position) <= atkData.AtkRange * atkData.AtkRange;

    if (hasTarget) {
        const engine::float3 offset{posTarget.x - petData.Position.x, 0.0f, posTarget.z - petData.Position.z};
        RotatePet(petTrans, offset, dt);
        if (!isInRange) {
            // The goal is the edge of the range, not the enemy: with a target 8 away and AtkRange
            // 3 the pet heads for a point 5 ahead.
            MovePet(petTrans, petData, dt, posTarget - engine::Math::NormalizeSafe(offset) * atkData.AtkRange);
        }
    } else {
        FollowPlayer(petTrans, petData, petData.Position, pData.Position, true, dt);
    }
    // Called with or without a target, so OnShot must cope with a Null entity in currTarget.
    OnShot(ecb, atkData, petData, dt, pData, wData, currTarget, isInRange);
}

EnemyUnitCompData PetStateSystem::GetTargetEnemy(const std::vector<EnemyUnitCompData>& targetList, bool exceptElecSE) {
    if (targetList.empty()) return EnemyUnitCompData();
    if (!exceptElecSE) return targetList.front();
    // The list is already in priority order, so the first match is the best one. If every
    // candidate carries an effect the result is empty and the pet follows the player instead.
    for (const EnemyUnitCompData& e : targetList) {
        if (e.HasStatusEffect(StatusEffectType::None)) return e;
    }
    return EnemyUnitCompData();
}

// --- SuperMagnet

void PetStateSystem::OnMagnetState(engine::EntityCommandBuffer& ecb, PetCompData& petData, PetAtkCompData& atkData,
                                   PetTimerCompData& magData, float dt) {
    // Both cooldowns restart together here, so neither action can begin again before the attack
    // cooldown has run out. As with the attack period, the end is noticed one frame after the
    // timer turns negative.
    if (magData.DurationTimer < 0.0f) {
        magData.CoolTimer = magData.CoolTime;
        magData.DurationTimer = magData.Duration;
        atkData.CoolTimer = atkData.CoolTime;
        petData.State = PetState::Idle;
        // The magnet's effect goes with it; left on, it would stay shown until the end of the stage.
        ReqFollowUnitAction(ecb, FollowUnitActionType::Deactive_SuperMagnetic);
        return;
    }
    magData.DurationTimer -= dt;
}

// --- moving and turning

void PetStateSystem::MovePet(engine::LocalTransform& petTrans, PetCompData& petData, float dt,
                             const engine::float3& destination) {
    float t = GameTuningConstants::PetMoveSmoothing * dt;
    if (!(t <= 1.0f)) t = 1.0f;  // also a non-number
    // The sine eases the step: t = 0.5 gives about 0.707, so a goal 10 away is approached by about
    // 7.07, and t = 1 lands exactly on it. A negative t leaves the pet in place.
    const float f = t < 0.0f ? 0.0f : std::sin(t * engine::Math::PI * 0.5f);
    const engine::float3 p = petTrans.Position;
    // The height is always PetHeight, whatever y the destination carries.
    const engine::float3 next{p.x + (destination.x - p.x) * f, GameTuningConstants::PetHeight,
                              p.z + (destination.z - p.z) * f};
    petTrans.Position = next;
    // The attack state measures ranges and directions from petData.Position, so it has to change
    // together with the transform.
    petData.Position = next;
    MoveCollector(next);
}

// The factor is limited to 1: beyond it the interpolation would swing past the wanted facing, as it
// would at low frame rates (20 per second × a frame of 0.1 s is already 2).
void PetStateSystem::RotatePet(engine::LocalTransform& petTrans, const engine::float3& forward, float dt) {
    // FollowPlayer and OnAttackState pass offsets whose y is 0, which keeps the pet level while it
    // turns.
    const engine::quaternion look = engine::Math::LookRotationSafe(forward, engine::Math::Up());
    petTrans.Rotation = engine::Math::Slerp(petTrans.Rotation, look, GameTuningConstants::PetTurnSpeed * dt);
}

void PetStateSystem::MoveCollector(const engine::float3& pos) {
    engine::EntityManager& em = GetEntityManager();
    PetItemCollectorCompData collector{};
    // The copy only serves to test that a collector exists; the move itself goes through the
    // entity's transform. Without a collector the pet moves alone.
    if (!em.TryGetSingleton(collector)) return;
    const engine::Entity e = em.GetSingletonEntity<PetItemCollectorCompData>();
    if (auto* t = em.GetComponentPtr<engine::LocalTransform>(e)) t->Position = pos;
}
