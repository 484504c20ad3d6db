// The request dispatcher: ticket set-up on the baked scene, the one-frame road of a record from a
// begin-simulation buffer to the scene side, kind order, empty buffers afterwards, records whose
// target is missing, and what enemy records ask of the HUD.
#include <gtest/gtest.h>

#include <bit>
#include <string>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ecs/LocalToWorld.h"
#include "framework/PortSlot.h"
#include "world/CollRecdBuffer.h"
#include "world/CollRecdResetBuffer.h"
#include "world/PlayerCompData.h"
#include "world/PlayerDataManageSystemBase.h"
#include "world/RandomGenerator.h"
#include "world/RequestRecords.h"
#include "world/ResEnemyEntityBuffer.h"
#include "world/ResourceAuthoring.h"
#include "world/ResourceBaker.h"
#include "world/ResourceTag.h"
#include "world/TransformCacheCompData.h"
#include "world/skills/PetRevivalCompData.h"
#include "WorldTestFixture.h"

namespace world_test {
namespace {

using K = MonoRequestType;

// Confirms that the ticket exists and carries a buffer of Rec; other components on it are not
// examined. Existence is asked first, so the buffer query runs only on a live entity.
template <class Rec>
bool HasOnlyBuffer(engine::EntityManager& em, engine::Entity ticket) {
    return em.Exists(ticket) && em.HasBuffer<Rec>(ticket);
}

TEST_F(WorldTest, SceneBakesTemplatesAndOneUpdateMakesTheTicketsAndCache) {
    // Loads directly and looks at the record before the first Frame, when templates are baked but
    // tickets are still null.
    resource_ = ResourceEntityScene::Load(world_);
    const ResourceCompData baked = Res();
    EXPECT_FALSE(baked.IsReady());  // a copy taken now stays not ready
    EXPECT_TRUE(Em().HasComponent<ResourceTag>(resource_));
    EXPECT_FALSE(baked.EntResDotsPlayer.IsNull());
    EXPECT_FALSE(baked.EntResHitbox_Capsule_Test_Ally.IsNull());
    EXPECT_NE(baked.EntResHitbox_Capsule, baked.EntResHitbox_Capsule_Test_Ally);
    EXPECT_TRUE(baked.EntReq_PlayShotAnim.IsNull());
    EXPECT_TRUE(Em().HasComponent<engine::Prefab>(baked.EntResHitbox_DropItem));
    EXPECT_TRUE(Em().HasComponent<engine::PhysicsCollider>(baked.EntResHitbox_DropItem));
    EXPECT_TRUE(Em().HasComponent<StandInShapeCompData>(baked.EntResHitbox_ShotGun_Test));

    auto enemies = Em().GetBuffer<ResEnemyEntityBuffer>(resource_);
    // The buffer has to match the prefab list in length, and the first and last names check that
    // its order was kept too.
    ASSERT_EQ(enemies.Length(), static_cast<int>(ResourceEntityScene::EnemyPrefabNames().size()));
    EXPECT_EQ(enemies[0].PrefabName, std::string_view("Chef"));
    EXPECT_EQ(enemies[enemies.Length() - 1].PrefabName, std::string_view("BossUnit_10"));
    for (const ResEnemyEntityBuffer& e : enemies) EXPECT_TRUE(e.IsValid());

    // Taken after the bake, so the difference counts only what the update creates: 23 + 2 + 1 =
    // 26. EntCollRecd_Copy adds nothing, as it stays null.
    const int before = Em().EntityCount();
    Frame();
    // The record is read afresh, because the earlier copy does not follow the changes made by the
    // update. The dispatcher's own ResMng must be ready after the same frame.
    const ResourceCompData r = Res();
    EXPECT_TRUE(r.IsReady());
    EXPECT_TRUE(dispatcher_->ResMng.IsReady());
    EXPECT_EQ(Em().EntityCount(), before + 26);  // 23 request tickets, 2 hit-record tickets, the cache
    EXPECT_EQ(r.GetReqTicket(K::None), engine::Entity::Null);
    EXPECT_EQ(r.GetReqTicket(static_cast<K>(24)), engine::Entity::Null);
    EXPECT_EQ(r.GetReqTicket(K::ParticleDestroy_All), r.EntReq_ParticleDestroy_All);
    EXPECT_TRUE(HasOnlyBuffer<ReqPlayShotAnimBuffer>(Em(), r.EntReq_PlayShotAnim));
    EXPECT_TRUE(HasOnlyBuffer<ReqOnDamageEnemyBuffer>(Em(), r.EntReq_OnDamageEnemy));
    EXPECT_TRUE(HasOnlyBuffer<ReqParticleDestroyAllBuffer>(Em(), r.EntReq_ParticleDestroy_All));
    EXPECT_TRUE(HasOnlyBuffer<CollRecdBuffer>(Em(), r.EntCollRecd_Base));
    EXPECT_TRUE(HasOnlyBuffer<CollRecdResetBuffer>(Em(), r.EntCollRecd_Reset));
    EXPECT_TRUE(r.EntCollRecd_Copy.IsNull());
    TransformCacheMap* cache = TransformCacheCompData::Map(Em());
    ASSERT_NE(cache, nullptr);
    EXPECT_EQ(Em().GetSingletonEntity<TransformCacheCompData>(), r.EntTransformCache);
    // At least, not exactly: a hash map may round the requested number of buckets up.
    EXPECT_GE(cache->bucket_count(), ReqMonoTicketSystemBase::TransformCacheCapacity);
    // The scene side must receive the very map stored in the singleton, not a second one, or the
    // two would drift apart.
    EXPECT_EQ(sink_->TransformCache, cache);

    Frame();
    EXPECT_EQ(Em().EntityCount(), before + 26);  // made once
}

// Pins the order inside NextFloat: the number comes from the state as it is, and only then does
// the state advance.
TEST_F(WorldTest, BakedGeneratorStartsFromTheSeedBeforeItsFirstStep) {
    LoadScene();
    engine::MathRandom& random = Em().GetSingletonRW<RandomGenerator>().Random;
    ASSERT_EQ(random.state, 270369u);
    // The top 23 bits become the mantissa of a float in [1, 2), and subtracting 1 moves it to [0,
    // 1). Here 270369 >> 9 = 528, giving 528 / 8388608, about 0.000063.
    const float expected = std::bit_cast<float>(0x3F800000u | (270369u >> 9)) - 1.0f;
    EXPECT_EQ(random.NextFloat(), expected);
    // Repeats the xorshift step by hand. The type must be 32 bits unsigned, so that bits shifted
    // out at the top are lost just as in the generator.
    uint32_t s = 270369u;
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    EXPECT_EQ(random.state, s);
}

// The buffer must exist even with no enemies, so code that fetches it finds length 0 instead of a
// missing buffer.
TEST_F(WorldTest, EmptyEnemyListBakesAnEmptyBuffer) {
    engine::GameObject* object = engine::Scene::CreateGameObject("Authoring");
    auto* authoring = object->AddComponent<ResourceAuthoring>();
    const engine::Entity e = ResourceBaker(Em()).Bake(*authoring);
    EXPECT_TRUE(Em().HasBuffer<ResEnemyEntityBuffer>(e));
    EXPECT_EQ(Em().GetBuffer<ResEnemyEntityBuffer>(e).Length(), 0);
}

// Without the template the record can never become ready. If readiness alone decided whether to
// make tickets, each frame would create another set and log another error; the entity and error
// counts over three frames rule that out.
TEST_F(WorldTest, MissingPlayerTemplateMakesTheTicketsOnceAndLogsOnce) {
    engine::GameObject* object = engine::Scene::CreateGameObject("Authoring");
    ResourceAuthoring* authoring = ResourceEntityScene::BuildAuthoring(*object, Shapes());
    // Cleared between building and baking, since the bake is what carries the reference into the
    // record.
    authoring->GoResDotsPlayer = nullptr;
    ResourceBaker(Em()).Bake(*authoring);
    int errors = 0;
    const int sub = engine::Log::Subscribe([&](const engine::LogMessage& m) {
        if (m.tag == "ReqMonoTicketSystemBase") ++errors;
    });
    Frame();
    const int count = Em().EntityCount();
    Frame();
    Frame();
    // The callback captures a local counter by reference, so it must be gone before this function
    // returns.
    engine::Log::Unsubscribe(sub);
    EXPECT_EQ(Em().EntityCount(), count);
    EXPECT_EQ(errors, 1);
    EXPECT_FALSE(Res().IsReady());
    // Ticket creation still went ahead; only readiness is withheld.
    EXPECT_FALSE(Res().EntReq_PlayShotAnim.IsNull());
}

// No scene is loaded here, so the update finds no resource record and must leave the world empty
// rather than create tickets with nowhere to store them.
TEST_F(WorldTest, NothingHappensBeforeTheResourceEntityExists) {
    Frame();
    EXPECT_EQ(Em().EntityCount(), 0);
    EXPECT_FALSE(dispatcher_->ResMng.IsReady());
}

TEST_F(WorldTest, RecordIsPerformedOnceInTheNextFrameInKindOrderAndBuffersEmpty) {
    LoadScene();
    // Recorded in reverse kind order: a particle with its sound (19) before a plain sound (2).
    ReqParticleSpawnBuffer particle;
    particle.ParticleType = ResEntityType::EnemyHit;
    particle.MngKey = 7;
    particle.SoundType = SoundType::BossAlarm;
    // This flag selects SpawnTicketParticleDefault, the call without a rotation.
    particle.UsePrefabRot = true;
    Request(K::ParticleSpawn, particle);
    Request(K::PlayStopSound, ReqPlayStopSoundBuffer{SoundType::Click, true});
    Request(K::PlayStopSound, ReqPlayStopSoundBuffer{SoundType::Fire_Dragon_Loop, false});
    EXPECT_EQ(Pending<ReqPlayStopSoundBuffer>(K::PlayStopSound), 0);  // not before the next playback

    Frame();
    // Sounds come first because their kind is lower, although they were requested last. Within
    // that kind the request order holds: the flag true plays Click, false stops the loop. The
    // particle's own sound, 21, travels inside the spawn call and makes no separate PlaySound
    // line.
    const std::vector<std::string> expected = {"PlaySound 2 0", "StopSound 29", "SpawnTicketParticleDefault 7 0 7 21"};
    EXPECT_EQ(sink_->Calls, expected);
    EXPECT_EQ(Pending<ReqPlayStopSoundBuffer>(K::PlayStopSound), 0);
    EXPECT_EQ(Pending<ReqParticleSpawnBuffer>(K::ParticleSpawn), 0);
    // A ticket particle without an owner adds nothing to the cache.
    EXPECT_TRUE(TransformCacheCompData::Map(Em())->empty());

    // A second frame with no new requests must add no lines, which shows that the buffers were
    // really emptied after use.
    Frame();
    EXPECT_EQ(sink_->Calls, expected);  // exactly once
}

TEST_F(WorldTest, EveryParticleRecordReachesTheResourceSideAndOwnersAreCached) {
    LoadScene();
    const engine::Entity owner = Em().CreateEntity();
    // The owner needs a world matrix, because that is what ends up in the transform cache under
    // the owner's entity.
    engine::LocalToWorld world;
    world.Value = engine::Math::TRS(engine::float3(4.0f, 0.0f, 2.0f), engine::Math::Identity(), 1.0f);
    Em().AddComponent(owner, world);
    ReqParticleSpawnBuffer particle;
    particle.EntOwner = owner;
    particle.ParticleType = ResEntityType::SE_Burning;
    particle.MngKey = 5;
    particle.Rot = engine::Math::RotateY(1.0f);
    Request(K::ParticleSpawn, particle);
    // The four follow-up requests are made in reverse, destruction first. Kind order must still
    // give spawn, rotate, scale, release one, release by scope; in request order the particle
    // would be released before it was scaled.
    Request(K::ParticleDestroy_All, ReqParticleDestroyAllBuffer{5, EffectDestroyScope::StatusEffect});
    Request(K::ParticleDestroy, ReqParticleDestroyBuffer{5, ResEntityType::SE_Burning});
    Request(K::ParticleScale, ReqParticleScaleBuffer{5, ResEntityType::SE_Burning, 2.0f});
    Request(K::ParticleRotate, ReqParticleRotateBuffer{5, ResEntityType::SE_Burning, engine::Math::RotateY(0.5f)});
    Frame();
    // The owner's index is known only at run time, so this line is built. The final 0 is the
    // sound, left at its default; with UsePrefabRot also left alone, the call with a rotation is
    // used.
    const std::string spawned = engine::Format::String("SpawnTicketParticle 17 {0} 5 0", owner.Index);
    const std::vector<std::string> expected = {spawned, "SetParticleRotation 5 17", "SetParticleScale 5 17 2",
                                               "ReleaseTicketParticle 5 17", "ReleaseTicketParticles 5 1"};
    EXPECT_EQ(sink_->Calls, expected);
    const TransformCacheMap& cache = *TransformCacheCompData::Map(Em());
    // Asserted before the lookup below, because at() throws when the owner is not in the map.
    ASSERT_EQ(cache.count(owner), 1u);
    EXPECT_EQ(engine::Math::Translation(cache.at(owner)), engine::float3(4.0f, 0.0f, 2.0f));
}

TEST_F(WorldTest, RecordsWithoutTheirSceneTargetAreDropped) {
    LoadScene();
    // No player object, no UI manager, no player-data system behind the bridge.
    Request(K::PlayShotAnim, ReqPlayShotAnimBuffer{});
    // Seven kinds are requested with their targets absent, so each handler has to cope by itself.
    // One that failed early must not stop the kinds after it from being emptied.
    Request(K::OnFireGun, ReqOnFireGunBuffer{engine::Entity::Null, 5});
    Request(K::OnDamagePlayer, ReqOnDamagePlayerBuffer{});
    Request(K::OnChangeKillCnt, ReqOnChangeKillCntBuffer{12});
    Request(K::OnDamageEnemy, ReqOnDamageEnemyBuffer{});
    Request(K::Elite_or_Boss_Spawning, ReqEliteOrBossSpawningBuffer{engine::Entity{40, 1}, 3010, EnemyGrade::Boss});
    Request(K::OnGainDropItem, ReqOnGainDropItemBuffer{GoodsType::Gold, 5, 20});
    Frame();
    // The kill count goes to the scene side, which has no panel to show it on.
    EXPECT_EQ(sink_->Calls, std::vector<std::string>{"SetKillCount 12"});
    EXPECT_EQ(Pending<ReqPlayShotAnimBuffer>(K::PlayShotAnim), 0);
    EXPECT_EQ(Pending<ReqOnGainDropItemBuffer>(K::OnGainDropItem), 0);
    Frame();
    // The target may appear later, but a dropped record is gone; the single line left is still the
    // kill count.
    EXPECT_EQ(sink_->Calls.size(), 1u);  // not retried
}

TEST_F(WorldTest, PlayerObjectRecordsAreAskedForThePlayerEachTime) {
    LoadScene();
    // Only the player object is switched on. The UI flag stays false, so these five kinds must get
    // through without a UI manager.
    sink_->PlayerUnit = true;
    Request(K::PlayShotAnim, ReqPlayShotAnimBuffer{true});
    Request(K::OnFireShotGun, ReqOnFireShotGunBuffer{1.25f});
    Request(K::OnFireGun, ReqOnFireGunBuffer{engine::Entity::Null, 7});
    Request(K::OnReloadPlayer, ReqOnReloadPlayerBuffer{true, 30, 1.5f, WeaponType::Rifle, 0.0f});
    Request(K::OnStatusEffect, ReqOnStatusEffectBuffer{StatusEffectType::Frozen, 0.3f});
    Frame();
    // The numbers after the names are enum values where the record holds an enum: 3 for Rifle in
    // the reload line and 1 for Frozen in the status line.
    const std::vector<std::string> expected = {"PlayShotAnim", "OnFireShotGun 1.25", "OnFireGun 7",
                                               "OnReloadPlayer True 30 1.5 3 0", "SetPlayerStatusEffect 1 0.3"};
    EXPECT_EQ(sink_->Calls, expected);
}

// The same hit is sent twice, first without and then with a player object. The first is lost and
// must leave the revival unused, or the pet would be spent on a hit that nobody received.
TEST_F(WorldTest, PetRevivalIsMarkedUsedOnlyWhenThePlayerObjectTakesTheHit) {
    LoadScene();
    PlayerCompData player;
    // EntPlayer has to name the player's own entity, since the follow unit is expected to be
    // attached to it as owner.
    player.EntPlayer = Em().CreateEntity();
    Em().AddComponent(player.EntPlayer, player);
    Em().AddComponent(Em().CreateEntity(), PetRevivalCompData{engine::Entity{50, 1}, 0.5f, 3.0f, false});
    ReqOnDamagePlayerBuffer hit;
    hit.Damage = 30.0f;
    hit.HpRatio = 0.4f;
    hit.IsPetRevival = true;
    hit.PetReviveInvicTime = 3.0f;
    Request(K::OnDamagePlayer, hit);
    Frame();
    EXPECT_TRUE(sink_->Calls.empty());
    EXPECT_FALSE(Em().GetSingleton<PetRevivalCompData>().IsUsed);

    // The first record was consumed by its frame, so the hit must be requested again after the
    // player appears.
    sink_->PlayerUnit = true;
    Request(K::OnDamagePlayer, hit);
    Frame();
    // One hit with a revival yields three calls in a fixed order: the hit itself, the revival
    // sound, then the follow unit on the player.
    const std::vector<std::string> expected = {
        "OnDamagePlayer False 30 0.4 False True 3", "PlaySound 35 0",
        engine::Format::String("SetFollowUnit 7 {0}", player.EntPlayer.Index)};
    EXPECT_EQ(sink_->Calls, expected);
    EXPECT_TRUE(Em().GetSingleton<PetRevivalCompData>().IsUsed);
}

TEST_F(WorldTest, GainsCountSaveAndSoundOnlyWhileTheBridgedPlayerDataSystemRuns) {
    LoadScene();
    auto& system = world_.CreateSystem<PlayerDataManageSystemBase>(engine::SystemSlot::Unmanaged);
    sink_->PlayerDataSystem = &system;
    // The system exists and is bridged but switched off, which must count the same as having none:
    // no tween and no sound.
    system.Enabled = false;
    Request(K::OnGainDropItem, ReqOnGainDropItemBuffer{GoodsType::Gold, 5, 20});
    Frame();
    EXPECT_TRUE(sink_->Calls.empty());

    system.Enabled = true;
    Request(K::OnGainDropItem, ReqOnGainDropItemBuffer{GoodsType::Gold, 5, 20});
    Request(K::OnGainDropItem, ReqOnGainDropItemBuffer{GoodsType::Chip, 1, 3});
    Request(K::OnGainDropItem, ReqOnGainDropItemBuffer{GoodsType::None, 1, 3});
    Frame();
    // The tween starts from the total less the gain: 20 - 5 = 15 for gold and 3 - 1 = 2 for chips.
    // Each of the two plays its own sound, and the None record leaves no line at all.
    const std::vector<std::string> expected = {"TweenGainCount 1 15 20", "PlaySound 17 0", "TweenGainCount 3 2 3",
                                               "PlaySound 19 0"};
    EXPECT_EQ(sink_->Calls, expected);
}

// An item out of a box carries all its potions: a count of n heals n times the recovery, up to max HP.
TEST_F(WorldTest, APotionItemHealsItsCountTimesTheRecoveryUpToMaxHp) {
    LoadScene();
    auto& system = world_.CreateSystem<PlayerDataManageSystemBase>(engine::SystemSlot::Unmanaged);
    sink_->PlayerDataSystem = &system;
    system.Enabled = true;
    // Starts low enough for the first heal to fit: 10 + 20 = 30. The second would reach 30 + 90 =
    // 120, so it shows the cap at 100.
    SetPlayerHp(10.0f);
    Request(K::OnGainDropItem, ReqOnGainDropItemBuffer{GoodsType::PosionS, 2, 0});
    Frame();
    EXPECT_FLOAT_EQ(Em().GetSingleton<PlayerCompData>().Hp, 30.0f);  // 2 x 0.1 x 100
    Request(K::OnGainDropItem, ReqOnGainDropItemBuffer{GoodsType::PosionL, 3, 0});
    Frame();
    EXPECT_FLOAT_EQ(Em().GetSingleton<PlayerCompData>().Hp, 100.0f);  // 3 x 0.3 x 100 is capped
}

// A scale record has room for both a unit and a particle, and a None in either place suppresses
// that call. Thus the first scale record gives only SetFollowUnitScale and the second only
// SetFollowParticleScale.
TEST_F(WorldTest, FollowUnitRecordsPassOnlyTheirNamedKinds) {
    LoadScene();
    Request(K::SetFollowUnit, ReqSetFollowUnitBuffer{FollowUnitType::Pet, engine::Entity{9, 1}});
    Request(K::SetFollowUnitScale,
            ReqSetFollowUnitScaleBuffer{FollowUnitType::RedDragon, FollowParticleType::None, 2.5f, true});
    Request(K::SetFollowUnitScale,
            ReqSetFollowUnitScaleBuffer{FollowUnitType::None, FollowParticleType::RedDragon, 1.5f, false});
    Request(K::FollowUnitAction, ReqFollowUnitActionBuffer{FollowUnitActionType::Active_RedDragon});
    // Neither a player object nor a UI manager is set in this test, so the zoom, like the
    // follow-unit calls, must not depend on them.
    Request(K::CamZoom, ReqCamZoomBuffer{200});
    Frame();
    const std::vector<std::string> expected = {"SetFollowUnit 5 9", "SetFollowUnitScale 4 2.5 True",
                                               "SetFollowParticleScale 6 1.5 False", "DoFollowUnitAction 10",
                                               "ZoomCamera 200"};
    EXPECT_EQ(sink_->Calls, expected);
}

TEST_F(WorldTest, WithoutAnInstalledSceneSideNothingIsAskedAndBuffersStillEmpty) {
    LoadScene();
    // Removed after loading, while the recorder itself lives on. Its empty log therefore shows
    // that the dispatcher goes through the slot when it performs records, not through a pointer
    // kept from before.
    PortSlot<SceneRequestSink>::Install(nullptr);
    Request(K::PlayStopSound, ReqPlayStopSoundBuffer{SoundType::Click, true});
    Request(K::ParticleSpawn, ReqParticleSpawnBuffer{});
    Request(K::OnDamagePlayer, ReqOnDamagePlayerBuffer{});
    Frame();
    EXPECT_TRUE(sink_->Calls.empty());
    // Buffers must be cleared even with nobody to serve, otherwise records would pile up and burst
    // out when a scene side is installed later.
    EXPECT_EQ(Pending<ReqPlayStopSoundBuffer>(K::PlayStopSound), 0);
    EXPECT_EQ(Pending<ReqParticleSpawnBuffer>(K::ParticleSpawn), 0);
}

// Switches the UI manager on for the HUD tests. The override replaces the base set-up, so it has
// to call that explicitly before it loads the scene.
class EnemyHudTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        LoadScene();
        sink_->Ui = true;
    }
};

