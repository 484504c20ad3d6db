/*
 * Gives a job what it needs besides the enemy's own components, and gives the test ways to read
 * the results back. The constructor fills Res with template entities and one buffer entity per
 * request kind used here, and Writer() joins Res with the command buffer. What a job records
 * reaches Em through Play(), so Requests(), Effects(), Damages() and the hitbox queries show new
 * results after that call. Kills stands apart, as the job adds to it while it runs. MakeRecord()
 * and MakePlayer() start from zeroed values and set what a plain test needs.
 */
#pragma once
// A small entity world for the enemy jobs: the request tickets they append to, the templates they
// instantiate, a command buffer whose writer they record into, and enemies made the way the
// spawner makes them. Jobs run on the test's thread; Play() plays the buffer back.
#include <gtest/gtest.h>

#include <vector>

#include "enemies/EnemyRequestWriter.h"
#include "enemies/ZeroedValue.h"
#include "engine/anim/AnimatorComponents.h"
#include "engine/crowd/AgentBody.h"
#include "engine/crowd/AgentCollider.h"
#include "engine/crowd/AgentLocomotion.h"
#include "engine/crowd/AgentShape.h"
#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/LocalTransform.h"
#include "engine/ecs/ParallelList.h"
#include "engine/ecs/Prefab.h"
#include "world/EnemyUnitCompData.h"
#include "world/HitboxCompData.h"
#include "world/ItemExpCompData.h"
#include "world/PlayerCompData.h"
#include "world/RequestRecords.h"
#include "world/ResourceCompData.h"

namespace enemy_test {

class EnemyJobBench {
public:
    EnemyJobBench() {
        // Zeroing comes first, since the lines below store entity handles in Res and a later reset
        // would lose them.
        Res = ZeroedValue<ResourceCompData>();
        Res.EntResHitbox_Capsule = MakeTemplate();
        Res.EntResHitbox_Capsule_Test_Enemy = MakeTemplate();
        Res.EntResHitbox_Item_Exp = MakeTemplate();
        // Record type and kind have to pair up as they do in Requests(), which finds the ticket by
        // kind and then reads its buffer as Rec.
        Ticket<ReqEliteOrBossSpawningBuffer>(MonoRequestType::Elite_or_Boss_Spawning);
        Ticket<ReqRewardDropBoxSpawningBuffer>(MonoRequestType::RewardDropBox_Spawning);
        Ticket<ReqOnChangeKillCntBuffer>(MonoRequestType::OnChangeKillCnt);
        Ticket<ReqOnDamageEnemyBuffer>(MonoRequestType::OnDamageEnemy);
        Ticket<ReqOnDeathEnemyWithLuckyRifleBuffer>(MonoRequestType::OnDeathEnemyWithLuckyRifle);
        Ticket<ReqParticleSpawnBuffer>(MonoRequestType::ParticleSpawn);
        Ticket<ReqParticleDestroyBuffer>(MonoRequestType::ParticleDestroy);
        Ticket<ReqParticleDestroyAllBuffer>(MonoRequestType::ParticleDestroy_All);
    }

    EnemyRequestWriter Writer() { return EnemyRequestWriter(Res, Ecb.AsParallelWriter()); }
    void Play() { Ecb.Playback(Em); }

    // Copies the buffer out in order. Nothing in the bench clears it, so after several playbacks
    // the result holds the requests of all of them.
    template <class Rec>
    std::vector<Rec> Requests(MonoRequestType kind) {
        std::vector<Rec> out;
        auto buffer = Em.GetBuffer<Rec>(Res.GetReqTicket(kind));
        for (int i = 0; i < buffer.Length(); ++i) out.push_back(buffer[i]);
        return out;
    }
    std::vector<ReqParticleSpawnBuffer> Effects(ResEntityType kind) {
        std::vector<ReqParticleSpawnBuffer> out;
        for (const auto& r : Requests<ReqParticleSpawnBuffer>(MonoRequestType::ParticleSpawn))
            if (r.ParticleType == kind) out.push_back(r);
        return out;
    }
    std::vector<ReqOnDamageEnemyBuffer> Damages() { return Requests<ReqOnDamageEnemyBuffer>(MonoRequestType::OnDamageEnemy); }
    std::vector<HitboxCompData> Hitboxes() {
        return Em.Query<HitboxCompData>().ToComponentDataArray<HitboxCompData>();
    }
    std::vector<engine::Entity> HitboxEntities() { return Em.Query<HitboxCompData>().ToEntityArray(); }

