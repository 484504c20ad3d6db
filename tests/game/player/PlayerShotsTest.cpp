// Each weapon's shot, checked on what its command buffer made, with the random draws fixed.
#include "PlayerStateFixture.h"
#include "world/ReqOnFireShotGunBuffer.h"
#include "world/ReqParticleSpawnBuffer.h"
#include "world/ReqPlayStopSoundBuffer.h"
#include "world/ShotGunMuzzleTag.h"
#include "world/skills/SkillCompTypes.h"

namespace player_test {
namespace {

// The tests run one weapon's firing step at a time and inspect what it left in the world. Equip
// and Skill set up the weapon and its tiers, Target optionally gives the player an enemy to aim
// at, and Shoot plays its command buffer back at once, so Hitboxes can be read straight after.
// Records from earlier shots stay in the list, so a second shot's results follow the first's.
// Where a shot is random, the test copies the generator beforehand and repeats the draws in the
// same order to learn the expected values.
class ShotsTest : public PlayerStateTest {
protected:
    // A target straight ahead (+Z) of the muzzle.
    engine::Entity Target(const engine::float3& pos = {0.0f, 0.0f, 4.0f}) {
        const engine::Entity e = Enemy(pos);
        P().EntTargetEnemy = e;
        return e;
    }
    // Yaw is zero along +Z and grows towards +X, so a bullet flying along +X reads 90 and one
    // along -X reads -90. The order of the records is kept.
    static std::vector<float> Yaws(const std::vector<HitboxCompData>& made) {
        std::vector<float> out;
        for (const auto& h : made) out.push_back(YawDegrees(Dir(h)));
        return out;
    }
    // Compares yaws in firing order. The size assertion leaves this helper before the loop could
    // index past the shorter list.
    static void ExpectYaws(const std::vector<HitboxCompData>& made, const std::vector<float>& want) {
        const auto got = Yaws(made);
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < want.size(); ++i) {
            // Angles are compared modulo a full turn, because atan2 gives -180 to 180 while
            // callers may write 270. A result of -90 for 270 differs by -360, which wraps to 0.
            float d = got[i] - want[i];
            while (d > 180.0f) d -= 360.0f;
            while (d < -180.0f) d += 360.0f;
            EXPECT_NEAR(d, 0.0f, 1e-3f) << "bullet " << i << ": " << got[i] << " for " << want[i];
        }
    }
};

TEST_F(ShotsTest, APistolWithoutItsFirstTierSpendsAmmunitionButFiresNothing) {
    Equip(WeaponType::Pistol);
    // The tier exists but is not acquired, since the last argument clears IsActive.
    Skill<WeaponSkill_Pistol_1>([](WeaponSkill_Pistol_1&) {}, false);
    Target();
    W().BulletCapacity = 3;
    W().BulletCount = 3;
    // A time below zero makes the shot due in this step, whatever the weapon's delay.
    W().RemainShotTime = -1.0f;
    // Goes through the reload step rather than Shoot, because the ammunition count is part of what
    // is checked.
    Step([&](engine::EntityCommandBuffer& ecb) { Sys().RunShootAndReload(ecb, 1.0f / 64.0f, random_, P(), W()); });
    EXPECT_EQ(W().BulletCount, 2);
    EXPECT_TRUE(Hitboxes().empty());
}

TEST_F(ShotsTest, TheRifleFiresStraightThenTenDegreesEachSide) {
    Equip(WeaponType::Rifle);
    // Two side shots join the straight one, so one trigger pull makes three records, the straight
    // one first.
    Skill<WeaponSkill_Rifle_1>([](WeaponSkill_Rifle_1& s) { s.SideShotCount = 2; });
    Target();
    Shoot();
    const auto made = Hitboxes();
    ExpectYaws(made, {0.0f, -10.0f, 10.0f});
    EXPECT_EQ(made[0].SpawnSound, SoundType::Fire_Rifle);
    // Only the first bullet of the volley carries the firing sound, so a volley is not heard once
    // per bullet.
    EXPECT_EQ(made[1].SpawnSound, SoundType::Empty);
    EXPECT_EQ(made[2].SpawnSound, SoundType::Empty);
    for (const auto& h : made) {
        EXPECT_EQ(h.BulletParticle, ResEntityType::BulletNormal);
        EXPECT_TRUE(h.DestroyOnHit);
        EXPECT_EQ(h.ReflectType, WeaponSkillTier::None);
        EXPECT_EQ(h.CollisionMask, 1u);
    }
}

TEST_F(ShotsTest, TheRifleRicochetsOnlyWithACountOfOneOrMore) {
    Equip(WeaponType::Rifle);
    Skill<WeaponSkill_Rifle_1>();
    // The returned reference is the live component, so the change further down takes effect on the
    // next shot. The tier is active here, which leaves the zero count as the only thing that can
    // stop the ricochet.
    auto& ricochet = Skill<WeaponSkill_Rifle_2>([](WeaponSkill_Rifle_2& s) {
        s.MaxReflectCount = 0;
        s.ReflectValue = 0.3f;
    });
    Target();
    Shoot();
    ricochet.MaxReflectCount = 2;
    Shoot();
    const auto made = Hitboxes();
    ASSERT_EQ(made.size(), 2u);
    EXPECT_TRUE(made[0].DestroyOnHit);
    EXPECT_EQ(made[0].ReflectType, WeaponSkillTier::None);
    // A ricocheting bullet must outlive its hit, so DestroyOnHit turns off together with the
    // reflect type turning on.
    EXPECT_FALSE(made[1].DestroyOnHit);
    EXPECT_EQ(made[1].ReflectType, WeaponSkillTier::Rifle_Tier_2);
    EXPECT_EQ(made[1].MaxReflectCnt, 2);
    EXPECT_FLOAT_EQ(made[1].ReflectValue, 0.3f);
}

TEST_F(ShotsTest, LaserBowArrowsSpreadSidewaysAndTurnInPairsAndRepeatTheFirstBeyondFive) {
    Equip(WeaponType::LaserBow);
    auto& bow = Skill<WeaponSkill_LaserBow_1>([](WeaponSkill_LaserBow_1& s) {
        s.ArrowCount = 3;
        s.ArrowSpacing = 0.5f;
        s.ArrowAngle = 10.0f;
    });
    Target();
    Shoot();
    auto made = Hitboxes();
    ExpectYaws(made, {0.0f, -10.0f, 10.0f});
    // The same order as the yaws: centre, then left, then right. The shot flies along +Z, so its
    // right is +X and the sideways shift shows in x alone, one ArrowSpacing for the first pair.
    const float offsets[] = {0.0f, -0.5f, 0.5f};
    for (size_t i = 0; i < made.size(); ++i) {
        EXPECT_NEAR(made[i].PosStart.x, offsets[i], 1e-6f);  // beside the muzzle, to the shot's right
        EXPECT_EQ(made[i].BulletParticle, ResEntityType::BulletLaserBow);
        EXPECT_TRUE(made[i].DestroyOnHit);
    }
    // Seven arrows go past the five distinct places: the centre, one pair at 10 degrees and one at
    // 20. The sixth and seventh take the centre's angle and offset again.
    bow.ArrowCount = 7;
    Skill<WeaponSkill_LaserBow_2>([](WeaponSkill_LaserBow_2& s) { s.MaxReflectCount = 4; });
    Skill<WeaponSkill_LaserBow_3>([](WeaponSkill_LaserBow_3& s) { s.ElectricTargetCount = 3; });
    Shoot();
    made = Hitboxes();
    // Drops the three arrows of the first shot, so index 0 is the second shot's first arrow.
    made.erase(made.begin(), made.begin() + 3);
    ExpectYaws(made, {0.0f, -10.0f, 10.0f, -20.0f, 20.0f, 0.0f, 0.0f});
    // The second pair stands two spacings out, 2 × 0.5 = 1, and its left arrow comes first.
    EXPECT_NEAR(made[3].PosStart.x, -1.0f, 1e-6f);
    EXPECT_NEAR(made[6].PosStart.x, 0.0f, 1e-6f);
    for (const auto& h : made) {
        // With both tiers active the record is marked with the third, yet the bounce count still
        // comes from the second. ReflectValue carries the third tier's ElectricTargetCount as a
        // float.
        EXPECT_EQ(h.ReflectType, WeaponSkillTier::LasetBow_Tier_3);
        EXPECT_EQ(h.MaxReflectCnt, 4);
        EXPECT_FLOAT_EQ(h.ReflectValue, 3.0f);
        EXPECT_FALSE(h.DestroyOnHit);
    }
}

TEST_F(ShotsTest, TheGatlingIceVolleyCirclesTheShotAndTheMainBulletTakesTwoDraws) {
    Equip(WeaponType::Gatling);
    // Left inactive on purpose: the burst counters and the spread are still expected to work from
    // this component's values.
    auto& tier1 = Skill<WeaponSkill_Gatling_1>(
        [](WeaponSkill_Gatling_1& s) {
            s.BurstCount = 3;
            s.SpreadAngle = 8.0f;
            s.SpawnOffset = 0.3f;
            s.ShotInterval = 0.05f;
        },
        false);
    // A countdown of 1 reaches zero on the next shot, which releases the volley.
    auto& ice = Skill<WeaponSkill_Gatling_2>([](WeaponSkill_Gatling_2& s) {
        s.TriggerShotCount = 6;
        s.MaxReflectCount = 2;
        s.IceBulletSpeed = 7.0f;
        s.IceBulletRadius = 0.4f;
        s.IceBulletCount = 4;
        s.ShotCountdown = 1;
    });
    Skill<WeaponSkill_Gatling_3>([](WeaponSkill_Gatling_3& s) { s.FreezeTime = 1.5f; });
    Target({4.0f, 0.0f, 0.0f});  // the shot goes along +X, yaw 90
    // A copy, so drawing from it leaves the system's own generator where it was.
    engine::MathRandom draws = random_;
    // Maps a draw from 0..1 to -1..1 and scales it: 0.75 gives 0.5 × 8 = 4 degrees. The angle must
    // be drawn before the offset, as swapping them would exchange the two values.
    const float angle = (2.0f * draws.NextFloat() - 1.0f) * 8.0f;
    const float offset = (2.0f * draws.NextFloat() - 1.0f) * 0.3f;
    Shoot();
    const auto made = Hitboxes();
    ASSERT_EQ(made.size(), 5u);
    // The ice bullets are recorded before the main bullet, which is therefore the last of the
    // five.
    const std::vector<HitboxCompData> volley(made.begin(), made.begin() + 4);
    // Four bullets split the circle into steps of 90 degrees, starting from the shot's own yaw of
    // 90. The main bullet's random angle does not turn them.
    ExpectYaws(volley, {90.0f, 180.0f, 270.0f, 0.0f});
    for (const auto& h : volley) {
        EXPECT_EQ(h.BulletParticle, ResEntityType::WS_Gatling_2_IceBullet);
        EXPECT_EQ(h.SeConfig.SeType, StatusEffectType::Frozen);
        EXPECT_FLOAT_EQ(h.SeConfig.SeTime, 1.5f);
        EXPECT_EQ(h.ReflectType, WeaponSkillTier::Gatling_Tier_2);
        EXPECT_EQ(h.MaxReflectCnt, 2);
        EXPECT_EQ(h.BaseAtkDam, 0.0f);
        EXPECT_FLOAT_EQ(h.HitboxRadius, 0.4f);
        // The scale is the bullet's diameter, 2 × 0.4.
        EXPECT_FLOAT_EQ(h.BulletScale, 0.8f);
        EXPECT_FLOAT_EQ(h.MoveSpeed, 7.0f);
        EXPECT_FALSE(h.DestroyOnHit);
        // The volley leaves from the muzzle itself, without the main bullet's sideways offset.
        EXPECT_EQ(h.PosStart, engine::float3(0.0f, 1.0f, 0.0f));
    }
    const HitboxCompData& main = made[4];
    ExpectYaws({main}, {90.0f + angle});
    EXPECT_NEAR(main.PosStart.z, -offset, 1e-5f);  // the right of a shot along +X is -Z
    EXPECT_EQ(main.BulletParticle, ResEntityType::BulletGatling);
    EXPECT_EQ(ice.ShotCountdown, 6);
    // This shot used one of the burst's three.
    EXPECT_EQ(tier1.ShotsLeft, 2);
    EXPECT_FLOAT_EQ(tier1.ShotTimer, 0.05f);
    // Equal states prove that the shot took exactly the two draws repeated above, so the volley
    // itself draws nothing.
    EXPECT_EQ(random_.state, draws.state);
    const auto sounds = Requests<ReqPlayStopSoundBuffer>(MonoRequestType::PlayStopSound);
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0].Type, SoundType::WS_Gatling_IceBullet);

    // With no ice bullets to fire, the countdown must still start over from TriggerShotCount.
    ice.IceBulletCount = 0;
    ice.ShotCountdown = 1;
    Shoot();
    EXPECT_EQ(Hitboxes().size(), 6u);  // the main bullet only
    EXPECT_EQ(ice.ShotCountdown, 6);
}

