// The request dispatcher as the game runs it: records reach the sound, resource, UI and stage
// managers, the in-game panel and the system bridge; records whose manager is missing are dropped.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ecs/LocalToWorld.h"
#include "engine/ui/Image.h"
#include "enemies/EnemySpawnSystemBase.h"
#include "flow/DotsSystemManager.h"
#include "flow/GameMainManager.h"
#include "flow/GameSoundManager.h"
#include "flow/GameStageManager.h"
#include "flow/GameUIManager.h"
#include "flow/ParticleResArt.h"
#include "flow/ResourceManager.h"
#include "FlowWorldTest.h"
#include "game/common/HudProbe.h"
#include "ui/hud/UICtrl_BossAlert.h"
#include "widgets/tween/OstraTweenPosition.h"
#include "ui/hud/UIPanel_InGame.h"
#include "units/PlayerUnit.h"
#include "world/PlayerCompData.h"
#include "world/RequestRecords.h"
#include "world/TransformCacheCompData.h"

namespace flow_test {
namespace {

using K = MonoRequestType;

// Each test builds the managers it needs, calls LoadScene, queues records with Request and lets
// Frame run the dispatcher over them. Nothing is performed at the moment of Request, so every
// expectation about a record stands after a Frame.
class SceneDispatchTest : public FlowWorldTest {
protected:
    // With the scene's pools and templates of every particle kind.
    ResourceManager* MakeResourceManager() {
        // The pools are filled between BeginConstruction and EndConstruction, so the manager
        // already has its templates when construction closes. Adding the component outside this
        // bracket would leave it standing in the scene for a moment with nothing to spawn from.
        engine::Scene::BeginConstruction();
        auto* res = engine::Scene::CreateGameObject("ResourceManager")->AddComponent<ResourceManager>();
        ParticleResArt::Fill(*res);
        engine::Scene::EndConstruction();
        return res;
    }
};

// The manager outlives the world here. The map it points to is reached through the world's entity
// manager, so the pointer has to be cleared when the world goes, or the next use would read freed
// memory.
TEST_F(SceneDispatchTest, TheResourceManagerGetsTheCacheAndLetsGoOfItWithTheWorld) {
    ResourceManager* res = MakeResourceManager();
    {
        // A world of the test's own, in an inner scope: its destruction at the closing brace is
        // the event under test, and the fixture's world would still be alive at the last check.
        engine::World world;
        world.CreateSystemAt<ReqMonoTicketSystemBase>(engine::SystemSlot::Default, engine::GroupPosition::Tail);
        ResourceEntityScene::Load(world, world_test::SourceTemplateShapes());
        world.Update(1.0f / 64.0f, 1);
        // Checked first because the comparison below would also pass if both sides were null.
        ASSERT_NE(TransformCacheCompData::Map(world.GetEntityManager()), nullptr);
        EXPECT_EQ(res->EntityTransformMap, TransformCacheCompData::Map(world.GetEntityManager()));
    }
    EXPECT_EQ(res->EntityTransformMap, nullptr);
}

// Two kinds are queued in the opposite order to the one they must run in, then a second frame with
// no new request shows that the buffers were emptied. With n sounds played before, the count is n
// + 2 after the first frame and still n + 2 after the second.
TEST_F(SceneDispatchTest, RecordIsPerformedOnceInTheNextFrameInKindOrder) {
    MakeResourceManager();
    LoadScene();
    GameSoundManager* sound = GameSoundManager::Instance();
    // The baseline keeps sounds played before this point out of the result, since PlayedSince
    // returns what came after it.
    const size_t soundsBefore = sound->PlayedCount();
    // Recorded in reverse kind order: a particle with its sound (19) before a plain sound (2).
    ReqParticleSpawnBuffer particle;
    particle.ParticleType = ResEntityType::EnemyHit;
    particle.MngKey = 7;
    particle.SoundType = SoundType::BossAlarm;
    particle.UsePrefabRot = true;
    Request(K::ParticleSpawn, particle);
    Request(K::PlayStopSound, ReqPlayStopSoundBuffer{SoundType::Click, true});

    Frame();
    const auto played = sound->PlayedSince(soundsBefore);
    // Must stop the test on a wrong size, because the next lines index both elements.
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0].Sound, SoundType::Click);
    EXPECT_EQ(played[1].Sound, SoundType::BossAlarm);
    EXPECT_EQ(ResourceManager::Instance()->TicketParticleCount(), 1);
    // The particle is found again under the MngKey of its record, 7. at() throws if the record
    // made no ticket, so a missing binding fails the test here.
    const TicketParticle& bound = ResourceManager::Instance()->DotsTicketKeyDict.at(7)[0];
    EXPECT_EQ(bound.Particle->transform()->rotation(), engine::Math::Identity());  // the template's rotation

