// Shot pacing, the magazine and its reload, and the two hit-box makers.
#include <climits>

#include "PlayerStateFixture.h"
#include "world/PlasmaBallTag.h"
#include "world/ReqOnFireGunBuffer.h"
#include "world/ReqOnReloadPlayerBuffer.h"
#include "world/ShotGunMuzzleTag.h"
#include "world/skills/SkillCompTypes.h"

namespace player_test {
namespace {

// Exact in binary, so counting down by it collects no rounding error and the frame counts below
// hold.
constexpr float Dt = 1.0f / 64.0f;

class FiringTest : public PlayerStateTest {
protected:
    // One frame of shooting and reloading only; the weapon skills are not updated. The shot and
    // reload requests can be read right after it.
    void Run() {
        Step([&](engine::EntityCommandBuffer& ecb) { Sys().RunShootAndReload(ecb, Dt, random_, P(), W()); });
    }
    std::vector<ReqOnReloadPlayerBuffer> Reloads() {
        return Requests<ReqOnReloadPlayerBuffer>(MonoRequestType::OnReloadPlayer);
    }
};

// The count loses one per shot even without a magazine. Three shots from INT_MIN + 1 would pass
// the lowest int after the first, and signed overflow is undefined, so the count has to stay there
// while the weapon goes on firing.
TEST_F(FiringTest, WithoutAMagazineTheCountFallsForEverAndStopsAtTheLowestInt) {
    Equip(WeaponType::LuckyRifle, false);
    W().BulletCount = INT_MIN + 1;
    for (int i = 0; i < 3; ++i) {
        // Below 0 a shot is due at once; without this the loop would have to wait out the delay
        // after each shot.
        W().RemainShotTime = -1.0f;
        Run();
    }
    EXPECT_EQ(W().BulletCount, INT_MIN);
    EXPECT_TRUE(Reloads().empty());
    const auto fired = Requests<ReqOnFireGunBuffer>(MonoRequestType::OnFireGun);
    ASSERT_EQ(fired.size(), 3u);
    // The request carries the count after the shot, here INT_MIN + 1 less one.
    EXPECT_EQ(fired[0].RemainAmmo, INT_MIN);
}

// A delay that has run out stays run out while there is no target, so the shot comes in the first
// frame that has one.
TEST_F(FiringTest, TheFirstShotComesTheFrameAfterTheStartAndWaitsForATarget) {
    Equip(WeaponType::LuckyRifle);
    Skill<WeaponSkill_LuckyRifle_1>();
    W().BulletCapacity = 5;
    W().BulletCount = 5;
    Run();  // the delay starts at 0 and goes below it
    EXPECT_EQ(W().BulletCount, 5);
    Run();  // no target: no shot, no ammunition spent
    Run();
    EXPECT_EQ(W().BulletCount, 5);
    EXPECT_TRUE(Hitboxes().empty());
    P().EntTargetEnemy = Enemy({0.0f, 0.0f, 3.0f});
    Run();
    EXPECT_EQ(W().BulletCount, 4);
    // The shot sets the whole delay again; its own frame takes nothing off.
    EXPECT_FLOAT_EQ(W().RemainShotTime, 0.5f);
    EXPECT_EQ(Hitboxes().size(), 1u);
}

TEST_F(FiringTest, AnEmptyMagazineStartsTheReloadInTheFrameOfItsLastShot) {
    Equip(WeaponType::LuckyRifle, false);
    W().BulletCapacity = 1;
    W().BulletCount = 1;
    W().RemainShotTime = -1.0f;
    W().ReloadTime = 0.5f;
    // The passive takes off more than the reload time itself, which would leave -0.1 s without the
    // lower limit.
    Skill<PassiveSkill_Reload>([](PassiveSkill_Reload& s) { s.Value = 0.6f; });
    Run();
    auto reloads = Reloads();
    ASSERT_EQ(reloads.size(), 1u);
    EXPECT_TRUE(reloads[0].IsStartReload);
    EXPECT_EQ(reloads[0].BulletCapacity, 1);
    EXPECT_FLOAT_EQ(reloads[0].ReloadTime, 0.1f);  // 0.5 less 0.6, at least 0.1
    EXPECT_EQ(reloads[0].FlameScale, 0.0f);
    EXPECT_TRUE(W().IsReloading());
    // The first reload counts down the preset 1 s; the end presets the effective time.
    int frames = 0;
    // The loop ends when the magazine is filled. The bound of 200 only keeps a reload that never
    // ends from hanging the test.
    while (W().BulletCount <= 0 && frames < 200) {
        Run();
        ++frames;
    }
    EXPECT_EQ(frames, 66);  // 64 frames bring 1 s to 0, the 65th below it, the 66th ends it
    EXPECT_EQ(W().BulletCount, 1);
    // Preset for the next reload, which will therefore take 0.1 s and not the 1 s of this one.
    EXPECT_FLOAT_EQ(W().RemainReloadTime, 0.1f);
    // A delay of 0 is not yet below 0: the next frame lowers it and the one after can fire.
    EXPECT_EQ(W().RemainShotTime, 0.0f);
    reloads = Reloads();
    ASSERT_EQ(reloads.size(), 2u);
    EXPECT_FALSE(reloads[1].IsStartReload);
    // The request that ends a reload carries 1, the one that starts it 0 for a weapon without a
    // flame.
    EXPECT_EQ(reloads[1].FlameScale, 1.0f);
}

// The reduction is subtracted in seconds: 0.5 - 0.2 gives 0.3, while 0.5 - 2.0 would be negative
// and is raised to 0.1.
TEST_F(FiringTest, ReloadReductionIsZeroWithoutThePassiveAndNeverBelowATenth) {
    W().ReloadTime = 0.5f;
    EXPECT_EQ(Sys().GetPassiveRuduceReloadTime(), 0.0f);
    EXPECT_FLOAT_EQ(Sys().GetEffectiveReloadTime(W()), 0.5f);
    // The skill exists but is not active, which has to count the same as not having it. The
    // reference then changes the stored skill in place.
    auto& passive = Skill<PassiveSkill_Reload>([](PassiveSkill_Reload& s) { s.Value = 0.2f; }, false);
    EXPECT_EQ(Sys().GetPassiveRuduceReloadTime(), 0.0f);
    passive.IsActive = true;
    EXPECT_FLOAT_EQ(Sys().GetEffectiveReloadTime(W()), 0.3f);
    passive.Value = 2.0f;
    EXPECT_FLOAT_EQ(Sys().GetEffectiveReloadTime(W()), 0.1f);
}

TEST_F(FiringTest, TheShotgunReportsItsFlameOnlyWithTheFlameThrower) {
    Equip(WeaponType::Shotgun, false);
    W().BulletCapacity = 1;
    P().DotDamageInterval = 0.25f;
    // The order matters: the skill made in the second pass stays in the world, so the pass without
    // the flame has to come first.
    for (const bool flame : {false, true}) {
        SCOPED_TRACE(flame);
        if (flame) Skill<WeaponSkill_ShotGun_2>([](WeaponSkill_ShotGun_2& s) { s.FlameScale = 2.5f; });
        // Empties the ticket, so that each pass finds just its own request.
        Em().GetBuffer<ReqOnReloadPlayerBuffer>(Res().GetReqTicket(MonoRequestType::OnReloadPlayer)).Clear();
        W().BulletCount = 1;
        W().RemainShotTime = -1.0f;
        Run();
        const auto reloads = Reloads();
        ASSERT_EQ(reloads.size(), 1u);
        EXPECT_EQ(reloads[0].WeaponType, WeaponType::Shotgun);
        // The request passes on the skill's FlameScale, which lets the scene side size the flame;
        // without the skill it is 0.
        EXPECT_FLOAT_EQ(reloads[0].FlameScale, flame ? 2.5f : 0.0f);
        // With the flame thrower the shot timer becomes its tick timer.
        EXPECT_FLOAT_EQ(W().RemainShotTime, flame ? P().DotDamageInterval : 0.5f);
    }
}

// --- hit boxes

class HitboxMakerTest : public PlayerStateTest {
protected:
    // The standard arguments for the current player and weapon. Each test changes only the fields
    // it is about, so the rest stay at what a plain shot would use.
    PlayerStateSystem::BulletArgs Bullet() {
        PlayerStateSystem::BulletArgs a = PlayerStateSystem::StandardBullet(P(), W());
        return a;
    }
    void Make(const PlayerStateSystem::BulletArgs& a) {
        Step([&](engine::EntityCommandBuffer& ecb) { Sys().CreateBullet(ecb, a, P(), W()); });
    }
    // Chosen by the argument type. An area takes nothing from the weapon, so only the player is
    // passed on.
    void Make(const PlayerStateSystem::AreaArgs& a) {
        Step([&](engine::EntityCommandBuffer& ecb) { Sys().CreateExplosionHitbox(ecb, a, P()); });
    }
    // The scale sits on the entity's transform, not in the hit box record, so it is looked up
    // through EntSelf.
    float ScaleOf(const HitboxCompData& h) { return Em().GetComponent<engine::LocalTransform>(h.EntSelf).Scale; }
};

TEST_F(HitboxMakerTest, ABulletTakesThePlayersStatsAndAimsAtTheTarget) {
    P().EntTargetEnemy = Enemy({3.0f, 0.0f, 4.0f});
    P().RemainLeatherBuffTime = 1.0f;
    P().EquipItemSkillVal_Leather = 0.2f;
    PlayerStateSystem::BulletArgs a = Bullet();
    a.CriticalRate = 0.7f;
    a.MulBulletSize = 2.0f;
    Make(a);
    const auto made = Hitboxes();
    ASSERT_EQ(made.size(), 1u);
    const HitboxCompData& h = made[0];
    EXPECT_EQ(h.EntOwner, player_);
    EXPECT_EQ(h.MngKey, -1);
    EXPECT_FLOAT_EQ(h.BaseAtkDam, 15.0f);
    // Bonus and critical are compared with the player's own methods: the test checks that the
    // values are carried over, not how they are worked out.
    EXPECT_FLOAT_EQ(h.AtkBonus, P().GetAtkBonusRate());
    EXPECT_FLOAT_EQ(h.CriticalRate, 0.7f);
    EXPECT_FLOAT_EQ(h.Critical, P().GetCriticalBonus());
    EXPECT_FLOAT_EQ(h.HitboxRadius, 0.5f);  // doubled with the effect scale
    EXPECT_FLOAT_EQ(h.BulletScale, 2.0f);
    EXPECT_FLOAT_EQ(h.MoveSpeed, 20.0f);
    EXPECT_FLOAT_EQ(h.AtkDist, 10.0f);
    EXPECT_EQ(h.PosStart, P().MuzzlePosition);
    EXPECT_EQ(h.PosCurr, h.PosStart);
    EXPECT_NEAR(h.PosDest.x, 6.0f, 1e-5f);  // flat direction (0.6, 0, 0.8) over 10 units
    // The flight is level: it keeps the muzzle's height of 1, although the enemy stands at 0.
    EXPECT_NEAR(h.PosDest.y, 1.0f, 1e-5f);
    EXPECT_NEAR(h.PosDest.z, 8.0f, 1e-5f);
    EXPECT_FALSE(h.IsArrived);
    EXPECT_FLOAT_EQ(ScaleOf(h), 1.0f);
}

TEST_F(HitboxMakerTest, NoBulletWithoutATargetOrWithoutDistance) {
    Make(Bullet());  // targeting weapon, no target
    PlayerStateSystem::BulletArgs a = Bullet();
    a.IsCustomTarget = true;
    a.PosTarget = {0.0f, 0.0f, 5.0f};
    // A target alone is not enough. With a distance of 0 the bullet would have nowhere to go, and
    // none is made; 0.1 is already sufficient.
    a.AtkDist = 0.0f;
    Make(a);
    EXPECT_TRUE(Hitboxes().empty());
    a.AtkDist = 0.1f;
    Make(a);
    EXPECT_EQ(Hitboxes().size(), 1u);
}

// The aim ignores height, so a target straight above leaves a zero direction. It must not be
// normalised into NaN: the bullet is still made, unturned, and its destination is its start.
TEST_F(HitboxMakerTest, ATargetStraightAboveGivesNoTurnAndNoFlight) {
    PlayerStateSystem::BulletArgs a = Bullet();
    a.IsCustomTarget = true;
    a.PosTarget = a.PosSpawn + engine::float3(0.0f, 5.0f, 0.0f);
    Make(a);
    const auto made = Hitboxes();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].BulletRot, engine::Math::Identity());
    EXPECT_EQ(made[0].PosDest, a.PosSpawn);
}

