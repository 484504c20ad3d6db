// The skill state components' own operations and their building from table rows.
#include <gtest/gtest.h>

#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/ecs/EntityManager.h"
#include "world/skills/ActiveSkillComps.h"
#include "world/skills/ActiveSkillInit.h"
#include "world/skills/PassiveSkillComps.h"
#include "world/skills/PassiveSkillInit.h"
#include "world/skills/PetAtkCompData.h"
#include "world/skills/PetGaugeCompData.h"
#include "world/skills/PetRevivalCompData.h"
#include "world/skills/PetSkillInit.h"
#include "world/skills/PetTimerCompData.h"
#include "world/skills/SkillValueList.h"
#include "world/skills/WeaponSkillInit.h"
#include "world/skills/WeaponSkillModifiers.h"
#include "world/skills/WeaponSkill_Gatling.h"
#include "world/skills/WeaponSkill_Katana.h"
#include "world/skills/WeaponSkill_LaserBow.h"
#include "world/skills/WeaponSkill_LuckyRifle.h"
#include "world/skills/WeaponSkill_Pistol.h"
#include "world/skills/WeaponSkill_ShotGun.h"

namespace {

// Checks how skill state structs are filled from table rows and what their small calculations
// return. The first three tests work on plain structs and parsed strings with no world at all. The
// rest record Apply calls into a command buffer, play it back into an entity manager and read the
// resulting components, so nothing can be checked before playback. A recurring theme is what an
// entry falls back to when it is empty, malformed or missing, and which running values survive
// when a skill is rebuilt.
TEST(SkillStateTest, CoolTimeFloors) {
    ActiveSkill_Blade blade;
    blade.CoolTime = 5.0f;
    blade.Duration = 4.0f;
    // Halving the 5 s cool-down gives 2.5, but the floor is Duration 4 + 0.5 = 4.5, and the larger
    // wins.
    EXPECT_FLOAT_EQ(blade.GetCoolTime(0.5f), 4.5f);  // never before the activation ends + 0.5 s
    EXPECT_FLOAT_EQ(blade.GetCoolTime(0.0f), 5.0f);
    ActiveSkill_IceDrone ice;
    ice.CoolTime = 5.0f;
    EXPECT_FLOAT_EQ(ice.GetCoolTime(0.5f), 2.5f);
    // A reduction of 100 % or more, or a zero cool-down, still leaves a short pause.
    EXPECT_FLOAT_EQ(ice.GetCoolTime(1.0f), 0.1f);
    EXPECT_FLOAT_EQ(ice.GetCoolTime(1.5f), 0.1f);
    ActiveSkill_LightningStorm storm;
    EXPECT_FLOAT_EQ(storm.GetCoolTime(0.0f), 0.1f);
    ActiveSkill_BulletDrone drone;
    drone.CoolTime = 1.0f;
    // Both candidates are negative here: 1 * (1 - 2) = -1 from the reduction and -3 + 0.5 = -2.5
    // from the duration, so only the 0.1 minimum is left.
    drone.Duration = -3.0f;
    EXPECT_FLOAT_EQ(drone.GetCoolTime(2.0f), 0.1f);
}

TEST(SkillStateTest, PetGaugeRevivalAndMagnet) {
    PetGaugeCompData g;
    EXPECT_EQ(g.GetRemainRatio(), 1.0f);  // no charge time
    g.CoolTime = 20.0f;
    g.GaugeTimer = 5.0f;
    EXPECT_FLOAT_EQ(g.GetRemainRatio(), 0.25f);
    // A timer that has run past zero must read as an empty ratio, not as -0.3 / 20 = -0.015.
    g.GaugeTimer = -0.3f;
    EXPECT_EQ(g.GetRemainRatio(), 0.0f);

    PetRevivalCompData r;
    EXPECT_FALSE(r.CanRevive());  // no entity
    r.EntSelf = {5, 1};
    EXPECT_TRUE(r.CanRevive());
    r.IsUsed = true;
    EXPECT_FALSE(r.CanRevive());

    PetTimerCompData t;
    // A negative Range is the marker for the timed magnet; a positive one is an ordinary radius.
    t.Range = -1.0f;
    EXPECT_TRUE(t.IsTimedMagnet());
    t.Range = 4.0f;
    EXPECT_FALSE(t.IsTimedMagnet());

    PetAtkCompData a;
    a.Value2 = 7.5f;
    EXPECT_EQ(a.GetSkillValue2(), 7.5f);
}

TEST(SkillStateTest, SkillValueEntriesFallBackOneByOne) {
    // Entries are separated by slashes and counted from 1: "x", "0.5", an empty one, "7" and
    // "1e40", which is beyond the largest float. Each bad entry yields the caller's default
    // without disturbing its neighbours.
    const SkillValueList v("x/0.5//7/1e40");
    EXPECT_EQ(v.Float(1, 1.0f), 1.0f);
    EXPECT_EQ(v.Float(2, 9.0f), 0.5f);
    EXPECT_EQ(v.Float(3, 2.0f), 2.0f);  // empty
    EXPECT_EQ(v.Int(4, 0), 7);
    EXPECT_EQ(v.Float(5, 3.0f), 3.0f);  // out of range
    EXPECT_EQ(v.Float(6, 4.0f), 4.0f);  // missing
    // Entry 2 is "0.5"; reading it as an integer gives the default 11 rather than a truncated 0.
    EXPECT_EQ(v.Int(2, 11), 11);        // not an int
    EXPECT_EQ(SkillValueList::WholeFloat("1.25", 1.0f), 1.25f);
    // The whole text has to be one number, so a valid start such as 1.25 does not count when "/2"
    // follows it.
    EXPECT_EQ(SkillValueList::WholeFloat("1.25/2", 1.0f), 1.0f);
    EXPECT_EQ(SkillValueList::WholeInt("3", 0), 3);
}

// Records into a command buffer and plays it back at once.
class SkillInitTest : public ::testing::Test {
protected:
    // Entities and components recorded so far come into being here. Tests may record into the same
    // buffer again afterwards and play it a second time.
    void Play() { ecb_.Playback(manager_); }