    Frame();
    EXPECT_EQ(sound->PlayedCount(), soundsBefore + 2);  // exactly once
}

// BgmLobby has the value zero, the same as a sound field nobody filled in. A particle record with
// that value must therefore count as silent, or each such effect would start the lobby music. The
// used count of 2 shows that the particles themselves still spawn.
TEST_F(SceneDispatchTest, ParticlesWithSoundZeroOrEmptyPlayNothing) {
    MakeResourceManager();
    LoadScene();
    GameSoundManager* sound = GameSoundManager::Instance();
    const size_t soundsBefore = sound->PlayedCount();
    for (SoundType none : {SoundType::BgmLobby, SoundType::Empty}) {
        ReqParticleSpawnBuffer particle;  // as every area hit box asks for its effect
        particle.ParticleType = ResEntityType::Explosion_Pistol;
        particle.SoundType = none;
        Request(K::ParticleSpawn, particle);
    }
    Frame();
    EXPECT_EQ(ResourceManager::Instance()->UsedCount(ResEntityType::Explosion_Pistol), 2);
    EXPECT_EQ(sound->PlayedCount(), soundsBefore);
    EXPECT_FALSE(sound->GetAudioSource(SoundType::BgmLobby)->isPlaying());
}

// The flag in the record chooses between play (true) and stop (false). Two sounds are started so
// that stopping one can be seen to leave the other alone.
TEST_F(SceneDispatchTest, StopSoundStopsAPlayingLoopAndLeavesTheOthers) {
    LoadScene();
    GameSoundManager* sound = GameSoundManager::Instance();
    Request(K::PlayStopSound, ReqPlayStopSoundBuffer{SoundType::Fire_Dragon_Loop, true});
    Request(K::PlayStopSound, ReqPlayStopSoundBuffer{SoundType::AS_IceDrone, true});
    Frame();
    // Without this, the later check that the loop is silent would also pass if it had never
    // started.
    ASSERT_TRUE(sound->GetAudioSource(SoundType::Fire_Dragon_Loop)->isPlaying());
    Request(K::PlayStopSound, ReqPlayStopSoundBuffer{SoundType::Fire_Dragon_Loop, false});
    Request(K::PlayStopSound, ReqPlayStopSoundBuffer{SoundType::Pet_Spark, false});  // not playing: nothing
    Frame();
    EXPECT_FALSE(sound->GetAudioSource(SoundType::Fire_Dragon_Loop)->isPlaying());
    EXPECT_TRUE(sound->GetAudioSource(SoundType::AS_IceDrone)->isPlaying());
    EXPECT_FALSE(sound->GetAudioSource(SoundType::Pet_Spark)->isPlaying());
    // The value one past the last sound gives null rather than a read outside the sources. Empty
    // is different: it has a source that can be asked, and PlaySound leaves it silent.
    EXPECT_EQ(sound->GetAudioSource(static_cast<SoundType>(SoundTypeCount)), nullptr);
    sound->PlaySound(SoundType::Empty);
    EXPECT_FALSE(sound->GetAudioSource(SoundType::Empty)->isPlaying());
}

// The particle is filed under its owner's entity index, and a release must match both key and
// scope. Asking for index + 1 leaves the count at 1 even with scope All; the right index with the
// narrower StatusEffect scope takes it to 0, since SE_Burning falls under that scope.
TEST_F(SceneDispatchTest, TicketParticlesAreReleasedByKeyAndScope) {
    MakeResourceManager();
    LoadScene();
    const engine::Entity owner = Em().CreateEntity();
    Em().AddComponent(owner, engine::LocalToWorld{});
    ReqParticleSpawnBuffer particle;
    particle.EntOwner = owner;
    particle.ParticleType = ResEntityType::SE_Burning;
    particle.MngKey = owner.Index;
    particle.Rot = engine::Math::RotateY(1.0f);
    Request(K::ParticleSpawn, particle);
    Request(K::ParticleDestroy_All, ReqParticleDestroyAllBuffer{owner.Index + 1, EffectDestroyScope::All});
    Frame();
    EXPECT_EQ(ResourceManager::Instance()->TicketParticleCount(), 1);  // another key released nothing

    Request(K::ParticleDestroy_All, ReqParticleDestroyAllBuffer{owner.Index, EffectDestroyScope::StatusEffect});
    Frame();
    EXPECT_EQ(ResourceManager::Instance()->TicketParticleCount(), 0);
}