TEST_F(ShotsTest, TheFirstMeteorFallsOnTheTargetTheOthersAroundThePlayer) {
    Equip(WeaponType::Shotgun);
    // Away from the origin, so a meteor placed around the world's centre instead of the player
    // would be noticed.
    P().Position = {10.0f, 0.0f, 20.0f};
    P().MuzzlePosition = {10.0f, 1.0f, 20.0f};
    // The first tier is not added, so no blast joins the meteors and the counts below are theirs
    // alone.
    auto& meteors = Skill<WeaponSkill_ShotGun_3>([](WeaponSkill_ShotGun_3& s) {
        s.TriggerShotCount = 2;
        s.FlameCount = 3;
        s.FlameRadius = 1.5f;
        s.BurnTime = 2.0f;
        s.ShotCountdown = 1;
    });
    const engine::float3 target(12.0f, 0.0f, 23.0f);
    Target(target);
    engine::MathRandom draws = random_;
    std::vector<engine::float3> want{target};
    // Only two meteors draw, since the first takes the target's position. Each draws x before z; a
    // u of 0.5 puts it at x = 10 + 0.5 × 4 = 12.
    for (int i = 0; i < 2; ++i) {
        const float u = draws.NextFloat(-1.0f, 1.0f);
        const float v = draws.NextFloat(-1.0f, 1.0f);
        want.emplace_back(10.0f + u * 4.0f, 0.1f, 20.0f + v * 4.0f);
    }
    Shoot();
    auto made = Hitboxes();
    ASSERT_EQ(made.size(), 3u);
    const auto effects = Requests<ReqParticleSpawnBuffer>(MonoRequestType::ParticleSpawn);
    ASSERT_EQ(effects.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(made[i].PosCurr, want[i]);
        EXPECT_FLOAT_EQ(made[i].CollisionDelay, 0.45f);
        EXPECT_FLOAT_EQ(made[i].Time2Destroy, 0.55f);
        EXPECT_FLOAT_EQ(made[i].HitboxRadius, 1.5f);
        EXPECT_EQ(made[i].SeConfig.SeType, StatusEffectType::Burning);
        EXPECT_FLOAT_EQ(made[i].SeConfig.SeTime, 2.0f);
        EXPECT_EQ(made[i].BaseAtkDam, 0.0f);
        EXPECT_EQ(effects[i].ParticleType, ResEntityType::WS_ShotGun_3_Meteor);
        EXPECT_EQ(effects[i].Pos, want[i]);
        // The effect is scaled to the diameter of the burning area, 2 × 1.5.
        EXPECT_EQ(effects[i].Scale, engine::float3(3.0f));
        EXPECT_TRUE(effects[i].UsePrefabRot);
        EXPECT_EQ(effects[i].MngKey, -1);
    }
    EXPECT_EQ(meteors.ShotCountdown, 2);
    EXPECT_EQ(random_.state, draws.state);

    // Without a target every meteor falls at random within four units of the player.
    P().EntTargetEnemy = engine::Entity::Null;
    // The last volley set the countdown back to 2; 1 makes the next shot release another.
    meteors.ShotCountdown = 1;
    Shoot();
    made = Hitboxes();
    ASSERT_EQ(made.size(), 6u);
    // Indices 0 to 2 still hold the first volley. Here even the first meteor is random, so only
    // its range is checked.
    for (size_t i = 3; i < 6; ++i) {
        EXPECT_LE(std::abs(made[i].PosCurr.x - 10.0f), 4.0f);
        EXPECT_LE(std::abs(made[i].PosCurr.z - 20.0f), 4.0f);
    }
    Shoot();  // the countdown runs again before the next volley
    EXPECT_EQ(Hitboxes().size(), 6u);
}

