// Read-only operations of the player, weapon and pet components.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "world/PetCompData.h"
#include "world/PlayerCompData.h"
#include "world/WeaponCompData.h"

namespace {

// A healthy player: HP is at its maximum, so bonuses for low HP stay off until a test lowers it.
// Rates that are not set here keep their defaults.
PlayerCompData Player() {
    PlayerCompData p;
    p.Atk = 20.0f;
    p.MaxHp = 100.0f;
    p.Hp = 100.0f;
    p.Critical = 1.5f;
    p.CriticalRate = 0.1f;
    return p;
}

// Walks through no target, enemy only, both, and box only. With both set, the box's handle {9, 2}
// is returned and not the enemy's {4, 1}.
TEST(PlayerCompDataTest, TargetsPreferTheRewardBox) {
    PlayerCompData p;
    EXPECT_FALSE(p.HasTarget());
    EXPECT_EQ(p.GetTarget(), engine::Entity::Null);
    p.EntTargetEnemy = {4, 1};
    EXPECT_TRUE(p.HasTarget());
    EXPECT_EQ(p.GetTarget(), (engine::Entity{4, 1}));
    p.EntTargetDropBox = {9, 2};
    EXPECT_EQ(p.GetTarget(), (engine::Entity{9, 2}));
    p.EntTargetEnemy = engine::Entity::Null;
    EXPECT_TRUE(p.HasTarget());
}

TEST(PlayerCompDataTest, RatiosNeverDivideByZero) {
    PlayerCompData p;
    p.Exp = 30.0f;
    // NextLevelExp is still at its default here, and the ratio must be 0 rather than the result of
    // a division by zero.
    EXPECT_EQ(p.GetExpRatio(), 0.0f);
    p.NextLevelExp = 120.0f;
    EXPECT_FLOAT_EQ(p.GetExpRatio(), 0.25f);
    p.Hp = 10.0f;
    EXPECT_EQ(p.GetHpRatio(), 0.0f);  // no maximum: 0, as for the enemies
    p.MaxHp = -40.0f;
    // Plain division would give 10 / -40 = -0.25.
    EXPECT_EQ(p.GetHpRatio(), 0.0f);  // never a negative bar
    p.MaxHp = 40.0f;
    EXPECT_FLOAT_EQ(p.GetHpRatio(), 0.25f);
    // Without a maximum the character is not hurt: no low-HP critical bonus.
    p.MaxHp = 0.0f;
    p.Critical = 0.1f;
    p.EquipItemSkillVal_Metal = 0.5f;
    // GetHpRatio reports 0 for this player, which on its own would count as below half. The bonus
    // therefore has to treat a missing maximum separately, or the result would be 0.1 + 0.5 = 0.6.
    EXPECT_FLOAT_EQ(p.GetCriticalBonus(), 0.1f);
}

TEST(PlayerCompDataTest, DeathAndInvincibility) {
    PlayerCompData p = Player();
    EXPECT_FALSE(p.IsDead());
    p.Hp = 0.0f;
    EXPECT_TRUE(p.IsDead());
    // Being dead does not make the player invincible; the two states are independent.
    EXPECT_FALSE(p.IsInvincible());
    p.IsStageEndInvincible = true;  // the stage has ended: invincible without a timer
    EXPECT_TRUE(p.IsInvincible());
    p.IsStageEndInvincible = false;
    p.RemainInvTime = 0.01f;
    EXPECT_TRUE(p.IsInvincible());
}

// The rates add up, and the weapon kind picks which of the melee and range bonuses joins: 0.5 +
// 0.25 + 0.125 = 0.875 for katana and spear, 0.5 + 0.25 + 2 = 2.75 for the pistol.
TEST(PlayerCompDataTest, AttackBonusByWeaponKindAndLeatherBuff) {
    PlayerCompData p = Player();
    p.WeaponSkillAtkRate = 0.5f;
    p.PassiveAtkRate = 0.25f;
    p.MeleeAtkBonus = 0.125f;
    p.RangeAtkBonus = 2.0f;
    p.EquipItemSkillVal_Leather = 4.0f;
    p.WeaponType = WeaponType::Katana;
    EXPECT_FLOAT_EQ(p.GetAtkBonusRate(), 0.875f);
    p.WeaponType = WeaponType::Spear;
    EXPECT_FLOAT_EQ(p.GetAtkBonusRate(), 0.875f);
    p.WeaponType = WeaponType::Pistol;
    EXPECT_FLOAT_EQ(p.GetAtkBonusRate(), 2.75f);
    p.RemainLeatherBuffTime = 0.5f;
    // The leather value of 4 was set from the start but counts only while its timer runs: 2.75 + 4
    // = 6.75.
    EXPECT_FLOAT_EQ(p.GetAtkBonusRate(), 6.75f);
}

TEST(PlayerCompDataTest, MetalBonusOnlyBelowHalfHp) {
    PlayerCompData p = Player();
    p.EquipItemSkillVal_Metal = 0.5f;
    p.Hp = 50.0f;  // exactly half: not below
    EXPECT_FLOAT_EQ(p.GetCriticalBonus(), 1.5f);
    p.Hp = 49.0f;
    // 49 of 100 is below half, so the metal value is added: 1.5 + 0.5.
    EXPECT_FLOAT_EQ(p.GetCriticalBonus(), 2.0f);
    p.MaxHp = 0.0f;  // ratio 1: never the bonus
    p.Hp = 0.0f;
    EXPECT_FLOAT_EQ(p.GetCriticalBonus(), 1.5f);
}

TEST(PlayerCompDataTest, RecoveryNeverNegative) {
    PlayerCompData p = Player();
    p.Recovery = 0.05f;
    p.PassiveRecoveryRate = 0.05f;
    // Both rates are added before they are applied to 100 HP: 100 x (0.05 + 0.05) = 10.
    EXPECT_FLOAT_EQ(p.GetRecoveryAmount(), 10.0f);
    p.Recovery = -0.2f;
    p.PassiveRecoveryRate = 0.0f;
    EXPECT_EQ(p.GetRecoveryAmount(), 0.0f);
    p.Recovery = std::numeric_limits<float>::quiet_NaN();
    // Every ordered comparison with NaN is false, so the lower limit must be written so that a
    // failed comparison ends in 0.
    EXPECT_EQ(p.GetRecoveryAmount(), 0.0f);
}

TEST(PlayerCompDataTest, StatusEffectDamageByKind) {
    PlayerCompData p = Player();
    p.PassiveAtkRate = 0.5f;
    p.StatusEff = 0.1f;
    p.ElecDotDamageRate = 0.3f;
    p.FlameDotDamageRate = 0.15f;
    // a = 20 + 10 = 30; (30 + 15) x (rate + 0.1)
    EXPECT_FLOAT_EQ(p.GetStatusEffectDamage(StatusEffectType::Electric, 10.0f), 45.0f * 0.4f);
    // The 15 is the passive rate applied to the summed attack, 30 x 0.5. Burning then gives 45 x
    // (0.15 + 0.1) = 11.25.
    EXPECT_FLOAT_EQ(p.GetStatusEffectDamage(StatusEffectType::Burning, 10.0f), 45.0f * 0.25f);
    for (StatusEffectType kind : {StatusEffectType::None, StatusEffectType::Frozen, StatusEffectType::Overload,
                                  StatusEffectType::KilledBySupernova}) {
        EXPECT_EQ(p.GetStatusEffectDamage(kind, 1000.0f), 0.0f);
    }
    p.StatusEff = -1.0f;  // a tick never heals
    // The rate would be 0.15 - 1 = -0.85 and the tick 45 x -0.85 = -38.25, which is raised to 0.
    EXPECT_EQ(p.GetStatusEffectDamage(StatusEffectType::Burning, 10.0f), 0.0f);
}

// The scaled value is base x (1 + rate): 2 x 1.5 = 3 stays, while 2 x 0 = 0 and 2 x -1 = -2 end at
// the floor. The base 0.04 lies under both floors even without a rate, and NaN must end at the
// floor too.
TEST(WeaponCompDataTest, ScaledValuesKeepTheirFloors) {
    struct Case {
        float base;
        float rate;
        float interval;
        float other;
    };
    // interval floor 0.05, range/distance/size floor 0.1
    const Case cases[] = {
        {0.04f, 0.0f, 0.05f, 0.1f},
        {2.0f, -1.0f, 0.05f, 0.1f},
        {2.0f, -2.0f, 0.05f, 0.1f},
        {2.0f, 0.5f, 3.0f, 3.0f},
        {std::numeric_limits<float>::quiet_NaN(), 0.0f, 0.05f, 0.1f},
    };
    for (const Case& c : cases) {
        WeaponCompData w;
        // All four fields get the same base and rate, so each row checks the four getters
        // together.
        w.AtkDelay = w.AtkRange = w.AtkDist = w.FireRange = c.base;
        w.AddAtkDelay = w.AddAtkRange = w.AddAtkDist = w.AddFireRange = c.rate;
        EXPECT_FLOAT_EQ(w.GetShotInterval(), c.interval) << c.base << " " << c.rate;
        EXPECT_FLOAT_EQ(w.GetTargetRange(), c.other);
        EXPECT_FLOAT_EQ(w.GetAtkDist(), c.other);
        EXPECT_FLOAT_EQ(w.GetBulletSize(), c.other);
    }
}

// Reloading needs a magazine, no bullets left and time still running. Capacity -1 stands for a
// weapon without a magazine, so neither a count of 0 nor one of -5 makes it reload. Afterwards one
// condition at a time is broken.
TEST(WeaponCompDataTest, ReloadingNeedsAMagazine) {
    WeaponCompData w;
    w.BulletCapacity = -1;
    w.BulletCount = 0;
    w.RemainReloadTime = 1.0f;
    EXPECT_FALSE(w.IsReloading());
    w.BulletCount = -5;
    EXPECT_FALSE(w.IsReloading());
    w.BulletCapacity = 6;
    w.BulletCount = 0;
    EXPECT_TRUE(w.IsReloading());
    w.RemainReloadTime = -0.01f;
    EXPECT_FALSE(w.IsReloading());
    w.RemainReloadTime = 1.0f;
    w.BulletCount = 1;
    EXPECT_FALSE(w.IsReloading());
}

TEST(PetCompDataTest, HasTarget) {
    PetCompData pet;
    EXPECT_FALSE(pet.HasTarget());
    pet.EntTarget = {3, 1};
    EXPECT_TRUE(pet.HasTarget());
}

}  // namespace
