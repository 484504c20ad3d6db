// The state job's transitions per attack kind, pattern bosses taking their reservations over,
// movement (crowd steering for elites and bosses, straight walking for the others), the player's
// death, frozen and overloaded enemies, and the decoy.
#include <gtest/gtest.h>

#include "EnemyRig.h"

namespace enemy_test {
namespace {

using A = EnemyAttackType;
using G = EnemyGrade;
using S = EnemyState;

// A new enemy starts in None, and its first step works out Height from the scale: a base height of
// 2 times 1.5 gives 3. From None a normal enemy goes straight to Chase, while a boss goes to Spawn
// and stays there until its entrance clip is both the current clip and stopped. A Step given no
// time advances 0.125 s, and the frame counts in the later tests rest on that.
TEST_F(EnemyStateJobTest, FirstUpdateFillsTheHeightAndLeavesNoneForChaseOrTheBossEntrance) {
    EnemyRig normal = Enemy(A::Melee, G::Normal, {20.0f, 0.0f, 0.0f}, S::None);
    normal.T.Scale = 1.5f;
    normal.E.Position.y = 2.0f;  // as passed to the spawner; the transform stands on the ground
    Step(normal);
    EXPECT_FLOAT_EQ(normal.E.Height, 3.0f);
    EXPECT_EQ(normal.E.State, S::Chase);
    // The step overwrites E.Position with the transform's position, so the 2 set above gives way
    // to the ground height of 0.
    EXPECT_EQ(normal.E.Position.y, 0.0f);

    EnemyRig boss = Enemy(A::Melee, G::Boss, {20.0f, 0.0f, 0.0f}, S::None);
    // The boss is still on its idle clip here, so the next two steps show that Spawn waits for the
    // spawn clip itself and not just for a state to pass.
    boss.Playing(EnemyClipId::idle, false);
    Step(boss);
    EXPECT_EQ(boss.E.State, S::Spawn);
    Step(boss);
    EXPECT_EQ(boss.E.State, S::Spawn);  // not before its entrance clip has played
    boss.Playing(EnemyClipId::spawn, false);
    Step(boss);
    EXPECT_EQ(boss.E.State, S::Spawn);
    boss.Playing(EnemyClipId::spawn, true);
    Step(boss);
    EXPECT_EQ(boss.E.State, S::Chase);
}

TEST_F(EnemyStateJobTest, MeleeEnemiesOnlyChaseAndWalkStraightAtThePlayer) {
    EnemyRig r = Enemy(A::Melee, G::Normal, {4.0f, 0.0f, 0.0f});
    // Set to moving first, so that the check after the step proves the job stopped the crowd body.
    // A normal enemy is moved through its transform, and a body that still steered would move it a
    // second time.
    r.Body.IsStopped = false;
    Step(r, 0.5f);
    EXPECT_EQ(r.E.State, S::Chase);  // in range, but a melee enemy hurts only by touching
    EXPECT_TRUE(r.Body.IsStopped);
    EXPECT_FLOAT_EQ(r.T.Position.x, 3.0f);  // 2 units a second for half a second
    EXPECT_FLOAT_EQ(r.E.Position.x, 3.0f);
    const engine::float3 forward = r.T.Forward();
    EXPECT_NEAR(forward.x, -1.0f, 1e-5f);
    Bench.Play();
    EXPECT_TRUE(Bench.Hitboxes().empty());
}

// The path of one throw: the range test starts Attack, the clip's event releases the bullet, the
// clip's end starts AttackDelay, and the wait leads back to Chase. The distance is the length of
// (3, 4), exactly 5, so the range test must include its limit.
TEST_F(EnemyStateJobTest, ThrowAttacksOnItsRangeThrowsOnTheEventAndWaitsAfterTheClip) {
    EnemyRig r = Enemy(A::Throw, G::Normal, {3.0f, 0.0f, 4.0f});  // exactly at its range of 5
    const int self = r.E.EnemyEntity.Index;
    r.Playing(EnemyClipId::run, false);
    Step(r);
    EXPECT_EQ(r.E.State, S::Attack);
    r.Playing(EnemyClipId::attack, false);
    Step(r);
    // The list names the enemies whose attack event fired in this frame. An index that is not this
    // enemy's must leave it without a bullet, or one event would make every thrower in the clip
    // throw.
    Step(r, 0.125f, {self + 1});  // another enemy's event
    Bench.Play();
    EXPECT_TRUE(Bench.Hitboxes().empty());

    Step(r, 0.125f, {self});
    // The job only records the bullet as a command; it shows up in the world after Play.
    Bench.Play();
    const std::vector<HitboxCompData> bullets = Bench.Hitboxes();
    ASSERT_EQ(bullets.size(), 1u);
    const HitboxCompData& b = bullets[0];
    EXPECT_EQ(b.EntOwner, r.E.EnemyEntity);
    EXPECT_EQ(b.BulletParticle, ResEntityType::EnemyBullet_Rock);
    EXPECT_EQ(b.CollisionMask, CollisionLayerBit(CollisionLayer::Player) | CollisionLayerBit(CollisionLayer::Hitbox));
    EXPECT_TRUE(b.DestroyOnHit);
    EXPECT_FLOAT_EQ(b.BaseAtkDam, 15.0f);
    EXPECT_EQ(b.MngKey, -1);
    EXPECT_FLOAT_EQ(b.PosStart.y, 1.2f);  // 0.6 of the height of 2
    // The direction to the player at the origin is (-0.6, -0.8). Times the flight distance of 25,
    // five times the range, it gives (-15, -20), so the bullet flies on past the player.
    EXPECT_NEAR(b.PosDest.x, 3.0f - 15.0f, 1e-4f);
    EXPECT_NEAR(b.PosDest.z, 4.0f - 20.0f, 1e-4f);
    EXPECT_FLOAT_EQ(b.AtkDist, 25.0f);
    EXPECT_FLOAT_EQ(b.MoveSpeed, 10.0f);
    const auto t = Bench.Em.GetComponent<engine::LocalTransform>(Bench.HitboxEntities()[0]);
    EXPECT_FLOAT_EQ(t.Scale, 0.8f);
    EXPECT_EQ(t.Position, b.PosStart);

    EXPECT_EQ(r.E.State, S::Attack);
    // Throwing did not end the state above; the stopped clip does. The bullet and the end of the
    // attack are therefore independent of each other.
    r.Play.Stopped = true;
    Step(r);
    EXPECT_EQ(r.E.State, S::AttackDelay);
    EXPECT_FLOAT_EQ(r.E.StateTimer, 1.0f);
    EXPECT_TRUE(r.E.IsAtkPatternDone);
    // The wait runs out in one frame, the chase starts in the next.
    EXPECT_EQ(StepUntilLeaves(r, S::AttackDelay, 20), 9);
    EXPECT_EQ(r.E.State, S::Chase);
}

// Each case starts in Attack, so no range test comes before the throw. The three effect numbers
// are the same for each bullet type, and the table shows which of them each type uses: ice passes
// the value on, fire turns it into damage, and rock and None carry no effect at all.
TEST_F(EnemyStateJobTest, BulletsByKindAndGrade) {
    struct Case {
        EnemyBulletType Type;
        G Grade;
        ResEntityType Particle;
        StatusEffectType Effect;
        float SeDamage;
        float SeValue;
    };
    const Case cases[] = {
        {EnemyBulletType::Rock, G::Boss, ResEntityType::BossBullet_Rock, StatusEffectType::None, 0.0f, 0.0f},
        {EnemyBulletType::Ice, G::Elite, ResEntityType::EnemyBullet_Ice, StatusEffectType::Frozen, 0.0f, 0.4f},
        {EnemyBulletType::Fire, G::Normal, ResEntityType::EnemyBullet_Fire, StatusEffectType::Burning, 4.0f, 0.0f},
        {EnemyBulletType::Fire, G::Boss, ResEntityType::BossBullet_Fire, StatusEffectType::Burning, 4.0f, 0.0f},
        {EnemyBulletType::None, G::Normal, ResEntityType::None, StatusEffectType::None, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        // Type times ten plus grade gives each case its own number in a failure message.
        SCOPED_TRACE(static_cast<int>(c.Type) * 10 + static_cast<int>(c.Grade));
        EnemyRig r = Enemy(A::Throw, c.Grade, {0.0f, 0.0f, 3.0f}, S::Attack);
        r.E.BulletType = c.Type;
        r.E.BulletSeTime = 2.0f;
        r.E.BulletSeValue = 0.4f;
        Bench.Ecb.Playback(Bench.Em);
        // The bullet of the case before is still in the world and would break the count of exactly
        // one below.
        for (auto e : Bench.HitboxEntities()) Bench.Em.DestroyEntity(e);
        r.Playing(EnemyClipId::attack, false);
        Step(r, 0.125f, {r.E.EnemyEntity.Index});
        Bench.Play();
        const auto bullets = Bench.Hitboxes();
        ASSERT_EQ(bullets.size(), 1u);
        const bool boss = c.Grade == G::Boss;
        EXPECT_EQ(bullets[0].BulletParticle, c.Particle);
        EXPECT_EQ(bullets[0].SeConfig.SeType, c.Effect);
        // For fire this is an attack of 10 times the value of 0.4, which gives 4.
        EXPECT_FLOAT_EQ(bullets[0].SeConfig.SeDamage, c.SeDamage);  // the attack at the throw times the value
        EXPECT_FLOAT_EQ(bullets[0].SeConfig.SeValue, c.SeValue);
        EXPECT_FLOAT_EQ(bullets[0].SeConfig.SeTime, c.Effect == StatusEffectType::None ? 0.0f : 2.0f);
        // A boss's bullet flies low, hurts the enemies on its way and is not used up by a hit.
        EXPECT_FLOAT_EQ(bullets[0].PosStart.y, boss ? 0.1f : 1.2f);
        EXPECT_EQ(bullets[0].HasCollisionLayer(CollisionLayer::Enemy), boss);
        EXPECT_EQ(bullets[0].DestroyOnHit, !boss);
    }
}

// With the player directly overhead the flat direction has no length and cannot be normalized. The
// bullet must then get its own start as its destination and no rotation, not NaN values.
TEST_F(EnemyStateJobTest, ATargetStraightAboveGivesAStillBullet) {
    EnemyRig r = Enemy(A::Throw, G::Normal, {0.0f, 0.0f, 0.0f}, S::Attack);
    Player.Position = {0.0f, 3.0f, 0.0f};
    r.Playing(EnemyClipId::attack, false);
    Step(r, 0.125f, {r.E.EnemyEntity.Index});
    Bench.Play();
    const auto bullets = Bench.Hitboxes();
    ASSERT_EQ(bullets.size(), 1u);
    EXPECT_EQ(bullets[0].PosDest, bullets[0].PosStart);
    EXPECT_EQ(bullets[0].BulletRot, engine::Math::Identity());
}

// The distance of 4 is within range, so the first step fixes the target and starts the wind-up.
// The target is set once, 8 units along the line to the player: 4 - 8 = -4, as far behind the
// player as the boss stood in front.
TEST_F(EnemyStateJobTest, RushWindsUpShowsItsPathRunsStraightAndWaits) {
    EnemyRig r = Enemy(A::Rush, G::Boss, {0.0f, 0.0f, 4.0f});
    r.E.RushDelay = 0.05f;  // below the floor of 0.2
    Step(r);
    EXPECT_EQ(r.E.State, S::RushDelay);
    EXPECT_FLOAT_EQ(r.E.StateTimer, 0.2f);
    EXPECT_TRUE(r.E.IsAtkPatternDone);
    EXPECT_NEAR(r.E.RushTargetPos.z, -4.0f, 1e-5f);  // 8 units through the player
    EXPECT_NEAR(r.T.Forward().z, -1.0f, 1e-5f);
    EXPECT_EQ(r.T.Position, engine::float3(0.0f, 0.0f, 4.0f));  // the wind-up stands
    Bench.Play();
    const auto path = Bench.Effects(ResEntityType::RushPath);
    ASSERT_EQ(path.size(), 1u);
    EXPECT_EQ(path[0].Scale, engine::float3(8.0f, 1.0f, 2.0f));  // a boss's path is twice as wide
    // The path carries the enemy's index as its key, and the request checked after the wind-up
    // releases it by the same key. If the two differed, the path would stay on the ground.
    EXPECT_EQ(path[0].MngKey, r.E.EnemyEntity.Index);
    EXPECT_FLOAT_EQ(path[0].Pos.y, 0.3f);
    EXPECT_FALSE(path[0].UsePrefabRot);

    // The timer goes from 0.2 to 0.075 and then to -0.05. The third step finds it used up, starts
    // the run and already moves 16 x 0.125 = 2 units, from 4 to 2.
    EXPECT_EQ(StepUntilLeaves(r, S::RushDelay, 10), 3);  // 0.2 s down in two frames, the run in the third
    EXPECT_EQ(r.E.State, S::Rush);
    EXPECT_FLOAT_EQ(r.E.StateTimer, 0.5f);  // 8 units at 16 a second
    Bench.Play();
    const auto released = Bench.Requests<ReqParticleDestroyAllBuffer>(MonoRequestType::ParticleDestroy_All);
    ASSERT_EQ(released.size(), 1u);
    EXPECT_EQ(released[0].MngKey, r.E.EnemyEntity.Index);
    EXPECT_NEAR(r.T.Position.z, 2.0f, 1e-5f);  // the first run step at 16 units a second

    // Three more steps of 2 units bring it from 2 to -4, and the fourth leaves the state without
    // moving past the point.
    EXPECT_EQ(StepUntilLeaves(r, S::Rush, 10), 4);  // the run's time is used up at its point
    EXPECT_NEAR(r.T.Position.z, -4.0f, 1e-5f);
    EXPECT_EQ(r.E.State, S::AttackDelay);
    EXPECT_FLOAT_EQ(r.E.StateTimer, 1.0f);
}

TEST_F(EnemyStateJobTest, ARushEndsWhenItReachesItsPoint) {
    EnemyRig r = Enemy(A::Rush, G::Normal, {0.0f, 0.0f, 4.0f}, S::Rush);
    r.E.RushTargetPos = {0.0f, 0.0f, 3.9f};  // within 0.02 x 8 of it
    // Far more time than the run needs, so the end can come only from the distance: 0.1 left is
    // less than the tolerance of 0.16.
    r.E.StateTimer = 5.0f;
    Step(r);
    EXPECT_EQ(r.E.State, S::AttackDelay);
}

// The run time is distance over speed. With no distance it is zero, and with no speed the division
// must be avoided, because an endless timer would hold the enemy in Rush for good. Both cases must
// give a timer of exactly 0.
TEST_F(EnemyStateJobTest, RushesWithoutLengthOrSpeedEndInTheFrameAfterTheyStart) {
    for (const bool noSpeed : {false, true}) {
        SCOPED_TRACE(noSpeed);
        EnemyRig r = Enemy(A::Rush, G::Normal, {0.0f, 0.0f, 4.0f}, S::RushDelay);
        r.E.RushTargetPos = r.T.Position;
        if (noSpeed) {
            r.E.RushSpeed = 0.0f;
        } else {
            r.E.RushDist = 0.0f;
        }
        Step(r);
        EXPECT_EQ(r.E.State, S::Rush);
        EXPECT_EQ(r.E.StateTimer, 0.0f);
        EXPECT_EQ(r.T.Position.z, 4.0f);  // nowhere to run, or no speed to run with
        Step(r);
        EXPECT_EQ(r.E.State, S::AttackDelay);
    }
}

// An elite bomb goes from Chase through BombReady to AttackDelay, where it detonates. For a bomb,
// AttackDelay is the time between showing the explosion and doing its damage, not a pause before
// the next attack.
TEST_F(EnemyStateJobTest, ABombArmedByDamageCountsDownShowsItsExplosionAndDetonates) {
    EnemyRig r = Enemy(A::Bomb, G::Elite, {1.0f, 0.0f, 0.0f});
    // The bomb is within range of the player during these steps, so being near is shown not to arm
    // it.
    for (int i = 0; i < 8; ++i) Step(r);
    EXPECT_EQ(r.E.State, S::Chase);  // an unarmed bomb never arms itself
    r.E.State = S::BombReady;  // what a hit that does not kill does
    r.E.StateTimer = 0.25f;
    Step(r);
    EXPECT_EQ(r.E.State, S::BombReady);
    Step(r);
    EXPECT_EQ(r.E.State, S::AttackDelay);  // the countdown acts in the frame it runs out
    EXPECT_FLOAT_EQ(r.E.StateTimer, 0.32f);
    Bench.Play();
    const auto explosion = Bench.Effects(ResEntityType::EnemyBombExplosion);
    ASSERT_EQ(explosion.size(), 1u);
    EXPECT_FLOAT_EQ(explosion[0].Pos.y, 0.2f);
    // The effect is as wide as the blast: a scale of 5 for the radius of 2.5 checked below.
    EXPECT_EQ(explosion[0].Scale, engine::float3(5.0f));

    const engine::Entity self = r.E.EnemyEntity;
    r.E.Position = {1.0f, 0.0f, 0.0f};
    Step(r);
    Step(r);
    // Two steps leave 0.07 s on the timer, so the kill must not be counted yet.
    EXPECT_EQ(Bench.Kills.Count(), 0);
    Step(r);  // 0.32 - 3 x 0.125 < 0: it detonates
    Bench.Play();
    const auto areas = Bench.Hitboxes();
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_EQ(areas[0].EntOwner, self);
    EXPECT_FLOAT_EQ(areas[0].HitboxRadius, 2.5f);
    // The blast reaches other enemies as well as the player, and since a hit does not use it up,
    // it can hurt several of them in its 0.1 s.
    EXPECT_EQ(areas[0].CollisionMask, CollisionLayerBit(CollisionLayer::Enemy) | CollisionLayerBit(CollisionLayer::Player));
    EXPECT_FLOAT_EQ(areas[0].BaseAtkDam, 30.0f);
    EXPECT_TRUE(areas[0].IsArrived);
    EXPECT_FLOAT_EQ(areas[0].Time2Destroy, 0.1f);
    EXPECT_FALSE(areas[0].DestroyOnHit);
    const auto damages = Bench.Damages();
    ASSERT_EQ(damages.size(), 1u);
    EXPECT_TRUE(damages[0].WithDeath);
    EXPECT_EQ(damages[0].Tier, G::Elite);
    EXPECT_EQ(damages[0].HpRatio, 0.0f);
    EXPECT_FLOAT_EQ(damages[0].PosDamage.y, 1.0f);
    EXPECT_FALSE(Bench.Em.Exists(self));
    EXPECT_EQ(Bench.Kills.Count(), 1);
    EXPECT_TRUE(Bench.Effects(ResEntityType::EnemyDeath).empty());  // a detonation shows no death effect
}

// Zero must count as run out. If the countdown acted only on a timer that was above zero before
// the step, this bomb would stay in BombReady forever.
TEST_F(EnemyStateJobTest, ABombWithACountdownOfZeroStillGoesOff) {
    EnemyRig r = Enemy(A::Bomb, G::Normal, {1.0f, 0.0f, 0.0f}, S::BombReady);
    r.E.StateTimer = 0.0f;
    Step(r);
    EXPECT_EQ(r.E.State, S::AttackDelay);
    EXPECT_FLOAT_EQ(r.E.StateTimer, 0.32f);
}

// Death does not cancel a countdown that is already running: the armed bomb stays in BombReady
// with no health left. Frozen or Overload does cancel it, and an unarmed bomb dies like any other
// enemy.
TEST_F(EnemyStateJobTest, AKilledBombDetonatesWhenArmedUnlessFrozenOrOverloaded) {
    EnemyRig armed = Enemy(A::Bomb, G::Normal, {1.0f, 0.0f, 0.0f}, S::BombReady);
    armed.E.StateTimer = 0.5f;
    armed.E.Hp = 0.0f;
    Step(armed);
    EXPECT_EQ(armed.E.State, S::BombReady);
    EXPECT_TRUE(armed.Body.IsStopped);
    EXPECT_EQ(armed.T.Position.x, 1.0f);  // a dead bomb stands while it counts

    for (const StatusEffectType held : {StatusEffectType::Frozen, StatusEffectType::Overload}) {
        EnemyRig r = Enemy(A::Bomb, G::Normal, {1.0f, 0.0f, 0.0f}, S::BombReady);
        // The effect sits in the second slot here, while other tests use the first; either slot
        // must be looked at.
        r.E.StatusEffect2 = held;
        r.E.Hp = 0.0f;
        Step(r);
        EXPECT_EQ(r.E.State, S::Die);
    }
    EnemyRig unarmed = Enemy(A::Bomb, G::Normal, {1.0f, 0.0f, 0.0f});
    unarmed.E.Hp = 0.0f;
    Step(unarmed);
    EXPECT_EQ(unarmed.E.State, S::Die);
}

// NextAtkPattern is a reservation written from outside the job. Taking it over moves it to
// CurrAtkPattern and clears it. When that happens depends on the current entry: melee has no
// attack to finish, whereas a throw is first carried out once more and hands over after its wait.
TEST_F(EnemyStateJobTest, APatternBossTakesItsReservationsOverInTheWayOfItsEntry) {
    // At 30 units the range test fails, so an attack seen in this test can come only from a
    // reservation.
    EnemyRig r = Enemy(A::Pattern, G::Boss, {0.0f, 0.0f, 30.0f});  // far out of range
    r.E.CurrAtkPattern = A::Melee;
    Step(r);
    EXPECT_EQ(r.E.State, S::Chase);
    r.E.NextAtkPattern = A::Throw;
    Step(r);
    EXPECT_EQ(r.E.CurrAtkPattern, A::Throw);  // a melee entry gives way at once
    EXPECT_EQ(r.E.NextAtkPattern, A::None);

    r.E.NextAtkPattern = A::Rush;
    Step(r);
    EXPECT_EQ(r.E.State, S::Attack);  // one more throw, started without the range test
    r.Playing(EnemyClipId::attack, true);
    Step(r);
    EXPECT_EQ(r.E.State, S::AttackDelay);
    // The wait of 1 s takes eight steps to reach 0, and the ninth hands over to Rush and returns
    // to Chase in the same step.
    EXPECT_EQ(StepUntilLeaves(r, S::AttackDelay, 20), 9);
    EXPECT_EQ(r.E.CurrAtkPattern, A::Rush);
    EXPECT_EQ(r.E.State, S::Chase);
    EXPECT_EQ(r.E.StateTimer, 0.0f);
}

// For a pattern boss the bomb is one entry in its list and not its end. The reservation of the
// next entry is what arms it, and after the blast the boss takes that entry over and goes on
// living.
TEST_F(EnemyStateJobTest, APatternBossBombArmsWhenReadyAndLivesOnWithoutADeathReport) {
    EnemyRig r = Enemy(A::Pattern, G::Boss, {0.0f, 0.0f, 3.0f});
    r.E.CurrAtkPattern = A::Bomb;
    r.E.BombCntdown = 0.0f;  // below the floor of 1 s
    Step(r);
    // In range but with nothing reserved, so the bomb is not ready and the boss keeps chasing.
    EXPECT_EQ(r.E.State, S::Chase);
    r.E.NextAtkPattern = A::Melee;
    Step(r);
    EXPECT_EQ(r.E.State, S::BombReady);
    EXPECT_FLOAT_EQ(r.E.StateTimer, 1.0f);
    Bench.Play();
    const auto alert = Bench.Effects(ResEntityType::EnemyBombAlert);
    ASSERT_EQ(alert.size(), 1u);
    EXPECT_EQ(alert[0].EntOwner, r.E.EnemyEntity);
    EXPECT_EQ(alert[0].PosOnOwner, engine::float3(0.0f, 0.2f, 0.0f));
    // The alert hangs on the boss and follows it, and it is keyed by the boss's index like the
    // path of a rush.
    EXPECT_EQ(alert[0].MngKey, r.E.EnemyEntity.Index);

    // Eight steps of 0.125 s use up the 1 s, and BombReady acts in that eighth step. A throw's
    // wait of the same length takes nine, because it leaves one step after its timer is used up.
    EXPECT_EQ(StepUntilLeaves(r, S::BombReady, 20), 8);
    EXPECT_EQ(StepUntilLeaves(r, S::AttackDelay, 20), 3);
    Bench.Play();
    EXPECT_EQ(r.E.State, S::Chase);
    EXPECT_EQ(r.E.CurrAtkPattern, A::Melee);
    EXPECT_TRUE(Bench.Em.Exists(r.E.EnemyEntity));
    EXPECT_EQ(Bench.Kills.Count(), 0);
    const auto damages = Bench.Damages();
    ASSERT_EQ(damages.size(), 1u);
    EXPECT_FALSE(damages[0].WithDeath);  // else the stage would end the boss period
    EXPECT_EQ(damages[0].Tier, G::Boss);
    EXPECT_FLOAT_EQ(damages[0].HpRatio, 1.0f);
    EXPECT_EQ(Bench.Hitboxes().size(), 1u);  // the blast itself still hurts
}

// With both patterns None the boss must still enter, chase and die normally. At 3 units it is
// within range, which shows that without an entry the range test starts nothing.
TEST_F(EnemyStateJobTest, APatternBossWithoutEntriesEntersChasesAndCanDie) {
    EnemyRig r = Enemy(A::Pattern, G::Boss, {0.0f, 0.0f, 3.0f}, S::None);
    Step(r);
    EXPECT_EQ(r.E.State, S::Spawn);
    r.Playing(EnemyClipId::spawn, true);
    Step(r);
    EXPECT_EQ(r.E.State, S::Chase);
    Step(r);
    EXPECT_EQ(r.E.State, S::Chase);  // never an attack, however close
    EXPECT_FALSE(r.Body.IsStopped);
    r.E.Hp = 0.0f;
    Step(r);
    EXPECT_EQ(r.E.State, S::Die);
}

// The counterpart to the pattern boss: here Bomb is the boss's own attack type, so the detonation
// destroys it and the report must say WithDeath. The timer of 0.1 is below one step, so a single
// step sets it off.
TEST_F(EnemyStateJobTest, ABossBombDestroyedByItsDetonationReportsItsDeath) {
    EnemyRig r = Enemy(A::Bomb, G::Boss, {0.0f, 0.0f, 3.0f}, S::AttackDelay);
    r.E.StateTimer = 0.1f;
    Step(r);
    Bench.Play();
    const auto damages = Bench.Damages();
    ASSERT_EQ(damages.size(), 1u);
    EXPECT_TRUE(damages[0].WithDeath);
    EXPECT_EQ(damages[0].Tier, G::Boss);
    EXPECT_FALSE(Bench.Em.Exists(r.E.EnemyEntity));
}

// For elites and bosses the job writes just a destination, a speed and the stop flag, and leaves
// the transform alone. If it moved them as well, they would be moved twice in a frame.
TEST_F(EnemyStateJobTest, ElitesAndBossesSteerThroughTheCrowdWhileOthersWalkByCode) {
    EnemyRig elite = Enemy(A::Melee, G::Elite, {10.0f, 0.0f, 0.0f});
    elite.E.StatusEffect1 = StatusEffectType::Electric;
    Step(elite);
    EXPECT_FALSE(elite.Body.IsStopped);
    EXPECT_EQ(elite.Body.Destination, Player.Position);
    EXPECT_FLOAT_EQ(elite.Loco.Speed, 1.4f);  // slowed by Electric
    EXPECT_EQ(elite.T.Position.x, 10.0f);     // the crowd moves it, not the job

    EnemyRig standing = Enemy(A::Throw, G::Elite, {1.0f, 0.0f, 0.0f}, S::Attack);
    // Set to moving first, so that the check shows the attack itself stops the body.
    standing.Body.IsStopped = false;
    Step(standing);
    EXPECT_TRUE(standing.Body.IsStopped);
}

// The hold applies to the walking by code, not to the state: a frozen normal enemy stays in Chase
// and moves on once the effect ends. An elite keeps its destination even when frozen.
TEST_F(EnemyStateJobTest, FrozenNormalEnemiesHoldTheirPlaceAndFacingWhileFrozenElitesChase) {
    EnemyRig frozen = Enemy(A::Melee, G::Normal, {10.0f, 0.0f, 0.0f});
    // A facing that does not point at the player, so any turn toward the player would show.
    frozen.T.Rotation = engine::Math::RotateY(0.5f);
    frozen.E.StatusEffect2 = StatusEffectType::Frozen;
    Step(frozen);
    EXPECT_EQ(frozen.T.Position.x, 10.0f);
    EXPECT_EQ(frozen.T.Rotation, engine::Math::RotateY(0.5f));
    EXPECT_EQ(frozen.E.State, S::Chase);

    EnemyRig overloaded = Enemy(A::Melee, G::Normal, {10.0f, 0.0f, 0.0f});
    overloaded.E.StatusEffect1 = StatusEffectType::Overload;
    Step(overloaded);
    EXPECT_EQ(overloaded.T.Position.x, 10.0f);

    EnemyRig elite = Enemy(A::Melee, G::Elite, {10.0f, 0.0f, 0.0f});
    elite.E.StatusEffect1 = StatusEffectType::Frozen;
    Step(elite);
    EXPECT_FALSE(elite.Body.IsStopped);
    EXPECT_EQ(elite.Body.Destination, Player.Position);
}

// States that move the enemy give way to Idle once the player is dead, while an attack clip or a
// wind-up that has begun runs on.
TEST_F(EnemyStateJobTest, WhenThePlayerDiesEnemiesFinishTheirStepThenStandIdle) {
    Player.Hp = 0.0f;
    EnemyRig chasing = Enemy(A::Melee, G::Elite, {10.0f, 0.0f, 0.0f});
    Step(chasing);
    EXPECT_EQ(chasing.E.State, S::Idle);
    EXPECT_TRUE(chasing.Body.IsStopped);

    EnemyRig attacking = Enemy(A::Throw, G::Normal, {3.0f, 0.0f, 0.0f}, S::Attack);
    attacking.Playing(EnemyClipId::attack, false);
    Step(attacking);
    EXPECT_EQ(attacking.E.State, S::Attack);
    attacking.Play.Stopped = true;
    Step(attacking);
    EXPECT_EQ(attacking.E.State, S::Idle);  // the wait after a throw moves, so it falls idle

    EnemyRig windingUp = Enemy(A::Rush, G::Normal, {3.0f, 0.0f, 0.0f}, S::RushDelay);
    windingUp.E.StateTimer = 0.2f;
    Step(windingUp);
    // 0.2 - 0.125 leaves 0.075 s, so the wind-up is still running and the player's death has not
    // cut it short.
    EXPECT_EQ(windingUp.E.State, S::RushDelay);

    // Idle must hold for as long as the player is dead; nothing in these ten steps may start a
    // chase or move the thrower.
    for (int i = 0; i < 10; ++i) {
        Step(chasing);
        Step(attacking);
    }
    EXPECT_EQ(chasing.E.State, S::Idle);
    EXPECT_EQ(attacking.E.State, S::Idle);
    EXPECT_EQ(attacking.T.Position.x, 3.0f);
}

// The decoy replaces the player as the target for walking, for the range test and for the throw.
// If just one of them still used the player, the enemy would attack at once here or throw the
// wrong way.
TEST_F(EnemyStateJobTest, AnEnemyDrawnToTheDecoyChasesItAndMeasuresItsRangeToIt) {
    EnemyRig r = Enemy(A::Throw, G::Normal, {0.0f, 0.0f, 2.0f});  // the player is in range
    r.E.IsAggro = true;
    r.E.AggroTargetPos = {10.0f, 0.0f, 2.0f};
    Step(r, 0.5f);
    EXPECT_EQ(r.E.State, S::Chase);
    // It walks 1 unit in half a second along x alone. A z still at 2 shows that the player at the
    // origin does not draw it.
    EXPECT_FLOAT_EQ(r.T.Position.x, 1.0f);
    EXPECT_FLOAT_EQ(r.T.Position.z, 2.0f);
    // Now the decoy is exactly 5 units away, within range, and the player about 5.4, out of range.
    // Attack can follow only if the distance to the decoy is the one measured.
    r.T.Position.x = 5.0f;
    Step(r);
    EXPECT_EQ(r.E.State, S::Attack);
    r.Playing(EnemyClipId::attack, false);
    Step(r, 0.125f, {r.E.EnemyEntity.Index});
    Bench.Play();
    const auto bullets = Bench.Hitboxes();
    ASSERT_EQ(bullets.size(), 1u);
    EXPECT_GT(bullets[0].PosDest.x, bullets[0].PosStart.x);  // thrown at the decoy
}

}  // namespace
}  // namespace enemy_test
