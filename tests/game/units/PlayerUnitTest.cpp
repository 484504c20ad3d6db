// The player object headless: an input script steers the floating stick, and the unit walks, runs,
// turns and animates on a walkable square, stops at its edge, blinks and takes its tints.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/InputScript.h"
#include "engine/core/NavMesh.h"
#include "engine/core/Resources.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ecs/LocalTransform.h"
#include "engine/math/Math.h"
#include "engine/render/Animator.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "flow/GameMainManager.h"
#include "flow/GameSoundManager.h"
#include "flow/GameUIManager.h"
#include "game/world/WorldTestFixture.h"
#include "ui/hud/UIPanel_InGame.h"
#include "units/FloatingJoystick.h"
#include "units/JoystickBuilder.h"
#include "units/PlayerUnit.h"
#include "units/PlayerUnitTemplate.h"
#include "world/PlayerCompData.h"

namespace {

constexpr float Dt = 1.0f / 64.0f;
// Half the side of the walkable square, which spans -4 to 4 on x and z.
constexpr float Edge = 4.0f;
constexpr float Speed = 4.0f;

// Builds the stage a player unit needs: its table row, a walkable square, the managers, an in-game
// panel with a floating stick, and the unit at the origin. Tests feed pointer events through
// script_ and step time with RunUntil, or set the unit's state directly and call Tick.
class PlayerUnitTest : public world_test::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // Input and the event system are shared by the whole process, so pointers left from an
        // earlier test are cleared before Install.
        engine::Input::Reset();
        engine::EventSystem::Main().Reset();
        engine::EventSystem::Install();
        Ostra79::TablePlayer row;
        row.PLAYER_INDEX = 1;
        row.SPEED = Speed;
        row.INV_TIME = 0.5f;
        data_->TablePlayer.Add(1, row);
        data_->EquippedWeapon = static_cast<int>(WeaponType::Pistol);
        // A square of walkable ground around the origin.
        engine::NavMesh::SetWalkableQuery([](const engine::float3& p, engine::float3& nearest) {
            // Each axis is clamped by itself, so a step over one edge loses its part across that
            // edge and keeps the part along it, which makes the unit slide. From (-4, 0, 4) a step
            // of (0.04, 0, 0.04) ends at (-3.96, 0, 4).
            nearest = {std::clamp(p.x, -Edge, Edge), 0.0f, std::clamp(p.z, -Edge, Edge)};
            return true;
        });

        main_ = engine::Scene::CreateGameObject("Main")->AddComponent<GameMainManager>();
        ui_ = engine::Scene::CreateGameObject("UI")->AddComponent<GameUIManager>();
        engine::Canvas* canvas = engine::Canvas::Create("Canvas");
        panel_ = engine::Scene::CreateGameObject("InGame", canvas->transform())->AddComponent<UIPanel_InGame>();
        ui_->PnInGame = panel_;
        panel_->Joystick = JoystickBuilder::BuildFloating(canvas->transform());
        PlayerUnitTemplate::RegisterAll();
        engine::GameObject* go = engine::Scene::Instantiate(engine::Resources::Load(PlayerUnitTemplate::PathOf(1)));
        unit_ = go->GetComponent<PlayerUnit>();
        Tick();  // Awake and Start of everything
        unit_->ResetUnit({0.0f, 0.0f, 0.0f});
    }
    void TearDown() override {
        engine::EventSystem::Main().Reset();
        // The walkable query is global too and would otherwise reach into the next test.
        engine::NavMesh::Reset();
        WorldTest::TearDown();
    }

    // SetUp already runs one frame, so elapsed_ is 1/64 s when a test begins.
    void Tick() {
        engine::Engine::Instance().Tick(Dt);
        elapsed_ += Dt;
    }
    // Plays the script until the given time.
    void RunUntil(double t) {
        // Due events are queued before the frame that reads them. The loop ends with the first
        // frame on or past t: RunUntil(0.45) stops at 29/64, 0.453125 s. The small margin keeps a
        // t that equals elapsed_ up to rounding from costing one more frame.
        while (elapsed_ + 1e-9 < t) {
            script_.QueueDue(elapsed_);
            Tick();
        }
    }
    bool InState(const char* name) const { return unit_->UnitAnimator->IsInState(name); }
    engine::float3 Facing() const { return engine::Math::Forward(unit_->transform()->rotation()); }
    engine::Renderer* Body() const { return unit_->RendererTints.front().Renderer; }

    GameMainManager* main_ = nullptr;
    GameUIManager* ui_ = nullptr;
    UIPanel_InGame* panel_ = nullptr;
    PlayerUnit* unit_ = nullptr;
    engine::InputScript script_;
    double elapsed_ = 0.0;
};

