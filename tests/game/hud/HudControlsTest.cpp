// The HUD's controls: ammunition and reload gauge, floating damage numbers, elite bars, the boss
// banner and the ultimate button, on the built panel.
#include <gtest/gtest.h>

#include "HudTestScene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/CommonExtensionUtil.h"
#include "ui/hud/UICtrl_Ammo.h"
#include "ui/hud/UICtrl_BossAlert.h"
#include "ui/hud/UICtrl_DamageFloating.h"
#include "ui/hud/UICtrl_EliteHp.h"
#include "ui/hud/UICtrl_UltimateBtn.h"
#include "widgets/graphics/SlicedFilledImage.h"
#include "widgets/tween/OstraTweenPosition.h"
#include "widgets/tween/OstraTweenRotation.h"
#include "engine/ecs/World.h"
#include "engine/ecs/EntityManager.h"
#include "world/PlayerDataManageSystemBase.h"
#include "world/skills/PetGaugeCompData.h"

namespace hud_test {
namespace {

using HudControlsTest = HudTestScene;

TEST_F(HudControlsTest, AmmoShowsOnlyForAWeaponWithAMagazine) {
    struct Case {
        WeaponType Weapon;
        bool Shown;
        const char* Count;
    };
    // The Katana has no magazine; a weapon type with no row (its level made 0 and not owned) neither.
    for (const Case c : {Case{WeaponType::Rifle, true, "30"}, Case{WeaponType::Katana, false, ""}}) {
        data_->SetEquippedWeapon(c.Weapon);
        // Cleared first, so that "30" must come from Init, and so that the Katana's empty text
        // shows Init wrote nothing rather than leaving the Rifle's count behind.
        panel_->CtrlAmmo->TxtAmmoCnt->SetText("");
        panel_->CtrlAmmo->Init();
        EXPECT_EQ(panel_->CtrlAmmo->gameObject()->activeSelf(), c.Shown) << static_cast<int>(c.Weapon);
        EXPECT_EQ(TextOf(panel_->CtrlAmmo->TxtAmmoCnt), c.Count);
        EXPECT_EQ(panel_->CtrlAmmo->ImgReloading->fillAmount(), 0.0f);
    }
}

TEST_F(HudControlsTest, ReloadStartedWhileTheGaugeRunsGoesOnFromItsFillOverTheNewTime) {
    EnterStage();
    UICtrl_Ammo& ammo = *panel_->CtrlAmmo;
    ammo.StartReloadGauge(2.0f);
    Seconds(1.0f);
    // One of two seconds has passed, so the fill has run from 1 down to about 0.5.
    const float half = ammo.ImgReloading->fillAmount();
    EXPECT_NEAR(half, 0.5f, 0.02f);
    ammo.StartReloadGauge(4.0f);  // from 0.5 to 0 over 4 s
    Seconds(2.0f);
    // Two of the four new seconds take the fill from 0.5 to 0.25. A gauge that had started again
    // from full would read 0.5 here.
    EXPECT_NEAR(ammo.ImgReloading->fillAmount(), half / 2.0f, 0.02f);
    ammo.StopReloadGauge();
    // Lets frames pass after the stop, to show that nothing still drives the gauge. With no reload
    // running there is no fill to go on from, so the next start begins at 1.
    Seconds(0.5f);
    EXPECT_EQ(ammo.ImgReloading->fillAmount(), 0.0f);
    ammo.StartReloadGauge(1.0f);  // a fresh reload starts full
    EXPECT_EQ(ammo.ImgReloading->fillAmount(), 1.0f);
}

TEST_F(HudControlsTest, DamageNumbersRoundUpAndShowCriticalHitsInGoldAndLarger) {
    EnterStage();
    struct Case {
        float Value;
        bool Critical;
        const char* Text;
        int Green;
        int Size;
    };
    // 0.2 becomes 1 and 12.1 becomes 13, while the whole number 250 stays. Between normal and
    // critical hits the colour differs only in its green part, 72 against 184.
    for (const Case c : {Case{0.2f, false, "1", 72, 44}, Case{12.1f, false, "13", 72, 44}, Case{250.0f, true, "250", 184, 70}}) {
        // Read before the call, because the number at the front of the pool is the one expected to
        // be used next.
        UICtrl_DamageFloating* number = panel_->DamageFloatingPools.front();
        ui_->ShowDamageFloating({1, 1, 1}, c.Value, c.Critical);
        EXPECT_TRUE(number->gameObject()->activeSelf());
        EXPECT_EQ(TextOf(number->TxtDam), c.Text);
        EXPECT_EQ(number->TxtDam->color(), CommonExtensionUtil::ColorFrom255(236, c.Green, 46, 255)) << c.Text;
        EXPECT_EQ(number->TxtDam->fontSize(), c.Size);
        // The newest number draws above the others.
        EXPECT_EQ(number->transform()->GetSiblingIndex(), number->transform()->parent()->childCount() - 1);
    }
    Seconds(1.0f);  // the rise ends and hides them
    for (const UICtrl_DamageFloating* n : panel_->DamageFloatingPools) EXPECT_FALSE(n->gameObject()->activeSelf());
}

TEST_F(HudControlsTest, MoreHitsThanPooledNumbersRestartTheOldestAtTheNewPlace) {
    EnterStage();
    const int pool = static_cast<int>(panel_->DamageFloatingPools.size());
    UICtrl_DamageFloating* oldest = panel_->DamageFloatingPools.front();
    // As many hits as there are numbers, so none is left idle and the one that was at the front is
    // the oldest.
    for (int i = 0; i < pool; ++i) ui_->ShowDamageFloating({static_cast<float>(i), 0, 0}, 5.0f, false);
    Seconds(0.25f);
    ui_->ShowDamageFloating({0, 0, 9}, 77.0f, false);  // still rising, taken again
    EXPECT_EQ(oldest->WorldAnchor(), (engine::float3{0, 0, 9}));
    EXPECT_EQ(TextOf(oldest->TxtDam), "77");
    // By now 0.95 s have passed since the first showing but only 0.7 s since the restart, and the
    // number is still visible. After 0.9 s from the restart it is gone.
    Seconds(0.7f);  // a whole rise from the restart, not the rest of the first
    EXPECT_TRUE(oldest->gameObject()->activeSelf());
    Seconds(0.2f);
    EXPECT_FALSE(oldest->gameObject()->activeSelf());
}

TEST_F(HudControlsTest, EliteBarsBindFreeBarsAndANullEntityLeavesTheBarFree) {
    EnterStage();
    UICtrl_EliteHp& bar = *panel_->CtrlEliteHpArr[0];
    // Entity 0 is the null entity: binding it neither shows the bar nor takes it.
    bar.Bind(0, 0);
    EXPECT_FALSE(bar.gameObject()->activeSelf());
    EXPECT_FALSE(bar.IsBound());

    const int bars = static_cast<int>(panel_->CtrlEliteHpArr.size());
    // With n bars the entities are 100 to 100 + n. The last one finds no free bar and is dropped
    // without disturbing the others.
    for (int i = 0; i < bars + 1; ++i) ui_->AddEliteHp(100 + i, 1);  // one elite too many
    for (int i = 0; i < bars; ++i) EXPECT_TRUE(panel_->CtrlEliteHpArr[static_cast<std::size_t>(i)]->IsBoundTo(100 + i));
    ui_->SetEliteHp(100 + bars, 0.5f);  // the extra elite has no bar: nothing changes
    ui_->SetEliteHp(101, 0.25f);
    // Gives the bar time to arrive at its new value. Bar 0 still reads 1 afterwards, so neither
    // update above touched a bar that belongs to another elite.
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(panel_->CtrlEliteHpArr[1]->ImgHp->fillAmount(), 0.25f);
    EXPECT_FLOAT_EQ(panel_->CtrlEliteHpArr[0]->ImgHp->fillAmount(), 1.0f);

    ui_->HideEliteHp(101);  // dies: its bar is hidden and free for the next elite
    EXPECT_FALSE(panel_->CtrlEliteHpArr[1]->gameObject()->activeSelf());
    // Bar 1 is the only free one, so the new elite must get it, and its fill has to be back at 1
    // instead of the 0.25 left by elite 101.
    ui_->AddEliteHp(200, 3);
    EXPECT_TRUE(panel_->CtrlEliteHpArr[1]->IsBoundTo(200));
    EXPECT_FLOAT_EQ(panel_->CtrlEliteHpArr[1]->ImgHp->fillAmount(), 1.0f);
}

TEST_F(HudControlsTest, BossBannerShowsTheBossIconSlidesInStaysAndLeaves) {
    // The number is taken only from names that begin with "BossUnit_"; for "Boss_7" there is no
    // value.
    EXPECT_EQ(UICtrl_BossAlert::BossNumberOf("BossUnit_7"), 7);
    EXPECT_EQ(UICtrl_BossAlert::BossNumberOf("Boss_7"), std::nullopt);
    EnterStage();
    UICtrl_BossAlert& alert = *panel_->CtrlBossAlert;
    panel_->ShowBossAlert(3051);  // BossUnit_3
    ASSERT_TRUE(alert.ImgBossIcon->gameObject()->activeSelf());
    EXPECT_EQ(alert.ImgBossIcon->sprite(), resources_->ResSpriteBundle.GetBossIcon(3));
    engine::GameObject* banner = alert.OtwBossAlert->gameObject();
    auto* rect = dynamic_cast<engine::RectTransform*>(banner->transform());
    EXPECT_TRUE(banner->activeSelf());
    // No frame has run since the alert, so the banner still stands at its starting x.
    EXPECT_EQ(rect->anchoredPosition().x, UICtrl_BossAlert::EnterX);
    Seconds(1.5f);  // in, then staying
    EXPECT_EQ(rect->anchoredPosition(), glm::vec2(0.0f, UICtrl_BossAlert::BannerY));
    // Brings the total to 3.5 s, past the end of the exit, when the banner switches itself off.
    Seconds(2.0f);
    EXPECT_FALSE(banner->activeSelf());

    // A row whose template name carries no boss number keeps the icon it had.
    Ostra79::TableEnemy odd = *data_->GetEnemyRow(3051);
    // A copy of the working row with only its index and name changed, so the name alone can
    // explain why the icon stays that of boss 3. The banner is shown all the same.
    odd.ENEMY_INDEX = 999001;
    odd.PREFAB_NAME = "Chef";
    data_->TableEnemy.Add(odd.ENEMY_INDEX, odd);
    panel_->ShowBossAlert(999001);
    EXPECT_EQ(alert.ImgBossIcon->sprite(), resources_->ResSpriteBundle.GetBossIcon(3));
    EXPECT_TRUE(banner->activeSelf());
}

// Works the button through queued pointer input and single frames instead of calling the panel, so
// press length, dragging and release are tested as the player causes them.
class UltimateButtonTest : public HudTestScene {
protected:
    void SetUp() override {
        HudTestScene::SetUp();
        // A fire-wing ultimate that is ready: the bridge's player-data system holds the charge.
        auto& system = world_.CreateSystem<PlayerDataManageSystemBase>(engine::SystemSlot::Unmanaged);
        system.Enabled = true;
        dots_->PlayerDataSystem = &system;
        PetGaugeCompData gauge;
        gauge.SkillType = PetSkillType::FireWing;
        gauge.CoolTime = 60.0f;
        world_.GetEntityManager().AddComponent(world_.GetEntityManager().CreateEntity(), gauge);
        data_->SelectPet = 1;
        EnterStage();
        button_ = panel_->ImgUltIcon->GetComponent<UICtrl_UltimateBtn>();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // button without checking it for null.
        ASSERT_NE(button_, nullptr);
        ASSERT_TRUE(button_->gameObject()->activeInHierarchy());
        // The resting place, noted before any press, lets a test show that the button was not
        // dragged.
        home_ = button_->RectButton->localPosition();
        engine::EventSystem::ScreenCentreOf(*button_->gameObject(), centre_);
    }
    // Pointer 0 as a finger gives it, taken by the next frame's input step.
    static void Down(glm::vec2 at) {
        engine::Input::QueuePointerDown(0, at);
        Frames(1);
    }
    static void Up(glm::vec2 at) {
        engine::Input::QueuePointerUp(0, at);
        Frames(1);
    }
    static size_t Played(SoundType sound) {
        return GameSoundManager::Instance()->PlayedCount(sound);
    }

