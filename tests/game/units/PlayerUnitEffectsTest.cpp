// Effects the player unit plays on reports of the entity world: a passive heal restarts its heal
// effect without a hurt sound, a blink or the hit effect; a shotgun reload with the flame tier runs
// the flame thrower and its loop until the reload ends.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Canvas.h"
#include "flow/GameMainManager.h"
#include "flow/GameSoundManager.h"
#include "flow/GameUIManager.h"
#include "game/world/WorldTestFixture.h"
#include "ui/hud/UIPanel_InGame.h"
#include "units/PlayerUnit.h"
#include "units/PlayerUnitTemplate.h"
#include "world/PlayerCompData.h"

namespace {

class PlayerUnitEffectsTest : public world_test::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Ostra79::TablePlayer row;
        row.PLAYER_INDEX = 1;
        row.SPEED = 4.0f;
        row.INV_TIME = 0.5f;
        // The key, PLAYER_INDEX and the template path asked for below all use 1, so the unit finds
        // this row.
        data_->TablePlayer.Add(1, row);
        data_->EquippedWeapon = static_cast<int>(WeaponType::Pistol);
        engine::Scene::CreateGameObject("Main")->AddComponent<GameMainManager>();
        ui_ = engine::Scene::CreateGameObject("UI")->AddComponent<GameUIManager>();
        engine::Canvas* canvas = engine::Canvas::Create("Canvas");
        // The panel is in place before the unit is created and the first frame runs.
        ui_->PnInGame = engine::Scene::CreateGameObject("InGame", canvas->transform())->AddComponent<UIPanel_InGame>();
        PlayerUnitTemplate::RegisterAll();
        engine::GameObject* go = engine::Scene::Instantiate(engine::Resources::Load(PlayerUnitTemplate::PathOf(1)));
        unit_ = go->GetComponent<PlayerUnit>();
        // One frame lets the new objects run Awake and Start before ResetUnit puts the unit at the
        // origin.
        engine::Engine::Instance().Tick(1.0f / 64.0f);
        unit_->ResetUnit({0.0f, 0.0f, 0.0f});
    }

    GameUIManager* ui_ = nullptr;
    PlayerUnit* unit_ = nullptr;
};

TEST_F(PlayerUnitEffectsTest, TheHealEffectRestartsWithoutHurtSoundOrBlink) {
    ASSERT_NE(unit_->FxBundle.Fx_PassiveHeal, nullptr);
    ASSERT_FALSE(unit_->FxBundle.Fx_PassiveHeal->isPlaying());
    // PlayedCount is a running total, so the test compares it with its value before the call
    // instead of with 0.
    const size_t sounds = GameSoundManager::Instance()->PlayedCount();
    const PlayerCompData player;
    // A heal arrives through the same call as a hit, here with damage 0 and the seventh argument
    // true. No frame runs after it, so the checks see what the call itself did.
    unit_->OnDamagePlayer(player, false, 0.0f, 0.95f, true, true, true, false, 0.0f);
    EXPECT_TRUE(unit_->FxBundle.Fx_PassiveHeal->isPlaying());
    EXPECT_EQ(GameSoundManager::Instance()->PlayedCount(), sounds);
    EXPECT_EQ(unit_->RemainBlinkTime, 0.0f);
    ASSERT_NE(unit_->FxBundle.FxHit, nullptr);
    EXPECT_FALSE(unit_->FxBundle.FxHit->isPlaying()) << "no damage: no hit effect";
    EXPECT_NE(unit_->CurrState, PlayerUnitState::Die);
}

TEST_F(PlayerUnitEffectsTest, AShotgunReloadWithTheFlameTierRunsTheFlameAndItsLoopUntilTheReloadEnds) {
    engine::ParticleSystem* flame = unit_->FxBundle.Fx_FlameThrower;
    ASSERT_NE(flame, nullptr);
    GameSoundManager* sound = GameSoundManager::Instance();
    // The last argument carries the flame tier: above 0 it starts the flame and becomes its scale
    // in the world, here 1.25, and 0 means no flame.
    unit_->OnReloadPlayer(true, 0, 1.5f, WeaponType::Shotgun, 1.25f);
    EXPECT_TRUE(flame->isPlaying());
    EXPECT_NEAR(flame->transform()->lossyScale().x, 1.25f, 1e-5f);
    EXPECT_TRUE(sound->GetAudioSource(SoundType::Fire_FlameThrower_Loop)->isPlaying());
    // The first argument false reports the end of the reload, which stops both the particles and
    // the looping sound.
    unit_->OnReloadPlayer(false, 6, 0.0f, WeaponType::Shotgun, 0.0f);
    EXPECT_FALSE(flame->isPlaying());
    EXPECT_FALSE(sound->GetAudioSource(SoundType::Fire_FlameThrower_Loop)->isPlaying());
    // The flame is already stopped here, so one that plays after either of the next two calls must
    // have been started by that call.
    unit_->OnReloadPlayer(true, 0, 1.5f, WeaponType::Shotgun, 0.0f);  // without the tier: no flame
    EXPECT_FALSE(flame->isPlaying());
    unit_->OnReloadPlayer(true, 0, 1.5f, WeaponType::Pistol, 1.25f);  // another weapon: no flame
    EXPECT_FALSE(flame->isPlaying());
}

}  // namespace