TEST_F(PlayerUnitTest, AScriptedStickWalksRunsTurnsAndStopsAtTheEdgeOfTheWalkableArea) {
    std::string error;
    // Beyond its radius the stick's centre trails the pointer: with the pointer at y 950 and a
    // radius of 150 it comes to rest at 950 - 150 = 800. The move to (990, 800) is then 450
    // straight to the right.
    ASSERT_TRUE(script_.Parse(R"(
        0.05 down 0 540 500
        0.10 move 0 540 540     # a push of 40 of the radius's 150: a walk
        0.50 move 0 540 950     # far beyond the rim: a run
        2.50 move 0 990 800     # to the right of the stick's centre, which followed to 540 800
        3.00 up 0
    )",
                              &error))
        << error;
    EXPECT_EQ(unit_->CurrState, PlayerUnitState::Idle);
    EXPECT_TRUE(InState("idle_pistol"));
    RunUntil(0.45);
    EXPECT_EQ(unit_->CurrState, PlayerUnitState::Run);
    EXPECT_EQ(unit_->CurrMoveSpeedType, MoveSpeedType::Walk);
    EXPECT_TRUE(InState("walk_forward_pistol"));
    // Up on the stick is up on the screen: along (-1, 0, 1) in the world, at 40 / 150 of the speed.
    const engine::float3 walked = unit_->GetPosition();
    EXPECT_LT(walked.x, 0.0f);
    EXPECT_NEAR(walked.x, -walked.z, 1e-4f);
    // Along (-1, 0, 1) the distance is sqrt(2) times z. From 0.10 s to 0.45 s at 4 * 40 / 150 =
    // 1.067 a second it comes to about 0.373; the tolerance of 0.08 is worth nearly five frames.
    EXPECT_NEAR(std::sqrt(2.0f) * walked.z, Speed * (40.0f / 150.0f) * 0.35f, 0.08f);
    EXPECT_EQ(walked.y, 0.0f);

    RunUntil(0.7);
    EXPECT_TRUE(InState("run_forward_pistol"));
    EXPECT_NEAR(Facing().x, -std::sqrt(0.5f), 1e-3f);
    RunUntil(2.45);  // long enough to reach the corner of the square and push on against it
    // The corner is about 5.66 from the origin and the run from 0.50 s could cover 7.8, so the
    // clamp is reached and gives the bounds exactly; hence no tolerance.
    EXPECT_EQ(unit_->GetPosition(), engine::float3(-Edge, 0.0f, Edge));

    // Right on the stick turns the unit to face (1, 0, 1); along the edge it slides.
    RunUntil(2.95);
    EXPECT_NEAR(Facing().x, std::sqrt(0.5f), 1e-3f);
    EXPECT_NEAR(Facing().z, std::sqrt(0.5f), 1e-3f);
    // 0.45 s at 4 a second, with sqrt(0.5) of it along x, is about 1.27, so x passes -3; the part
    // along z is clamped away.
    EXPECT_GT(unit_->GetPosition().x, -Edge + 1.0f);
    EXPECT_EQ(unit_->GetPosition().z, Edge);
    RunUntil(3.1);
    EXPECT_EQ(unit_->CurrState, PlayerUnitState::Idle);
    EXPECT_TRUE(InState("idle_pistol"));
    EXPECT_FALSE(panel_->Joystick->IsShown());
}

