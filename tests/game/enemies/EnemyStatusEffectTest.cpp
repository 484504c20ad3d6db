// The status slots' upkeep: the shared damage-over-time tick, Burning and Electric damage with the
// set bonus, expiry with the particle's removal, kills by damage over time (bombs among them), bombs
// armed by it, and the overload explosion.
#include <gtest/gtest.h>

#include "enemies/EnemyStatusEffectJob.h"
#include "EnemyJobBench.h"

namespace enemy_test {
namespace {

using SE = StatusEffectType;

// Holds one enemy record and runs the job on it directly, without a system or a frame. Execute
// changes Enemy in place, so its fields can be read right after Step, while damages, effects and
// hit boxes are commands that reach the bench only with Bench.Play().
class EnemyStatusEffectTest : public ::testing::Test {
protected:
    // The members are initialised before this body runs, so these values replace what MakePlayer
    // and the zeroed weapon set. With them a Burning tick is 45 x 0.25 = 11.25 and an Electric
    // tick 45 x 0.15 = 6.75.
    EnemyStatusEffectTest() {
        Player.ElecDotDamageRate = 0.1f;
        Player.FlameDotDamageRate = 0.2f;
        Player.StatusEff = 0.05f;
        Player.PassiveAtkRate = 0.5f;
        Weapon.Atk = 10.0f;
        Enemy = MakeRecord(EnemyAttackType::Melee);
        Bench.MakeEnemy(Enemy);
    }

    // The job is built anew for each step from the fixture's members, so a change a test makes to
    // Player, Weapon or RailGun counts from the next step on. The default 0.125 is exact in
    // binary, so a timer of 0.5 reaches exactly 0 after four steps.
    void Step(float dt = 0.125f) {
        EnemyStatusEffectJob job;
        job.DeltaTime = dt;
        job.ResMng = Bench.Res;
        job.PlayerData = Player;
        job.WeaponData = Weapon;
        job.WsData_RailGun_2 = RailGun;
        job.Ecb = Bench.Writer();
        job.Execute(Enemy, 0);
    }

    // (player 20 + weapon 10) x (1 + 0.5) x (rate + 0.05)
    static float TickOf(float rate) { return 30.0f * 1.5f * (rate + 0.05f); }