    // Returns a copy, so changing the result does not touch the world; use GetSingletonRW for
    // that. A missing component fails the test without stopping it, and the later checks then run
    // on a value-initialised C.
    template <class C>
    C Single() {
        C c{};
        EXPECT_TRUE(manager_.TryGetSingleton<C>(c));
        return c;
    }

    static Ostra79::TableActiveSkill ActiveRow(int kind, int level, const std::string& value) {
        Ostra79::TableActiveSkill row;
        // Apply is given no kind for active skills, so the index has to carry it: kind 4 at level
        // 1 gives 104001, which builds a blade.
        row.ACTIVE_SKILL_INDEX = 100000 + kind * 1000 + level;
        row.SKILL_LEVEL = level;
        row.CONN_TYPE = level == 1 ? 0 : 1;
        row.COOLTIME = 5.0f;
        row.DURATION = 4.0f;
        row.SKILL_VALUE = value;
        return row;
    }

    static Ostra79::TableWeaponSkill WeaponRow(int type, int tier, const std::string& value) {
        Ostra79::TableWeaponSkill row;
        // Type 1, tier 2 gives 101201. The trailing 1 matches SKILL_LEVEL, which stays 1 here even
        // when a test passes another held level to Apply.
        row.WEAPON_SKILL_INDEX = 100000 + type * 1000 + tier * 100 + 1;
        row.WEAPON_TYPE = type;
        row.SKILL_GRADE = tier;
        row.SKILL_LEVEL = 1;
        row.DISP_GRADE = 3;
        row.SKILL_VALUE = value;
        return row;
    }

