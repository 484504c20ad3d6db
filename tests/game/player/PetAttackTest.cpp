// The pet's attack period: target choice, the chase, the shot timer and the bullets of each basic
// attack, the Spark's electric hit and line, and the Supernova's blast.
#include "PetStateFixture.h"
#include "world/ReqOnDamageEnemyBuffer.h"
#include "world/ReqParticleDestroyBuffer.h"
#include "world/skills/PetGaugeCompData.h"

namespace player_test {
namespace {

// The choice takes the first fitting entry of a list that is already in order. Without the flag
// that is enemy 1. With it, enemy 1 drops out by its first status slot and enemy 2 by its second,
// which leaves 3 ahead of the equally clean 4.
TEST_F(PetStateTest, TargetChoiceSkipsEnemiesWithAStatusOnlyForTheElectricPet) {
    auto enemy = [](int index, StatusEffectType s1, StatusEffectType s2) {
        EnemyUnitCompData e = EnemyUnitCompData();
        // Indexes start at 1 because the expected value 0 stands for "no enemy found".
        e.EnemyEntity = engine::Entity{index, 1};
        e.StatusEffect1 = s1;
        e.StatusEffect2 = s2;
        return e;
    };
    using S = StatusEffectType;
    const std::vector<EnemyUnitCompData> list = {enemy(1, S::Burning, S::None), enemy(2, S::None, S::Frozen),
                                                 enemy(3, S::None, S::None), enemy(4, S::None, S::None)};
    struct Case {
        std::vector<EnemyUnitCompData> list;
        bool exceptElecSE;
        int expected;  // entity index, 0 for none
    };
    const Case cases[] = {
        {list, false, 1},
        {list, true, 3},
        {{list[0], list[1]}, true, 0},
        {{}, false, 0},
        {{}, true, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PetStateSystem::GetTargetEnemy(c.list, c.exceptElecSE).EnemyEntity.Index, c.expected)
            << c.exceptElecSE << " " << c.list.size();
    }
}

TEST_F(PetStateTest, ElectricPetSparksTheNearestEnemyWithoutAStatusAndDrawsItsLine) {
    UseSkill(PetSkillType::Spark, PetElementType::Elec);
    // This value must come back as the duration of the Electric status on the hitbox.
    Atk().Value1 = 2.0f;
    StartAttack();
    Enemy({2.0f, 0.0f, 0.0f}, EnemyGrade::Normal, StatusEffectType::Burning);
    // Farther away than the burning enemy at 2, so picking it shows that the status counts before
    // the distance.
    const engine::Entity clean = Enemy({4.0f, 0.0f, 1.0f});
    Frame();
    EXPECT_EQ(Pet().EntTarget, clean);
    const auto hits = Hitboxes();
    ASSERT_EQ(hits.size(), 1u);
    // The spark is no flying bullet: its hitbox appears at the enemy's position, counts as arrived
    // and carries no base damage. What it brings is the status effect.
    const HitboxCompData& h = hits[0];
    EXPECT_TRUE(h.EntOwner.IsNull());
    EXPECT_EQ(h.PosCurr, engine::float3(4.0f, 0.0f, 1.0f));
    EXPECT_EQ(h.HitboxRadius, 0.5f);
    EXPECT_EQ(h.BaseAtkDam, 0.0f);
    EXPECT_EQ(h.CollisionMask, 1u);
    EXPECT_TRUE(h.IsArrived);
    EXPECT_FLOAT_EQ(h.Time2Destroy, 0.1f);
    EXPECT_EQ(h.SeConfig.SeType, StatusEffectType::Electric);
    EXPECT_EQ(h.SeConfig.SeTime, 2.0f);
    EXPECT_EQ(Em().GetComponent<engine::LocalTransform>(h.EntSelf).Scale, 1.0f);
    const auto lines = Requests<ReqSetFollowUnitBuffer>(MonoRequestType::SetFollowUnit);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().UnitType, FollowUnitType::PetElecLine);
    EXPECT_EQ(lines.back().EntOwner, clean);