// Grade decides the call: a boss is shown by its table index, 3010, an elite is added by its
// entity index, 41, and a normal enemy gets no bar.
TEST_F(EnemyHudTest, SpawnsAndHitsAskTheHudByGradeInBufferOrder) {
    Request(K::Elite_or_Boss_Spawning, ReqEliteOrBossSpawningBuffer{engine::Entity{40, 1}, 3010, EnemyGrade::Boss});
    Request(K::Elite_or_Boss_Spawning, ReqEliteOrBossSpawningBuffer{engine::Entity{41, 2}, 2001, EnemyGrade::Elite});
    Request(K::Elite_or_Boss_Spawning, ReqEliteOrBossSpawningBuffer{engine::Entity{42, 1}, 2001, EnemyGrade::Normal});
    // The last flag asks for a damage number and the one before it marks death. The boss hit gives
    // the number and then the bar at 0.7; the elite goes from 0.5 to hidden; the normal enemy
    // shows just its number.
    Request(K::OnDamageEnemy, EnemyHit(EnemyGrade::Boss, 40, 0.7f, false, true));
    Request(K::OnDamageEnemy, EnemyHit(EnemyGrade::Elite, 41, 0.5f, false, false));
    Request(K::OnDamageEnemy, EnemyHit(EnemyGrade::Elite, 41, 0.0f, true, false));
    Request(K::OnDamageEnemy, EnemyHit(EnemyGrade::Normal, 42, 0.0f, true, true));
    Frame();
    const std::vector<std::string> expected = {
        "ShowBossHud 3010", "AddEliteHp 41",   "ShowDamageFloating 1 12 False", "SetBossHp 0.7",
        "SetEliteHp 41 0.5", "HideEliteHp 41", "ShowDamageFloating 1 12 False"};
    EXPECT_EQ(sink_->Calls, expected);
}