TEST_F(PlayerUnitTest, TheUnitTurnsToAGunsTargetAndPicksTheRunByDirectionToIt) {
    const engine::Entity target = Em().CreateEntity();
    Em().AddComponent(target, engine::LocalTransform::FromPosition({3.0f, 0.0f, -3.0f}));
    unit_->SetTarget(target);
    for (int i = 0; i < 30; ++i) Tick();
    EXPECT_NEAR(Facing().x, std::sqrt(0.5f), 1e-3f);  // faces the target without moving
    EXPECT_NEAR(Facing().z, -std::sqrt(0.5f), 1e-3f);
    // The target lies opposite the stick's up (which walks along (-1, 0, 1)): a push up runs backwards.
    std::string error;
    // Both times are already past when RunUntil starts, after about 0.48 s of frames, so both
    // events are queued in its first frame. There is no up event: the stick stays pushed to the
    // end of the test.
    ASSERT_TRUE(script_.Parse("0.0 down 0 540 500\n0.02 move 0 540 900\n", &error)) << error;
    RunUntil(elapsed_ + 0.2);
    EXPECT_EQ(unit_->CurrMoveDir, MoveDirType::Backward);
    EXPECT_TRUE(InState("run_backward_pistol"));
    // A katana has no target: the unit turns with the stick and runs forward.
    data_->EquippedWeapon = static_cast<int>(WeaponType::Katana);
    for (int i = 0; i < 30; ++i) Tick();
    EXPECT_EQ(unit_->CurrMoveDir, MoveDirType::Forward);
    EXPECT_NEAR(Facing().x, -std::sqrt(0.5f), 1e-3f);
}

TEST_F(PlayerUnitTest, TheBlinkLastsTheCharactersInvincibilityOrThePetRevivalsTime) {
    const PlayerCompData player;
    const size_t sounds = GameSoundManager::Instance()->PlayedCount();
    unit_->OnDamagePlayer(player, false, 10.0f, 0.9f, true, true, false, false, 0.0f);
    EXPECT_GT(GameSoundManager::Instance()->PlayedCount(), sounds);  // a hurt sound
    EXPECT_FLOAT_EQ(unit_->RemainBlinkTime, 0.4f);                           // INV_TIME 0.5, one step of 0.1 in
    EXPECT_FALSE(unit_->IsVisible);
    EXPECT_FALSE(Body()->enabled());
    // Counting starts from the hidden state checked above, and the 64 frames are a full second,
    // twice the blink, so a toggle after its end would be counted too.
    int toggles = 0;
    bool shown = false;
    for (int i = 0; i < 64; ++i) {
        Tick();
        if (Body()->enabled() != shown) {
            shown = Body()->enabled();
            ++toggles;
        }
    }
    EXPECT_EQ(toggles, 5);  // hidden from 0, shown at 0.1, hidden at 0.2, shown at 0.3, hidden at 0.4, shown at the end
    EXPECT_TRUE(unit_->IsVisible);
    EXPECT_TRUE(Body()->enabled());
    EXPECT_EQ(unit_->RemainBlinkTime, 0.0f);

    unit_->OnDamagePlayer(player, false, 10.0f, 0.9f, false, true, false, true, 3.0f);
    // The 3 s passed with the pet revival replace INV_TIME, and the first step of 0.1 is again
    // taken inside the call.
    EXPECT_FLOAT_EQ(unit_->RemainBlinkTime, 2.9f);
    // A deadly hit stops the blink and shows the unit.
    unit_->OnDamagePlayer(player, true, 10.0f, 0.0f, false, false, false, false, 0.0f);
    // The hit comes with 2.9 s of blink left, since no frame has run, so a routine left running
    // would go on hiding the body.
    EXPECT_EQ(unit_->CurrState, PlayerUnitState::Die);
    EXPECT_TRUE(InState("die"));
    EXPECT_TRUE(Body()->enabled());
    EXPECT_FALSE(engine::RoutineScheduler::IsRunning(unit_->BlinkRoutine));
    EXPECT_TRUE(main_->HasStageEnded());
    unit_->OnDamagePlayer(player, true, 10.0f, 0.0f, false, false, false, false, 0.0f);
    EXPECT_EQ(unit_->CurrState, PlayerUnitState::Die);
}