    engine::EntityManager manager_;
    engine::EntityCommandBuffer ecb_;
};

TEST_F(SkillInitTest, ActiveRowsTakeEntryDefaults) {
    // The first flag becomes IsActive; the second asks for a fresh cycle instead of keeping a
    // running one.
    ActiveSkillInit::Apply(ecb_, manager_, ActiveRow(4, 1, "3"), ecb_.CreateEntity(), false, true);
    // "abc" is no number, so ShotInterval takes its default 1.0, while the 0.5 after it is still
    // read as DamageRate.
    ActiveSkillInit::Apply(ecb_, manager_, ActiveRow(1, 1, "abc/0.5"), ecb_.CreateEntity(), true, true);
    Play();
    const auto blade = Single<ActiveSkill_Blade>();
    EXPECT_EQ(blade.BladeCount, 3);
    // The row holds only the blade count, so the damage rate and orbit radius come from defaults.
    EXPECT_FLOAT_EQ(blade.DamageRate, 0.01f);
    EXPECT_FLOAT_EQ(blade.OrbitRadius, 1.35f);
    EXPECT_FALSE(blade.IsActive);
    EXPECT_EQ(blade.MoveMode, BladeMoveMode::None);
    // The duration timer is loaded from the row's 4 s even though the blade is not active yet.
    EXPECT_FLOAT_EQ(blade.DurationTimer, 4.0f);
    // EntSelf was recorded while the entity was only a placeholder in the buffer. Playback has to
    // replace it with the real entity, or this lookup fails.
    EXPECT_TRUE(manager_.Exists(blade.EntSelf));
    EXPECT_TRUE(manager_.HasComponent<ActiveSkill_Blade>(blade.EntSelf));

    const auto drone = Single<ActiveSkill_BulletDrone>();
    EXPECT_FLOAT_EQ(drone.ShotInterval, 1.0f);
    EXPECT_FLOAT_EQ(drone.DamageRate, 0.5f);
    EXPECT_FLOAT_EQ(drone.ShotTimer, 1.0f);
    EXPECT_TRUE(drone.AlternateBarrel);
    EXPECT_TRUE(drone.IsActive);
    EXPECT_EQ(drone.CoolTimer, 0.0f);
}

TEST_F(SkillInitTest, ActiveRewriteKeepsTheRunningCycle) {
    ActiveSkillInit::Apply(ecb_, manager_, ActiveRow(2, 1, "0.05/2"), ecb_.CreateEntity(), false, true);
    ActiveSkillInit::Apply(ecb_, manager_, ActiveRow(1, 1, "0.5/1"), ecb_.CreateEntity(), true, true);
    Play();
    // The values written below differ from those of a fresh build, so finding them again after the
    // second Apply proves that they were kept and not set anew.
    auto& shield = manager_.GetSingletonRW<ActiveSkill_MagneticShield>();
    EXPECT_FLOAT_EQ(shield.PulseTimer, 0.65f);
    EXPECT_FLOAT_EQ(shield.CurrentRadius, 2.0f);
    shield.PulseTimer = 0.2f;
    shield.CoolTimer = 1.5f;
    auto& drone = manager_.GetSingletonRW<ActiveSkill_BulletDrone>();
    drone.EntTarget = {77, 1};
    drone.AlternateBarrel = false;
    drone.ShotTimer = 0.3f;

    auto up = ActiveRow(2, 3, "0.25/4");
    up.COOLTIME = 3.0f;
    // Passing the component's own entity with the last flag false rewrites it in place. Row values
    // such as Radius and CoolTime change and the shield becomes active, but its timers carry on.
    ActiveSkillInit::Apply(ecb_, manager_, up, Single<ActiveSkill_MagneticShield>().EntSelf, true, false);
    ActiveSkillInit::Apply(ecb_, manager_, ActiveRow(1, 2, "0.4/2"), Single<ActiveSkill_BulletDrone>().EntSelf, true, false);
    Play();
    const auto s = Single<ActiveSkill_MagneticShield>();
    EXPECT_FLOAT_EQ(s.PulseTimer, 0.2f);
    EXPECT_FLOAT_EQ(s.CoolTimer, 1.5f);
    EXPECT_FLOAT_EQ(s.Radius, 4.0f);
    EXPECT_FLOAT_EQ(s.DamageRate, 0.25f);
    EXPECT_FLOAT_EQ(s.CurrentRadius, 2.0f);  // the shield system rescales it
    EXPECT_FLOAT_EQ(s.CoolTime, 3.0f);
    EXPECT_EQ(s.SkillLevel, 3);
    EXPECT_TRUE(s.IsActive);
    const auto d = Single<ActiveSkill_BulletDrone>();
    EXPECT_EQ(d.EntTarget, engine::Entity::Null);  // the target alone is dropped
    EXPECT_FALSE(d.AlternateBarrel);
    // The shot already being waited for keeps its remaining 0.3 s; the new interval of 0.4 does
    // not reset the timer.
    EXPECT_FLOAT_EQ(d.ShotTimer, 0.3f);
    EXPECT_FLOAT_EQ(d.ShotInterval, 0.4f);
}

TEST_F(SkillInitTest, PassiveRowsAndUnknownKinds) {
    Ostra79::TablePassiveSkill row;
    row.PASSIVE_SKILL_INDEX = 204002;
    row.SKILL_LEVEL = 2;
    row.CONN_TYPE = 1;
    row.SKILL_VALUE = 0.5f;
    PassiveSkillInit::Apply(ecb_, row, ecb_.CreateEntity(), true, true);
    // The row is changed after the first Apply but before playback. The first skill still reports
    // 204002 below, so Apply must take the row's values when called and not keep a reference to
    // it.
    row.PASSIVE_SKILL_INDEX = 209001;  // no such kind
    PassiveSkillInit::Apply(ecb_, row, ecb_.CreateEntity(), true, true);
    Play();
    const auto p = Single<PassiveSkill_ExpRange>();
    EXPECT_EQ(p.SkillIndex, 204002);
    EXPECT_EQ(p.LevelStep, SkillLevelStep::Mid);
    EXPECT_FLOAT_EQ(p.GetValue(), 0.5f);
    EXPECT_EQ(manager_.EntityCount(), 2);  // the second entity carries nothing
}

TEST_F(SkillInitTest, WeaponRowsRestartCountersAndTakeDefaults) {
    WeaponSkillInit::Apply(ecb_, WeaponType::Pistol, 1, 0, WeaponRow(1, 1, "0.25/3"), ecb_.CreateEntity(), true, nullptr);
    // The empty first entry leaves TriggerShotCount at its default 100, and the 4 still lands in
    // TargetCount.
    WeaponSkillInit::Apply(ecb_, WeaponType::Pistol, 2, 2, WeaponRow(1, 2, "/4"), ecb_.CreateEntity(), true, nullptr);
    WeaponSkillInit::Apply(ecb_, WeaponType::Katana, 1, 1, WeaponRow(2, 1, "1.75"), ecb_.CreateEntity(), true, nullptr);
    WeaponSkillInit::Apply(ecb_, WeaponType::LaserBow, 2, 1, WeaponRow(7, 2, "3"), ecb_.CreateEntity(), true, nullptr);
    WeaponSkillInit::Apply(ecb_, WeaponType::LuckyRifle, 2, 1, WeaponRow(6, 2, "0.3/1"), ecb_.CreateEntity(), true, nullptr);
    // The third entry, 501, is not itself the amount of gold: with null as the last argument
    // GoldAmount stays 0.
    WeaponSkillInit::Apply(ecb_, WeaponType::LuckyRifle, 1, 1, WeaponRow(6, 1, "0.1/0.2/501"), ecb_.CreateEntity(), true,
                           nullptr);
    WeaponSkillInit::Apply(ecb_, WeaponType::Gatling, 2, 1, WeaponRow(9, 2, ""), ecb_.CreateEntity(), true, nullptr);
    Play();
    const auto p1 = Single<WeaponSkill_Pistol_1>();
    EXPECT_FALSE(p1.IsActive);  // level 0 holds the level-1 numbers
    EXPECT_FLOAT_EQ(p1.ShotInterval, 0.25f);
    EXPECT_EQ(p1.ExtraShotCount, 3);
    // The running counters start from the configured values, so ShotsLeft copies ExtraShotCount
    // and ShotTimer copies ShotInterval.
    EXPECT_EQ(p1.ShotsLeft, 3);
    EXPECT_FLOAT_EQ(p1.ShotTimer, 0.25f);
    EXPECT_EQ(p1.WeaponType, WeaponType::Pistol);
    EXPECT_EQ(p1.DispGrade, GradeType::A);
    const auto p2 = Single<WeaponSkill_Pistol_2>();
    EXPECT_TRUE(p2.IsActive);
    EXPECT_EQ(p2.TriggerShotCount, 100);
    // The countdown follows the trigger count after its default is applied, so it is 100 and not
    // 0.
    EXPECT_EQ(p2.ShotCountdown, 100);
    EXPECT_EQ(p2.TargetCount, 4);
    EXPECT_FLOAT_EQ(Single<WeaponSkill_Katana_1>().SlashSizeRate, 1.75f);
    EXPECT_EQ(Single<WeaponSkill_LaserBow_2>().MaxReflectCount, 3);
    EXPECT_TRUE(Single<WeaponSkill_LuckyRifle_2>().Toggle);
    EXPECT_EQ(Single<WeaponSkill_LuckyRifle_1>().GoldAmount, 0);  // no player data: no gold row
    const auto g2 = Single<WeaponSkill_Gatling_2>();
    EXPECT_EQ(g2.TriggerShotCount, 100000);
    EXPECT_EQ(g2.IceBulletCount, 1);
    EXPECT_FLOAT_EQ(g2.Value3, 0.1f);
}

TEST_F(SkillInitTest, ModifiersFromActiveComponentsOnly) {
    WeaponSkillInit::Apply(ecb_, WeaponType::Katana, 2, 1, WeaponRow(2, 2, "1.2/0.9"), ecb_.CreateEntity(), true, nullptr);
    // Level 0 leaves the shotgun tier inactive; if it counted, its 1.5 rates would show up as
    // nonzero modifiers.
    WeaponSkillInit::Apply(ecb_, WeaponType::Shotgun, 1, 0, WeaponRow(4, 1, "1.5/1.5"), ecb_.CreateEntity(), true, nullptr);
    Play();
    const WeaponSkillModifiers k = WeaponSkillModifiers::Compute(manager_, WeaponType::Katana);
    // Rates come out as offsets from 1: 1.2 gives +0.2 distance and 0.9 gives -0.1 delay.
    // Subtracting near 1 exposes float rounding, hence the tolerance.
    EXPECT_NEAR(k.AddAtkDist, 0.2f, 1e-6f);
    EXPECT_NEAR(k.AddAtkDelay, -0.1f, 1e-6f);
    EXPECT_EQ(k.AddAtk, 0.0f);
    EXPECT_EQ(k.AddAtkRange, 0.0f);
    EXPECT_EQ(k.AddFireRange, 0.0f);
    const WeaponSkillModifiers s = WeaponSkillModifiers::Compute(manager_, WeaponType::Shotgun);  // tier at level 0
    EXPECT_EQ(s.AddAtk, 0.0f);
    EXPECT_EQ(s.AddAtkRange, 0.0f);
    // With no pistol component in the world at all, the result is plain zeros and not an error.
    const WeaponSkillModifiers none = WeaponSkillModifiers::Compute(manager_, WeaponType::Pistol);
    EXPECT_EQ(none.AddAtkDelay, 0.0f);
}

TEST_F(SkillInitTest, PetSkillsFreshAndResumed) {
    Ostra79::TablePetSkill gauge;
    gauge.PET_SKILL_INDEX = 103001;
    gauge.COOLTIME = 20.0f;
    gauge.SKILL_VALUE = "3";
    Ostra79::TablePetSkill revival;
    revival.PET_SKILL_INDEX = 104001;
    // The unreadable second entry leaves InvincibleTime at 0 while the revival rate of 0.5 is
    // still taken.
    revival.SKILL_VALUE = "0.5/bad";
    Ostra79::TablePetSkill magnet;
    magnet.PET_SKILL_INDEX = 102002;
    magnet.COOLTIME = 30.0f;
    magnet.ATK_DURATION = 5.0f;
    magnet.ATK_RANGE = -1.0f;
    magnet.SKILL_VALUE = "ignored";

    StageRunRecord saved;
    // On resuming, this remaining charge replaces the full 20 s wait from the row.
    saved.PetUltimateGauge = 12.5f;
    // No revivals left in the record means that the rebuilt component starts as already used.
    saved.PetRevivalLeft = 0;
    PetSkillInit::Apply(ecb_, gauge, PetSkillType::FireWing, &saved);
    PetSkillInit::Apply(ecb_, revival, PetSkillType::Revival, &saved);
    // Without a record the magnet starts with full timers, 30 s of cool-down and 5 s of duration,
    // and its range of -1 makes it a timed one.
    PetSkillInit::Apply(ecb_, magnet, PetSkillType::MagneticS, nullptr);
    Play();
    const auto g = Single<PetGaugeCompData>();
    EXPECT_FLOAT_EQ(g.GaugeTimer, 12.5f);
    EXPECT_FLOAT_EQ(g.Value1, 3.0f);
    EXPECT_EQ(g.SkillType, PetSkillType::FireWing);
    const auto r = Single<PetRevivalCompData>();
    EXPECT_TRUE(r.IsUsed);
    EXPECT_FALSE(r.CanRevive());
    EXPECT_FLOAT_EQ(r.ReviveHpRate, 0.5f);
    EXPECT_EQ(r.InvincibleTime, 0.0f);
    const auto t = Single<PetTimerCompData>();
    EXPECT_TRUE(t.IsTimedMagnet());
    EXPECT_FLOAT_EQ(t.CoolTimer, 30.0f);
    EXPECT_FLOAT_EQ(t.DurationTimer, 5.0f);

    // A fresh stage: full wait, revival unused.
    engine::EntityManager fresh;
    // A separate manager and buffer are needed because the first manager already holds a gauge and
    // a revival component, and the singleton reads below expect one of each.
    engine::EntityCommandBuffer ecb;
    PetSkillInit::Apply(ecb, gauge, PetSkillType::FireWing, nullptr);
    PetSkillInit::Apply(ecb, revival, PetSkillType::Revival, nullptr);
    ecb.Playback(fresh);
    EXPECT_FLOAT_EQ(fresh.GetSingleton<PetGaugeCompData>().GaugeTimer, 20.0f);
    // This also shows that EntSelf was filled in, since CanRevive is false without an entity.
    EXPECT_TRUE(fresh.GetSingleton<PetRevivalCompData>().CanRevive());
}

}  // namespace