// The records go to managers this test does not make. They must neither crash nor wait in their
// buffers: a record kept there would be performed late, on a manager that appears in some later
// frame.
TEST_F(SceneDispatchTest, WithoutTheirManagersRecordsAreDroppedAndNoManagerIsMade) {
    LoadScene();
    GameSoundManager* sound = GameSoundManager::Instance();
    const size_t soundsBefore = sound->PlayedCount();
    // No stage manager, so no player object; no bridge; no UI manager; no resource manager.
    Request(K::PlayShotAnim, ReqPlayShotAnimBuffer{});
    Request(K::OnFireGun, ReqOnFireGunBuffer{engine::Entity::Null, 5});
    Request(K::SetFollowUnit, ReqSetFollowUnitBuffer{FollowUnitType::Pet, engine::Entity{1, 1}});
    Request(K::OnChangeKillCnt, ReqOnChangeKillCntBuffer{12});
    Request(K::OnGainDropItem, ReqOnGainDropItemBuffer{GoodsType::Gold, 5, 20});
    ReqParticleSpawnBuffer particle;
    particle.ParticleType = ResEntityType::EnemyHit;
    particle.MngKey = 3;
    Request(K::ParticleSpawn, particle);
    Request(K::ParticleRotate, ReqParticleRotateBuffer{3, ResEntityType::EnemyHit, engine::Math::RotateY(1.0f)});
    Request(K::ParticleScale, ReqParticleScaleBuffer{3, ResEntityType::EnemyHit, 2.0f});
    Request(K::ParticleDestroy, ReqParticleDestroyBuffer{3, ResEntityType::EnemyHit});
    Request(K::ParticleDestroy_All, ReqParticleDestroyAllBuffer{3, EffectDestroyScope::All});
    Frame();
    EXPECT_EQ(sound->PlayedCount(), soundsBefore);
    EXPECT_EQ(ResourceManager::Instance(), nullptr);  // a scene manager: never made on access
    EXPECT_EQ(GameStageManager::Instance(), nullptr);
    // The buffers are empty although nothing could handle the records, so dropping means consumed,
    // not skipped.
    EXPECT_EQ(Pending<ReqPlayShotAnimBuffer>(K::PlayShotAnim), 0);
    EXPECT_EQ(Pending<ReqOnGainDropItemBuffer>(K::OnGainDropItem), 0);
    EXPECT_EQ(Pending<ReqParticleSpawnBuffer>(K::ParticleSpawn), 0);
    EXPECT_EQ(Pending<ReqParticleDestroyAllBuffer>(K::ParticleDestroy_All), 0);
    Frame();
    EXPECT_EQ(sound->PlayedCount(), soundsBefore);  // not retried
}

// Unlike the test above, the bridge and the UI both exist, so the gain is dropped because of the
// system's state and not for want of a receiver.
TEST_F(SceneDispatchTest, GainWhileThePlayerDataSystemIsDisabledIsDropped) {
    LoadScene();
    auto* bridge = engine::Scene::CreateGameObject("Dots")->AddComponent<DotsSystemManager>();
    GameUIManager* ui = game_test::HudProbe::MakeUi();
    ASSERT_EQ(DotsSystemManager::Instance(), bridge);
    const size_t soundsBefore = GameSoundManager::Instance()->PlayedCount();
    Request(K::OnGainDropItem, ReqOnGainDropItemBuffer{GoodsType::Gold, 5, 20});
    Frame();
    EXPECT_FALSE(ui->PnInGame->GainGold.GoGain->activeSelf());
    EXPECT_EQ(ui->PnInGame->GainGold.OtwGainCnt->GetValue(), 0);
    EXPECT_EQ(GameSoundManager::Instance()->PlayedCount(), soundsBefore);
}

