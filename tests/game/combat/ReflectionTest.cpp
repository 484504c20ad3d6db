// What bullets do after a hit (piercing, the electric chain, ricochet, split) and the katana's
// slashes against enemy bullets.
#include <cmath>

#include "CombatWorldFixture.h"
#include "combat/LaserBowElecTargetPriorityComparer.h"
#include "framework/GameTuningConstants.h"
#include "world/skills/WeaponSkill_LaserBow.h"

namespace combat_test {
namespace {

using engine::Entity;
using engine::Math;

// The yaw in degrees of a rotation's forward on the ground (+z 0, +x 90).
float YawOf(const engine::quaternion& q) {
    // Rotates the forward axis and reads its angle on the ground, so tilt is dropped. The result
    // lies between -180 and 180, and expected angles beyond that have to be folded before they are
    // compared with it.
    const engine::float3 f = Math::Forward(q);
    return std::atan2(f.x, f.z) * Math::Rad2Deg;
}

// With MaxReflectCnt 2 the arrow hits three enemies: the first two contacts raise the count to 2,
// and the third finds it used up, deals its 10 damage and removes the arrow.
TEST_F(CombatWorld, APiercingBulletDamagesOneEnemyMoreThanItsCountAndThenGoes) {
    HitboxCompData arrow = Bullet(10.0f);
    arrow.ReflectType = WeaponSkillTier::LaserBow_Tier_2;
    arrow.MaxReflectCnt = 2;
    const Entity a = MakeHitbox(arrow);
    const Entity e1 = MakeEnemy(100.0f), e2 = MakeEnemy(100.0f), e3 = MakeEnemy(100.0f), e4 = MakeEnemy(100.0f);
    Contact(e1, a);
    Contact(e2, a);
    // Reaching the maximum does not end the arrow by itself; it is still there to be read here,
    // and goes with the next hit.
    EXPECT_EQ(Hitbox(a).CurrReflectCnt, 2);
    Contact(e3, a);
    EXPECT_EQ(Enemy(e3).Hp, 90.0f);  // the last hit still deals its damage
    EXPECT_FALSE(Em().Exists(a));
    // A contact that names a bullet already destroyed must be without effect, so the fourth enemy
    // keeps its full 100.
    Contact(e4, a);
    EXPECT_EQ(Enemy(e4).Hp, 100.0f);
    const auto gone = Requests<ReqParticleDestroyAllBuffer>(MonoRequestType::ParticleDestroy_All);
    // Four contacts leave a single request to remove the effects: neither the two pierced enemies
    // nor the contact after the end adds one. It carries the entity's index as its key.
    ASSERT_EQ(gone.size(), 1u);
    EXPECT_EQ(gone[0].MngKey, a.Index);
}

TEST_F(CombatWorld, ARicochetTurnsAfterAKillAndEndsOnAHitThatDoesNotKill) {
    HitboxCompData rifle = Bullet(10.0f);
    rifle.ReflectType = WeaponSkillTier::Rifle_Tier_2;
    rifle.MaxReflectCnt = 3;
    rifle.ReflectValue = 0.25f;
    rifle.AtkBonus = 0.1f;
    rifle.MngKey = 77;
    rifle.BulletRot = Math::RotateY(30.0f * Math::Deg2Rad);
    rifle.PosStart = {0.0f, 1.0f, 0.0f};
    rifle.PosCurr = {1.0f, 1.0f, 4.0f};
    const Entity r = MakeHitbox(rifle);
    for (int kill = 1; kill <= 3; ++kill) {
        // Has to be read before the contact, because the contact itself uses up these draws: the
        // first goes to the damage, the second to the turn.
        const float draw = NextDraws(2)[1];  // after the damage roll
        // An enemy with 1 Hp dies from the 10 damage, which is what lets the bullet ricochet. Each
        // round needs a new one.
        Contact(MakeEnemy(1.0f), r);
        const HitboxCompData h = Hitbox(r);
        EXPECT_EQ(h.CurrReflectCnt, kill);
        // The bonus adds up over the kills instead of being replaced: 0.35 after the first, 0.6
        // after the second, 0.85 after the third.
        EXPECT_FLOAT_EQ(h.AtkBonus, 0.1f + 0.25f * static_cast<float>(kill));
        // Each ricochet starts a new leg of the flight at the place of the hit, so the start moves
        // from x 0, z 0 to x 1, z 4.
        EXPECT_EQ(h.PosStart, rifle.PosCurr);
        EXPECT_EQ(YawOf(h.BulletRot), YawOf(rifle.BulletRot));  // the fired heading is kept
        // The turn lands on the transform at the end of the frame; never within 20 degrees of straight on.
        const engine::LocalTransform t = Em().GetComponent<engine::LocalTransform>(r);
        // A draw from 0 to 1 is spread over 20 to 340 degrees. A draw of 0.5 gives a turn of 180,
        // straight back; 0 gives the smallest turn to one side and values near 1 the smallest to
        // the other.
        const float turn = 20.0f + draw * 320.0f;
        // Folds the sum into the range YawOf returns: a draw of 0.5 makes 30 + 180 = 210, which
        // becomes -150. The turn is added to the fired 30 degrees in every round, so earlier
        // ricochets do not add up in the heading.
        const float expected = std::remainder(30.0f + turn, 360.0f);
        EXPECT_NEAR(YawOf(t.Rotation), expected, 1e-3f);
        EXPECT_EQ(t.Position, rifle.PosCurr);
        EXPECT_EQ(t.Scale, 1.0f);
        const auto turned = Requests<ReqParticleRotateBuffer>(MonoRequestType::ParticleRotate);
        // Requests stay in the list over the rounds, hence one per kill so far, with the newest at
        // the back.
        ASSERT_EQ(turned.size(), static_cast<size_t>(kill));
        EXPECT_EQ(turned.back().MngKey, 77);
    }
    // Three ricochets and three kills: 1 + 0.1 + 3 × 0.25 times the base damage.
    const Entity tough = MakeEnemy(100.0f);
    Contact(tough, r);
    EXPECT_FLOAT_EQ(Enemy(tough).Hp, 100.0f - 18.5f);
    EXPECT_FALSE(Em().Exists(r));  // no kill, even without DestroyOnHit

    // The bullet above had also used up its three ricochets. This fresh one has all of them left
    // and still ends, which shows that the missing kill is enough on its own.
    const Entity spent = MakeHitbox(rifle);
    Contact(MakeEnemy(100.0f), spent);
    EXPECT_FALSE(Em().Exists(spent));
}

TEST_F(CombatWorld, ASpearSplitsOnceIntoTwoSmallerHalvesThatSpareTheEnemyOfTheSplit) {
    HitboxCompData spear = Bullet(10.0f);
    spear.BulletParticle = ResEntityType::BulletSpear;
    spear.ReflectType = WeaponSkillTier::Spear_Tier_2;
    spear.MaxReflectCnt = 1;
    // For the spear this is the whole angle between the halves in degrees: 40 puts one at -20 and
    // the other at +20 around the old heading.
    spear.ReflectValue = 40.0f;
    spear.MngKey = 9;
    spear.BulletScale = 2.0f;
    spear.HitboxRadius = 1.0f;
    spear.AtkDist = 12.0f;
    spear.PosCurr = {0.0f, 1.0f, 3.0f};
    const Entity s = MakeHitbox(spear);
    const Entity first = MakeEnemy(100.0f);
    Contact(first, s);

    const HitboxCompData h = Hitbox(s);
    EXPECT_EQ(h.CurrReflectCnt, 1);
    // Scale and radius shrink by the same factor of 0.7: 2.0 becomes 1.4 and 1.0 becomes 0.7.
    EXPECT_FLOAT_EQ(h.BulletScale, 1.4f);
    EXPECT_FLOAT_EQ(h.HitboxRadius, 0.7f);
    const engine::LocalTransform t = Em().GetComponent<engine::LocalTransform>(s);
    // The spear that hit lives on as the left half; only one new hitbox is made. Its turn is read
    // from the transform, that of the new half from BulletRot.
    EXPECT_NEAR(YawOf(t.Rotation), -20.0f, 1e-4f);
    EXPECT_FLOAT_EQ(t.Scale, 1.4f);
    const auto scaled = Requests<ReqParticleScaleBuffer>(MonoRequestType::ParticleScale);
    ASSERT_EQ(scaled.size(), 1u);
    EXPECT_FLOAT_EQ(scaled[0].UniformScale, 1.4f);

    const auto halves = HitboxesExcept({s});
    ASSERT_EQ(halves.size(), 1u);
    const HitboxCompData half = halves[0];
    EXPECT_NEAR(YawOf(half.BulletRot), 20.0f, 1e-4f);
    // The new half starts inside the enemy that caused the split, so it carries that enemy along
    // as one it must not hit.
    EXPECT_EQ(half.InheritedCollEntity, first);
    // Starts at the count the spear has reached. As that equals MaxReflectCnt 1, the half has no
    // split left.
    EXPECT_EQ(half.CurrReflectCnt, 1);
    EXPECT_FLOAT_EQ(half.HitboxRadius, 0.7f);
    EXPECT_EQ(half.PosStart, spear.PosCurr);
    // The new half does not take over the spear's key 9; otherwise both would name the same
    // effect.
    EXPECT_EQ(half.MngKey, -1);
    // The destination is worked out anew from the point of the split, the turned heading and
    // AtkDist: 12 × sin 20° is about 4.1 to the side.
    EXPECT_NEAR(half.PosDest.x, spear.PosCurr.x + 12.0f * std::sin(20.0f * Math::Deg2Rad), 1e-4f);

    // Neither half splits again, and the new half never hits the enemy of the split.
    Contact(first, half.EntSelf);
    // 90 is what the splitting hit left. A hit by the new half would have made it 80.
    EXPECT_EQ(Enemy(first).Hp, 90.0f);
    const Entity second = MakeEnemy(100.0f);
    // Both halves meet the same enemy in one step, and each deals the full base damage of 10 in
    // spite of its smaller size: 100 - 10 - 10 = 80.
    Step({{second, s}, {second, half.EntSelf}});
    EXPECT_EQ(Enemy(second).Hp, 80.0f);
    EXPECT_EQ(HitboxesExcept({s, half.EntSelf}).size(), 0u);
}

TEST_F(CombatWorld, TheChainPrefersCleanEnemiesAndHigherGradesOnlyWhenThereAreMoreThanItTakes) {
    WeaponSkill_LaserBow_3 ws;
    ws.IsActive = true;
    ws.ElectricRadius = 5.0f;
    ws.ElectricTargetCount = 3;
    ws.ElectricTime = 1.0f;
    // The arrow carries only its tier and counts; radius, number of targets and duration stand in
    // this component, on an entity of its own.
    Em().AddComponent(Em().CreateEntity(), ws);
    HitboxCompData arrow = Bullet(1.0f);
    arrow.ReflectType = WeaponSkillTier::LasetBow_Tier_3;
    arrow.MaxReflectCnt = 9;

    // Two candidates: both, in list order, without sorting (the burning one too).
    const Entity hit = MakeEnemy(100.0f);
    const Entity burning = MakeEnemy(100.0f, EnemyGrade::Normal, {2.0f, 0.0f, 0.0f});
    ChangeEnemy(burning, [](EnemyUnitCompData& e) {
        e.StatusEffect1 = StatusEffectType::Burning;
        e.RemainSeTime1 = 9.0f;
    });
    MakeEnemy(100.0f, EnemyGrade::Boss, {9.0f, 0.0f, 0.0f});  // out of range
    Contact(hit, MakeHitbox(arrow));
    EXPECT_EQ(Enemy(hit).StatusEffect1, StatusEffectType::Electric);
    // The burning enemy's first slot is taken, so the new effect goes into the second and both run
    // side by side.
    EXPECT_EQ(Enemy(burning).StatusEffect2, StatusEffectType::Electric);
    EXPECT_EQ(Enemy(burning).RemainSeTime1, 9.0f);  // nothing else of it is undone
}

// Five enemies lie within the radius of 5 for three places. Unsorted, the first three in the list
// would include two burning ones; sorted, the three clean ones win, even the normal one against a
// burning boss.
TEST_F(CombatWorld, WithMoreCandidatesTheChainTakesCleanOnesFirstByGrade) {
    WeaponSkill_LaserBow_3 ws;
    ws.IsActive = true;
    ws.ElectricRadius = 5.0f;
    ws.ElectricTargetCount = 3;
    ws.ElectricTime = 1.0f;
    Em().AddComponent(Em().CreateEntity(), ws);
    HitboxCompData arrow = Bullet(1.0f);
    arrow.ReflectType = WeaponSkillTier::LasetBow_Tier_3;
    arrow.MaxReflectCnt = 9;
    // Fills the first slot and hands the entity back, so that it can wrap MakeEnemy in the
    // declarations below.
    const auto burning = [&](Entity e) {
        ChangeEnemy(e, [](EnemyUnitCompData& d) {
            d.StatusEffect1 = StatusEffectType::Burning;
            d.RemainSeTime1 = 9.0f;
        });
        return e;
    };
    // The enemy hit is itself a candidate without any precedence: being a burning boss, it ranks
    // behind the clean normal one and goes without the effect.
    const Entity hit = burning(MakeEnemy(100.0f, EnemyGrade::Boss));
    const Entity cleanNormal = MakeEnemy(100.0f, EnemyGrade::Normal, {1.0f, 0.0f, 0.0f});
    const Entity burningElite = burning(MakeEnemy(100.0f, EnemyGrade::Elite, {1.0f, 0.0f, 1.0f}));
    const Entity cleanElite = MakeEnemy(100.0f, EnemyGrade::Elite, {0.0f, 0.0f, 1.0f});
    const Entity cleanBoss = MakeEnemy(100.0f, EnemyGrade::Boss, {0.0f, 0.0f, 2.0f});
    Contact(hit, MakeHitbox(arrow));
    EXPECT_EQ(Enemy(cleanBoss).StatusEffect1, StatusEffectType::Electric);
    EXPECT_EQ(Enemy(cleanElite).StatusEffect1, StatusEffectType::Electric);
    EXPECT_EQ(Enemy(cleanNormal).StatusEffect1, StatusEffectType::Electric);
    // The second slot is the one to look at, because burning occupies the first and an electric
    // effect would have landed here.
    EXPECT_EQ(Enemy(burningElite).StatusEffect2, StatusEffectType::None);
    EXPECT_EQ(Enemy(hit).StatusEffect2, StatusEffectType::None);
}

// A negative result puts the left enemy first. The effect sits in the second slot here, while the
// chain tests fill the first: one in either slot makes an enemy count as not clean.
TEST(LaserBowElecTargetPriorityComparerTest, CleanFirstThenHigherGradeInBothOrders) {
    const auto enemy = [](EnemyGrade g, StatusEffectType s) {
        EnemyUnitCompData e;
        e.Grade = g;
        e.StatusEffect2 = s;
        return e;
    };
    const LaserBowElecTargetPriorityComparer c;
    const EnemyUnitCompData cleanNormal = enemy(EnemyGrade::Normal, StatusEffectType::None);
    const EnemyUnitCompData shockedBoss = enemy(EnemyGrade::Boss, StatusEffectType::Electric);
    const EnemyUnitCompData cleanBoss = enemy(EnemyGrade::Boss, StatusEffectType::None);
    // The state is compared before the grade, so even the lowest clean grade comes before an
    // affected boss.
    EXPECT_EQ(c.Compare(cleanNormal, shockedBoss), -1);
    EXPECT_EQ(c.Compare(shockedBoss, cleanNormal), 1);
    EXPECT_EQ(c.Compare(cleanBoss, cleanNormal), -1);
    EXPECT_EQ(c.Compare(cleanNormal, cleanBoss), 1);
    // Equal enemies must give 0; a sort relies on an order that does not contradict itself.
    EXPECT_EQ(c.Compare(cleanBoss, cleanBoss), 0);
}

// --- the katana against enemy bullets

class KatanaTest : public CombatWorld {
public:
    // The slash deals no damage of its own. Its reflection fields are read in their own way:
    // MaxReflectCnt is the number of extra copies and ReflectValue the factor on the size of the
    // bullet sent back.
    Entity Slash(WeaponSkillTier tier, int maxCopies, float sizeFactor = 1.0f) {
        HitboxCompData slash = Bullet(0.0f, player_);
        slash.BulletParticle = ResEntityType::BulletSwordSlash;
        slash.IsBoxType = true;
        slash.ReflectType = tier;
        slash.MaxReflectCnt = maxCopies;
        slash.ReflectValue = sizeFactor;
        slash.BulletRot = Math::RotateY(90.0f * Math::Deg2Rad);  // facing +x
        return MakeHitbox(slash);
    }
    // Every call makes a new shooter at x -5 and a bullet that flies toward -x. The 99 and 0.5 in
    // the effect differ from what a reflection writes, so a value left over from the shot would
    // show.
    Entity Shot(EnemyGrade shooterGrade, StatusEffectType se = StatusEffectType::None) {
        HitboxCompData b = EnemyBullet(MakeEnemy(100.0f, shooterGrade, {-5.0f, 0.0f, 0.0f}), 20.0f);
        b.MngKey = 41;
        b.BulletRot = Math::RotateY(-90.0f * Math::Deg2Rad);
        b.PosCurr = {1.0f, 1.0f, 0.0f};
        b.AtkDist = 25.0f;
        b.SeConfig = StatusEffectConfig{se, 2.0f, 99.0f, 0.5f};
        return MakeHitbox(b);
    }
};

TEST_F(KatanaTest, OnlyASlashAndAnEnemyBulletMeetAndOnce) {
    const Entity slash = Slash(WeaponSkillTier::Katana_Tier_3, 0);
    HitboxCompData playerShot = Bullet(5.0f, player_);
    const Entity own = MakeHitbox(playerShot);
    HitboxCompData stray = EnemyBullet(Entity::Null, 5.0f);  // no shooter enemy
    const Entity orphan = MakeHitbox(stray);
    const Entity late = Shot(EnemyGrade::Normal);
    HitboxCompData delayed = Hitbox(late);
    delayed.CollisionDelay = 0.1f;
    // Hitbox returned a copy, so the delay only counts once it is written back.
    Em().SetComponent(late, delayed);
    // Four pairs that must not count: the player's own shot, a bullet without a shooter, one whose
    // collision delay still runs, and the slash with itself.
    Step({{slash, own}, {slash, orphan}, {late, slash}, {slash, slash}});
    EXPECT_TRUE(Records().empty());

    const Entity bullet = Shot(EnemyGrade::Normal);
    // The bullet is named first here, yet the record always lists the slash as the hitbox and the
    // bullet as its target.
    Contact(bullet, slash);
    ASSERT_EQ(Records().size(), 1u);
    EXPECT_EQ(Records()[0].EntHitbox, slash);
    EXPECT_EQ(Records()[0].EntTarget, bullet);
    // The same pair again in the other order adds no record: a slash acts on a given bullet once.
    Contact(slash, bullet);
    EXPECT_EQ(Records().size(), 1u);
}

// Contacts are sorted out before any handler runs; one that the step's start state rules out but an
// earlier contact of the same step makes valid must still act.
TEST_F(KatanaTest, ABulletSentBackHitsAnEnemyLaterInTheSameStep) {
    const Entity slash = Slash(WeaponSkillTier::Katana_Tier_3, 0);
    const Entity bullet = Shot(EnemyGrade::Normal);
    const Entity other = MakeEnemy(100.0f);
    // The first pair does nothing, as the shot does not hit enemies yet. The slash then turns it
    // against them, and the third pair, the same two as in the first, deals the 20 damage and ends
    // the bullet.
    Step({{other, bullet}, {slash, bullet}, {bullet, other}});
    EXPECT_EQ(Enemy(other).Hp, 80.0f);
    EXPECT_FALSE(Em().Exists(bullet));
}

TEST_F(KatanaTest, Tier2DestroysTheBulletWithItsEffects) {
    const Entity slash = Slash(WeaponSkillTier::Katana_Tier_2, 0);
    const Entity bullet = Shot(EnemyGrade::Normal);
    Contact(slash, bullet);
    EXPECT_FALSE(Em().Exists(bullet));
    const auto gone = Requests<ReqParticleDestroyAllBuffer>(MonoRequestType::ParticleDestroy_All);
    ASSERT_GE(gone.size(), 1u);
    // The request uses the entity's index, not the key 41 that the shot was given.
    EXPECT_EQ(gone[0].MngKey, bullet.Index);
    EXPECT_EQ(gone[0].Category, EffectDestroyScope::All);
}

TEST_F(KatanaTest, Tier3SendsTheBulletAlongTheSlashAgainstEnemiesButNotItsShooter) {
    // Sets up the burn damage checked below: player attack 10 plus weapon attack 10, times the
    // rate of 0.5, makes 10.
    ChangePlayer([](PlayerCompData& p) {
        p.Atk = 10.0f;
        p.FlameDotDamageRate = 0.5f;
    });
    ChangeWeapon([](WeaponCompData& w) { w.Atk = 10.0f; });
    const Entity slash = Slash(WeaponSkillTier::Katana_Tier_3, 0, 1.5f);
    const Entity bullet = Shot(EnemyGrade::Normal, StatusEffectType::Burning);
    const Entity shooter = Hitbox(bullet).EntOwner;
    Contact(slash, bullet);

    const HitboxCompData h = Hitbox(bullet);
    EXPECT_NEAR(YawOf(h.BulletRot), 90.0f, 1e-4f);
    EXPECT_FLOAT_EQ(h.HitboxRadius, 0.75f);
    EXPECT_FLOAT_EQ(h.BulletScale, 1.5f);
    EXPECT_EQ(h.PosStart, engine::float3(1.0f, 1.0f, 0.0f));
    // The new range is the default bullet distance along +x from where the bullet was met; the
    // shot's own AtkDist of 25 is not used.
    EXPECT_NEAR(h.PosDest.x, 1.0f + GameTuningConstants::DefaultBulletDistance, 1e-4f);
    // Compared as a whole, since the mask is replaced and not extended: with the enemy layer alone
    // in it, the player can no longer be hit.
    EXPECT_EQ(h.CollisionMask, CollisionLayerBit(CollisionLayer::Enemy));
    EXPECT_TRUE(h.DestroyOnHit);
    // The bullet still belongs to the enemy that fired it, although the burn damage now comes from
    // the player's values.
    EXPECT_EQ(h.EntOwner, shooter);
    EXPECT_EQ(h.SeConfig.SeType, StatusEffectType::Burning);
    EXPECT_EQ(h.SeConfig.SeTime, 2.0f);
    EXPECT_FLOAT_EQ(h.SeConfig.SeDamage, 10.0f);  // (10 + 10) × 0.5 from the slash's owner
    EXPECT_EQ(h.SeConfig.SeValue, 0.0f);
    const engine::LocalTransform t = Em().GetComponent<engine::LocalTransform>(bullet);
    EXPECT_NEAR(YawOf(t.Rotation), 90.0f, 1e-4f);
    EXPECT_FLOAT_EQ(t.Scale, 1.5f);
    ASSERT_EQ(Requests<ReqParticleRotateBuffer>(MonoRequestType::ParticleRotate).size(), 1u);
    const auto scaled = Requests<ReqParticleScaleBuffer>(MonoRequestType::ParticleScale);
    ASSERT_EQ(scaled.size(), 1u);
    EXPECT_EQ(scaled[0].UniformScale, 1.5f);
    EXPECT_EQ(HitboxesExcept({slash, bullet}).size(), 0u);

    // It spares its shooter and no longer hurts the player.
    Step({{shooter, bullet}, {player_, bullet}});
    EXPECT_EQ(Enemy(shooter).Hp, 100.0f);
    EXPECT_EQ(Player().Hp, 100.0f);
    const Entity other = MakeEnemy(100.0f);
    Contact(other, bullet);
    // The bullet keeps the damage it was fired with, 20, and as a normal enemy's shot it ends on
    // this hit.
    EXPECT_EQ(Enemy(other).Hp, 80.0f);
    EXPECT_FALSE(Em().Exists(bullet));
}

TEST_F(KatanaTest, ABossBulletSentBackPiercesAndCopiesFanOutByFiveDegrees) {
    const Entity slash = Slash(WeaponSkillTier::Katana_Tier_3, 2);
    const Entity bullet = Shot(EnemyGrade::Boss);
    // Read before the contact, which uses up this draw to choose the side of the first copy.
    const float r = NextDraws(1)[0];
    Contact(slash, bullet);
    // The shooter's grade decides: a boss's bullet goes on after a hit, a normal enemy's does not.
    EXPECT_FALSE(Hitbox(bullet).DestroyOnHit);
    EXPECT_TRUE(Requests<ReqParticleScaleBuffer>(MonoRequestType::ParticleScale).empty());  // size factor 1
    const auto copies = HitboxesExcept({slash, bullet});
    ASSERT_EQ(copies.size(), 2u);
    // A draw of 0.5 or more puts the first copy at +5 degrees and the second at -5, so at 95 and
    // 85 around the slash's 90; a lower draw swaps them.
    const float first = r >= 0.5f ? 5.0f : -5.0f;
    EXPECT_NEAR(YawOf(copies[0].BulletRot), 90.0f + first, 1e-3f);
    EXPECT_NEAR(YawOf(copies[1].BulletRot), 90.0f - first, 1e-3f);
    for (const HitboxCompData& c : copies) {
        // The copies fly as plain bullets that neither reflect further nor spare a particular
        // enemy through InheritedCollEntity, but they share the mask, the piercing and the owner
        // of the bullet sent back.
        EXPECT_EQ(c.ReflectType, WeaponSkillTier::None);
        EXPECT_TRUE(c.InheritedCollEntity.IsNull());
        EXPECT_EQ(c.CollisionMask, CollisionLayerBit(CollisionLayer::Enemy));
        EXPECT_FALSE(c.DestroyOnHit);
        EXPECT_EQ(c.PosStart, engine::float3(1.0f, 1.0f, 0.0f));
        EXPECT_EQ(c.MngKey, -1);
        EXPECT_EQ(c.EntOwner, Hitbox(bullet).EntOwner);
    }
}

TEST_F(KatanaTest, EveryReflectionDrawsOnceEvenWithoutCopies) {
    // A state whose third draw is below the first two: a hit that gets the third draw is critical
    // at that rate, one that gets an earlier draw is not.
    std::uint32_t seed = 1;
    // Tries seeds until the third draw is the smallest. With draws such as 0.8, 0.6 and 0.3, a
    // rate of 0.3 is met by the third alone.
    for (;; ++seed) {
        damage_->Rand = engine::MathRandom(seed);
        const auto d = NextDraws(3);
        if (d[0] > d[2] && d[1] > d[2]) break;
    }
    // Starts again from the seed found, so that the step below gets just the three draws that were
    // examined.
    damage_->Rand = engine::MathRandom(seed);
    const Entity slash = Slash(WeaponSkillTier::Katana_Tier_3, 0);
    const Entity b1 = Shot(EnemyGrade::Normal);
    const Entity b2 = Shot(EnemyGrade::Normal);
    const Entity enemy = MakeEnemy(1000.0f);
    HitboxCompData probe = Bullet(1.0f);
    probe.CriticalRate = NextDraws(3)[2];
    // The order matters: the two reflections take the first two draws, although neither makes
    // copies, and the probe's hit gets the third. Were a reflection to skip its draw, the probe
    // would get an earlier, larger one and not be critical.
    Step({{slash, b1}, {slash, b2}, {enemy, MakeHitbox(probe)}});
    ASSERT_EQ(EnemyDamage().size(), 1u);
    EXPECT_TRUE(EnemyDamage()[0].IsCritical);
}

}  // namespace
}  // namespace combat_test