    // Once it is Electric the pet lets it go and looks for another.
    E(clean).StatusEffect1 = StatusEffectType::Electric;
    Frame();
    // Both enemies now carry a status, the one Burning and the other Electric, so no candidate is
    // left.
    EXPECT_TRUE(Pet().EntTarget.IsNull());
}

TEST_F(PetStateTest, ElectricPetWithOnlyAffectedCandidatesNeitherTargetsNorFires) {
    UseSkill(PetSkillType::Spark, PetElementType::Elec);
    StartAttack();
    Enemy({2.0f, 0.0f, 0.0f}, EnemyGrade::Normal, StatusEffectType::Burning);
    Enemy({3.0f, 0.0f, 0.0f}, EnemyGrade::Normal, StatusEffectType::Electric);
    // Many frames instead of one, so that a shot which only comes due later would show as well.
    Frames(40);
    EXPECT_TRUE(Pet().EntTarget.IsNull());
    EXPECT_TRUE(Hitboxes().empty());
}

// The Boss would win by grade but stands at 10.5, outside the radius. Of those left, the Elite at
// 9 beats the normal enemies at 1 and 2, so distance decides only between equal grades. This pet
// may also take an enemy that already has a status.
TEST_F(PetStateTest, CandidatesAreLivingEnemiesWithinTenOfThePetByGradeThenDistance) {
    StartAttack();
    Enemy({1.0f, 0.0f, 0.0f}, EnemyGrade::Normal, StatusEffectType::Overload);
    const engine::Entity dead = Enemy({1.5f, 0.0f, 0.0f});
    E(dead).Hp = 0.0f;
    Enemy({10.5f, 0.0f, 0.0f}, EnemyGrade::Boss);  // beyond the search radius
    Enemy({2.0f, 0.0f, 0.0f});
    const engine::Entity elite = Enemy({0.0f, 0.0f, 9.0f}, EnemyGrade::Elite);
    Frame();
    EXPECT_EQ(Pet().EntTarget, elite);
}

TEST_F(PetStateTest, DueShotOutOfRangeIsLostAndTheNextComesAtkDelayLater) {
    StartAttack();
    const engine::Entity enemy = Enemy({9.5f, 0.0f, 0.0f});
    Frame();
    EXPECT_EQ(Pet().EntTarget, enemy);
    EXPECT_TRUE(Hitboxes().empty());
    // The shot was due but the target at 9.5 was out of range. The timer starts over all the same,
    // so the shot is not held back until the pet gets near.
    EXPECT_EQ(Atk().AtkDelayTimer, Atk().AtkDelay);
    EXPECT_GT(PetTrans().Position.x, 0.0f);  // chasing, to stop AtkRange short
    // Brought into range right after the lost shot, so from here on only the timer holds back the
    // next one.
    E(enemy).Position = {5.0f, 0.0f, 0.0f};
    int frames = 0;
    // The limit of 100 ends the loop if no shot ever comes; the count below then fails instead of
    // the test hanging.
    while (Hitboxes().empty() && frames < 100) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(frames, 33);  // 0.5 s of whole frames, and the one in which it drops below 0
}

TEST_F(PetStateTest, ZeroDelayShootsEveryFrameInRange) {
    // With no delay the timer never holds a shot back: four frames leave four hitboxes, none of
    // them merged or skipped.
    Atk().AtkDelay = 0.0f;
    StartAttack();
    Enemy({3.0f, 0.0f, 0.0f});
    Frames(4);
    EXPECT_EQ(Hitboxes().size(), 4u);
}

TEST_F(PetStateTest, BulletsOfEachBasicAttackPierceFromThePetAtTheTarget) {
    struct Case {
        PetSkillType skill;
        ResEntityType particle;
        StatusEffectType status;
        WeaponSkillTier reflect;
    };
    const Case cases[] = {
        {PetSkillType::WindClaw, ResEntityType::Pet_BaseAtk_WindClaw, StatusEffectType::None, WeaponSkillTier::None},
        {PetSkillType::FireBurst, ResEntityType::Pet_BaseAtk_FireBurst, StatusEffectType::Burning, WeaponSkillTier::None},
        {PetSkillType::StarBomb, ResEntityType::Pet_BaseAtk_StarBomb, StatusEffectType::None,
         WeaponSkillTier::Pet_Cosmic_StarBomb},
    };
    for (const Case& c : cases) {
        // Bullets of the previous case would otherwise be counted again in the check for exactly
        // one.
        for (const HitboxCompData& h : Hitboxes()) Em().DestroyEntity(h.EntSelf);
        UseSkill(c.skill, PetElementType::Base);
        StartAttack(1.0f, 1.0f);
        const engine::Entity target = Enemy({1.0f, 0.0f, 5.0f});
        // The target is set by hand, so the shot does not depend on the search. It stands straight
        // ahead of the pet, with the same x and a larger z, which keeps the expected direction
        // simple.
        Pet().EntTarget = target;
        P().PassiveAtkRate = 0.25f;
        Frame();
        const auto hits = Hitboxes();
        ASSERT_EQ(hits.size(), 1u) << static_cast<int>(c.skill);
        const HitboxCompData& h = hits[0];
        EXPECT_EQ(h.EntOwner, pet_);
        EXPECT_EQ(h.BulletParticle, c.particle);
        EXPECT_EQ(h.PosStart, engine::float3(1.0f, PetY, 1.0f));
        // The pet stands at z = 1 and the bullet flies 12 along z, so it ends at 13, well past the
        // target at 5. Together with DestroyOnHit being false, this lets it pass through.
        EXPECT_NEAR(h.PosDest.z, 1.0f + 12.0f, 1e-4f);
        EXPECT_NEAR(h.PosDest.x, 1.0f, 1e-4f);
        EXPECT_EQ(h.CollisionMask, 1u);
        EXPECT_FALSE(h.DestroyOnHit);
        EXPECT_EQ(h.BaseAtkDam, 15.0f);
        EXPECT_EQ(h.AtkBonus, P().GetAtkBonusRate());
        EXPECT_EQ(h.CriticalRate, 0.0f);
        EXPECT_EQ(h.Critical, 0.0f);
        EXPECT_EQ(h.FireRange, -1.0f);
        EXPECT_EQ(h.HitboxRadius, 0.4f);
        EXPECT_EQ(h.MoveSpeed, 16.0f);
        EXPECT_EQ(h.SeConfig.SeType, c.status);
        EXPECT_EQ(h.ReflectType, c.reflect);
        // The effect time belongs to the burning attack alone and the reflect value to the star
        // bomb alone; each is zero for the other attacks.
        EXPECT_EQ(h.SeConfig.SeTime, c.status == StatusEffectType::Burning ? 3.0f : 0.0f);
        EXPECT_EQ(h.ReflectValue, c.reflect != WeaponSkillTier::None ? 3.0f : 0.0f);
        // Removed so that the next case again has a single enemy.
        Em().DestroyEntity(target);
    }
}

// Sets up a Supernova gauge that is about to go off, while the pet itself merely follows. The long
// cool-down keeps the pet's own attack out of the few frames these tests run, so the damage seen
// comes from the blast.
class PetSupernovaTest : public PetStateTest {
protected:
    void SetUp() override {
        PetStateTest::SetUp();
        gauge_ = Em().CreateEntity();
        PetGaugeCompData g = PetGaugeCompData();
        g.EntSelf = gauge_;
        g.SkillType = PetSkillType::Supernova;
        g.CoolTime = 80.0f;
        g.GaugeTimer = 80.0f;
        // One and a half frames: after the first frame half a frame is left, and the second takes
        // the timer below zero. The blast therefore falls in the second frame, clear of any
        // rounding at an exact multiple.
        g.EffectTimer = 1.5f * Dt;
        Em().AddComponent(gauge_, g);
        PlacePet(0.0f, 0.0f);
        Pet().State = PetState::Follow;
        Atk().CoolTimer = 100.0f;
    }
    PetGaugeCompData& Gauge() { return Em().GetComponentRW<PetGaugeCompData>(gauge_); }
    engine::Entity gauge_;
};

TEST_F(PetSupernovaTest, FrozenBossTakesItsMultiplierAndLosesTheFreeze) {
    // At 50 and 80 units both enemies are far outside the pet's target search, so the blast must
    // not depend on that radius.
    const engine::Entity boss = Enemy({50.0f, 0.0f, 0.0f}, EnemyGrade::Boss, StatusEffectType::Frozen);
    E(boss).MulFrozenBossDamage = 1.5f;
    const engine::Entity frozenNormal = Enemy({-80.0f, 0.0f, 0.0f}, EnemyGrade::Normal, StatusEffectType::Frozen);
    E(frozenNormal).MulFrozenBossDamage = 1.5f;
    Frame();
    EXPECT_EQ(E(boss).Hp, 100.0f);  // not yet
    // The gauge's own timer runs down from the first frame, while the effect is still waiting.
    EXPECT_EQ(Gauge().GaugeTimer, 80.0f - Dt);
    Frame();
    // (10 + 5) × 1.5 = 22.5, twice: 45.
    EXPECT_FLOAT_EQ(E(boss).Hp, 55.0f);
    EXPECT_EQ(E(boss).StatusEffect1, StatusEffectType::None);
    EXPECT_EQ(E(boss).RemainSeTime1, 0.0f);
    // A normal enemy takes no multiplier and keeps its freeze.
    EXPECT_FLOAT_EQ(E(frozenNormal).Hp, 70.0f);
    EXPECT_EQ(E(frozenNormal).StatusEffect1, StatusEffectType::Frozen);
    const auto destroyed = Requests<ReqParticleDestroyBuffer>(MonoRequestType::ParticleDestroy);
    // Only the boss loses its freeze, so only its ice effect is taken away; the normal enemy keeps
    // both.
    ASSERT_EQ(destroyed.size(), 1u);
    EXPECT_EQ(destroyed[0].MngKey, boss.Index);
    EXPECT_EQ(destroyed[0].ParticleType, ResEntityType::SE_Frozen);
    const auto damage = Requests<ReqOnDamageEnemyBuffer>(MonoRequestType::OnDamageEnemy);
    ASSERT_EQ(damage.size(), 2u);
    // The order of the two requests is not fixed here, so the boss's is found by its entity index.
    const ReqOnDamageEnemyBuffer& onBoss = damage[0].EnemyEntityIdx == boss.Index ? damage[0] : damage[1];
    EXPECT_FLOAT_EQ(onBoss.Damage, 45.0f);
    EXPECT_EQ(onBoss.Tier, EnemyGrade::Boss);
    EXPECT_FALSE(onBoss.WithDeath);
    EXPECT_EQ(onBoss.HpRatio, 1.0f);
    EXPECT_TRUE(onBoss.IsShowDamage);
    EXPECT_FALSE(onBoss.IsCritical);
    // Further frames with the effect timer already run out must not set off a second blast.
    Frames(5);
    EXPECT_FLOAT_EQ(E(boss).Hp, 55.0f);  // once
}

TEST_F(PetSupernovaTest, BlastOfExactlyTheRemainingHpKillsAndSkipsTheDead) {
    const engine::Entity exact = Enemy({1.0f, 0.0f, 0.0f});
    // Exactly the blast's damage, 2 × 15 = 30, so the health lands on 0 and not below. Zero must
    // already count as a kill.
    E(exact).Hp = 30.0f;
    const engine::Entity dead = Enemy({2.0f, 0.0f, 0.0f});
    E(dead).Hp = 0.0f;
    P().PassiveAtkRate = 0.0f;
    Frames(2);
    EXPECT_EQ(E(exact).Hp, 0.0f);
    EXPECT_EQ(E(exact).StatusEffect1, StatusEffectType::KilledBySupernova);
    const auto damage = Requests<ReqOnDamageEnemyBuffer>(MonoRequestType::OnDamageEnemy);
    // One request for two enemies: the one that was dead beforehand is passed over, gets no damage
    // report and does not take the KilledBySupernova mark.
    ASSERT_EQ(damage.size(), 1u);
    EXPECT_TRUE(damage[0].WithDeath);
    EXPECT_EQ(damage[0].EnemyEntityIdx, exact.Index);
    EXPECT_EQ(E(dead).StatusEffect1, StatusEffectType::None);
}

}  // namespace
}  // namespace player_test