    EnemyJobBench Bench;
    PlayerCompData Player = MakePlayer();
    WeaponCompData Weapon = ZeroedValue<WeaponCompData>();
    WeaponSkill_RailGun_2 RailGun = ZeroedValue<WeaponSkill_RailGun_2>();
    EnemyUnitCompData Enemy;
};

// Ten steps make 1.25 s, well past the 0.3 s on the timer, so a timer that ran without an effect
// would show here.
TEST_F(EnemyStatusEffectTest, WithoutEffectsTheTickTimerStands) {
    Enemy.DotDamageTimer = 0.3f;
    for (int i = 0; i < 10; ++i) Step();
    EXPECT_FLOAT_EQ(Enemy.DotDamageTimer, 0.3f);
    EXPECT_FLOAT_EQ(Enemy.Hp, 100.0f);
}

TEST_F(EnemyStatusEffectTest, BurningAndElectricHurtOnTheSharedTickSlotOneFirst) {
    Enemy.StatusEffect1 = SE::Burning;
    Enemy.RemainSeTime1 = 3.0f;
    Enemy.StatusEffect2 = SE::Electric;
    Enemy.RemainSeTime2 = 3.0f;
    Enemy.DotDamageTimer = 0.0f;  // a timer at 0 makes this frame a tick
    Step();
    EXPECT_FLOAT_EQ(Enemy.DotDamageTimer, 0.5f);
    // 100 - 11.25 - 6.75 = 82: one timer serves both slots, so both hurt in the same step.
    EXPECT_FLOAT_EQ(Enemy.Hp, 100.0f - TickOf(0.2f) - TickOf(0.1f));
    Bench.Play();
    auto damages = Bench.Damages();
    ASSERT_EQ(damages.size(), 2u);
    EXPECT_FLOAT_EQ(damages[0].Damage, TickOf(0.2f));
    EXPECT_FLOAT_EQ(damages[0].HpRatio, 1.0f);  // the ratio before the tick
    EXPECT_FLOAT_EQ(damages[1].Damage, TickOf(0.1f));
    EXPECT_FALSE(damages[0].WithDeath);
    EXPECT_TRUE(damages[0].IsShowDamage);
    EXPECT_FALSE(damages[0].IsCritical);
    EXPECT_FLOAT_EQ(damages[0].PosDamage.y, 0.0f);  // no height before the first state update
    EXPECT_EQ(Bench.Effects(ResEntityType::EnemyHit).size(), 2u);

    for (int i = 0; i < 3; ++i) Step();
    EXPECT_FLOAT_EQ(Enemy.DotDamageTimer, 0.125f);
    EXPECT_EQ(Bench.Damages().size(), 2u);
    Step();  // the next tick
    // Plays the commands of all four steps since the last playback, so a total of 4 means one tick
    // of two damages among them.
    Bench.Play();
    EXPECT_EQ(Bench.Damages().size(), 4u);
}

TEST_F(EnemyStatusEffectTest, TheSniperSetAddsToElitesAndBossesOnly) {
    Player.EquipItemSkillVal_Sniper = 0.5f;
    for (const EnemyGrade grade : {EnemyGrade::Normal, EnemyGrade::Elite, EnemyGrade::Boss}) {
        SCOPED_TRACE(static_cast<int>(grade));
        Enemy.Grade = grade;
        // Health, effect and timer are set back in each round, so each grade takes one tick from
        // the same start: 11.25 for Normal, 11.25 x 1.5 = 16.875 for Elite and Boss.
        Enemy.Hp = 100.0f;
        Enemy.StatusEffect1 = SE::Burning;
        Enemy.RemainSeTime1 = 3.0f;
        Enemy.DotDamageTimer = 0.0f;
        Step();
        const float bonus = grade == EnemyGrade::Normal ? 1.0f : 1.5f;
        EXPECT_FLOAT_EQ(100.0f - Enemy.Hp, TickOf(0.2f) * bonus);
    }
}

TEST_F(EnemyStatusEffectTest, AFrozenBossTakesMoreFromTheTickAndATickNeverHeals) {
    Enemy.Grade = EnemyGrade::Boss;
    Enemy.StatusEffect1 = SE::Frozen;
    Enemy.RemainSeTime1 = 3.0f;
    Enemy.StatusEffect2 = SE::Electric;
    Enemy.RemainSeTime2 = 3.0f;
    // The timer is as MakeRecord left it, and this first step already ticks. Frozen deals nothing
    // itself but scales Electric's 6.75 by 1.5 to 10.125.
    Step();
    EXPECT_FLOAT_EQ(100.0f - Enemy.Hp, TickOf(0.1f) * 1.5f);

    Enemy.Hp = 100.0f;
    Enemy.DotDamageTimer = 0.0f;
    Enemy.MulFrozenBossDamage = -2.0f;  // a bad multiplier would turn the tick into healing
    Step();
    // Unclamped, 6.75 x -2 = -13.5 would lift Hp to 113.5; the damage stops at 0 instead.
    EXPECT_FLOAT_EQ(Enemy.Hp, 100.0f);
}

TEST_F(EnemyStatusEffectTest, EndedEffectsLeaveTheirSlotsAndTheirParticlesGo) {
    struct Case {
        SE Kind;
        ResEntityType Particle;
    };
    for (const Case c : {Case{SE::Frozen, ResEntityType::SE_Frozen}, Case{SE::Burning, ResEntityType::SE_Burning},
                         Case{SE::Electric, ResEntityType::SE_Electric}, Case{SE::KilledBySupernova, ResEntityType::None}}) {
        SCOPED_TRACE(static_cast<int>(c.Kind));
        // Each case has its own bench, so the removals counted below are its own and not those of
        // earlier cases. Step() writes to the fixture's Bench, which is why the job is set up by
        // hand here.
        EnemyJobBench bench;
        Enemy.Hp = 100.0f;
        Enemy.StatusEffect1 = SE::None;
        Enemy.StatusEffect2 = c.Kind;
        // Shorter than the step of 0.125, so the effect runs out in this one Execute.
        Enemy.RemainSeTime2 = 0.1f;
        Enemy.DotDamageTimer = 0.0f;  // an effect that ends on a tick deals nothing
        EnemyStatusEffectJob job;
        job.DeltaTime = 0.125f;
        job.PlayerData = Player;
        job.WeaponData = Weapon;
        job.Ecb = bench.Writer();
        job.Execute(Enemy, 0);
        bench.Play();
        EXPECT_EQ(Enemy.StatusEffect2, SE::None);
        EXPECT_EQ(Enemy.RemainSeTime2, 0.0f);
        EXPECT_FLOAT_EQ(Enemy.Hp, 100.0f);
        const auto removed = bench.Requests<ReqParticleDestroyBuffer>(MonoRequestType::ParticleDestroy);
        if (c.Particle == ResEntityType::None) {
            EXPECT_TRUE(removed.empty());
        } else {
            ASSERT_EQ(removed.size(), 1u);
            EXPECT_EQ(removed[0].ParticleType, c.Particle);
            EXPECT_EQ(removed[0].MngKey, Enemy.EnemyEntity.Index);
        }
    }
}

TEST_F(EnemyStatusEffectTest, AKillingTickReportsTheDeathWithoutAHitEffect) {
    // Less than Burning's 11.25, so slot 1 alone kills, and Hp stops at 0 rather than at -6.25.
    Enemy.Hp = 5.0f;
    Enemy.StatusEffect1 = SE::Burning;
    Enemy.RemainSeTime1 = 3.0f;
    Enemy.StatusEffect2 = SE::Electric;
    Enemy.RemainSeTime2 = 3.0f;
    Step();
    Bench.Play();
    EXPECT_EQ(Enemy.Hp, 0.0f);
    const auto damages = Bench.Damages();
    ASSERT_EQ(damages.size(), 1u);  // slot 2 deals nothing to the dead enemy
    EXPECT_TRUE(damages[0].WithDeath);
    EXPECT_TRUE(Bench.Effects(ResEntityType::EnemyHit).empty());
    EXPECT_EQ(Enemy.State, EnemyState::None);
    EXPECT_FLOAT_EQ(Enemy.RemainSeTime1, 2.875f);  // a dead enemy's slots still age
}

TEST_F(EnemyStatusEffectTest, DamageOverTimeSetsBombsOff) {
    // A surviving bomb is armed, with its alert, once.
    Enemy.AttackType = EnemyAttackType::Bomb;
    Enemy.State = EnemyState::Chase;
    Enemy.StatusEffect1 = SE::Burning;
    Enemy.RemainSeTime1 = 3.0f;
    Step();
    EXPECT_EQ(Enemy.State, EnemyState::BombReady);
    EXPECT_FLOAT_EQ(Enemy.StateTimer, 1.5f);
    // Forces a second tick on the bomb that is already armed; the single alert counted below shows
    // that it is not armed again.
    Enemy.DotDamageTimer = 0.0f;
    Step();
    EXPECT_FLOAT_EQ(Enemy.StateTimer, 1.5f);
    Bench.Play();
    const auto alerts = Bench.Effects(ResEntityType::EnemyBombAlert);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].EntOwner, Enemy.EnemyEntity);
    EXPECT_EQ(alerts[0].Scale, engine::float3(5.0f));
    EXPECT_EQ(alerts[0].MngKey, Enemy.EnemyEntity.Index);

