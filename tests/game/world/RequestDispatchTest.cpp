// The request dispatcher: ticket set-up on the baked scene, the one-frame road of a record from a
// begin-simulation buffer to the scene side, kind order, empty buffers afterwards, records whose
// target is missing, and the HUD effects of enemy records.
#include <gtest/gtest.h>

#include <bit>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ecs/LocalToWorld.h"
#include "engine/ui/Image.h"
#include "flow/GameSoundManager.h"
#include "flow/GameStageManager.h"
#include "flow/GameUIManager.h"
#include "flow/ResourceManager.h"
#include "game/common/HudProbe.h"
#include "ui/hud/UICtrl_BossAlert.h"
#include "widgets/tween/OstraTweenPosition.h"
#include "ui/hud/UIPanel_InGame.h"
#include "world/CollRecdBuffer.h"
#include "world/CollRecdResetBuffer.h"
#include "world/DotsSystemManager.h"
#include "world/PlayerCompData.h"
#include "world/RandomGenerator.h"
#include "world/RequestRecords.h"
#include "world/ResEnemyEntityBuffer.h"
#include "world/ResourceAuthoring.h"
#include "world/ResourceBaker.h"
#include "world/ResourceTag.h"
#include "world/TransformCacheCompData.h"
#include "WorldTestFixture.h"