// Adds the in-game panel and a stage manager to the loaded scene. The pointers are for looking
// only; the tests do not delete what they point to.
class EnemyHudTest : public FlowWorldTest {
protected:
    void SetUp() override {
        FlowWorldTest::SetUp();
        LoadScene();
        ui_ = game_test::HudProbe::MakeUi();
        panel_ = ui_->PnInGame;
        stage_ = engine::Scene::CreateGameObject("Stage")->AddComponent<GameStageManager>();
    }
    GameUIManager* ui_ = nullptr;
    UIPanel_InGame* panel_ = nullptr;
    GameStageManager* stage_ = nullptr;
};

// The bar starts full at 1.0, and both hits land in one drain: 0.7 first, then 0.4. Run in reverse
// they would leave 0.7. Only the first hit passes true as its last argument, and exactly one
// damage number appears.
TEST_F(EnemyHudTest, BossSpawnShowsBarAndAlertAndHitsSetTheRatioInBufferOrder) {
    Request(K::Elite_or_Boss_Spawning, ReqEliteOrBossSpawningBuffer{engine::Entity{40, 1}, 3010, EnemyGrade::Boss});
    Frame();
    EXPECT_TRUE(panel_->GoBossHpBar->activeSelf());
    EXPECT_EQ(panel_->ImgBossHp->fillAmount(), 1.0f);
    EXPECT_TRUE(panel_->CtrlBossAlert->OtwBossAlert->gameObject()->activeSelf());  // the banner slides in

    Request(K::OnDamageEnemy, EnemyHit(EnemyGrade::Boss, 40, 0.7f, false, true));
    Request(K::OnDamageEnemy, EnemyHit(EnemyGrade::Boss, 40, 0.4f, false, false));
    Frame();
    EXPECT_FLOAT_EQ(panel_->ImgBossHp->fillAmount(), 0.4f);  // the second record wins
    const auto shown = game_test::HudProbe::ShownNumbers(*panel_);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].Text, "12");
    EXPECT_EQ(shown[0].Anchor, (engine::float3{1.0f, 2.0f, 3.0f}));
}

// A boss period with a boss out, then a timed period: the boss's death ends the boss period once,
// however often it is reported in a drain, and only while the player lives.
TEST_F(EnemyHudTest, BossKillEndsTheBossPeriodOnceAndOnlyWhileThePlayerLives) {
    // Both cases start with two periods and report the death twice. At 0 hp both periods stay; at
    // 50 hp one is left. If each report ended a period, the second case would leave 0.
    struct Case {
        float playerHp;
        size_t periodsLeft;
    };
    Ostra79::TableEnemy bossRow;
    bossRow.ENEMY_INDEX = 1051;
    bossRow.GRADE = 3;
    data_->TableEnemy.Add(bossRow.ENEMY_INDEX, bossRow);
    Ostra79::TableSpawnPeriod bossPeriod;
    bossPeriod.SPAWN_PERIOD_INDEX = 105;
    bossPeriod.IS_BOSS_PERIOD = 1;
    Ostra79::TableSpawnPeriod timed;
    timed.SPAWN_PERIOD_INDEX = 106;
    timed.DURATION = 60.0f;
    auto* main = engine::Scene::CreateGameObject("Main")->AddComponent<GameMainManager>();
    // A player object is present in both cases, so the hp in the player's data is what decides,
    // not a missing player.
    main->CurrPlayer = engine::Scene::CreateGameObject("Player")->AddComponent<PlayerUnit>();
    auto* dots = engine::Scene::CreateGameObject("Dots")->AddComponent<DotsSystemManager>();
    dots->EnemySpawnSystem = &world_.CreateSystem<EnemySpawnSystemBase>(engine::SystemSlot::Default);
    for (const Case c : {Case{0.0f, 2}, Case{50.0f, 1}}) {
        SCOPED_TRACE(c.playerHp);
        SetPlayerHp(c.playerHp);
        // The first case leaves its two periods in the queue, so without this reset the second
        // would start with four.
        stage_->SpawnPeriodQueue = {};
        // The queue holds pointers to these local rows, which is why they are declared outside the
        // loop.
        stage_->SpawnPeriodQueue.push(&bossPeriod);
        stage_->SpawnPeriodQueue.push(&timed);
        ASSERT_TRUE(stage_->SpawnBoss(bossRow.ENEMY_INDEX));
        // No spawning record is sent here, so the bar is shown by hand; otherwise finding it
        // hidden afterwards would prove nothing. It is hidden in both cases, even when the period
        // does not end.
        panel_->GoBossHpBar->SetActive(true);
        Request(K::OnDamageEnemy, EnemyHit(EnemyGrade::Boss, 40, 0.0f, true, false));
        Request(K::OnDamageEnemy, EnemyHit(EnemyGrade::Boss, 40, 0.0f, true, false));
        Frame();
        EXPECT_FALSE(panel_->GoBossHpBar->activeSelf());
        EXPECT_EQ(stage_->SpawnPeriodQueue.size(), c.periodsLeft);
        // Ends what the stage started in this case, so that it does not run on into the next one.
        stage_->StopStageRoutines();
    }
}