    // A killing tick makes an unarmed bomb go off at once; a pattern boss's bomb entry does not.
    for (const EnemyAttackType attack : {EnemyAttackType::Bomb, EnemyAttackType::Pattern}) {
        SCOPED_TRACE(static_cast<int>(attack));
        Enemy.AttackType = attack;
        Enemy.CurrAtkPattern = EnemyAttackType::Bomb;
        Enemy.State = EnemyState::Chase;
        Enemy.StateTimer = 0.0f;
        // Below one tick, so this step kills. Burning is not renewed in the loop: of its 3.0 s,
        // 2.5 s are still left after all four steps of the test.
        Enemy.Hp = 1.0f;
        Enemy.DotDamageTimer = 0.0f;
        Step();
        EXPECT_EQ(Enemy.Hp, 0.0f);
        EXPECT_EQ(Enemy.State, attack == EnemyAttackType::Bomb ? EnemyState::BombReady : EnemyState::Chase);
        EXPECT_FLOAT_EQ(Enemy.StateTimer, attack == EnemyAttackType::Bomb ? 0.0001f : 0.0f);
    }
}

TEST_F(EnemyStatusEffectTest, AnOverloadRunningOutKillsAndExplodesAmongTheEnemies) {
    RailGun.OverloadBlastRadius = 3.0f;
    RailGun.OverloadDamageRate = 2.0f;
    Player.RangeAtkBonus = 0.25f;
    Enemy.Position = {4.0f, 0.5f, -2.0f};
    Enemy.StatusEffect1 = SE::Overload;
    // Outlasts the first step with 0.075 left and runs out in the second.
    Enemy.RemainSeTime1 = 0.2f;
    Step();
    EXPECT_FLOAT_EQ(Enemy.Hp, 100.0f);
    Step();
    Bench.Play();
    EXPECT_EQ(Enemy.Hp, 0.0f);
    EXPECT_TRUE(Enemy.HasStatusEffect(SE::Overload));  // the spent slot stays
    const auto areas = Bench.Hitboxes();
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_FLOAT_EQ(areas[0].HitboxRadius, 3.0f);
    EXPECT_EQ(areas[0].CollisionMask, CollisionLayerBit(CollisionLayer::Enemy));
    EXPECT_FLOAT_EQ(areas[0].BaseAtkDam, 2.0f * 30.0f * 1.75f);  // bonus: passive 0.5 + ranged 0.25
    EXPECT_TRUE(areas[0].EntOwner.IsNull());
    EXPECT_EQ(areas[0].PosStart, Enemy.Position);
    // The hit box entity is scaled to the diameter, twice the radius of 3.
    EXPECT_FLOAT_EQ(Bench.Em.GetComponent<engine::LocalTransform>(Bench.HitboxEntities()[0]).Scale, 6.0f);
    // The overload kills without a damage record, and with the slot kept, no particle removal is
    // asked for either.
    EXPECT_TRUE(Bench.Damages().empty());
    EXPECT_TRUE(Bench.Requests<ReqParticleDestroyBuffer>(MonoRequestType::ParticleDestroy).empty());

    Step();  // spent: nothing again
    Bench.Play();
    EXPECT_EQ(Bench.Hitboxes().size(), 1u);
}

}  // namespace
}  // namespace enemy_test