namespace world_test {
namespace {

using K = MonoRequestType;

template <class Rec>
bool HasOnlyBuffer(engine::EntityManager& em, engine::Entity ticket) {
    return em.Exists(ticket) && em.HasBuffer<Rec>(ticket);
}

TEST_F(WorldTest, SceneBakesTemplatesAndOneUpdateMakesTheTicketsAndCache) {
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
    ASSERT_EQ(enemies.Length(), static_cast<int>(ResourceEntityScene::EnemyPrefabNames().size()));
    EXPECT_EQ(enemies[0].PrefabName, std::string_view("Chef"));
    EXPECT_EQ(enemies[enemies.Length() - 1].PrefabName, std::string_view("Boss_10"));
    for (const ResEnemyEntityBuffer& e : enemies) EXPECT_TRUE(e.IsValid());

    const int before = Em().EntityCount();
    Frame();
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
    EXPECT_GE(cache->bucket_count(), ReqMonoTicketSystemBase::TransformCacheCapacity);
    EXPECT_EQ(ResourceManager::Instance()->TransformCache, cache);

    Frame();
    EXPECT_EQ(Em().EntityCount(), before + 26);  // made once
}

TEST_F(WorldTest, BakedGeneratorStartsFromTheSeedBeforeItsFirstStep) {
    LoadScene();
    engine::MathRandom& random = Em().GetSingletonRW<RandomGenerator>().Random;
    ASSERT_EQ(random.state, 270369u);
    const float expected = std::bit_cast<float>(0x3F800000u | (270369u >> 9)) - 1.0f;
    EXPECT_EQ(random.NextFloat(), expected);
    uint32_t s = 270369u;
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    EXPECT_EQ(random.state, s);
}

TEST_F(WorldTest, EmptyEnemyListBakesAnEmptyBuffer) {
    engine::GameObject* object = engine::Scene::CreateGameObject("Authoring");
    auto* authoring = object->AddComponent<ResourceAuthoring>();
    const engine::Entity e = ResourceBaker(Em()).Bake(*authoring);
    EXPECT_TRUE(Em().HasBuffer<ResEnemyEntityBuffer>(e));
    EXPECT_EQ(Em().GetBuffer<ResEnemyEntityBuffer>(e).Length(), 0);
}

TEST_F(WorldTest, MissingPlayerTemplateMakesTheTicketsOnceAndLogsOnce) {
    engine::GameObject* object = engine::Scene::CreateGameObject("Authoring");
    ResourceAuthoring* authoring = ResourceEntityScene::BuildAuthoring(*object, Shapes());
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
    engine::Log::Unsubscribe(sub);
    EXPECT_EQ(Em().EntityCount(), count);
    EXPECT_EQ(errors, 1);
    EXPECT_FALSE(Res().IsReady());
    EXPECT_FALSE(Res().EntReq_PlayShotAnim.IsNull());
}

TEST_F(WorldTest, NothingHappensBeforeTheResourceEntityExists) {
    Frame();
    EXPECT_EQ(Em().EntityCount(), 0);
    EXPECT_FALSE(dispatcher_->ResMng.IsReady());
}

TEST_F(WorldTest, RecordIsPerformedOnceInTheNextFrameInKindOrderAndBuffersEmpty) {
    LoadScene();
    GameSoundManager* sound = GameSoundManager::Instance();
    const size_t soundsBefore = sound->PlayedSounds().size();
    // Recorded in reverse kind order: a particle with its sound (19) before a plain sound (2).
    ReqParticleSpawnBuffer particle;
    particle.ParticleType = ResEntityType::EnemyHit;
    particle.MngKey = 7;
    particle.SoundType = SoundType::BossAlarm;
    particle.UsePrefabRot = true;
    Request(K::ParticleSpawn, particle);
    Request(K::PlayStopSound, ReqPlayStopSoundBuffer{SoundType::Click, true});
    EXPECT_EQ(Pending<ReqPlayStopSoundBuffer>(K::PlayStopSound), 0);  // not before the next playback

    Frame();
    const auto& played = sound->PlayedSounds();
    ASSERT_EQ(played.size(), soundsBefore + 2);
    EXPECT_EQ(played[soundsBefore].Sound, SoundType::Click);
    EXPECT_EQ(played[soundsBefore + 1].Sound, SoundType::BossAlarm);
    EXPECT_EQ(ResourceManager::Instance()->TicketParticleCount(), 1);
    EXPECT_TRUE(ResourceManager::Instance()->TicketParticles().at(7)[0].KeepsTemplateRotation);
    EXPECT_EQ(Pending<ReqPlayStopSoundBuffer>(K::PlayStopSound), 0);
    EXPECT_EQ(Pending<ReqParticleSpawnBuffer>(K::ParticleSpawn), 0);
    // A ticket particle without an owner adds nothing to the cache.
    EXPECT_TRUE(TransformCacheCompData::Map(Em())->empty());

    Frame();
    EXPECT_EQ(sound->PlayedSounds().size(), soundsBefore + 2);  // exactly once
}

TEST_F(WorldTest, ParticlesWithSoundZeroOrEmptyPlayNothing) {
    LoadScene();
    GameSoundManager* sound = GameSoundManager::Instance();
    const size_t soundsBefore = sound->PlayedSounds().size();
    for (SoundType none : {SoundType::BgmLobby, SoundType::Empty}) {
        ReqParticleSpawnBuffer particle;  // as every area hit box asks for its effect
        particle.ParticleType = ResEntityType::Explosion_Pistol;
        particle.SoundType = none;
        Request(K::ParticleSpawn, particle);
    }
    Frame();
    EXPECT_EQ(ResourceManager::Instance()->TicketParticleCount(), 2);
    EXPECT_EQ(sound->PlayedSounds().size(), soundsBefore);
    EXPECT_FALSE(sound->GetAudioSource(SoundType::BgmLobby)->isPlaying());
}

TEST_F(WorldTest, StopSoundStopsAPlayingLoopAndLeavesTheOthers) {
    LoadScene();
    GameSoundManager* sound = GameSoundManager::Instance();
    Request(K::PlayStopSound, ReqPlayStopSoundBuffer{SoundType::Fire_Dragon_Loop, true});
    Request(K::PlayStopSound, ReqPlayStopSoundBuffer{SoundType::AS_IceDrone, true});
    Frame();
    ASSERT_TRUE(sound->GetAudioSource(SoundType::Fire_Dragon_Loop)->isPlaying());
    Request(K::PlayStopSound, ReqPlayStopSoundBuffer{SoundType::Fire_Dragon_Loop, false});
    Request(K::PlayStopSound, ReqPlayStopSoundBuffer{SoundType::Pet_Spark, false});  // not playing: nothing
    Frame();
    EXPECT_FALSE(sound->GetAudioSource(SoundType::Fire_Dragon_Loop)->isPlaying());
    EXPECT_TRUE(sound->GetAudioSource(SoundType::AS_IceDrone)->isPlaying());
    EXPECT_FALSE(sound->GetAudioSource(SoundType::Pet_Spark)->isPlaying());
    EXPECT_EQ(sound->GetAudioSource(static_cast<SoundType>(SoundTypeCount)), nullptr);
    sound->PlaySound(SoundType::Empty);
    EXPECT_FALSE(sound->GetAudioSource(SoundType::Empty)->isPlaying());
}

TEST_F(WorldTest, ParticleOwnerIsCachedWithItsWorldMatrix) {
    LoadScene();
    const engine::Entity owner = Em().CreateEntity();
    engine::LocalToWorld world;
    world.Value = engine::Math::TRS(engine::float3(4.0f, 0.0f, 2.0f), engine::Math::Identity(), 1.0f);
    Em().AddComponent(owner, world);
    ReqParticleSpawnBuffer particle;
    particle.EntOwner = owner;
    particle.ParticleType = ResEntityType::SE_Burning;
    particle.MngKey = owner.Index;
    particle.Rot = engine::Math::RotateY(1.0f);
    Request(K::ParticleSpawn, particle);
    Request(K::ParticleDestroy_All, ReqParticleDestroyAllBuffer{owner.Index + 1, EffectDestroyScope::All});
    Frame();
    const TransformCacheMap& cache = *TransformCacheCompData::Map(Em());
    ASSERT_EQ(cache.count(owner), 1u);
    EXPECT_EQ(engine::Math::Translation(cache.at(owner)), engine::float3(4.0f, 0.0f, 2.0f));
    EXPECT_EQ(ResourceManager::Instance()->TicketParticleCount(), 1);  // another key released nothing

    Request(K::ParticleDestroy_All, ReqParticleDestroyAllBuffer{owner.Index, EffectDestroyScope::StatusEffect});
    Frame();
    EXPECT_EQ(ResourceManager::Instance()->TicketParticleCount(), 0);
}

TEST_F(WorldTest, RecordsWithoutTheirSceneTargetAreDropped) {
    LoadScene();
    GameSoundManager* sound = GameSoundManager::Instance();
    const size_t soundsBefore = sound->PlayedSounds().size();
    // No stage manager, so no player object; no bridge; no UI manager.
    Request(K::PlayShotAnim, ReqPlayShotAnimBuffer{});
    Request(K::OnFireGun, ReqOnFireGunBuffer{engine::Entity::Null, 5});
    Request(K::SetFollowUnit, ReqSetFollowUnitBuffer{FollowUnitType::Pet, engine::Entity{1, 1}});
    Request(K::OnChangeKillCnt, ReqOnChangeKillCntBuffer{12});
    Request(K::OnGainDropItem, ReqOnGainDropItemBuffer{GoodsType::Gold, 5, 20});
    Frame();
    EXPECT_EQ(sound->PlayedSounds().size(), soundsBefore);
    EXPECT_EQ(Pending<ReqPlayShotAnimBuffer>(K::PlayShotAnim), 0);
    EXPECT_EQ(Pending<ReqOnGainDropItemBuffer>(K::OnGainDropItem), 0);
    Frame();
    EXPECT_EQ(sound->PlayedSounds().size(), soundsBefore);  // not retried
}

TEST_F(WorldTest, GainWhileThePlayerDataSystemIsDisabledIsDropped) {
    LoadScene();
    auto* bridge = engine::Scene::CreateGameObject("Dots")->AddComponent<DotsSystemManager>();
    GameUIManager* ui = game_test::HudProbe::MakeUi();
    ASSERT_EQ(DotsSystemManager::Instance(), bridge);
    const size_t soundsBefore = GameSoundManager::Instance()->PlayedSounds().size();
    Request(K::OnGainDropItem, ReqOnGainDropItemBuffer{GoodsType::Gold, 5, 20});
    Frame();
    EXPECT_FALSE(ui->PnInGame->GainGold.GoGain->activeSelf());
    EXPECT_EQ(ui->PnInGame->GainGold.OtwGainCnt->GetValue(), 0);
    EXPECT_EQ(GameSoundManager::Instance()->PlayedSounds().size(), soundsBefore);
}

class EnemyHudTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        LoadScene();
        ui_ = game_test::HudProbe::MakeUi();
        panel_ = ui_->PnInGame;
        stage_ = engine::Scene::CreateGameObject("Stage")->AddComponent<GameStageManager>();
    }
    void SetPlayerHp(float hp) {
        PlayerCompData player;
        player.Hp = hp;
        player.MaxHp = 100.0f;
        if (!Em().HasSingleton<PlayerCompData>()) Em().AddComponent(Em().CreateEntity(), player);
        Em().SetSingleton(player);
    }
    static ReqOnDamageEnemyBuffer Hit(EnemyGrade tier, int index, float ratio, bool death, bool show) {
        ReqOnDamageEnemyBuffer r;
        r.Damage = 12.0f;
        r.PosDamage = {1.0f, 2.0f, 3.0f};
        r.Tier = tier;
        r.EnemyEntityIdx = index;
        r.HpRatio = ratio;
        r.WithDeath = death;
        r.IsShowDamage = show;
        return r;
    }
    GameUIManager* ui_ = nullptr;
    UIPanel_InGame* panel_ = nullptr;
    GameStageManager* stage_ = nullptr;
};