// Two spawning records arrive but one bar is taken: the Normal grade gets none, and an elite does
// not raise the boss banner.
TEST_F(EnemyHudTest, EliteBarFollowsHitsAndDeathHidesItWithoutANumber) {
    Request(K::Elite_or_Boss_Spawning, ReqEliteOrBossSpawningBuffer{engine::Entity{41, 2}, 2001, EnemyGrade::Elite});
    Request(K::Elite_or_Boss_Spawning, ReqEliteOrBossSpawningBuffer{engine::Entity{42, 1}, 2001, EnemyGrade::Normal});
    Frame();
    ASSERT_TRUE(panel_->CtrlEliteHpArr[0]->gameObject()->activeSelf());
    EXPECT_EQ(panel_->CtrlEliteHpArr[0]->EnemyEntity, (engine::Entity{41, 2}));
    EXPECT_FALSE(panel_->CtrlEliteHpArr[1]->gameObject()->activeSelf());
    EXPECT_FALSE(panel_->CtrlBossAlert->OtwBossAlert->gameObject()->activeSelf());

    Request(K::OnDamageEnemy, EnemyHit(EnemyGrade::Elite, 41, 0.5f, false, false));
    Frame();
    // The elite bar moves to its new ratio through a tween, so the tweens are run to their end
    // before the fill is read.
    game_test::HudProbe::FinishTweens();
    EXPECT_FLOAT_EQ(game_test::HudProbe::Fill(panel_->CtrlEliteHpArr[0]->ImgHp), 0.5f);
    Request(K::OnDamageEnemy, EnemyHit(EnemyGrade::Elite, 41, 0.0f, true, false));
    Frame();
    EXPECT_FALSE(panel_->CtrlEliteHpArr[0]->gameObject()->activeSelf());
    // Hiding is not enough: the bar must also let go of its entity, or it would still belong to a
    // dead elite.
    EXPECT_FALSE(panel_->CtrlEliteHpArr[0]->IsBound());
    EXPECT_TRUE(game_test::HudProbe::ShownNumbers(*panel_).empty());
}

// The records carry totals, not increments: 3 and then 4 in one drain show 4, not 7.
TEST_F(EnemyHudTest, KillCountReachesThePanel) {
    Request(K::OnChangeKillCnt, ReqOnChangeKillCntBuffer{3});
    Request(K::OnChangeKillCnt, ReqOnChangeKillCntBuffer{4});
    Frame();
    EXPECT_EQ(game_test::HudProbe::Text(panel_->TxtKillCnt), "4");
}

// Has no fixture, so the first two checks rely on earlier tests having left no manager behind.
TEST(SceneManagerBaseTest, TheStageManagerIsKeptAndTheResourceManagerBelongsToItsScene) {
    EXPECT_EQ(ResourceManager::Instance(), nullptr);
    EXPECT_EQ(GameStageManager::Instance(), nullptr);
    auto* stage = engine::Scene::CreateGameObject("GameStageManager")->AddComponent<GameStageManager>();
    auto* res = engine::Scene::CreateGameObject("ResourceManager")->AddComponent<ResourceManager>();
    EXPECT_EQ(GameStageManager::Instance(), stage);
    EXPECT_TRUE(stage->gameObject()->isDontDestroyOnLoad());
    EXPECT_EQ(ResourceManager::Instance(), res);
    EXPECT_FALSE(res->gameObject()->isDontDestroyOnLoad());
    // With no fixture to tear the scene down, the test clears it itself. Managers left here would
    // break tests that expect Instance() to be null.
    engine::Scene::Clear();
}

}  // namespace
}  // namespace flow_test