TEST_F(PlayerUnitTest, AStatusTintDuringTheHiddenHalfOfABlinkIsHalfTransparentAndFrozenSlows) {
    unit_->StartBlink(1.0f);
    ASSERT_FALSE(unit_->IsVisible);
    unit_->SetStatusEffect(StatusEffectType::Frozen, 0.3f);
    const MaterialTintState& tint = *unit_->RendererTints.front().Slots.front();
    EXPECT_EQ(tint.Block.GetFloat("_Surface").value(), 1.0f);
    // The frozen colour supplies the red, green and blue, the hidden half of the blink the alpha
    // of 0.5. _Surface goes with it: 1 while the body is see-through, 0 once it is opaque.
    EXPECT_EQ(tint.Block.GetColor("_BaseColor").value(), engine::Color(0.3443f, 0.6455f, 1.0f, 0.5f));
    // The slow is subtracted from 1: 0.3 leaves 0.7 for both the animation and the walk. The later
    // 1.5 would give -0.5, which is held at 0 so the unit does not move backwards.
    EXPECT_FLOAT_EQ(unit_->UnitAnimator->speed(), 0.7f);
    EXPECT_FLOAT_EQ(unit_->GetMoveSpeed(), Speed * 0.7f);
    unit_->SetStatusEffect(StatusEffectType::Frozen, 1.5f);  // a slow beyond the whole speed stops it
    EXPECT_EQ(unit_->GetMoveSpeed(), 0.0f);
    EXPECT_EQ(unit_->UnitAnimator->speed(), 0.0f);
    unit_->StopBlink();
    unit_->SetStatusEffect(StatusEffectType::None, 0.0f);
    EXPECT_EQ(tint.Block.GetFloat("_Surface").value(), 0.0f);
    EXPECT_EQ(tint.Block.GetColor("_BaseColor").value().a, 1.0f);
    EXPECT_EQ(unit_->AddSpeedOnFrozenSE, 0.0f);
}

TEST_F(PlayerUnitTest, TheEquippedWeaponsModelShowsAndItsMuzzleIsTheFirePosition) {
    unit_->ShowWeaponModel(WeaponType::Rifle);
    int shown = 0;
    for (const auto& m : unit_->EquipedWeapons) shown += m.GoWeapon->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1);
    data_->EquippedWeapon = static_cast<int>(WeaponType::Rifle);
    const engine::float3 muzzle = unit_->GetMuzzlePos();
    EXPECT_NEAR(muzzle.y, PlayerUnitTemplate::MuzzleHeight, 1e-5f);
    // The unit stands at the origin, so the muzzle's length on the ground is its forward offset
    // whichever way the unit faces.
    EXPECT_NEAR(engine::Math::Length(engine::float3(muzzle.x, 0.0f, muzzle.z)), PlayerUnitTemplate::MuzzleForward,
                1e-5f);
    unit_->SetAtkRangeFx(3.0f);
    EXPECT_TRUE(unit_->FxBundle.TransAtkRange->gameObject()->activeSelf());
    // The range mark is scaled by the diameter: a range of 3 gives 6.
    EXPECT_EQ(unit_->FxBundle.TransAtkRange->localScale(), engine::float3(6.0f));
}

}  // namespace