TEST_F(EnemyHudTest, BossKillIsReportedOnlyWhileThePlayerLivesAndOnlyWithAUi) {
    struct Case {
        bool ui;
        bool player;
        float playerHp;
        std::vector<std::string> calls;
    };
    // The rows share one world, and a player made by SetPlayerHp stays in it, so the row without a
    // player has to come first.
    const Case cases[] = {
        {true, false, 0.0f, {"HideBossHp"}},                  // no player component
        {true, true, 0.0f, {"HideBossHp"}},                   // the player is dead
        {true, true, 50.0f, {"OnBossKilled", "HideBossHp"}},  // reported, then the bar goes
        {false, true, 50.0f, {}},                             // no UI manager: the record is dropped
    };
    for (const Case& c : cases) {
        sink_->Ui = c.ui;
        // The log would otherwise still hold the lines of the previous row and the comparison
        // would fail.
        sink_->Calls.clear();
        if (c.player) SetPlayerHp(c.playerHp);
        Request(K::OnDamageEnemy, EnemyHit(EnemyGrade::Boss, 40, 0.0f, true, false));
        Frame();
        EXPECT_EQ(sink_->Calls, c.calls) << c.ui << " " << c.player << " " << c.playerHp;
    }
}

}  // namespace
}  // namespace world_test