    engine::World world_;
    UICtrl_UltimateBtn* button_ = nullptr;
    glm::vec3 home_{0.0f};
    glm::vec2 centre_{0.0f};
};

TEST_F(UltimateButtonTest, ShortPressFiresTheUltimateAndExactlyHalfASecondDoesNot) {
    Down(centre_);
    // Up runs a frame of its own, so the release is taken 32 frames after the press, which makes
    // 0.5 s. With 30 frames, as below, it is taken after 31 and still counts as short.
    Frames(31);
    Up(centre_);  // 0.5 s after the press: a long press
    EXPECT_EQ(Played(SoundType::Pet_FireWing_Start), 0u);
    EXPECT_EQ(button_->RectButton->localPosition(), home_);  // no frame after 0.5 s came to drag it

    Down(centre_);
    Frames(30);
    Up(centre_);
    // The counts cover both presses, so a value of 1 also shows that the first press added
    // nothing.
    EXPECT_EQ(Played(SoundType::Click), 1u);
    EXPECT_EQ(Played(SoundType::Pet_FireWing), 1u);
    EXPECT_EQ(Played(SoundType::Pet_FireWing_Start), 1u);
}

TEST_F(UltimateButtonTest, LongPressDragsTheButtonWithinItsBoundsAndDropsItThere) {
    Down(centre_);
    // Exactly 0.5 s after the press. A release here would no longer fire the ultimate, yet the
    // drag has not begun either, so the scale is still 1.
    Frames(32);
    EXPECT_EQ(button_->RectButton->localScale(), glm::vec3(1.0f));
    Frames(1);  // the first frame after 0.5 s picks it up
    EXPECT_FLOAT_EQ(button_->RectButton->localScale().x, UICtrl_UltimateBtn::DragScale);
    EXPECT_TRUE(button_->OtwRotActivate->IsTweening());
    const glm::vec2 far{5000.0f, -5000.0f};  // beyond the lower right bound
    engine::Input::QueuePointerMove(0, far);
    Frames(1);
    const glm::vec3 low = button_->RectAnchorMin->localPosition();
    const glm::vec3 high = button_->RectAnchorMax->localPosition();
    // Each axis is limited on its own: x = 5000 stops at the upper anchor's x and y = -5000 at the
    // lower anchor's y.
    const glm::vec3 dropped(high.x, low.y, 0.0f);
    EXPECT_EQ(button_->RectButton->localPosition(), dropped);
    // Letting go ends the drag but keeps the place. Scale, rotation and the rotation tween all go
    // back to rest, and no click is played, so a drag never counts as a tap.
    Up(far);
    EXPECT_EQ(button_->RectButton->localPosition(), dropped);
    EXPECT_EQ(button_->RectButton->localScale(), glm::vec3(1.0f));
    // glm takes w first, so this is the identity, meaning no rotation.
    EXPECT_EQ(button_->RectButton->localRotation(), glm::quat(1, 0, 0, 0));
    EXPECT_FALSE(button_->OtwRotActivate->IsTweening());
    EXPECT_EQ(Played(SoundType::Click), 0u);
}

TEST_F(UltimateButtonTest, PressForgottenWhenTheButtonHidesFiresNothingLater) {
    Down(centre_);
    // Hiding the button forgets the press. Otherwise the release below, only a frame later, would
    // pass for a short press and fire the ultimate once the button was visible again.
    button_->gameObject()->SetActive(false);
    EXPECT_FALSE(button_->IsPressed());
    button_->gameObject()->SetActive(true);
    Up(centre_);
    EXPECT_EQ(Played(SoundType::Click), 0u);
}

}  // namespace
}  // namespace hud_test
