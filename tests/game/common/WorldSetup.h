#pragma once
// How the entity-world fixtures make what a world needs, written once: templates, the resource
// singleton's tickets (a buffer per request kind, the hit-record buffers), the player, its weapon
// and enemies, and the reading of what a step left on the tickets. Each fixture composes these on
// its own world, in its own order, with the values its tests expect.
#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <tuple>
#include <vector>

#include "engine/ecs/EntityManager.h"
#include "engine/ecs/LocalTransform.h"
#include "engine/ecs/Prefab.h"
#include "engine/physics/PhysicsCollider.h"
#include "world/CollRecdBuffer.h"
#include "world/CollRecdResetBuffer.h"
#include "world/EnemyUnitCompData.h"
#include "world/HitboxCompData.h"
#include "world/MonoRequestType.h"
#include "world/PlayerCompData.h"
#include "world/RequestRecords.h"
#include "world/ResourceCompData.h"
#include "world/WeaponCompData.h"

namespace game_test {

class WorldSetup {
public:
    // The record type of each request kind, in the order of MonoRequestType 1 to 23.
    using RequestRecordTypes =
        std::tuple<ReqPlayShotAnimBuffer, ReqPlayStopSoundBuffer, ReqSetFollowUnitBuffer, ReqSetFollowUnitScaleBuffer,
                   ReqFollowUnitActionBuffer, ReqEliteOrBossSpawningBuffer, ReqRewardDropBoxSpawningBuffer,
                   ReqDropItemSpawningBuffer, ReqOnGainDropItemBuffer, ReqOnFireShotGunBuffer, ReqOnFireGunBuffer,
                   ReqOnReloadPlayerBuffer, ReqOnChangeKillCntBuffer, ReqOnDamagePlayerBuffer, ReqOnDamageEnemyBuffer,
                   ReqOnDeathEnemyWithLuckyRifleBuffer, ReqOnStatusEffectBuffer, ReqCamZoomBuffer, ReqParticleSpawnBuffer,
                   ReqParticleRotateBuffer, ReqParticleScaleBuffer, ReqParticleDestroyBuffer, ReqParticleDestroyAllBuffer>;

    // A template as the bake leaves one: a transform and, unless told otherwise, a sphere trigger of
    // radius 0.5; no query sees it.
    static engine::Entity MakeTemplate(engine::EntityManager& em, bool withCollider = true) {
        const engine::Entity e = em.CreateEntity();
        em.AddComponent(e, engine::LocalTransform{});
        if (withCollider) em.AddComponent(e, engine::PhysicsCollider::Sphere(0.5f));
        em.AddComponent<engine::Prefab>(e);
        return e;
    }

    // An entity holding an empty buffer of the record type.
    template <class Rec>
    static engine::Entity MakeTicket(engine::EntityManager& em) {
        const engine::Entity e = em.CreateEntity();
        em.AddBuffer<Rec>(e);
        return e;
    }

    // A ticket for each kind, made in the order given.
    static void AddRequestTickets(engine::EntityManager& em, ResourceCompData& r, std::initializer_list<MonoRequestType> kinds) {
        for (MonoRequestType kind : kinds) *r.ReqTicketField(kind) = MakeTicketOfKind(em, kind);
    }
    // A ticket for every kind, in the kinds' order.
    static void AddAllRequestTickets(engine::EntityManager& em, ResourceCompData& r) {
        for (int k = 1; k < MonoRequestTypeCount; ++k) {
            const auto kind = static_cast<MonoRequestType>(k);
            *r.ReqTicketField(kind) = MakeTicketOfKind(em, kind);
        }
    }
    // The buffers of the hit records and of their resets.
    static void AddHitRecordTickets(engine::EntityManager& em, ResourceCompData& r) {
        r.EntCollRecd_Base = MakeTicket<CollRecdBuffer>(em);
        r.EntCollRecd_Reset = MakeTicket<CollRecdResetBuffer>(em);
    }
    static engine::Entity AddResource(engine::EntityManager& em, const ResourceCompData& r) {
        const engine::Entity e = em.CreateEntity();
        em.AddComponent(e, r);
        return e;
    }

    // The player record with that HP, full, and nothing else set.
    static PlayerCompData PlayerRecord(float hp) {
        PlayerCompData p = PlayerCompData();
        p.MaxHp = hp;
        p.Hp = hp;
        return p;
    }
    // The player on an entity of its own (EntPlayer set), with a transform where asked.
    static engine::Entity AddPlayer(engine::EntityManager& em, PlayerCompData p, bool withTransform = false) {
        const engine::Entity e = em.CreateEntity();
        p.EntPlayer = e;
        em.AddComponent(e, p);
        if (withTransform) em.AddComponent(e, engine::LocalTransform{});
        return e;
    }
    // The weapon on an entity of its own; linked: EntWeapon names that entity.
    static engine::Entity AddWeapon(engine::EntityManager& em, WeaponCompData w = WeaponCompData(), bool linked = false) {
        const engine::Entity e = em.CreateEntity();
        if (linked) w.EntWeapon = e;
        em.AddComponent(e, w);
        return e;
    }

    // A living enemy chasing the player at pos.
    static EnemyUnitCompData EnemyRecord(const engine::float3& pos, EnemyGrade grade, float maxHp, float hp) {
        EnemyUnitCompData d = EnemyUnitCompData();
        d.Grade = grade;
        d.Position = pos;
        d.MaxHp = maxHp;
        d.Hp = hp;
        d.State = EnemyState::Chase;
        return d;
    }
    // The enemy on an entity of its own (EnemyEntity set), its transform at its position.
    static engine::Entity AddEnemy(engine::EntityManager& em, EnemyUnitCompData d) {
        const engine::Entity e = em.CreateEntity();
        d.EnemyEntity = e;
        em.AddComponent(e, d);
        em.AddComponent(e, engine::LocalTransform::FromPosition(d.Position));
        return e;
    }

    // A component read, changed by f and written back.
    template <class T, class F>
    static void Change(engine::EntityManager& em, engine::Entity e, F&& f) {
        T value = em.GetComponent<T>(e);
        f(value);
        em.SetComponent(e, value);
    }

    // The records waiting on a ticket, in order.
    template <class Rec>
    static std::vector<Rec> Requests(engine::EntityManager& em, engine::Entity ticket) {
        const auto buffer = em.GetBuffer<Rec>(ticket);
        return std::vector<Rec>(buffer.begin(), buffer.end());
    }
    template <class Rec>
    static void ClearRequests(engine::EntityManager& em, engine::Entity ticket) {
        em.GetBuffer<Rec>(ticket).Clear();
    }

    // Every hit box, in the order the entities were made.
    static std::vector<HitboxCompData> HitboxesInOrder(engine::EntityManager& em) {
        std::vector<HitboxCompData> all = em.Query<HitboxCompData>().ToComponentDataArray<HitboxCompData>();
        std::sort(all.begin(), all.end(),
                  [](const HitboxCompData& a, const HitboxCompData& b) { return a.EntSelf.Index < b.EntSelf.Index; });
        return all;
    }

private:
    template <std::size_t I = 0>
    static engine::Entity MakeTicketOfKind(engine::EntityManager& em, MonoRequestType kind) {
        if constexpr (I < std::tuple_size_v<RequestRecordTypes>) {
            if (static_cast<int>(kind) == static_cast<int>(I) + 1) return MakeTicket<std::tuple_element_t<I, RequestRecordTypes>>(em);
            return MakeTicketOfKind<I + 1>(em, kind);
        } else {
            return engine::Entity::Null;
        }
    }
};

}  // namespace game_test
