#pragma once
// The pet's side of a fight, on the main thread once a frame: it places the pet on its first frame,
// runs the attack, magnet and ultimate timers, the Supernova's delayed blast, then the step of its
// state: wait for a living player (Idle), follow the player (Follow), chase and shoot enemies for an
// attack period (Attack), or hold still while the map-wide magnet claims every drop (SuperMagnet).
// Once the pet's components are gone at the end of a stage it hides the scene pet and destroys the
// pet entity. Entities it makes or destroys and its requests to the scene side go through the
// frame's begin-simulation command buffer; the pet's transform, its timers and the enemies the
// Supernova hits are written directly.
//
// Sources by area:
//   PetStateSystem.cpp           the frame, the states, target choice, moving and turning, removal
//   PetStateSystem_Attack.cpp    the shots, the pet's hit boxes, the ultimate, the requests
#include <cstdint>
#include <vector>

#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/ecs/EntityQuery.h"
#include "engine/ecs/LocalTransform.h"
#include "engine/ecs/SystemBase.h"
#include "engine/math/MathRandom.h"
#include "engine/math/MathTypes.h"
#include "world/BulletArgs.h"
#include "world/EnemyUnitCompData.h"
#include "world/FollowUnitActionType.h"
#include "world/FollowUnitType.h"
#include "world/MonoRequestType.h"
#include "world/PetCompData.h"
#include "world/PlayerCompData.h"
#include "world/ResEntityType.h"
#include "world/ResourceCompData.h"
#include "world/StatusEffectConfig.h"
#include "world/WeaponCompData.h"
#include "world/WeaponSkillTier.h"
#include "world/skills/PetAtkCompData.h"
#include "world/skills/PetGaugeCompData.h"
#include "world/skills/PetTimerCompData.h"

class PetStateSystem : public engine::SystemBase {
public:
    static constexpr int SNovaTargetCapacity = 512;
    static constexpr float ElecHitRadius = 0.5f;
    static constexpr float SupernovaFactor = 2.0f;

    // Copy of the resource singleton for the tickets and templates; refreshed until it is ready.
    ResourceCompData ResMng;
    // The enemies the Supernova blast still has to hit this frame, walked from the back.
    std::vector<EnemyUnitCompData*> SNovaTargetList;

    // --- the states
    void OnFollowState(engine::EntityCommandBuffer& ecb, PetCompData& petData, engine::LocalTransform& petTrans,
                       PetAtkCompData& atkData, PetTimerCompData& magData, const PlayerCompData& pData,
                       engine::MathRandom& random, float dt);
    // currTarget: the current target's record, all zero (Null entity) without one; targetList: the
    // candidates by priority.
    void OnAttackState(engine::EntityCommandBuffer& ecb, PetAtkCompData& atkData, PetCompData& petData,
                       engine::LocalTransform& petTrans, float dt, const PlayerCompData& pData,
                       const WeaponCompData& wData, EnemyUnitCompData currTarget,
                       const std::vector<EnemyUnitCompData>& targetList);
    void OnMagnetState(engine::EntityCommandBuffer& ecb, PetCompData& petData, PetAtkCompData& atkData,
                       PetTimerCompData& magData, float dt);

    // --- moving and turning
    // One eased step toward destination at the pet's height; the pet's collector moves along.
    void MovePet(engine::LocalTransform& petTrans, PetCompData& petData, float dt, const engine::float3& destination);
    // One turn step toward forward on the ground plane.
    static void RotatePet(engine::LocalTransform& petTrans, const engine::float3& forward, float dt);

    // The first candidate, or with exceptElecSE the first without any status effect; all zero for
    // none.
    static EnemyUnitCompData GetTargetEnemy(const std::vector<EnemyUnitCompData>& targetList, bool exceptElecSE);

    // --- the shot and the pet's hit boxes
    void OnShot(engine::EntityCommandBuffer& ecb, PetAtkCompData& atkData, const PetCompData& petData, float dt,
                const PlayerCompData& pData, const WeaponCompData& wData, const EnemyUnitCompData& currTarget,
                bool isInRange);
    engine::Entity CreateBullet(engine::EntityCommandBuffer& ecb, const BulletArgs& a, const PetCompData& petData);
    engine::Entity CreateElecHitbox(engine::EntityCommandBuffer& ecb, const EnemyUnitCompData& target,
                                    float hitboxRadius, const StatusEffectConfig& seConfig);

    // --- the ultimate: the gauge, and the Supernova's delay and blast
    void RunUltimate(engine::EntityCommandBuffer& ecb, PetGaugeCompData& gauge, const PlayerCompData& pData,
                     const WeaponCompData& wData, float dt);
    void ApplySupernova(engine::EntityCommandBuffer& ecb, EnemyUnitCompData& eData, const PlayerCompData& pData,
                        const WeaponCompData& wData);
    void OnRemoveStatusEffect(engine::EntityCommandBuffer& ecb, EnemyUnitCompData& eData, StatusEffectType removeType);

    // --- requests to the scene side
    void ReqEnablePet(engine::EntityCommandBuffer& ecb, engine::Entity ownerEntity);
    void ReqFollowUnit(engine::EntityCommandBuffer& ecb, FollowUnitType unit, engine::Entity ownerEntity);
    void ReqFollowUnitAction(engine::EntityCommandBuffer& ecb, FollowUnitActionType action);
    void OnDamageEnemy(engine::EntityCommandBuffer& ecb, float damage, const engine::float3& posDamage,
                       bool withDeath, EnemyGrade tier, float hpRatio, int enemyEntityIdx, bool isDamFloating);
    void ReqDestoryEffect(engine::EntityCommandBuffer& ecb, int mngKey, ResEntityType fxType);

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;

private:
    // No attack data: the stage has ended; hide the scene pet and destroy the pet entity.
    void RunRemoval();
    void PrepareAttack(engine::EntityCommandBuffer& ecb, PetAtkCompData& atkData, PetCompData& petData,
                       engine::LocalTransform& petTrans, float dt, const PlayerCompData& pData,
                       const WeaponCompData& wData);
    // Toward the player, stopping NearDist short of it. strict: stays only while nearer than NearDist.
    void FollowPlayer(engine::LocalTransform& petTrans, PetCompData& petData, const engine::float3& from,
                      const engine::float3& posPlayer, bool strict, float dt);
    // Brings far drops within the magnet's reach of the pet and claims every free drop.
    void PullAllDrops(const engine::float3& posPet, engine::MathRandom& random);
    void MoveCollector(const engine::float3& pos);
    template <class Rec>
    void Request(engine::EntityCommandBuffer& ecb, MonoRequestType kind, const Rec& record);

    engine::EntityQuery enemies_;
    engine::EntityQuery expDrops_;
    engine::EntityQuery itemDrops_;
    // The frame's attack candidates; kept between frames so an ordinary frame allocates nothing.
    std::vector<EnemyUnitCompData> targetList_;
};

template <class Rec>
void PetStateSystem::Request(engine::EntityCommandBuffer& ecb, MonoRequestType kind, const Rec& record) {
    const engine::Entity ticket = ResMng.GetReqTicket(kind);
    if (!ticket.IsNull()) ecb.AppendToBuffer(ticket, record);
}