TEST_F(EnemyHudTest, BossSpawnShowsBarAndAlertAndHitsSetTheRatioInBufferOrder) {
    Request(K::Elite_or_Boss_Spawning, ReqEliteOrBossSpawningBuffer{engine::Entity{40, 1}, 3010, EnemyGrade::Boss});
    Frame();
    EXPECT_TRUE(panel_->GoBossHpBar->activeSelf());
    EXPECT_EQ(panel_->ImgBossHp->fillAmount(), 1.0f);
    EXPECT_TRUE(panel_->CtrlBossAlert->OtwBossAlert->gameObject()->activeSelf());  // the banner slides in

    Request(K::OnDamageEnemy, Hit(EnemyGrade::Boss, 40, 0.7f, false, true));
    Request(K::OnDamageEnemy, Hit(EnemyGrade::Boss, 40, 0.4f, false, false));
    Frame();
    EXPECT_FLOAT_EQ(panel_->ImgBossHp->fillAmount(), 0.4f);  // the second record wins
    const auto shown = game_test::HudProbe::ShownNumbers(*panel_);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].Text, "12");
    EXPECT_EQ(shown[0].Anchor, (engine::float3{1.0f, 2.0f, 3.0f}));
}

TEST_F(EnemyHudTest, BossKillIsReportedOnlyWhileThePlayerLives) {
    struct Case {
        float playerHp;
        int kills;
    };
    for (const Case c : {Case{0.0f, 0}, Case{50.0f, 1}}) {
        SetPlayerHp(c.playerHp);
        const int before = stage_->BossKilledCount();
        panel_->GoBossHpBar->SetActive(true);
        Request(K::OnDamageEnemy, Hit(EnemyGrade::Boss, 40, 0.0f, true, false));
        Frame();
        EXPECT_FALSE(panel_->GoBossHpBar->activeSelf());
        EXPECT_EQ(stage_->BossKilledCount() - before, c.kills) << c.playerHp;
    }
}

