// Taking a passive-skill suggestion of the level-up choice raises that passive in the run's skills
// and closes the choice.
#include <gtest/gtest.h>

#include "HudTestScene.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/World.h"
#include "engine/ui/Image.h"
#include "ui/hud/UICtrl_SkillSlot.h"
#include "ui/hud/UIPopup_SkillSelect.h"
#include "world/PlayerCompData.h"
#include "world/PlayerDataManageSystemBase.h"

namespace hud_test {
namespace {

// Opens the level-up choice with a single skill left to raise, takes it by a scripted press and
// reads the result back from the player data. The fixture adds a world with the player data system
// and a hurt player, and connects that system to the scene through dots_. The run's skills must be
// set before the choice is shown, because the offer is made from them.
class PassiveChoiceTest : public HudTestScene {
protected:
    void SetUp() override {
        HudTestScene::SetUp();
        system_ = &world_.CreateSystem<PlayerDataManageSystemBase>(engine::SystemSlot::Unmanaged);
        dots_->PlayerDataSystem = system_;
        PlayerCompData player;
        player.Hp = 40.0f;
        player.MaxHp = 100.0f;
        world_.GetEntityManager().AddComponent(world_.GetEntityManager().CreateEntity(), player);
        data_->SetEquippedWeapon(WeaponType::Rifle);
        EnterStage();
        popup_ = panel_->PopupLevelUp;
    }

    engine::World world_;
    PlayerDataManageSystemBase* system_ = nullptr;
    UIPopup_SkillSelect* popup_ = nullptr;
};

TEST_F(PassiveChoiceTest, TheOnlyPassiveLeftIsRaisedWhenTaken) {
    // Weapon tier and actives at their top: only the third passive can still rise.
    data_->WeaponGradeDict[WeaponType::Rifle] = 1;
    *data_->BattleWeaponSkillLevels = {5, 0, 0};
    *data_->BattleActiveSkills = {101005, 102005, 103005, 104005};
    *data_->BattlePassiveSkills = {201005, 202005, 203002, 204005};
    // Weapon and actives give no offer, and of the passives only 203002 is below level 5, so the
    // one card is its next level, 203003.
    ui_->SetLevelUpVisible(true);
    Frames(1);
    ASSERT_EQ(popup_->Choices(), (std::vector<LevelUpChoice>{{LevelUpChoiceType::PassiveSkill, 203003}}));
    EXPECT_EQ(popup_->SuggestSlotArr[0]->ImgCategoryBg->color(),
              UICtrl_SkillSlot::CategoryColor(LevelUpChoiceType::PassiveSkill));

    Press("UICtrl_SkillSlot.OnClickSelectSkillSlot#0");
    EXPECT_EQ(data_->FindBattlePassiveSkillId(PassiveSkillType::ActSkillCool), 203003);
    // The raised skill replaces the old entry at index 2; it is not appended as a fifth.
    EXPECT_EQ(data_->GetBattlePassiveSkillIdAt(2), 203003);
    EXPECT_FALSE(popup_->gameObject()->activeSelf());
    // Taking the card also ends the pause that came with the choice.
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

}  // namespace
}  // namespace hud_test