// The same radius of 1.5 gives a box slash the scale 1.5 and a round bullet 3.0, its diameter. The
// particle decides which of the two is made, and also whether the plasma tag is added.
TEST_F(HitboxMakerTest, SlashesScaleByTheirRadiusBulletsByTwiceIt) {
    Equip(WeaponType::Katana, false);
    PlayerStateSystem::BulletArgs a = Bullet();
    a.HitboxRadius = 1.5f;
    a.BulletParticle = ResEntityType::BulletSwordSlash;
    Make(a);
    a.BulletParticle = ResEntityType::BulletPlasma;
    Make(a);
    const auto made = Hitboxes();
    ASSERT_EQ(made.size(), 2u);
    EXPECT_TRUE(made[0].IsBoxType);
    EXPECT_FLOAT_EQ(ScaleOf(made[0]), 1.5f);
    EXPECT_FALSE(made[1].IsBoxType);
    EXPECT_FLOAT_EQ(ScaleOf(made[1]), 3.0f);
    EXPECT_TRUE(Em().HasComponent<PlasmaBallTag>(made[1].EntSelf));
    EXPECT_FALSE(Em().HasComponent<PlasmaBallTag>(made[0].EntSelf));
}

TEST_F(HitboxMakerTest, AreasStayWhereTheyAreMadeAndOnlyTheBlastFollowsThePlayer) {
    PlayerStateSystem::AreaArgs a;
    a.PosSpawn = {1.0f, 0.0f, 2.0f};
    a.HitboxRadius = 0.75f;
    a.CollisionDelay = 0.45f;
    a.Time2Destroy = 0.55f;
    a.HitboxType = HitboxShape::ShotGun;
    Make(a);
    a.HitboxType = HitboxShape::FlameThrower;
    Make(a);
    a.HitboxType = HitboxShape::Capsule;
    Make(a);
    // The shape None has no template, so this fourth call makes nothing and three areas remain.
    a.HitboxType = HitboxShape::None;
    Make(a);
    const auto made = Hitboxes();
    ASSERT_EQ(made.size(), 3u);
    // Of the three shapes only the shotgun blast gets the muzzle tag; the flame thrower's area
    // does not.
    EXPECT_TRUE(Em().HasComponent<ShotGunMuzzleTag>(made[0].EntSelf));
    EXPECT_FALSE(Em().HasComponent<ShotGunMuzzleTag>(made[1].EntSelf));
    for (const HitboxCompData& h : made) {
        // Marked as arrived from the start, with start, destination and current position all the
        // same, so the area does not fly.
        EXPECT_TRUE(h.IsArrived);
        EXPECT_FALSE(h.IsBoxType);  // the record's flag; the scale follows the template
        EXPECT_EQ(h.PosStart, a.PosSpawn);
        EXPECT_EQ(h.PosDest, a.PosSpawn);
        EXPECT_EQ(h.PosCurr, a.PosSpawn);
        EXPECT_EQ(h.BulletParticle, ResEntityType::None);
        EXPECT_EQ(h.EntOwner, player_);
        EXPECT_FLOAT_EQ(h.CollisionDelay, 0.45f);
        EXPECT_FLOAT_EQ(h.Time2Destroy, 0.55f);
    }
    // 0.75 is the radius itself for the blast, 1.5 twice the radius for the capsule.
    EXPECT_FLOAT_EQ(ScaleOf(made[0]), 0.75f);
    EXPECT_FLOAT_EQ(ScaleOf(made[2]), 1.5f);
}