TEST_F(ShotsTest, TheShotgunBlastIsAnAreaOnThePlayerScaledByItsFirstTier) {
    Equip(WeaponType::Shotgun);
    Skill<WeaponSkill_ShotGun_1>([](WeaponSkill_ShotGun_1& s) { s.AtkRangeRate = 3.0f; });
    // A turn other than identity, so a hit box left at the default rotation would fail the
    // comparison below.
    P().Rotation = engine::Math::RotateY(0.5f);
    Shoot();
    const auto made = Hitboxes();
    ASSERT_EQ(made.size(), 1u);
    // The weapon's radius of 0.25 times the range rate of 3. The muzzle request carries the same
    // rate unmultiplied.
    EXPECT_FLOAT_EQ(made[0].HitboxRadius, 0.75f);
    EXPECT_FLOAT_EQ(made[0].Time2Destroy, 0.22f);
    EXPECT_TRUE(Em().HasComponent<ShotGunMuzzleTag>(made[0].EntSelf));
    EXPECT_EQ(Em().GetComponent<engine::LocalTransform>(made[0].EntSelf).Rotation, P().Rotation);
    const auto muzzle = Requests<ReqOnFireShotGunBuffer>(MonoRequestType::OnFireShotGun);
    ASSERT_EQ(muzzle.size(), 1u);
    EXPECT_FLOAT_EQ(muzzle[0].MuzzleScale, 3.0f);
}

