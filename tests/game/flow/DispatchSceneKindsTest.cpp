// The dispatcher's effects, through the scene side the game installs, on the player object, the
// follow units, the camera, the gained-goods counters, and the transform cache's upkeep.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ecs/LocalToWorld.h"
#include "engine/ecs/LocalTransform.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Camera.h"
#include "flow/DotsSystemManager.h"
#include "flow/GameCameraManager.h"
#include "flow/GameMainManager.h"
#include "flow/GameSoundManager.h"
#include "flow/GameStageManager.h"
#include "flow/GameUIManager.h"
#include "FlowWorldTest.h"
#include "engine/ui/Image.h"
#include "game/common/HudProbe.h"
#include "ui/hud/UICtrl_Ammo.h"
#include "ui/hud/UIPanel_InGame.h"
#include "units/PlayerUnit.h"
#include "world/PlayerCompData.h"
#include "world/PlayerDataManageSystemBase.h"
#include "world/RequestRecords.h"
#include "world/TransformCacheCompData.h"
#include "world/TransformCacheRefreshSystem.h"
#include "world/skills/PetRevivalCompData.h"

namespace flow_test {
namespace {

using K = MonoRequestType;

// The tests follow one path: Request puts a record in its buffer, Frame lets the dispatcher handle
// it, and the effect is read from the scene objects SetUp made. The unit, the HUD panel and the
// bridge are plain pointers to components that belong to their game objects.
class SceneKindsTest : public FlowWorldTest {
protected:
    void SetUp() override {
        FlowWorldTest::SetUp();
        LoadScene();
        engine::Scene::CreateGameObject("Stage")->AddComponent<GameStageManager>();
        main_ = engine::Scene::CreateGameObject("Main")->AddComponent<GameMainManager>();
        unit_ = engine::Scene::CreateGameObject("PlayerUnit")->AddComponent<PlayerUnit>();
        main_->CurrPlayer = unit_;
        ui_ = game_test::HudProbe::MakeUi();
        panel_ = ui_->PnInGame;
        bridge_ = engine::Scene::CreateGameObject("Dots")->AddComponent<DotsSystemManager>();
    }
    size_t SoundMark() const { return GameSoundManager::Instance()->PlayedCount(); }
    // Looks only at sounds from the mark on, so the mark has to be taken before the Frame whose
    // sounds are meant; otherwise they would lie before it and not be found.
    bool PlayedSince(size_t mark, SoundType sound) const {
        for (const auto& p : GameSoundManager::Instance()->PlayedSince(mark)) {
            if (p.Sound == sound) return true;
        }
        return false;
    }
    GameMainManager* main_ = nullptr;
    PlayerUnit* unit_ = nullptr;
    GameUIManager* ui_ = nullptr;
    UIPanel_InGame* panel_ = nullptr;
    DotsSystemManager* bridge_ = nullptr;
};

TEST_F(SceneKindsTest, PlayerObjectRecordsReachThePlayerEachTime) {
    data_->EquippedWeapon = static_cast<int>(WeaponType::Katana);
    unit_->UnitAnimator = unit_->gameObject()->AddComponent<engine::Animator>();
    unit_->FxBundle.Fx_ShotGun_Muzzle = engine::Scene::CreateGameObject("Muzzle")->AddComponent<engine::ParticleSystem>();
    // Three shot records in one frame, with the flag set on the middle one alone; the katana ends
    // in the same attack state for both values.
    for (int i = 0; i < 3; ++i) Request(K::PlayShotAnim, ReqPlayShotAnimBuffer{i == 1});
    Request(K::OnFireGun, ReqOnFireGunBuffer{engine::Entity::Null, 7});
    Request(K::OnReloadPlayer, ReqOnReloadPlayerBuffer{true, 30, 1.5f, WeaponType::Rifle, 0.0f});
    Request(K::OnStatusEffect, ReqOnStatusEffectBuffer{StatusEffectType::Frozen, 0.3f});
    Request(K::OnFireShotGun, ReqOnFireShotGunBuffer{1.25f});
    const size_t mark = SoundMark();
    Frame();
    EXPECT_TRUE(unit_->UnitAnimator->IsInState("attack", 1));  // the katana's swing, whatever the flag
    // The reload that follows the shot starts the gauge from full; the count stays at the shot's.
    EXPECT_EQ(game_test::HudProbe::Text(panel_->CtrlAmmo->TxtAmmoCnt), "7");
    EXPECT_FLOAT_EQ(panel_->CtrlAmmo->ImgReloading->fillAmount(), 1.0f);
    EXPECT_EQ(unit_->CurrSEType, StatusEffectType::Frozen);
    // The record's amount of 0.3 is kept negated, as a value to add to the speed.
    EXPECT_FLOAT_EQ(unit_->AddSpeedOnFrozenSE, -0.3f);
    EXPECT_FLOAT_EQ(unit_->FxBundle.Fx_ShotGun_Muzzle->transform()->lossyScale().x, 1.25f);
    EXPECT_TRUE(unit_->FxBundle.Fx_ShotGun_Muzzle->isPlaying());
    EXPECT_TRUE(PlayedSince(mark, SoundType::Fire_ShotGun));
}

TEST_F(SceneKindsTest, PetRevivalMarksTheRevivalUsedAndPlaysTheRevivalEffectOnThePlayer) {
    // The revival effect is shown through a follow unit of this type. It starts without an owner
    // and is given the player's entity when the hit is handled.
    auto revivalUnit = std::make_shared<FollowUnitOnMono>();
    revivalUnit->UnitType = FollowUnitType::RevivalFx;
    bridge_->FollowUnitList.push_back(revivalUnit);
    bridge_->FxRevival = engine::Scene::CreateGameObject("Revival")->AddComponent<engine::ParticleSystem>();
    PlayerCompData player;
    player.EntPlayer = Em().CreateEntity();
    player.Hp = 40.0f;
    Em().AddComponent(player.EntPlayer, player);
    // IsUsed starts as false, so the true read after the frame comes from handling the hit.
    Em().AddComponent(Em().CreateEntity(), PetRevivalCompData{engine::Entity{50, 1}, 0.5f, 3.0f, false});

    ReqOnDamagePlayerBuffer hit;
    hit.Damage = 30.0f;
    hit.HpRatio = 0.4f;
    hit.IsRunBlink = true;
    // The hit itself carries the revival: with this flag set and WithDeath left alone, the blink
    // runs for PetReviveInvicTime and the stage goes on. One blink step of 0.1 leaves 3.0 - 0.1 =
    // 2.9.
    hit.IsPetRevival = true;
    hit.PetReviveInvicTime = 3.0f;
    Request(K::OnDamagePlayer, hit);
    const size_t mark = SoundMark();
    Frame();
    EXPECT_TRUE(PlayedSince(mark, SoundType::Pet_Revival));
    EXPECT_TRUE(Em().GetSingleton<PetRevivalCompData>().IsUsed);
    EXPECT_EQ(revivalUnit->EntOwner, player.EntPlayer);
    EXPECT_TRUE(bridge_->FxRevival->isPlaying());
    EXPECT_FLOAT_EQ(unit_->RemainBlinkTime, 2.9f);  // the revival's time, one blink step in
    EXPECT_TRUE(engine::RoutineScheduler::IsRunning(unit_->BlinkRoutine));
    EXPECT_FALSE(main_->HasStageEnded());
}

TEST_F(SceneKindsTest, DeadlyHitEndsTheStageAsADefeat) {
    PlayerCompData player;
    player.Hp = 0.0f;
    player.KillCnt = 17;
    Em().AddComponent(Em().CreateEntity(), player);
    ReqOnDamagePlayerBuffer hit;
    hit.Damage = 99.0f;
    // The same kind of record as in the revival test, but with this flag it puts the unit in its
    // dead state and ends the stage within the one frame.
    hit.WithDeath = true;
    Request(K::OnDamagePlayer, hit);
    Frame();
    EXPECT_TRUE(unit_->IsDeadState());
    EXPECT_TRUE(main_->HasStageEnded());
}

TEST_F(SceneKindsTest, ScaleRecordWithBothTypesScalesUnitsAndParticlesAndActionsPlayParticles) {
    auto drone = std::make_shared<FollowUnitOnMono>();
    drone->UnitType = FollowUnitType::RedDragon;
    drone->TransUnit = engine::Scene::CreateGameObject("Dragon")->transform();
    bridge_->FollowUnitList.push_back(drone);
    auto* fx = engine::Scene::CreateGameObject("DragonFx")->AddComponent<engine::ParticleSystem>();
    bridge_->FollowUnitFxList.push_back(FollowUnitParticle{FollowParticleType::RedDragon, fx});

    // One record names a unit type and a particle type. Each is matched in its own list, so the
    // dragon's transform and its particle system both go to 2.5. The action record of the same
    // frame reaches that particle system too and plays it.
    Request(K::SetFollowUnitScale,
            ReqSetFollowUnitScaleBuffer{FollowUnitType::RedDragon, FollowParticleType::RedDragon, 2.5f, true});
    Request(K::FollowUnitAction, ReqFollowUnitActionBuffer{FollowUnitActionType::Active_RedDragon});
    Frame();
    EXPECT_EQ(drone->TransUnit->localScale(), engine::float3(2.5f));
    EXPECT_EQ(fx->transform()->localScale(), engine::float3(2.5f));
    EXPECT_TRUE(fx->isPlaying());
}

TEST_F(SceneKindsTest, CamZoomWidensTheViewForACrowd) {
    auto* camMng = engine::Scene::CreateGameObject("Cam")->AddComponent<GameCameraManager>();
    camMng->CurrCamera = engine::Scene::CreateGameObject("Camera")->AddComponent<engine::Camera>();
    camMng->CurrCamera->SetFieldOfView(45.0f);
    // Without a camera manager on the UI manager the record has nothing to act on: the frame has
    // to pass without a crash and without a zoom.
    Request(K::CamZoom, ReqCamZoomBuffer{5});
    Frame();
    EXPECT_FALSE(camMng->IsZooming());  // the UI manager has no camera manager yet
    ui_->CamMng = camMng;
    // A count of 5 asks for no other view than the 45 degrees the camera already has, so no zoom
    // starts; the 200 further down does start one.
    Request(K::CamZoom, ReqCamZoomBuffer{5});
    Frame();
    EXPECT_FALSE(camMng->IsZooming());  // already there
    Request(K::CamZoom, ReqCamZoomBuffer{200});
    Frame();
    EXPECT_TRUE(camMng->IsZooming());
}

TEST_F(SceneKindsTest, GainsCountOnTheHudWhileThePlayerDataSystemRuns) {
    auto& system = world_.CreateSystem<PlayerDataManageSystemBase>(engine::SystemSlot::Unmanaged);
    system.Enabled = true;
    // The gains are counted while the bridge knows a running player data system, hence both the
    // pointer and Enabled are set.
    bridge_->PlayerDataSystem = &system;
    // A record holds the amount gained and the new total: 5 gained to make 20, so the gold counter
    // starts at 20 - 5 = 15 and ends at 20.
    Request(K::OnGainDropItem, ReqOnGainDropItemBuffer{GoodsType::Gold, 5, 20});
    Request(K::OnGainDropItem, ReqOnGainDropItemBuffer{GoodsType::Gem, 1, 3});
    const size_t mark = SoundMark();
    Frame();
    EXPECT_EQ(panel_->GainGold.OtwGainCnt->GetValue(), 15);  // counts up from the old total
    EXPECT_TRUE(panel_->GainGold.GoGain->activeSelf());
    game_test::HudProbe::FinishTweens();
    EXPECT_EQ(game_test::HudProbe::Text(panel_->GainGold.OtwGainCnt->TxtValue), "20");
    EXPECT_EQ(panel_->GainGem.OtwGainCnt->GetValue(), 3);
    EXPECT_TRUE(PlayedSince(mark, SoundType::GainDropGold));
    EXPECT_TRUE(PlayedSince(mark, SoundType::GainDropGem));
}

TEST_F(SceneKindsTest, CacheRefreshKeepsCachedOwnersCurrentAndDropsGoneOnes) {
    world_.CreateSystemAt<TransformCacheRefreshSystem>(engine::SystemSlot::Transform, engine::GroupPosition::Tail);
    const engine::Entity owner = Em().CreateEntity();
    Em().AddComponent(owner, engine::LocalToWorld{});
    const engine::Entity gone = Em().CreateEntity();
    Em().AddComponent(gone, engine::LocalToWorld{});
    // A particle spawn record with an owner puts that owner into the cache, so the first frame
    // ends with both entities in it.
    for (engine::Entity e : {owner, gone}) {
        ReqParticleSpawnBuffer p;
        p.EntOwner = e;
        p.ParticleType = ResEntityType::SE_Frozen;
        p.MngKey = e.Index;
        Request(K::ParticleSpawn, p);
    }
    Frame();
    TransformCacheMap& cache = *TransformCacheCompData::Map(Em());
    ASSERT_EQ(cache.size(), 2u);
    engine::LocalToWorld moved;
    moved.Value = engine::Math::TRS(engine::float3(9.0f, 0.0f, 1.0f), engine::Math::Identity(), 1.0f);
    // The owner has no LocalTransform here, so the test writes the world matrix itself.
    Em().SetComponent(owner, moved);
    Em().DestroyEntity(gone);
    // This frame copies the moved matrix for the living owner and erases the entry of the
    // destroyed one, so the map does not keep entities that are gone.
    Frame();
    ASSERT_EQ(cache.size(), 1u);
    EXPECT_EQ(engine::Math::Translation(cache.at(owner)), engine::float3(9.0f, 0.0f, 1.0f));
}

TEST_F(SceneKindsTest, CacheHoldsTheWorldMatrixOfTheFrameThatMovedTheOwner) {
    // The tail position matters: the refresh has to run after the world matrices are worked out
    // from LocalTransform. Ahead of that, the cache would trail by one frame, and the last check
    // of this test would still find (1, 0, 0).
    world_.CreateSystemAt<TransformCacheRefreshSystem>(engine::SystemSlot::Transform, engine::GroupPosition::Tail);
    const engine::Entity owner = Em().CreateEntity();
    Em().AddComponent(owner, engine::LocalTransform::FromPosition({1.0f, 0.0f, 0.0f}));
    // The matrix starts at its default, so the (1, 0, 0) found in the cache after the first frame
    // was worked out from the LocalTransform during that frame.
    Em().AddComponent(owner, engine::LocalToWorld{});
    ReqParticleSpawnBuffer p;
    p.EntOwner = owner;
    p.ParticleType = ResEntityType::SE_Burning;
    p.MngKey = owner.Index;
    Request(K::ParticleSpawn, p);
    Frame();
    TransformCacheMap& cache = *TransformCacheCompData::Map(Em());
    ASSERT_EQ(cache.count(owner), 1u);
    EXPECT_EQ(engine::Math::Translation(cache.at(owner)), engine::float3(1.0f, 0.0f, 0.0f));
    // Moved during the frame (as hit-box movement and the enemy systems do): what the scene side
    // presents after this frame is where the frame left the owner.
    Em().GetComponentRW<engine::LocalTransform>(owner).Position = {5.0f, 0.0f, -2.0f};
    Frame();
    EXPECT_EQ(engine::Math::Translation(cache.at(owner)), engine::float3(5.0f, 0.0f, -2.0f));
}

}  // namespace
}  // namespace flow_test
