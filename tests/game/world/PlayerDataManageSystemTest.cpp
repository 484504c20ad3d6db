// The player-data system in an entity world with player data behind it: the start of a stage, the
// frame update, the operations of the running stage and the disposal at its end.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "PlayerDataStageFixture.h"
#include "world/DropBoxCompData.h"
#include "world/DropItemCompData.h"
#include "world/HitboxCompData.h"
#include "world/ItemExpCompData.h"
#include "world/PetItemCollectorCompData.h"
#include "world/PetLinkTag.h"
#include "world/PlayerAnimEventCompData.h"
#include "world/PlayerItemCollectorTag.h"
#include "world/skills/ActiveSkillComps.h"
#include "world/skills/PassiveSkillComps.h"
#include "world/skills/PetAtkCompData.h"
#include "world/skills/PetGaugeCompData.h"
#include "world/skills/PetRevivalCompData.h"
#include "world/skills/PetTimerCompData.h"
#include "world/skills/SkillCompTypes.h"
#include "world/skills/WeaponSkillInit.h"
#include "world/skills/WeaponSkillTierCompData.h"

namespace world_test {
namespace {

using PlayerDataManageSystemTest = PlayerDataStageTest;

// The first enabled frame only records the entities; the second plays them back and already runs
// the normal update on them. That is why the HUD calls are expected here as well.
TEST_F(PlayerDataManageSystemTest, CreatedDisabledAndBuildsTheStageOneFrameAfterEnabling) {
    EXPECT_FALSE(system_->Enabled);
    data_->SelectPet = 1;
    system_->Enabled = true;
    Frame();
    EXPECT_FALSE(Em().HasSingleton<PlayerCompData>());  // through the command buffer: next frame
    Frame();

    const auto p = Single<PlayerCompData>();
    EXPECT_TRUE(Em().Exists(p.EntPlayer));
    EXPECT_EQ(p.Level, 1);
    EXPECT_EQ(p.Exp, 0.0f);
    EXPECT_EQ(p.NextLevelExp, 100.0f);
    EXPECT_EQ(p.MaxHp, 100.0f);
    EXPECT_EQ(p.Hp, 100.0f);
    EXPECT_EQ(p.KillCnt + p.GainGold + p.GainGem + p.GainChip, 0);
    // The player starts at the invalid marker and not at the origin. Tests below that depend on a
    // place write Position themselves.
    EXPECT_TRUE(GameTuningConstants::IsInvalidPositionFloat3(p.Position));
    EXPECT_EQ(p.WeaponType, WeaponType::Pistol);
    EXPECT_FLOAT_EQ(p.Atk, 20.0f);
    EXPECT_FLOAT_EQ(p.GoldVar, 1.25f);
    EXPECT_FLOAT_EQ(p.ExpM, 5.0f);
    EXPECT_FLOAT_EQ(p.FlameDotDamageRate, 0.2f);
    EXPECT_FLOAT_EQ(p.RemainRecoveryTime, GameTuningConstants::RecoveryInterval);
    EXPECT_FALSE(p.IsExpChanged);  // the first frame update took it to the HUD
    // Guards the access to the first element below.
    ASSERT_FALSE(hooks_->HpCalls.empty());
    EXPECT_EQ(hooks_->HpCalls.front(), std::make_pair(1.0f, false));
    ASSERT_EQ(hooks_->ExpCalls.size(), 1u);
    EXPECT_EQ(hooks_->ExpCalls[0].Level, 1);
    EXPECT_FALSE(hooks_->ExpCalls[0].WithLevelUp);

    const auto w = Single<WeaponCompData>();
    EXPECT_TRUE(Em().Exists(w.EntWeapon));
    EXPECT_EQ(w.WeaponIndex, 101001);
    EXPECT_EQ(w.BulletCount, 12);
    EXPECT_FLOAT_EQ(w.RemainReloadTime, 1.5f);
    EXPECT_TRUE(w.IsTargeting);

    const auto collector = Single<PlayerItemCollectorTag>();
    EXPECT_FLOAT_EQ(collector.Radius, 2.0f);
    // The collector's scale is its diameter, twice the radius of 2.
    EXPECT_FLOAT_EQ(Em().GetComponent<engine::LocalTransform>(collector.EntSelf).Scale, 4.0f);

    // Every active and passive kind, inactive at its level-1 row; the three pistol tiers.
    ForEachSkillCompType<ActiveSkillCompTypes>([&]<class C>() {
        const C c = Single<C>();
        EXPECT_FALSE(c.IsActive);
        // The last three digits of a skill index are the level, as in 104002 for level 2.
        EXPECT_EQ(c.SkillIndex % 1000, 1);
    });
    ForEachSkillCompType<PassiveSkillCompTypes>([&]<class C>() { EXPECT_FALSE(Single<C>().IsActive); });
    EXPECT_EQ(Single<ActiveSkill_Blade>().BladeCount, 3);
    // A fresh run starts with tier 1 at level 1 and tier 2 at level 0, which is why only the first
    // of the two pistol skills checked below is active.
    EXPECT_EQ(Single<WeaponSkillTier1CompData>().Level, 1);
    EXPECT_EQ(Single<WeaponSkillTier2CompData>().Level, 0);
    EXPECT_TRUE(Single<WeaponSkill_Pistol_1>().IsActive);
    EXPECT_FALSE(Single<WeaponSkill_Pistol_3>().IsActive);
    // The weapon skill component names the same entity as its tier component, so a tier and its
    // skill are kept on one entity.
    EXPECT_EQ(Single<WeaponSkill_Pistol_2>().EntSelf, Single<WeaponSkillTier2CompData>().EntSelf);
    // Skills of a weapon kind that is not equipped are not created at all, unlike the active and
    // passive kinds, which all exist but are inactive.
    EXPECT_FALSE(Em().HasSingleton<WeaponSkill_Katana_1>());

    const auto pet = Single<PetCompData>();
    EXPECT_EQ(pet.State, PetState::Idle);
    EXPECT_EQ(pet.PetElement, PetElementType::Base);
    // These three values are the pet's offset. The continued run in the next test adds the same
    // offset to the recorded place.
    EXPECT_FLOAT_EQ(pet.Position.x, -0.27f);
    EXPECT_FLOAT_EQ(pet.Position.y, 2.6f);
    EXPECT_FLOAT_EQ(pet.Position.z, 1.83f);
    EXPECT_EQ(Em().GetComponent<PetLinkTag>(pet.EntPet).EntPet, pet.EntPet);
    EXPECT_FLOAT_EQ(Single<PetAtkCompData>().Value3, 3.0f);
    EXPECT_FLOAT_EQ(Single<PetTimerCompData>().CoolTimer, 5.0f);
    EXPECT_FLOAT_EQ(Single<PetGaugeCompData>().GaugeTimer, 20.0f);
    EXPECT_TRUE(Single<PetRevivalCompData>().CanRevive());
    EXPECT_FLOAT_EQ(Single<PetItemCollectorCompData>().Radius, 4.0f);
    EXPECT_EQ(system_->IsPetRevivalAvailable(), 1);
}

// All saved progress is put into data_ before StartStage, because the stage is built from it. The
// fixed expectations, such as level 7 and 80 HP, follow the record that ValidRecord returns.
TEST_F(PlayerDataManageSystemTest, ContinuedRunRestoresProgressSkillsAndPet) {
    data_->SelectPet = 1;
    data_->BattleRecord = ValidRecord();
    // Levels of tiers 1 to 3 in order. Tier 2 at level 1 is what makes WeaponSkill_Pistol_2 active
    // below.
    data_->BattleWeaponSkillLevels = std::make_shared<WeaponSkillLevelArray>(WeaponSkillLevelArray{2, 1, 0});
    // Id 101002 restores the bullet drone at level 2; the slots holding 0 are empty.
    data_->BattleActiveSkills = std::make_shared<SkillIdArray>(SkillIdArray{101002, 0, 0, 0});
    data_->BattlePassiveSkills = std::make_shared<SkillIdArray>(SkillIdArray{206003, 0, 0, 0});
    StartStage();

    const auto p = Single<PlayerCompData>();
    EXPECT_EQ(p.Level, 7);
    EXPECT_FLOAT_EQ(p.Exp, 30.0f);
    EXPECT_FLOAT_EQ(p.NextLevelExp, 600.0f);
    EXPECT_FLOAT_EQ(p.Hp, 80.0f);
    EXPECT_EQ(p.KillCnt, 12);
    EXPECT_EQ(p.GainGold, 55);
    EXPECT_EQ(p.GainGem, 3);
    EXPECT_EQ(p.GainChip, 1);
    // Comes from 206003, the recovery skill at level 3, at 0.1 per level.
    EXPECT_FLOAT_EQ(p.PassiveRecoveryRate, 0.3f);
    // 80 of 100 HP. The very first report must already show the restored value, so the bar does
    // not start full.
    EXPECT_FLOAT_EQ(hooks_->HpCalls.front().first, 0.8f);

    EXPECT_EQ(Single<WeaponSkillTier1CompData>().Level, 2);
    EXPECT_TRUE(Single<WeaponSkill_Pistol_2>().IsActive);
    const auto drone = Single<ActiveSkill_BulletDrone>();
    EXPECT_TRUE(drone.IsActive);
    EXPECT_EQ(drone.SkillLevel, 2);
    EXPECT_TRUE(Single<PassiveSkill_Recovery>().IsActive);

    const auto pet = Single<PetCompData>();
    EXPECT_FLOAT_EQ(pet.Position.x, 4.0f - 0.27f);
    // The same pet offset as in a fresh run, now added to the saved player position instead of
    // standing alone.
    EXPECT_FLOAT_EQ(pet.Position.z, -2.0f + 1.83f);
    EXPECT_FLOAT_EQ(Single<PetGaugeCompData>().GaugeTimer, 12.5f);
    // The record says the revival is used up, so the component exists but must not offer it again.
    EXPECT_FALSE(Single<PetRevivalCompData>().CanRevive());
    EXPECT_EQ(system_->IsPetRevivalAvailable(), 0);
    EXPECT_FLOAT_EQ(system_->GetPetGaugeValue(), 12.5f);
}

// Plays two stages in one world, first with a pet whose magnet works on a timer and then with no
// pet. The second also shows that no pet components are left over from the first.
TEST_F(PlayerDataManageSystemTest, TimedMagnetPetHasNoCollectorAndNoPetMeansNoPetComponents) {
    data_->SelectPet = 2;
    StartStage();
    EXPECT_TRUE(Em().HasSingleton<PetCompData>());
    EXPECT_TRUE(Single<PetTimerCompData>().IsTimedMagnet());
    EXPECT_FALSE(Em().HasSingleton<PetItemCollectorCompData>());
    EXPECT_FALSE(Em().HasSingleton<PetRevivalCompData>());

    system_->Enabled = false;
    // The first frame records the removal and the second plays it back; only then can the next
    // stage be built without old singletons in the way.
    Frame(2);
    data_->SelectPet = -1;
    StartStage();
    EXPECT_TRUE(Em().HasSingleton<PlayerCompData>());
    EXPECT_FALSE(Em().HasSingleton<PetCompData>());
    EXPECT_FALSE(Em().HasSingleton<PetGaugeCompData>());
    // Without a gauge the value is -1, which no running gauge set up in these tests reports, while
    // the ratio is 1.
    EXPECT_FLOAT_EQ(system_->GetPetGaugeValue(), -1.0f);
    EXPECT_FLOAT_EQ(system_->GetPetGaugeRatio(), 1.0f);
}

// Runs the stage twice with a changed skill table. With range 0 the pet keeps its timer skill but
// gets no collector; with the row gone it has neither.
TEST_F(PlayerDataManageSystemTest, MagnetWithoutRangeOrRowMakesNoCollector) {
    auto rewrite = [&](bool keepMagnet) {
        // A copy of the rows is needed, because the table is cleared before they are added back.
        const std::vector<Ostra79::TablePetSkill> rows = data_->TablePetSkill.Rows();
        data_->TablePetSkill.Clear();
        for (Ostra79::TablePetSkill row : rows) {
            if (row.PET_SKILL_INDEX == 102001) {
                // Leaves the row out of the rebuilt table; all other rows go back unchanged.
                if (!keepMagnet) continue;
                row.ATK_RANGE = 0.0f;
            }
            data_->TablePetSkill.Add(row.PET_SKILL_INDEX, row);
        }
    };
    data_->SelectPet = 1;
    // The table has to be changed before the stage starts, since the pet's skills are built from
    // its rows at that point.
    rewrite(true);
    StartStage();
    EXPECT_TRUE(Em().HasSingleton<PetCompData>());
    EXPECT_TRUE(Em().HasSingleton<PetTimerCompData>());
    EXPECT_FALSE(Em().HasSingleton<PetItemCollectorCompData>());

    system_->Enabled = false;
    Frame(2);
    rewrite(false);
    StartStage();
    EXPECT_TRUE(Em().HasSingleton<PetCompData>());
    EXPECT_FALSE(Em().HasSingleton<PetTimerCompData>());
    EXPECT_FALSE(Em().HasSingleton<PetItemCollectorCompData>());
}

// Follows the refresh chain, in which each link costs a frame: a dirty tier has the weapon
// refreshed, and the changed weapon has the player refreshed. Both refreshes are recorded first
// and applied a frame later, so values changed in between must survive.
TEST_F(PlayerDataManageSystemTest, DirtyTierRefreshesWeaponThenPlayerAndKeepsLiveValues) {
    data_->EquippedWeapon = static_cast<int>(WeaponType::Shotgun);
    StartStage();  // frame 2: the new anchors are dirty, the weapon refresh is recorded
    EXPECT_EQ(Single<WeaponCompData>().AddAtk, 0.0f);
    // The flag is already cleared while AddAtk is still 0, so it goes down when the refresh is
    // recorded and not when it is applied.
    EXPECT_FALSE(Single<WeaponSkillTier1CompData>().IsDirty);

    // Firing between the refresh and its application.
    auto& w = Em().GetSingletonRW<WeaponCompData>();
    w.BulletCount = 3;
    w.RemainShotTime = 0.2f;
    Frame();  // frame 3: weapon refreshed, player refresh recorded, range ring resized
    const auto w3 = Single<WeaponCompData>();
    EXPECT_NEAR(w3.AddAtk, 0.1f, 1e-6f);
    EXPECT_FALSE(w3.IsChanged);
    // A refresh that wrote back the whole component as it was when recorded would undo these
    // shots.
    EXPECT_EQ(w3.BulletCount, 3);
    EXPECT_FLOAT_EQ(w3.RemainShotTime, 0.2f);
    EXPECT_FLOAT_EQ(w3.RemainReloadTime, 2.0f);
    ASSERT_EQ(hooks_->AtkRangeCalls.size(), 1u);
    EXPECT_FLOAT_EQ(hooks_->AtkRangeCalls[0], 8.0f);
    // The weapon is refreshed but the player is not yet: the player's rate follows one frame
    // later.
    EXPECT_EQ(Single<PlayerCompData>().WeaponSkillAtkRate, 0.0f);

    // Damage, pick-ups and kills between the player refresh and its application.
    auto& p = Em().GetSingletonRW<PlayerCompData>();
    p.Hp = 40.0f;
    p.Exp = 10.0f;
    p.KillCnt = 5;
    p.GainGold = 9;
    p.GainChip = 2;
    Frame();  // frame 4: player refreshed
    const auto p4 = Single<PlayerCompData>();
    EXPECT_NEAR(p4.WeaponSkillAtkRate, 0.1f, 1e-6f);
    // Only the derived rate may change. HP, experience and the counters changed after the refresh
    // was recorded, so restoring them would undo damage or take back pick-ups.
    EXPECT_EQ(p4.Hp, 40.0f);
    EXPECT_EQ(p4.Exp, 10.0f);
    EXPECT_EQ(p4.KillCnt, 5);
    EXPECT_EQ(p4.GainGold, 9);
    EXPECT_EQ(p4.GainChip, 2);

    system_->LevelUpWeaponSkill(1);
    // Three frames take the new level through tier, weapon and player. At 0.1 per level both rates
    // end at 0.2.
    Frame(3);
    EXPECT_EQ(Single<WeaponSkillTier1CompData>().Level, 2);
    EXPECT_NEAR(Single<WeaponCompData>().AddAtk, 0.2f, 1e-6f);
    EXPECT_NEAR(Single<PlayerCompData>().WeaponSkillAtkRate, 0.2f, 1e-6f);
    // One more than before: the second weapon refresh resized the range ring once.
    EXPECT_EQ(hooks_->AtkRangeCalls.size(), 2u);
    EXPECT_EQ(data_->GetBattleWeaponSkillLevelAt(1), 2);
}

// What the fixed-step and the agent systems (damage, player sync) see of the refreshed values.
struct RefreshProbe : engine::SystemBase {
    std::vector<float> WeaponAddAtk;
    std::vector<float> PlayerSkillAtkRate;

protected:
    // Adds one sample per run, also in frames where the singletons do not exist yet, so index i
    // always belongs to frame i + 1. The two components are zero-initialised for those frames.
    void OnUpdate() override {
        WeaponCompData w{};
        PlayerCompData p{};
        GetEntityManager().TryGetSingleton(w);
        GetEntityManager().TryGetSingleton(p);
        WeaponAddAtk.push_back(w.AddAtk);
        PlayerSkillAtkRate.push_back(p.WeaponSkillAtkRate);
    }
};
// Two separate types, so that the same probe can be created once in each of the two slots.
struct FixedStepProbe : RefreshProbe {};
struct AgentProbe : RefreshProbe {};

// The system itself runs at a fixed place in the frame, so it could see a new value too late for
// others. The probes sit in the FixedStep and Agents slots to show when a refresh is visible
// there.
TEST_F(PlayerDataManageSystemTest, RefreshesReachTheFixedStepAndAgentSystemsOfTheNextFrame) {
    data_->EquippedWeapon = static_cast<int>(WeaponType::Shotgun);
    auto& fixed = world_->CreateSystem<FixedStepProbe>(engine::SystemSlot::FixedStep);
    auto& agents = world_->CreateSystem<AgentProbe>(engine::SystemSlot::Agents);
    system_->Enabled = true;
    for (int frame = 1; frame <= 4; ++frame) world_->Update(Dt, 1);
    // Frame 2 records the weapon refresh, frame 3 the player refresh that the weapon's change asks for.
    for (const RefreshProbe* probe : {static_cast<RefreshProbe*>(&fixed), static_cast<RefreshProbe*>(&agents)}) {
        // Each probe must have run exactly once per update, or the indexes below would name the
        // wrong frames.
        ASSERT_EQ(probe->WeaponAddAtk.size(), 4u);
        // Index 1 is frame 2: the weapon refresh is only recorded in that frame.
        EXPECT_EQ(probe->WeaponAddAtk[1], 0.0f);
        EXPECT_NEAR(probe->WeaponAddAtk[2], 0.1f, 1e-6f);  // frame 3, before the player-data system runs
        EXPECT_EQ(probe->PlayerSkillAtkRate[2], 0.0f);
        EXPECT_NEAR(probe->PlayerSkillAtkRate[3], 0.1f, 1e-6f);  // frame 4
    }
}

// A level-up is handled only when IsExpChanged is set, and takes one level each time, even if the
// remaining experience already reaches the next threshold.
TEST_F(PlayerDataManageSystemTest, LevelUpOnePerProcessingAndOnePopupPerLevel) {
    StartStage();
    // Drops the report made at the start of the stage, so the counts below begin at zero.
    hooks_->ExpCalls.clear();
    // The weapon refresh of the start makes the player refresh run in the frame of this pick-up.
    auto& p = Em().GetSingletonRW<PlayerCompData>();
    p.Exp = 150.0f;
    p.IsExpChanged = true;
    Frame();
    auto now = Single<PlayerCompData>();
    EXPECT_EQ(now.Level, 2);
    // 150 - 100 = 50. The next threshold is only 40, but the second level is not taken in the same
    // pass.
    EXPECT_FLOAT_EQ(now.Exp, 50.0f);
    EXPECT_FLOAT_EQ(now.NextLevelExp, 40.0f);
    ASSERT_EQ(hooks_->ExpCalls.size(), 1u);
    EXPECT_TRUE(hooks_->ExpCalls[0].WithLevelUp);
    EXPECT_TRUE(hooks_->ExpCalls[0].Immediate);
    EXPECT_EQ(hooks_->ExpCalls[0].Level, 2);

    Frame(3);  // 50 of 40 waits for the next pick-up; the refresh did not bring the old level back
    now = Single<PlayerCompData>();
    EXPECT_EQ(now.Level, 2);
    EXPECT_FLOAT_EQ(now.Exp, 50.0f);
    EXPECT_EQ(hooks_->ExpCalls.size(), 1u);

    // Stands for the next pick-up without adding anything: 50 - 40 leaves 10 at level 3.
    Em().GetSingletonRW<PlayerCompData>().IsExpChanged = true;
    Frame();
    EXPECT_EQ(Single<PlayerCompData>().Level, 3);
    EXPECT_FLOAT_EQ(Single<PlayerCompData>().Exp, 10.0f);

    auto& q = Em().GetSingletonRW<PlayerCompData>();
    q.Exp = 200.0f;  // exactly the next threshold
    q.IsExpChanged = true;
    Frame();
    EXPECT_EQ(Single<PlayerCompData>().Level, 4);
    // Reaching the threshold exactly is enough: 200 - 200 = 0.
    EXPECT_EQ(Single<PlayerCompData>().Exp, 0.0f);

    Em().GetSingletonRW<PlayerCompData>().IsExpChanged = true;  // no level-up: the bar animates
    Frame();
    EXPECT_FALSE(hooks_->ExpCalls.back().WithLevelUp);
    EXPECT_FALSE(hooks_->ExpCalls.back().Immediate);
    // Three level-ups and this last report without one; each processed change makes exactly one
    // call.
    EXPECT_EQ(hooks_->ExpCalls.size(), 4u);
}

// The kill count serves as the marker: it is changed in the live component and looked for in the
// saved record to see whether a save took place.
TEST_F(PlayerDataManageSystemTest, BattleSavedEveryTenSecondsWhileAliveAndRunning) {
    StartStage();
    Em().GetSingletonRW<PlayerCompData>().KillCnt = 33;
    // Reads the record back from the stored text. It gives -1 when nothing is stored, so the value
    // taken before the wait is valid in either case.
    auto savedKills = [&] {
        const auto text = data_->Save().TryLoad<std::string>(BattleKey());
        return text ? GameDataManager::ParseBattleRecord(*text).KillCount : -1;
    };
    const int before = savedKills();
    // StartStage has run 2 frames, and these 637 bring the total to 639. The single frame after
    // the check is the 640th and makes the save.
    Frame(640 - 3);  // 10 s of enabled time is 640 frames, two already run
    EXPECT_EQ(savedKills(), before);
    Frame();
    EXPECT_EQ(savedKills(), 33);

    Em().GetSingletonRW<PlayerCompData>().KillCnt = 34;
    // The timer starts anew after a save: 639 frames are not enough, one more is.
    Frame(639);
    EXPECT_EQ(savedKills(), 33);
    Frame();
    EXPECT_EQ(savedKills(), 34);

    // Dead: nothing.
    auto& p = Em().GetSingletonRW<PlayerCompData>();
    p.KillCnt = 35;
    p.Hp = 0.0f;
    Frame(640);
    EXPECT_EQ(savedKills(), 34);

    // After the end of the stage: nothing, also when the player is alive again.
    p.Hp = 10.0f;
    system_->FinishStage(false);
    // Two full intervals, so a save that was merely delayed would show as well.
    Frame(1280);
    EXPECT_EQ(savedKills(), 34);
}

// The ratio applies to the maximum of 100: 50 + 30 = 80, and 90 + 30 = 120 is cut to 100. A player
// at 0 or -5 is dead and stays so, even with ratio 1.
TEST_F(PlayerDataManageSystemTest, RecoverPlayerHp) {
    StartStage();
    struct Case {
        float hp;
        float ratio;
        float expected;
    };
    for (const Case c : {Case{50, 0.3f, 80}, Case{90, 0.3f, 100}, Case{0, 0.3f, 0}, Case{-5, 1.0f, -5}}) {
        Em().GetSingletonRW<PlayerCompData>().Hp = c.hp;
        // Each case compares with the count just before it, so the effect is expected once for a
        // living player and not at all for a dead one.
        const int fx = hooks_->HealFxCount;
        system_->RecoverPlayerHp(c.ratio);
        EXPECT_FLOAT_EQ(Single<PlayerCompData>().Hp, c.expected) << c.hp;
        EXPECT_EQ(hooks_->HealFxCount, fx + (c.hp > 0 ? 1 : 0));
    }
    // The last report is still that of the case with 90 HP; the two dead cases after it made none.
    EXPECT_EQ(hooks_->HpCalls.back(), std::make_pair(1.0f, true));
    hooks_->PlayerUnitExists = false;
    Em().GetSingletonRW<PlayerCompData>().Hp = 10.0f;
    system_->RecoverPlayerHp(0.1f);
    // Healing does not depend on the scene's player: 10 + 0.1 x 100 = 20. Only the effect is
    // skipped, so its count stays at the 2 from the loop.
    EXPECT_FLOAT_EQ(Single<PlayerCompData>().Hp, 20.0f);
    EXPECT_EQ(hooks_->HealFxCount, 2);
}

// Uses the ultimate twice and compares the flight paths; the second must start from the end where
// the first arrived.
TEST_F(PlayerDataManageSystemTest, FireWingFliesAcrossThePlayerAndBack) {
    data_->SelectPet = 1;
    StartStage();
    Em().GetSingletonRW<PlayerCompData>().Position = {10.0f, 0.0f, 10.0f};
    system_->ActivatePetUltimate();
    auto g = Single<PetGaugeCompData>();
    // The gauge is recharged and the use counted at once, while the hit box goes through the
    // command buffer and needs the frame below.
    EXPECT_FLOAT_EQ(g.GaugeTimer, 20.0f);
    EXPECT_EQ(g.UseCount, 1);
    Frame();
    const auto h = Single<HitboxCompData>();
    // About 2.83. Start and end differ by 2d on both x and z, which makes a ground path of 8 with
    // the player at its middle: from (12.83, 7.17) to (7.17, 12.83).
    const float d = std::sqrt(2.0f) / 4.0f * 8.0f;
    EXPECT_NEAR(h.PosStart.x, 10.0f + d, 1e-4f);
    EXPECT_NEAR(h.PosStart.z, 10.0f - d, 1e-4f);
    EXPECT_NEAR(h.PosDest.x, 10.0f - d, 1e-4f);
    EXPECT_NEAR(h.PosDest.z, 10.0f + d, 1e-4f);
    EXPECT_FLOAT_EQ(h.PosStart.y, 5.0f);
    EXPECT_NEAR(h.PosStart.x, 12.83f, 0.01f);
    EXPECT_EQ(h.EntSelf, Em().GetSingletonEntity<HitboxCompData>());
    EXPECT_EQ(h.EntOwner, Single<PetCompData>().EntPet);
    EXPECT_EQ(h.BulletParticle, ResEntityType::Pet_Ultimate_FireWing);
    EXPECT_FLOAT_EQ(h.BaseAtkDam, 30.0f);
    EXPECT_EQ(h.CollisionMask, 1u);
    EXPECT_EQ(h.FireRange, -1.0f);
    EXPECT_EQ(h.SeConfig.SeType, StatusEffectType::Burning);
    EXPECT_FLOAT_EQ(h.SeConfig.SeTime, 3.0f);
    EXPECT_FLOAT_EQ(h.Time2Destroy, 0.7f);
    const auto t = Em().GetComponent<engine::LocalTransform>(h.EntSelf);
    EXPECT_FLOAT_EQ(t.Scale, 3.0f);
    EXPECT_NEAR(t.Position.x, h.PosStart.x, 1e-6f);

    // Single expects one hit box in the world, so the first is removed before the second is made.
    Em().DestroyEntity(h.EntSelf);
    system_->ActivatePetUltimate();
    Frame();
    const auto back = Single<HitboxCompData>();
    // The signs are swapped compared with the first use.
    EXPECT_NEAR(back.PosStart.x, 10.0f - d, 1e-4f);
    EXPECT_NEAR(back.PosDest.x, 10.0f + d, 1e-4f);
    EXPECT_EQ(Single<PetGaugeCompData>().UseCount, 2);
}

TEST_F(PlayerDataManageSystemTest, SupernovaArmsItsEffectAndMissingGaugeDoesNothing) {
    system_->ActivatePetUltimate();  // no stage: nothing to do, nothing breaks
    data_->SelectPet = 2;
    StartStage();
    // A gauge that has run past zero; the ratio stops at 0 and does not go negative.
    Em().GetSingletonRW<PetGaugeCompData>().GaugeTimer = -0.5f;
    EXPECT_EQ(system_->GetPetGaugeRatio(), 0.0f);
    system_->ActivatePetUltimate();
    const auto g = Single<PetGaugeCompData>();
    // The supernova starts a delay on the gauge component instead of creating a hit box. The check
    // after the next frame confirms that there is none.
    EXPECT_FLOAT_EQ(g.EffectTimer, GameTuningConstants::SupernovaDelay);
    EXPECT_FLOAT_EQ(g.GaugeTimer, 25.0f);
    EXPECT_EQ(g.UseCount, 1);
    EXPECT_FLOAT_EQ(system_->GetPetGaugeRatio(), 1.0f);
    Frame();
    EXPECT_FALSE(Em().HasSingleton<HitboxCompData>());

    Em().GetSingletonRW<PetGaugeCompData>().CoolTime = 0.0f;  // no charge time in the row
    system_->ActivatePetUltimate();
    // With a charge time of 0 the timer is set to 0.1 rather than 0.
    EXPECT_FLOAT_EQ(Single<PetGaugeCompData>().GaugeTimer, 0.1f);
}

// A request needs a living player and a walkable point in the ring. The first call has both; the
// later two each lack one.
TEST_F(PlayerDataManageSystemTest, RewardBoxRequestedInTheRingOfALivePlayer) {
    StartStage();
    Em().GetSingletonRW<PlayerCompData>().Position = {3.0f, 0.0f, 4.0f};
    system_->SpawnRewardDropBox(7);
    Frame();
    auto ticket = Em().GetBuffer<ReqRewardDropBoxSpawningBuffer>(Single<ResourceCompData>().EntReq_RewardDropBox_Spawning);
    ASSERT_EQ(ticket.Length(), 1);
    EXPECT_EQ(ticket[0].RewardIdx, 7);
    EXPECT_EQ(ticket[0].ExpSize, DropExpSize::None);
    // The box is placed 15 from the player along x, 3 + 15 = 18, at the inner edge of the ring
    // from 15 to 18 that is asked for below.
    EXPECT_FLOAT_EQ(ticket[0].Pos.x, 18.0f);
    EXPECT_FLOAT_EQ(ticket[0].Pos.z, 4.0f);
    ASSERT_EQ(hooks_->RingCalls.size(), 1u);
    EXPECT_EQ(hooks_->RingCalls[0], std::make_pair(15.0f, 18.0f));
    // Empties the request buffer so that the last check counts only what the two refused calls
    // might add.
    ticket.Clear();

    // The point from the hook is relative to the player, so the player's position is subtracted
    // here; added back, it gives the invalid marker that stands for no point found.
    hooks_->NavPoint = GameTuningConstants::GetInvalidFloat3() - engine::float3(3.0f, 0.0f, 4.0f);
    system_->SpawnRewardDropBox(7);  // no walkable point
    Em().GetSingletonRW<PlayerCompData>().Hp = 0.0f;
    system_->SpawnRewardDropBox(7);  // dead
    // Requests arrive only with the next frame, so without it the check for an empty buffer would
    // prove nothing.
    Frame();
    EXPECT_EQ(Em().GetBuffer<ReqRewardDropBoxSpawningBuffer>(Single<ResourceCompData>().EntReq_RewardDropBox_Spawning).Length(), 0);
}

// Plays two stages. Two calls with a living player record a single end, whose flag is true. In the
// second stage the player is dead, and the flag is false although the call passes true.
TEST_F(PlayerDataManageSystemTest, StageEndsOnceAndADeadPlayerHasLost) {
    system_->FinishStage(true);  // no stage yet
    EXPECT_TRUE(hooks_->StageEnds.empty());
    StartStage();
    Em().GetSingletonRW<PlayerCompData>().KillCnt = 8;
    system_->FinishStage(false);
    system_->FinishStage(true);
    ASSERT_EQ(hooks_->StageEnds.size(), 1u);
    EXPECT_TRUE(hooks_->StageEnds[0].first);
    // The report carries the player's data as they are when the stage ends.
    EXPECT_EQ(hooks_->StageEnds[0].second.KillCnt, 8);
    EXPECT_TRUE(Single<PlayerCompData>().IsStageEndInvincible);

    system_->Enabled = false;
    Frame(2);
    StartStage();
    Em().GetSingletonRW<PlayerCompData>().Hp = 0.0f;
    system_->FinishStage(true);
    ASSERT_EQ(hooks_->StageEnds.size(), 2u);
    EXPECT_FALSE(hooks_->StageEnds[1].first);
    // Only a player who is alive at the end is made invincible.
    EXPECT_FALSE(Single<PlayerCompData>().IsStageEndInvincible);
}

TEST_F(PlayerDataManageSystemTest, WeaponSkillLevelUpStopsAtTheMaximum) {
    // Tier 1 is already at the maximum of 5, tier 2 one below it, and tier 3 still has room.
    data_->BattleWeaponSkillLevels = std::make_shared<WeaponSkillLevelArray>(WeaponSkillLevelArray{5, 4, 2});
    StartStage();
    // The key may exist already, so the refused level-up is checked for leaving its state as it
    // was and not for its absence.
    const bool savedBefore = data_->Save().KeyExists(BattleKey());
    system_->LevelUpWeaponSkill(1);
    Frame();
    EXPECT_EQ(Single<WeaponSkillTier1CompData>().Level, 5);
    EXPECT_EQ(data_->GetBattleWeaponSkillLevelAt(1), 5);
    EXPECT_EQ(data_->Save().KeyExists(BattleKey()), savedBefore);

    const float exp = Single<PlayerCompData>().Exp;
    system_->LevelUpWeaponSkill(2);
    EXPECT_FLOAT_EQ(Single<PlayerCompData>().Exp, exp + 0.2f * 100.0f);  // the tier-2 bonus, at once
    // An accepted level-up saves the battle at once, without waiting for the ten-second timer.
    EXPECT_TRUE(data_->Save().KeyExists(BattleKey()));
    Frame();
    EXPECT_EQ(Single<WeaponSkillTier2CompData>().Level, 5);
    EXPECT_EQ(data_->GetBattleWeaponSkillLevelAt(2), 5);
    EXPECT_EQ(system_->GetWeaponSkillTierLevel(2), 5);
    // There are three tiers; any other number gives level 0.
    EXPECT_EQ(system_->GetWeaponSkillTierLevel(4), 0);

    // Tier 3: 0.4 of the next level's experience, also past the threshold; the level follows later.
    auto& p = Em().GetSingletonRW<PlayerCompData>();
    p.Exp = 90.0f;
    // Cleared so that a flag left from before cannot be what makes the level follow.
    p.IsExpChanged = false;
    system_->LevelUpWeaponSkill(3);
    // 90 + 0.4 x 100 = 130 is past the threshold of 100, yet the level stays 1 until the frame
    // below handles it: 130 - 100 leaves 30 at level 2.
    EXPECT_FLOAT_EQ(Single<PlayerCompData>().Exp, 130.0f);
    EXPECT_EQ(Single<PlayerCompData>().Level, 1);
    Frame();
    EXPECT_EQ(Single<PlayerCompData>().Level, 2);
    EXPECT_FLOAT_EQ(Single<PlayerCompData>().Exp, 30.0f);
    EXPECT_EQ(Single<WeaponSkillTier3CompData>().Level, 3);
}

// Works without a started stage: the amount comes from the data tables and the current stage
// number alone. An id without a row, here 999, gives 0.
TEST_F(PlayerDataManageSystemTest, LuckyRifleGoldFollowsTheStage) {
    EXPECT_EQ(WeaponSkillInit::LuckyRifleGoldAmount(data_, 501), 13);  // 10 x 1.25, rounded up
    EXPECT_EQ(WeaponSkillInit::LuckyRifleGoldAmount(data_, 999), 0);
    scene_->Stage = 42;  // no such stage: factor 1
    EXPECT_EQ(WeaponSkillInit::LuckyRifleGoldAmount(data_, 501), 10);
}

// Converting a float outside the int range, or NaN, is undefined in C++, so these inputs must be
// caught before the conversion: too large or too small ends at the limit, NaN at 0. Rounding up
// goes towards plus infinity, so 3 x -0.5 = -1.5 becomes -1.
TEST(LuckyRifleGold, RoundsUpAndStaysInTheIntRange) {
    struct Case {
        int count;
        float goldVar;
        int gold;
    };
    const float inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {10, 1.25f, 13},
        {10, 0.0f, 0},
        {3, -0.5f, -1},
        {10, std::nanf(""), 0},
        {0, inf, 0},  // 0 x infinity is not a number
        {2, inf, std::numeric_limits<int>::max()},
        {2, -inf, std::numeric_limits<int>::min()},
        {std::numeric_limits<int>::max(), 1.5f, std::numeric_limits<int>::max()},
        {std::numeric_limits<int>::min(), 2.0f, std::numeric_limits<int>::min()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " x " << c.goldVar);
        EXPECT_EQ(WeaponSkillInit::RoundUpGold(c.count, c.goldVar), c.gold);
    }
}

TEST_F(PlayerDataManageSystemTest, MarkPlayerAnimEventFlagsEveryEvent) {
    bool found = false;
    system_->MarkPlayerAnimEvent(found);
    // With no event entity, found keeps the false it came in with.
    EXPECT_FALSE(found);
    const engine::Entity e = Em().CreateEntity();
    Em().AddComponent(e, PlayerAnimEventCompData{e, false});
    system_->MarkPlayerAnimEvent(found);
    EXPECT_TRUE(found);
    EXPECT_TRUE(Em().GetComponent<PlayerAnimEventCompData>(e).Flag);
}

// Tier 2 is raised twice, first to level 1 with a loaded weapon and then to level 2 during a
// reload. Only the second may place a request.
TEST_F(PlayerDataManageSystemTest, ShotgunTierTwoDuringAReloadRequestsTheNewFlame) {
    data_->EquippedWeapon = static_cast<int>(WeaponType::Shotgun);
    StartStage();
    const engine::Entity ticket = Single<ResourceCompData>().EntReq_OnReloadPlayer;
    system_->LevelUpWeaponSkill(2);  // not reloading
    Frame();
    EXPECT_EQ(Em().GetBuffer<ReqOnReloadPlayerBuffer>(ticket).Length(), 0);

    auto& w = Em().GetSingletonRW<WeaponCompData>();
    w.BulletCount = 0;
    // With an empty magazine and time left, the weapon counts as reloading.
    w.RemainReloadTime = 1.25f;
    system_->LevelUpWeaponSkill(2);
    Frame();
    auto requests = Em().GetBuffer<ReqOnReloadPlayerBuffer>(ticket);
    ASSERT_EQ(requests.Length(), 1);
    EXPECT_TRUE(requests[0].IsStartReload);
    EXPECT_EQ(requests[0].BulletCapacity, 6);
    // The request carries the time still left, so the reload goes on from there and does not start
    // over.
    EXPECT_FLOAT_EQ(requests[0].ReloadTime, 1.25f);
    EXPECT_EQ(requests[0].WeaponType, WeaponType::Shotgun);
    EXPECT_FLOAT_EQ(requests[0].FlameScale, 1.2f);  // level 2's entry 3
    EXPECT_FLOAT_EQ(Single<WeaponSkill_ShotGun_2>().FlameScale, 1.2f);
}

TEST_F(PlayerDataManageSystemTest, SkillChoicesRewriteInPlace) {
    StartStage();
    system_->AcquirePassiveSkill(204001);  // ExpRange 0.5: 2 + 2 x 0.5
    // No frame has run yet: the collector's radius is changed at once, unlike the skills below,
    // which wait for the playback.
    EXPECT_FLOAT_EQ(Single<PlayerItemCollectorTag>().Radius, 3.0f);
    system_->AcquireActiveSkill(104001);
    system_->AcquirePassiveSkill(202001);  // Atk 0.1
    EXPECT_FALSE(Single<ActiveSkill_Blade>().IsActive);  // until the next frame's playback
    Frame();
    EXPECT_TRUE(Single<ActiveSkill_Blade>().IsActive);
    system_->AcquireActiveSkill(104002);
    Frame();
    EXPECT_EQ(Single<ActiveSkill_Blade>().SkillLevel, 2);
    EXPECT_TRUE(Single<PassiveSkill_Atk>().IsActive);
    EXPECT_FLOAT_EQ(Single<PlayerCompData>().PassiveAtkRate, 0.1f);
    EXPECT_EQ(data_->FindBattleActiveSkillId(ActiveSkillType::Blade), 104002);
    int count = 0;
    ForEachSkillCompType<ActiveSkillCompTypes>([&]<class C>() { count += Em().Query<C>().CalculateEntityCount(); });
    // One entity for each of the eight kinds; choosing the blade twice has not added another.
    EXPECT_EQ(count, 8);
}

TEST_F(PlayerDataManageSystemTest, DisablingLeavesOnlyTemplatesTicketsAndCache) {
    // Disabled in the lobby: nothing recorded.
    Frame(3);
    // A disabled system must not create anything, so the count stays that of the loaded templates
    // and tickets.
    EXPECT_EQ(Em().EntityCount(), baseEntityCount_);

    data_->SelectPet = 1;
    StartStage();
    Em().GetSingletonRW<PlayerCompData>().Position = {1.0f, 0.0f, 1.0f};
    system_->ActivatePetUltimate();
    // Makes a drop that names its own entity, which is what allows the disposal to destroy the
    // whole entity. The type cannot be deduced from arguments, hence the explicit operator()
    // calls.
    auto drop = [&]<class C>() {
        const engine::Entity e = Em().CreateEntity();
        C c{};
        c.EntSelf = e;
        Em().AddComponent(e, c);
    };
    drop.operator()<ItemExpCompData>();
    drop.operator()<DropItemCompData>();
    drop.operator()<DropBoxCompData>();
    Frame();
    ASSERT_TRUE(Em().HasSingleton<HitboxCompData>());
    // Player, collector, weapon, 3 tiers, 8 active and 7 passive skills, pet, its collector and its
    // 4 skills, the fire wing and the three drops.
    EXPECT_EQ(Em().EntityCount(), baseEntityCount_ + 31);

    system_->Enabled = false;
    Frame();  // the removal is recorded; everything still exists this frame
    EXPECT_TRUE(Em().HasSingleton<PlayerCompData>());
    Frame();
    // Only the pet entity with its link tag is left, for the pet system (not in this world) to
    // hide the scene pet and destroy it.
    EXPECT_EQ(Em().EntityCount(), baseEntityCount_ + 1);
    ASSERT_TRUE(Em().HasSingleton<PetLinkTag>());
    const engine::Entity pet = Em().GetSingletonEntity<PetLinkTag>();
    // The pet's data are gone although its entity remains, so a search for PetCompData no longer
    // finds a pet.
    EXPECT_FALSE(Em().HasComponent<PetCompData>(pet));
    // Takes the place of the pet system, after which the world is back at its starting count.
    Em().DestroyEntity(pet);
    EXPECT_EQ(Em().EntityCount(), baseEntityCount_);
    EXPECT_TRUE(Em().Exists(resource_));
    EXPECT_TRUE(Single<ResourceCompData>().IsReady());

    // A new stage starts fresh.
    StartStage();
    EXPECT_EQ(Single<PlayerCompData>().Level, 1);
    // The ultimate was used once in the first stage, and that count must not carry over.
    EXPECT_EQ(Single<PetGaugeCompData>().UseCount, 0);
}

// The counterpart to the test above: these components cannot lead the disposal to an entity, so
// the component itself has to be removed. The checks look only for the component and not for the
// bare entity.
TEST_F(PlayerDataManageSystemTest, HitboxesAndDropsWithoutTheirOwnEntityLoseTheirComponentAtTheEnd) {
    StartStage();
    auto orphan = [&]<class C>() {
        C c{};  // names no entity of its own
        Em().AddComponent(Em().CreateEntity(), c);
    };
    orphan.operator()<HitboxCompData>();
    orphan.operator()<ItemExpCompData>();
    orphan.operator()<DropItemCompData>();
    orphan.operator()<DropBoxCompData>();
    system_->Enabled = false;
    // One frame to record the removal and one to play it back.
    Frame(2);
    EXPECT_EQ(Em().Query<HitboxCompData>().CalculateEntityCount(), 0);
    EXPECT_EQ(Em().Query<ItemExpCompData>().CalculateEntityCount(), 0);
    EXPECT_EQ(Em().Query<DropItemCompData>().CalculateEntityCount(), 0);
    EXPECT_EQ(Em().Query<DropBoxCompData>().CalculateEntityCount(), 0);
}

}  // namespace
}  // namespace world_test
