/*
 * Gives each test its own world and runs the damage pass on contacts chosen by hand. The Make
 * helpers build entities, Step runs the damage system and plays back the command buffers, and the
 * readers then return copies of components and request buffers, found through the resource
 * singleton. Since the getters return copies, changes go back through SetPlayer or the Change
 * helpers. Requests pile up over the steps of a test until it clears them.
 */
#pragma once
// A small entity world for the combat systems: a resource singleton with a capsule template (and
// its visible twin), a ticket per request kind, the hit-record tickets and a transform cache, but
// no dispatcher, so the requests of a step stay in their buffers for the test to read. The player,
// its weapon and collector, enemies, hit boxes and drops are made by hand, and contacts are handed
// to the damage system as trigger events in the order a test gives them.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "combat/HitboxDamageSystem.h"
#include "combat/HitboxMoveSystem.h"
#include "engine/ecs/LocalTransform.h"
#include "game/common/WorldSetup.h"
#include "engine/ecs/Prefab.h"
#include "engine/ecs/World.h"
#include "engine/physics/PhysicsCollider.h"
#include "engine/physics/TriggerEvent.h"
#include "world/CollRecdBuffer.h"
#include "world/CollRecdResetBuffer.h"
#include "world/DropBoxCompData.h"
#include "world/DropItemCompData.h"
#include "world/EnemyUnitCompData.h"
#include "world/HitboxCompData.h"
#include "world/ItemExpCompData.h"
#include "world/PetItemCollectorCompData.h"
#include "world/PlayerCompData.h"
#include "world/PlayerItemCollectorTag.h"
#include "world/RequestRecords.h"
#include "world/ResourceCompData.h"
#include "world/TransformCacheCompData.h"
#include "world/WeaponCompData.h"

namespace combat_test {

class CombatWorld : public ::testing::Test {
public:
    void SetUp() override {
        world_.SetWorkerCount(1);
        MakeResources();
        player_ = MakePlayer(100.0f);
        weapon_ = game_test::WorldSetup::AddWeapon(Em());
        collector_ = Em().CreateEntity();
        Em().AddComponent(collector_, PlayerItemCollectorTag{collector_, 1.0f});
        // In its frame slot; tests hand it contacts through Step, or run whole frames.
        damage_ = &world_.CreateSystem<HitboxDamageSystem>(engine::SystemSlot::FixedStep);
    }

    // cache_ is declared after world_ and so is destroyed before it; unbinding here means the
    // world does not hold a pointer to a dead map while it is torn down itself.
    void TearDown() override { TransformCacheCompData::Bind(Em(), nullptr); }

    engine::EntityManager& Em() { return world_.GetEntityManager(); }
    // A copy, but the entities in it are handles, so the ticket buffers reached through them are
    // the live ones.
    ResourceCompData Res() { return Em().GetSingleton<ResourceCompData>(); }

    void MakeResources() {
        using game_test::WorldSetup;
        ResourceCompData r = ResourceCompData();
        r.EntResDotsPlayer = MakeTemplate();
        r.EntResHitbox_Capsule = MakeTemplate();
        r.EntResHitbox_Capsule_Test_Ally = MakeTemplate();
        WorldSetup::AddAllRequestTickets(Em(), r);
        WorldSetup::AddHitRecordTickets(Em(), r);
        r.EntTransformCache = Em().CreateEntity();
        Em().AddComponent(r.EntTransformCache, TransformCacheCompData{});
        TransformCacheCompData::Bind(Em(), &cache_);
        // Stored last, because the singleton takes r as it stands now: a ticket or template set in
        // r after this would not be seen through Res().
        resource_ = WorldSetup::AddResource(Em(), r);
    }

    engine::Entity MakeTemplate() { return game_test::WorldSetup::MakeTemplate(Em()); }

    engine::Entity MakePlayer(float hp) {
        PlayerCompData p = game_test::WorldSetup::PlayerRecord(hp);
        // With this value an item of 7 Gold adds exactly 7 to GainGold.
        p.GoldVar = 1.0f;
        return game_test::WorldSetup::AddPlayer(Em(), p, true);
    }
    // Editing the returned copy changes nothing in the world until it is passed to SetPlayer.
    PlayerCompData Player() { return Em().GetComponent<PlayerCompData>(player_); }
    void SetPlayer(const PlayerCompData& p) { Em().SetComponent(player_, p); }
    template <class F>
    void ChangePlayer(F&& f) {
        game_test::WorldSetup::Change<PlayerCompData>(Em(), player_, f);
    }
    template <class F>
    void ChangeWeapon(F&& f) {
        game_test::WorldSetup::Change<WeaponCompData>(Em(), weapon_, f);
    }