TEST_F(ShotsTest, TheRailGunExplodesWithAnEffectTwiceItsRadius) {
    Equip(WeaponType::RailGun);
    Skill<WeaponSkill_RailGun_1>();
    Skill<WeaponSkill_RailGun_2>();
    W().AddFireRange = 0.5f;  // 2 × 1.5 = 3
    Target();
    Shoot();
    const auto made = Hitboxes();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_FLOAT_EQ(made[0].FireRange, 3.0f);
    // The effect is sized by diameter, so it follows the enlarged range: 2 × 3 = 6.
    EXPECT_FLOAT_EQ(made[0].BombScale, 6.0f);
    EXPECT_EQ(made[0].BombParticle, ResEntityType::Explosion_RailGun);
    EXPECT_TRUE(made[0].IsBombOnArrive);
    EXPECT_EQ(made[0].SeConfig.SeType, StatusEffectType::Overload);
    EXPECT_EQ(made[0].SpawnSound, SoundType::Fire_RailGun);
}

TEST_F(ShotsTest, TheDragonGunsSecondTierReplacesTheBounceRuleForOneShotKeepingItsCount) {
    Equip(WeaponType::DragonGun);
    Skill<WeaponSkill_DragonGun_1>([](WeaponSkill_DragonGun_1& s) { s.MaxReflectCount = 3; });
    // The countdown of 1 makes the first shot the special one; it then restarts at 4, and the
    // second, ordinary shot brings it to 3.
    auto& split = Skill<WeaponSkill_DragonGun_2>([](WeaponSkill_DragonGun_2& s) {
        s.TriggerShotCount = 4;
        s.ShotCountdown = 1;
    });
    Target();
    Shoot();
    Shoot();
    const auto made = Hitboxes();
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0].ReflectType, WeaponSkillTier::DragonGun_Tier_2);
    // The count still comes from the first tier, although the reflect type is the second's.
    EXPECT_EQ(made[0].MaxReflectCnt, 3);
    EXPECT_TRUE(made[0].DestroyOnHit);
    EXPECT_EQ(made[1].ReflectType, WeaponSkillTier::DragonGun_Tier_1);
    EXPECT_FALSE(made[1].DestroyOnHit);
    EXPECT_EQ(split.ShotCountdown, 3);
    EXPECT_EQ(made[1].BulletParticle, ResEntityType::BulletDragonGun);
    EXPECT_EQ(made[1].SpawnSound, SoundType::Fire_DragonGun);
}

}  // namespace
}  // namespace player_test