TEST_F(EnemyHudTest, EliteBarFollowsHitsAndDeathHidesItWithoutANumber) {
    Request(K::Elite_or_Boss_Spawning, ReqEliteOrBossSpawningBuffer{engine::Entity{41, 2}, 2001, EnemyGrade::Elite});
    Request(K::Elite_or_Boss_Spawning, ReqEliteOrBossSpawningBuffer{engine::Entity{42, 1}, 2001, EnemyGrade::Normal});
    Frame();
    ASSERT_TRUE(panel_->CtrlEliteHpArr[0]->gameObject()->activeSelf());
    EXPECT_EQ(panel_->CtrlEliteHpArr[0]->EnemyEntity, (engine::Entity{41, 2}));
    EXPECT_FALSE(panel_->CtrlEliteHpArr[1]->gameObject()->activeSelf());
    EXPECT_FALSE(panel_->CtrlBossAlert->OtwBossAlert->gameObject()->activeSelf());

    Request(K::OnDamageEnemy, Hit(EnemyGrade::Elite, 41, 0.5f, false, false));
    Frame();
    game_test::HudProbe::FinishTweens();
    EXPECT_FLOAT_EQ(game_test::HudProbe::Fill(panel_->CtrlEliteHpArr[0]->ImgHp), 0.5f);
    Request(K::OnDamageEnemy, Hit(EnemyGrade::Elite, 41, 0.0f, true, false));
    Frame();
    EXPECT_FALSE(panel_->CtrlEliteHpArr[0]->gameObject()->activeSelf());
    EXPECT_FALSE(panel_->CtrlEliteHpArr[0]->IsBound());
    EXPECT_TRUE(game_test::HudProbe::ShownNumbers(*panel_).empty());
}

TEST_F(EnemyHudTest, KillCountReachesThePanel) {
    Request(K::OnChangeKillCnt, ReqOnChangeKillCntBuffer{3});
    Request(K::OnChangeKillCnt, ReqOnChangeKillCntBuffer{4});
    Frame();
    EXPECT_EQ(game_test::HudProbe::Text(panel_->TxtKillCnt), "4");
}

}  // namespace
}  // namespace world_test