    // Passing an hp of 0 makes a dead enemy, still in the world. The position goes into the
    // enemy's record; a test that needs a physics body adds it separately.
    engine::Entity MakeEnemy(float hp, EnemyGrade grade = EnemyGrade::Normal, engine::float3 pos = engine::float3(0.0f)) {
        EnemyUnitCompData d = game_test::WorldSetup::EnemyRecord(pos, grade, hp, hp);
        d.AttackType = EnemyAttackType::Melee;
        // Together with MulAtk 1 this is what a touch costs: the fixture's player goes from 100 to
        // 90.
        d.Atk = 10.0f;
        d.MulAtk = 1.0f;
        d.MulSpeed = 1.0f;
        d.EnemySize = 1.0f;
        d.Height = 2.0f;
        d.MulFrozenBossDamage = 1.5f;
        d.DotDamageInterval = 0.5f;
        return game_test::WorldSetup::AddEnemy(Em(), d);
    }
    EnemyUnitCompData Enemy(engine::Entity e) { return Em().GetComponent<EnemyUnitCompData>(e); }
    template <class F>
    void ChangeEnemy(engine::Entity e, F&& f) {
        game_test::WorldSetup::Change<EnemyUnitCompData>(Em(), e, f);
    }

    // A player bullet that hurts enemies: base damage, no bonus, no critical.
    static HitboxCompData Bullet(float damage, engine::Entity owner = engine::Entity::Null) {
        HitboxCompData h = HitboxCompData();
        h.EntOwner = owner;
        h.MngKey = -1;
        h.BulletParticle = ResEntityType::BulletNormal;
        h.BulletRot = engine::Math::Identity();
        h.HitboxRadius = 0.5f;
        h.BulletScale = 1.0f;
        h.CollisionMask = CollisionLayerBit(CollisionLayer::Enemy);
        h.BaseAtkDam = damage;
        h.CriticalRate = -1.0f;
        h.AtkDist = 10.0f;
        h.MoveSpeed = 10.0f;
        return h;
    }
    // An enemy's bullet that hurts the player.
    static HitboxCompData EnemyBullet(engine::Entity shooter, float damage) {
        // Shares every default with Bullet and then swaps the particle and the layer mask, so a
        // new default set there reaches enemy bullets too.
        HitboxCompData h = Bullet(damage, shooter);
        h.BulletParticle = ResEntityType::EnemyBullet_Rock;
        h.CollisionMask = CollisionLayerBit(CollisionLayer::Player);
        return h;
    }
    engine::Entity MakeHitbox(HitboxCompData h) {
        const engine::Entity e = Em().CreateEntity();
        // The entity is known only now, so it is written into the by-value parameter. The caller's
        // record stays as it was and can serve for several hit boxes.
        h.EntSelf = e;
        Em().AddComponent(e, h);
        // The scale is a diameter: the default radius of 0.5 gives 1. No collider is added, so a
        // test that runs the real trigger step has to add one.
        Em().AddComponent(e, engine::LocalTransform::FromPositionRotationScale(h.PosCurr, h.BulletRot, 2.0f * h.HitboxRadius));
        return e;
    }
    HitboxCompData Hitbox(engine::Entity e) { return Em().GetComponent<HitboxCompData>(e); }

    engine::Entity MakeGem(DropExpSize size) {
        const engine::Entity e = Em().CreateEntity();
        // A new gem is not attracted by anything: its magnet source is None until a collector
        // touches it.
        Em().AddComponent(e, ItemExpCompData{e, size, false, MagnetSourceType::None});
        return e;
    }
    engine::Entity MakeItem(GoodsType type, int count, float throwTime = 1.0f) {
        const engine::Entity e = Em().CreateEntity();
        DropItemCompData d = DropItemCompData();
        d.EntSelf = e;
        d.GoodsType = type;
        d.Count = count;
        d.ThrowTime = throwTime;
        Em().AddComponent(e, d);
        return e;
    }
    engine::Entity MakeBox(float delay = 0.0f) {
        const engine::Entity e = Em().CreateEntity();
        DropBoxCompData b = DropBoxCompData();
        b.EntSelf = e;
        b.DelayTime = delay;
        Em().AddComponent(e, b);
        return e;
    }
    engine::Entity MakePetCollector() {
        const engine::Entity e = Em().CreateEntity();
        Em().AddComponent(e, PetItemCollectorCompData{e, 3.0f});
        return e;
    }