    // An enemy entity with the components of an enemy template; its record names it.
    engine::Entity MakeEnemy(EnemyUnitCompData& record) {
        const engine::Entity e = Em.CreateEntity();
        Em.AddComponent(e, engine::LocalTransform::FromPosition(record.Position));
        Em.AddComponent(e, engine::AgentBody{});
        Em.AddComponent(e, engine::AgentShape{});
        Em.AddComponent(e, engine::AgentLocomotion{});
        Em.AddComponent(e, engine::AgentCollider{});
        // Set before the record is added, so that the caller's record and the stored component
        // both name the entity.
        record.EnemyEntity = e;
        Em.AddComponent(e, record);
        return e;
    }

    engine::EntityManager Em;
    engine::EntityCommandBuffer Ecb;
    ResourceCompData Res;
    engine::ParallelList<int> Kills;

private:
    engine::Entity MakeTemplate() {
        const engine::Entity t = Em.CreateEntity();
        Em.AddComponent(t, engine::Prefab{});
        Em.AddComponent(t, engine::LocalTransform{});
        return t;
    }
    template <class Rec>
    void Ticket(MonoRequestType kind) {
        const engine::Entity t = Em.CreateEntity();
        Em.AddBuffer<Rec>(t);
        *Res.ReqTicketField(kind) = t;
    }
};

// A fresh enemy record with what the spawner writes for a plain row; tests change what they test.
inline EnemyUnitCompData MakeRecord(EnemyAttackType attack, EnemyGrade grade = EnemyGrade::Normal) {
    // What is not set below stays zero, such as Position, RewardIdx and Height, so a test that
    // depends on one of them has to fill it in.
    auto e = ZeroedValue<EnemyUnitCompData>();
    e.AttackType = attack;
    e.Grade = grade;
    e.ExpType = DropExpSize::Small;
    e.EnemySize = 1.0f;
    e.Atk = 10.0f;
    e.MaxHp = e.Hp = 100.0f;
    e.MoveSpeed = 2.0f;
    e.AtkRange = 5.0f;
    e.AtkDelay = 1.0f;
    e.MulAtkBullet = 1.5f;
    e.BulletSpeed = 10.0f;
    e.BulletType = EnemyBulletType::Rock;
    e.BulletScale = 1.2f;
    e.BulletHitboxRadius = 0.4f;
    e.MulAtkRush = 2.0f;
    e.RushDist = 8.0f;
    e.RushSpeed = 16.0f;
    e.RushDelay = 0.5f;
    e.MulAtkBomb = 3.0f;
    e.BombCntdown = 1.5f;
    e.BombRange = 2.5f;
    e.ElecDownMoveSpeed = 0.3f;
    e.FlameDownAtkDamage = 0.2f;
    e.MulFrozenBossDamage = 1.5f;
    e.DotDamageInterval = 0.5f;
    // These are factors, so a zero would wipe out speed and damage. With MulAtk at 1 an Atk of 10
    // stays 10; at 1.5 it becomes 15.
    e.MulSpeed = 1.0f;
    e.MulAtk = 1.0f;
    return e;
}

inline PlayerCompData MakePlayer(const engine::float3& at = engine::float3(0.0f)) {
    auto p = ZeroedValue<PlayerCompData>();
    // A zeroed rotation is not a valid one, so identity is set explicitly.
    p.Rotation = engine::Math::Identity();
    p.Position = at;
    p.MaxHp = p.Hp = 100.0f;
    p.Atk = 20.0f;
    p.WeaponType = WeaponType::Pistol;
    return p;
}

}  // namespace enemy_test
