// The ultimate button of a fire-wing pet: its two start sounds at the tap, then, when the wing
// animation ends, the ultimate itself (the charge starts over).
#include <gtest/gtest.h>

#include "HudTestScene.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/World.h"
#include "world/PetCompData.h"
#include "world/PlayerCompData.h"
#include "world/PlayerDataManageSystemBase.h"
#include "world/WeaponCompData.h"
#include "world/skills/PetGaugeCompData.h"

namespace hud_test {
namespace {

// Gives the panel an ECS world to work on: a player-data system reached through dots_, a fire-wing
// gauge with its timer at 0, and one entity each for pet, player and weapon.
class FireWingUltimateTest : public HudTestScene {
protected:
    void SetUp() override {
        HudTestScene::SetUp();
        auto& system = world_.CreateSystem<PlayerDataManageSystemBase>(engine::SystemSlot::Unmanaged);
        system.Enabled = true;
        dots_->PlayerDataSystem = &system;
        PetGaugeCompData gauge;
        gauge.SkillType = PetSkillType::FireWing;
        gauge.CoolTime = 10.0f;
        gauge.GaugeTimer = 0.0f;
        gauge_ = Em().CreateEntity();
        Em().AddComponent(gauge_, gauge);
        // The unary plus turns each lambda into a plain function pointer. The three lambdas have
        // different types, and the initializer list needs a single one.
        for (auto add : {+[](engine::EntityManager& m, engine::Entity e) { m.AddComponent(e, PetCompData{}); },
                         +[](engine::EntityManager& m, engine::Entity e) { m.AddComponent(e, PlayerCompData{}); },
                         +[](engine::EntityManager& m, engine::Entity e) { m.AddComponent(e, WeaponCompData{}); }})
            add(Em(), Em().CreateEntity());
    }
    engine::EntityManager& Em() { return world_.GetEntityManager(); }
    const PetGaugeCompData& Gauge() { return Em().GetComponentRW<PetGaugeCompData>(gauge_); }
    static size_t Played(SoundType sound) {
        size_t n = 0;
        // The comparison counts as 1 for a matching sound and 0 otherwise.
        for (const auto& p : GameSoundManager::Instance()->PlayedSounds()) n += p.Sound == sound;
        return n;
    }

    engine::World world_;
    engine::Entity gauge_;
};

TEST_F(FireWingUltimateTest, TheTapPlaysTheStartSoundsAndTheWingsEndFiresTheUltimate) {
    data_->SelectPet = 1;  // a fire-wing pet
    EnterStage();
    panel_->TryUsePetUltimate();
    EXPECT_EQ(Played(SoundType::Pet_FireWing), 1u);
    EXPECT_EQ(Played(SoundType::Pet_FireWing_Start), 1u);
    // The start sound of another ultimate must stay silent, so the choice of sounds follows the
    // pet.
    EXPECT_EQ(Played(SoundType::Pet_Supernova_Start), 0u);
    EXPECT_EQ(Gauge().UseCount, 0) << "the ultimate waits for the wing animation";
    // Long enough for the wing animation to end. Only then does UseCount go from 0 to 1, and the
    // timer restarts at the gauge's CoolTime of 10.
    Seconds(1.3f);
    EXPECT_EQ(Gauge().UseCount, 1);
    EXPECT_FLOAT_EQ(Gauge().GaugeTimer, 10.0f);
}

}  // namespace
}  // namespace hud_test
