// A large damage area standing over a crowd: after its first step every enemy is in its hit
// records, and each later step meets every enemy again. The damage pass prunes the records and
// answers each contact from them, so a step costs in proportion to the crowd.
#include <benchmark/benchmark.h>

#include <vector>

#include "combat/HitboxDamageSystem.h"
#include "engine/ecs/World.h"
#include "engine/physics/TriggerEvent.h"
#include "world/CollRecdBuffer.h"
#include "world/CollRecdResetBuffer.h"
#include "world/EnemyUnitCompData.h"
#include "world/HitboxCompData.h"
#include "world/PlayerCompData.h"
#include "world/PlayerItemCollectorTag.h"
#include "world/RequestRecords.h"
#include "world/ResourceCompData.h"
#include "world/WeaponCompData.h"

using namespace engine;

namespace {

struct Crowd {
    explicit Crowd(int enemies) {
        EntityManager& em = world.GetEntityManager();
        ResourceCompData r;
        r.EntResDotsPlayer = em.CreateEntity();
        r.EntTransformCache = em.CreateEntity();
        for (int kind = 1; kind < MonoRequestTypeCount; ++kind) *r.ReqTicketField(static_cast<MonoRequestType>(kind)) = em.CreateEntity();
        em.AddBuffer<ReqOnDamageEnemyBuffer>(r.EntReq_OnDamageEnemy);
        em.AddBuffer<ReqParticleSpawnBuffer>(r.EntReq_ParticleSpawn);
        r.EntCollRecd_Base = em.CreateEntity();
        em.AddBuffer<CollRecdBuffer>(r.EntCollRecd_Base);
        r.EntCollRecd_Reset = em.CreateEntity();
        em.AddBuffer<CollRecdResetBuffer>(r.EntCollRecd_Reset);
        em.AddComponent(em.CreateEntity(), r);
        em.AddComponent(em.CreateEntity(), WeaponCompData{});
        em.AddComponent(em.CreateEntity(), PlayerCompData{});
        const Entity collector = em.CreateEntity();
        em.AddComponent(collector, PlayerItemCollectorTag{collector, 1.0f});

        const Entity area = em.CreateEntity();
        HitboxCompData h;
        h.EntSelf = area;
        h.CollisionMask = CollisionLayerBit(CollisionLayer::Enemy);
        h.BaseAtkDam = 1.0f;
        h.IsArrived = true;
        h.Time2Destroy = 1e9f;
        em.AddComponent(area, h);
        for (int i = 0; i < enemies; ++i) {
            const Entity e = em.CreateEntity();
            EnemyUnitCompData d;
            d.EnemyEntity = e;
            d.Grade = EnemyGrade::Normal;
            d.MaxHp = d.Hp = 1e9f;
            em.AddComponent(e, d);
            events.push_back(TriggerEvent{area, e});
        }
        damage = &world.CreateSystem<HitboxDamageSystem>(SystemSlot::Unmanaged);
        Step();
    }
    // One damage pass over the contacts, and the playback that brings its records.
    void Step() {
        damage->Run(events);
        world.BeginSimulationCommandBuffers().Update();
        world.GetEntityManager().GetBuffer<ReqOnDamageEnemyBuffer>(damage->ResMng.EntReq_OnDamageEnemy).Clear();
        world.GetEntityManager().GetBuffer<ReqParticleSpawnBuffer>(damage->ResMng.EntReq_ParticleSpawn).Clear();
    }

    World world;
    HitboxDamageSystem* damage = nullptr;
    std::vector<TriggerEvent> events;
};

}  // namespace

static void BM_StandingAreaOverCrowd(benchmark::State& state) {
    Crowd crowd(static_cast<int>(state.range(0)));
    for (auto _ : state) crowd.Step();
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["records"] = static_cast<double>(crowd.damage->CollisionRecords().Count());
}
BENCHMARK(BM_StandingAreaOverCrowd)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