class DrawnHitboxTest : public PlayerStateTest {
protected:
    // Drawing is decided by this override, so it needs a fixture of its own and not a line in a
    // test.
    bool DrawHitbox() const override { return true; }
};

TEST_F(DrawnHitboxTest, TheVisibleTemplatesStandInWhileHitBoxesAreDrawn) {
    // Starts as true so that the false after the first call shows that the method writes it. It is
    // an output and is set on each call, also when no template is found.
    bool box = true;
    EXPECT_EQ(Sys().GetHitboxResEntity(HitboxShape::Capsule, true, box), Res().EntResHitbox_Capsule_Test_Ally);
    EXPECT_FALSE(box);
    EXPECT_EQ(Sys().GetHitboxResEntity(HitboxShape::Capsule, false, box), Res().EntResHitbox_Capsule_Test_Enemy);
    EXPECT_EQ(Sys().GetHitboxResEntity(HitboxShape::SpearNear, true, box), Res().EntResHitbox_SpearNear_Test);
    EXPECT_TRUE(box);
    // A shape value without a template gives a null entity, and the flag left true by the spear is
    // put back to false.
    EXPECT_TRUE(Sys().GetHitboxResEntity(static_cast<HitboxShape>(6), true, box).IsNull());
    EXPECT_FALSE(box);
}

}  // namespace
}  // namespace player_test
