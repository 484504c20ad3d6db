/*
 * Supplies a gtest fixture that builds a small world for skill systems and gives tests typed
 * access to it. SetUp fills the resource singleton first, then adds the player, the weapon and the
 * generator. A test then adds a skill and perhaps enemies, plays frames and reads the outcome. The
 * request readers find their buffers through the tickets in the resource singleton, so they depend
 * on SetUp having run. The component readers return copies, which is why state is edited through
 * the Change functions.
 */
#pragma once
// A small entity world for the active-skill systems: a resource singleton with the capsule, aggro
// and physics templates and a ticket per request kind, the shared random generator, the player and
// its weapon, but no dispatcher and no hit-box systems, so what a frame records stays in the
// request buffers and the entities for the test to read. Frames play the begin-simulation buffers
// back at their end, so a test sees at once what the next frame would start with.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ecs/LocalTransform.h"
#include "game/common/WorldSetup.h"
#include "engine/ecs/Prefab.h"
#include "engine/ecs/World.h"
#include "engine/physics/PhysicsCollider.h"
#include "world/CollRecdBuffer.h"
#include "world/CollRecdResetBuffer.h"
#include "world/EnemyUnitCompData.h"
#include "world/HitboxCompData.h"
#include "world/PlayerCompData.h"
#include "world/RandomGenerator.h"
#include "world/RequestRecords.h"
#include "world/ResourceCompData.h"
#include "world/TransformCacheCompData.h"
#include "world/WeaponCompData.h"
#include "world/skills/ActiveSkillComps.h"
#include "world/skills/PassiveSkillComps.h"

namespace skills_test {

class SkillWorld : public ::testing::Test {
public:
    // One sixty-fourth is a power of two, so a float holds it exactly and repeated steps add up
    // without rounding: 32 frames make exactly 0.5. Tests can then compare timers with plain
    // equality.
    static constexpr float Dt = 1.0f / 64.0f;

    // gtest runs this before each test on a new fixture object, so no entity carries over from one
    // test to the next. The generator starts from the same fixed seed each time, which makes its
    // draws repeatable.
    void SetUp() override {
        world_.SetWorkerCount(1);
        MakeResources();
        player_ = game_test::WorldSetup::AddPlayer(Em(), game_test::WorldSetup::PlayerRecord(100.0f));
        weapon_ = game_test::WorldSetup::AddWeapon(Em());
        random_ = Em().CreateEntity();
        Em().AddComponent(random_, RandomGenerator{engine::MathRandom(RandomGenerator::BakedSeed)});
    }

    engine::EntityManager& Em() { return world_.GetEntityManager(); }
    // Returns a copy, so writing to its fields changes nothing in the world.
    ResourceCompData Res() { return Em().GetSingleton<ResourceCompData>(); }

    void MakeResources() {
        using game_test::WorldSetup;
        using K = MonoRequestType;
        // The record is built up locally and reaches the world with AddResource at the end.
        // Templates and tickets therefore have to be set on r before that call.
        ResourceCompData r = ResourceCompData();
        r.EntResDotsPlayer = MakeTemplate();
        r.EntResDotsPhysics = MakeTemplate();
        r.EntResHitbox_Capsule = MakeTemplate();
        r.EntResHitbox_Capsule_Test_Ally = MakeTemplate();
        r.EntResHitbox_Aggro = MakeTemplate();
        // A request kind left out of this list gets no ticket from this call; a test that reads a
        // further kind has to add it here first.
        WorldSetup::AddRequestTickets(Em(), r,
                                      {K::PlayShotAnim, K::PlayStopSound, K::SetFollowUnit, K::SetFollowUnitScale,
                                       K::FollowUnitAction, K::ParticleSpawn, K::ParticleRotate, K::ParticleScale,
                                       K::ParticleDestroy, K::ParticleDestroy_All});
        WorldSetup::AddHitRecordTickets(Em(), r);
        r.EntTransformCache = Em().CreateEntity();
        resource_ = WorldSetup::AddResource(Em(), r);
    }

    engine::Entity MakeTemplate() { return game_test::WorldSetup::MakeTemplate(Em()); }

    // The skill's state singleton on an entity of its own, as the player-data bridge makes it.
    template <class S>
    engine::Entity AddSkill(S skill) {
        const engine::Entity e = Em().CreateEntity();
        // Set before AddComponent, so the stored component already names its own entity.
        // Skill<S>() reads the type as a singleton, so add one entity for each skill type.
        skill.EntSelf = e;
        Em().AddComponent(e, skill);
        return e;
    }
    template <class S>
    S Skill() {
        return Em().GetSingleton<S>();
    }
    // Reads a copy, lets f edit it and writes it back. f must take its argument by reference,
    // otherwise its edits are lost and the old state is written again.
    template <class S, class F>
    void ChangeSkill(F&& f) {
        S s = Skill<S>();
        f(s);
        Em().SetSingleton(s);
    }
    // Destroys the whole entity, not just the component, so a handle kept from AddSkill is stale
    // afterwards.
    template <class S>
    void RemoveSkill() {
        Em().DestroyEntity(Em().GetSingletonEntity<S>());
    }
    // Each call makes an entity of its own, so a test can call it several times to have passives
    // side by side, active and inactive ones mixed.
    void AddCoolPassive(float value, bool isActive = true) {
        const engine::Entity e = Em().CreateEntity();
        PassiveSkill_ActSkillCool p{};
        p.EntSelf = e;
        p.Value = value;
        p.IsActive = isActive;
        Em().AddComponent(e, p);
    }