    // One damage update over these contacts, then the begin-simulation playback (what the next
    // fixed step or frame starts with) and, unless told otherwise, the end-simulation playback.
    void Step(std::initializer_list<engine::TriggerEvent> events) {
        const std::vector<engine::TriggerEvent> list(events);
        damage_->Run(list);
        world_.BeginSimulationCommandBuffers().Update();
        // Both playbacks run in every Step, so what the handlers recorded in either buffer, such
        // as destroyed entities, is settled when a test looks at the world.
        world_.EndSimulationCommandBuffers().Update();
    }
    // Keeps the order of its arguments, which lets tests try both orders of a pair.
    void Contact(engine::Entity a, engine::Entity b) { Step({engine::TriggerEvent{a, b}}); }

    // The uniform draws the next update's job makes, in order.
    std::vector<float> NextDraws(int count) const {
        // Works on a copy, so the system's own generator does not move. Call it before Step, since
        // the update advances the stored state.
        engine::MathRandom r = damage_->Rand;
        // The job starts one state after the stored one; without this step every predicted draw
        // would be off by one.
        r.NextState();
        std::vector<float> out;
        for (int i = 0; i < count; ++i) out.push_back(r.NextFloat());
        return out;
    }

    // Reads without emptying: a second call returns the same requests plus those added since.
    template <class Rec>
    std::vector<Rec> Requests(MonoRequestType kind) {
        return game_test::WorldSetup::Requests<Rec>(Em(), Res().GetReqTicket(kind));
    }
    template <class Rec>
    void ClearRequests(MonoRequestType kind) {
        game_test::WorldSetup::ClearRequests<Rec>(Em(), Res().GetReqTicket(kind));
    }
    std::vector<ReqParticleSpawnBuffer> Spawns() { return Requests<ReqParticleSpawnBuffer>(MonoRequestType::ParticleSpawn); }
    std::vector<ReqParticleSpawnBuffer> SpawnsOf(ResEntityType kind) {
        std::vector<ReqParticleSpawnBuffer> out;
        for (const auto& r : Spawns()) {
            if (r.ParticleType == kind) out.push_back(r);
        }
        return out;
    }
    std::vector<ReqOnDamageEnemyBuffer> EnemyDamage() {
        return Requests<ReqOnDamageEnemyBuffer>(MonoRequestType::OnDamageEnemy);
    }
    std::vector<ReqOnDamagePlayerBuffer> PlayerDamage() {
        return Requests<ReqOnDamagePlayerBuffer>(MonoRequestType::OnDamagePlayer);
    }
    std::vector<CollRecdBuffer> Records() { return game_test::WorldSetup::Requests<CollRecdBuffer>(Em(), Res().EntCollRecd_Base); }
    // Only queues the reset. The next Step takes it up before its contacts, so a contact in that
    // same Step can hit again, and empties the buffer.
    void RequestReset(engine::Entity hitbox) {
        Em().GetBuffer<CollRecdResetBuffer>(Res().EntCollRecd_Reset).Add(CollRecdResetBuffer{hitbox});
    }
    // Hit boxes made by the last steps (those the test did not make itself).
    std::vector<HitboxCompData> HitboxesExcept(std::initializer_list<engine::Entity> known) {
        std::vector<HitboxCompData> out;
        for (const HitboxCompData& h : Em().Query<HitboxCompData>().ToComponentDataArray<HitboxCompData>()) {
            bool isKnown = false;
            // Compares whole entities through EntSelf, so a hit box that took over the index of a
            // destroyed one still counts as new. An empty list of known ones returns every hit box
            // the query finds.
            for (engine::Entity k : known) isKnown = isKnown || h.EntSelf == k;
            if (!isKnown) out.push_back(h);
        }
        return out;
    }

    // Members are destroyed from the last to the first, so cache_ goes before the world; TearDown
    // relies on this order being known.
    engine::World world_;
    TransformCacheMap cache_;
    engine::Entity resource_;
    engine::Entity player_;
    engine::Entity weapon_;
    engine::Entity collector_;
    // Owned by world_ and set in SetUp; null before that.
    HitboxDamageSystem* damage_ = nullptr;
};

}  // namespace combat_test