namespace player_test {
namespace {

// The player's hit boxes, made the same way in two worlds, are the same byte for byte: records
// start from zeroed bytes, so no padding from the stack tells the worlds apart (the world hashes
// components as bytes).
class ShotsBytesTest : public PlayerStateTest {
public:
    // Fires a fixed sequence and returns every hit box as raw bytes. Both worlds start from the
    // same random seed, so meteors landing at random still match.
    std::vector<unsigned char> Fire() {
        Equip(WeaponType::Shotgun);
        Skill<WeaponSkill_ShotGun_1>([](WeaponSkill_ShotGun_1& s) { s.AtkRangeRate = 2.0f; });
        // Trigger and countdown of 1 release the meteors on every shot, giving each of the four
        // shots one blast and three meteors.
        Skill<WeaponSkill_ShotGun_3>([](WeaponSkill_ShotGun_3& s) {
            s.TriggerShotCount = 1;
            s.FlameCount = 3;
            s.FlameRadius = 1.0f;
            s.ShotCountdown = 1;
        });
        // A chance of 1 keeps the spear's extra hit boxes from depending on a draw's outcome.
        Skill<WeaponSkill_Spear_1>([](WeaponSkill_Spear_1& s) { s.ProcChance = 1.0f; });
        Skill<WeaponSkill_Spear_3>();
        P().EntTargetEnemy = Enemy({1.0f, 0.0f, 3.0f});
        for (int i = 0; i < 4; ++i) Shoot();
        P().WeaponType = WeaponType::Spear;
        Step([&](engine::EntityCommandBuffer& ecb) { Sys().OnAnimEvent_Shoot(ecb, random_, P(), W()); });
        std::vector<unsigned char> bytes;
        for (const HitboxCompData& h : Hitboxes()) {
            // Copies the whole record, padding included, which a comparison field by field would
            // miss.
            const auto* b = reinterpret_cast<const unsigned char*>(&h);
            bytes.insert(bytes.end(), b, b + sizeof h);
        }
        return bytes;
    }
};

// A second world beside the test's own.
class ShotsBytesRun : public ShotsBytesTest {
public:
    // SetUp and TearDown are protected and the test runner calls them only for tests it runs
    // itself, so the second world is opened and closed by hand.
    void Begin() { SetUp(); }
    void End() { TearDown(); }

private:
    // The base class leaves TestBody pure virtual; an empty one lets the class be created as a
    // plain object.
    void TestBody() override {}
};

TEST_F(ShotsBytesTest, TwoWorldsThatFiredAlikeHoldTheSameBytes) {
    const std::vector<unsigned char> first = Fire();
    ShotsBytesRun other;
    other.Begin();
    const std::vector<unsigned char> second = other.Fire();
    other.End();
    // The count is 4 × (1 + 3) + 3 = 19. Without it, two runs that made nothing would also compare
    // equal.
    EXPECT_EQ(first.size(), 19u * sizeof(HitboxCompData));  // four blasts, twelve meteors, the spear's three
    EXPECT_TRUE(first == second);
}

}  // namespace
}  // namespace player_test