    PlayerCompData Player() { return Em().GetComponent<PlayerCompData>(player_); }
    template <class F>
    void ChangePlayer(F&& f) {
        game_test::WorldSetup::Change<PlayerCompData>(Em(), player_, f);
    }
    template <class F>
    void ChangeWeapon(F&& f) {
        game_test::WorldSetup::Change<WeaponCompData>(Em(), weapon_, f);
    }

    // Starts from the shared enemy record and sets a fixed height of 2 and size of 1, so results
    // that depend on them do not follow that record's defaults.
    engine::Entity MakeEnemy(engine::float3 pos, EnemyGrade grade = EnemyGrade::Normal) {
        EnemyUnitCompData d = game_test::WorldSetup::EnemyRecord(pos, grade, 100.0f, 100.0f);
        d.Height = 2.0f;
        d.EnemySize = 1.0f;
        return game_test::WorldSetup::AddEnemy(Em(), d);
    }
    EnemyUnitCompData Enemy(engine::Entity e) { return Em().GetComponent<EnemyUnitCompData>(e); }
    template <class F>
    void ChangeEnemy(engine::Entity e, F&& f) {
        game_test::WorldSetup::Change<EnemyUnitCompData>(Em(), e, f);
    }

    // One frame of the default group (no fixed steps), then its begin-simulation playback.
    void Frame(float dt = Dt) {
        // The second argument asks for zero fixed steps. The playback has to come after the
        // update, because it applies what the systems recorded during that update.
        world_.Update(dt, 0);
        world_.BeginSimulationCommandBuffers().Update();
    }
    void Frames(int n, float dt = Dt) {
        for (int i = 0; i < n; ++i) Frame(dt);
    }

    // The draws the next uniform floats of the shared generator give.
    std::vector<float> NextDraws(int count) {
        // Works on a copy of the generator, so looking ahead does not advance the shared one. Call
        // it before the frame whose draws are to be predicted.
        engine::MathRandom r = Em().GetSingleton<RandomGenerator>().Random;
        std::vector<float> out;
        for (int i = 0; i < count; ++i) out.push_back(r.NextFloat());
        return out;
    }

    template <class Rec>
    std::vector<Rec> Requests(MonoRequestType kind) {
        return game_test::WorldSetup::Requests<Rec>(Em(), Res().GetReqTicket(kind));
    }
    // Empties the buffers that the readers below use, so a test can count from here on. Records of
    // the other kinds, such as SetFollowUnitScale, PlayShotAnim, ParticleRotate and
    // ParticleDestroy, stay in place.
    void ClearRequests() {
        Em().GetBuffer<ReqParticleSpawnBuffer>(Res().GetReqTicket(MonoRequestType::ParticleSpawn)).Clear();
        Em().GetBuffer<ReqParticleScaleBuffer>(Res().GetReqTicket(MonoRequestType::ParticleScale)).Clear();
        Em().GetBuffer<ReqParticleDestroyAllBuffer>(Res().GetReqTicket(MonoRequestType::ParticleDestroy_All)).Clear();
        Em().GetBuffer<ReqSetFollowUnitBuffer>(Res().GetReqTicket(MonoRequestType::SetFollowUnit)).Clear();
        Em().GetBuffer<ReqFollowUnitActionBuffer>(Res().GetReqTicket(MonoRequestType::FollowUnitAction)).Clear();
        Em().GetBuffer<CollRecdResetBuffer>(Res().EntCollRecd_Reset).Clear();
    }
    std::vector<ReqParticleSpawnBuffer> Spawns() { return Requests<ReqParticleSpawnBuffer>(MonoRequestType::ParticleSpawn); }
    std::vector<ReqParticleScaleBuffer> Scales() { return Requests<ReqParticleScaleBuffer>(MonoRequestType::ParticleScale); }
    std::vector<ReqParticleDestroyAllBuffer> DestroyAll() {
        return Requests<ReqParticleDestroyAllBuffer>(MonoRequestType::ParticleDestroy_All);
    }
    std::vector<ReqSetFollowUnitBuffer> FollowUnits() {
        return Requests<ReqSetFollowUnitBuffer>(MonoRequestType::SetFollowUnit);
    }
    std::vector<ReqFollowUnitActionBuffer> Actions() {
        return Requests<ReqFollowUnitActionBuffer>(MonoRequestType::FollowUnitAction);
    }
    // These records live under their own entity in the resource record, not under a
    // MonoRequestType ticket, so Requests(kind) cannot reach them.
    std::vector<CollRecdResetBuffer> Resets() {
        return game_test::WorldSetup::Requests<CollRecdResetBuffer>(Em(), Res().EntCollRecd_Reset);
    }

    // Every entity with the tag, in query order.
    template <class Tag>
    std::vector<engine::Entity> Tagged() {
        std::vector<engine::Entity> out;
        // The handles are gathered first, so a test can change or destroy the entities after the
        // query has ended.
        Em().Query<Tag>().ForEach([&](engine::Entity e, const Tag&) { out.push_back(e); });
        return out;
    }
    engine::LocalTransform Transform(engine::Entity e) { return Em().GetComponent<engine::LocalTransform>(e); }
    HitboxCompData Hitbox(engine::Entity e) { return Em().GetComponent<HitboxCompData>(e); }

    engine::World world_;
    engine::Entity resource_;
    engine::Entity player_;
    engine::Entity weapon_;
    engine::Entity random_;
};

}  // namespace skills_test
