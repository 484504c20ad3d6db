// The katana and spear hits, and the weapon skills that run between shots.
#include "PlayerStateFixture.h"
#include "world/PlasmaBallTag.h"
#include "world/RedDragonTag.h"
#include "world/ReqFollowUnitActionBuffer.h"
#include "world/ReqPlayShotAnimBuffer.h"
#include "world/ReqPlayStopSoundBuffer.h"
#include "world/ReqSetFollowUnitBuffer.h"
#include "world/ReqSetFollowUnitScaleBuffer.h"
#include "world/skills/SkillCompTypes.h"

namespace player_test {
namespace {

constexpr float Dt = 1.0f / 64.0f;

class SkillTest : public PlayerStateTest {
protected:
    // One frame of the weapon skills alone. No shot is fired and no reload is run here, so a test
    // sets those states itself.
    void Update() {
        Step([&](engine::EntityCommandBuffer& ecb) { Sys().OnUpdateWeaponSkill(ecb, Dt, random_, P(), W()); });
    }
    // Counts the hit boxes present in the world. Nothing in these tests' steps takes them away
    // except the dragon's own removal, so the count otherwise adds up over a test.
    int Made() { return static_cast<int>(Hitboxes().size()); }
};

// A shot starts the 0.2 s swing, and the slash comes when that time runs out. A second shot during
// the swing sets the time back, so the first swing never gets its slash.
TEST_F(SkillTest, ASecondKatanaShotBeforeTheSlashRestartsTheSwing) {
    Equip(WeaponType::Katana, false);
    Skill<WeaponSkill_Katana_1>([](WeaponSkill_Katana_1& s) { s.SlashSizeRate = 1.0f; });
    Shoot();
    for (int i = 0; i < 7; ++i) Update();  // about 0.1 s; the first update is the shot's own frame
    EXPECT_EQ(Made(), 0);
    Shoot();
    int updates = 0;
    while (Made() == 0 && updates < 100) {
        Update();
        ++updates;
    }
    // 13 frames are 0.203 s, the first count past 0.2. Had the second shot not restarted the
    // swing, the slash would have come after 6 more updates.
    EXPECT_EQ(updates, 13);  // 0.2 s runs out in the 13th frame counted from the shot
    // Long enough for another slash to appear if the first swing were still waiting.
    for (int i = 0; i < 30; ++i) Update();
    EXPECT_EQ(Made(), 1);
    // Both shots played their animation, although only one slash was made.
    EXPECT_EQ(Requests<ReqPlayShotAnimBuffer>(MonoRequestType::PlayShotAnim).size(), 2u);
}

TEST_F(SkillTest, AKatanaWithoutItsFirstTierSwingsButMakesNoSlash) {
    Equip(WeaponType::Katana, false);
    Shoot();
    // 20 frames pass the 0.2 s of the swing, so a slash would have been made by now.
    for (int i = 0; i < 20; ++i) Update();
    EXPECT_EQ(Made(), 0);
    EXPECT_EQ(Requests<ReqPlayShotAnimBuffer>(MonoRequestType::PlayShotAnim).size(), 1u);
}

// One row per combination: the tiers switched on, then the mask, rule, reflect count and value
// expected on the slash.
struct KatanaCase {
    bool Tier2;
    bool Tier3;
    std::uint32_t Mask;
    WeaponSkillTier Rule;
    int MaxReflect;
    float Value;
};

TEST_F(SkillTest, KatanaTiersChooseTheSlashsRuleAndMask) {
    Equip(WeaponType::Katana, false);
    P().Position = {2.0f, 0.0f, 3.0f};
    P().MuzzlePosition = {2.5f, 1.2f, 3.5f};
    Skill<WeaponSkill_Katana_1>([](WeaponSkill_Katana_1& s) { s.SlashSizeRate = 2.0f; });
    // Both tiers are made inactive and switched through these references, so one world serves all
    // four rows.
    auto& tier2 = Skill<WeaponSkill_Katana_2>([](WeaponSkill_Katana_2&) {}, false);
    auto& tier3 = Skill<WeaponSkill_Katana_3>(
        [](WeaponSkill_Katana_3& s) {
            s.MaxReflectCount = 2;
            s.ReflectValue = 0.4f;
        },
        false);
    // Either higher tier widens the mask from 1 to 9, which adds bit 3 (1 + 8). With both active
    // the third tier wins: its rule, count and value are used.
    const KatanaCase cases[] = {
        {false, false, 1u, WeaponSkillTier::None, 0, 1.0f},
        {true, false, 9u, WeaponSkillTier::Katana_Tier_2, 0, 1.0f},
        {false, true, 9u, WeaponSkillTier::Katana_Tier_3, 2, 0.4f},
        {true, true, 9u, WeaponSkillTier::Katana_Tier_3, 2, 0.4f},
    };
    for (const KatanaCase& c : cases) {
        tier2.IsActive = c.Tier2;
        tier3.IsActive = c.Tier3;
        // Calls the animation event directly, which skips the wait of the swing. Each call adds
        // one slash, in the order of the rows.
        Step([&](engine::EntityCommandBuffer& ecb) { Sys().OnAnimEvent_Shoot(ecb, random_, P(), W()); });
    }
    const auto made = Hitboxes();
    ASSERT_EQ(made.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(made[i].CollisionMask, cases[i].Mask);
        EXPECT_EQ(made[i].ReflectType, cases[i].Rule);
        EXPECT_EQ(made[i].MaxReflectCnt, cases[i].MaxReflect);
        EXPECT_FLOAT_EQ(made[i].ReflectValue, cases[i].Value);
        EXPECT_EQ(made[i].BulletParticle, ResEntityType::BulletSwordSlash);
        EXPECT_TRUE(made[i].IsBoxType);
        EXPECT_FALSE(made[i].DestroyOnHit);
        EXPECT_FLOAT_EQ(made[i].HitboxRadius, 0.5f);
        // x and z come from the player and only the height 1.2 from the muzzle, so the slash
        // starts at the body.
        EXPECT_EQ(made[i].PosStart, engine::float3(2.0f, 1.2f, 3.0f));
        EXPECT_GT(made[i].PosDest.z, made[i].PosStart.z);  // along the facing
    }
}

TEST_F(SkillTest, TheSpearThrustsHitsCloseAndThrowsItsBallBackwardsByChance) {
    Equip(WeaponType::Spear, false);
    auto& tier1 = Skill<WeaponSkill_Spear_1>([](WeaponSkill_Spear_1& s) {
        // With a chance of 0 the ball must never come; five thrusts give 5 × 2 = 10 hit boxes.
        s.ProcChance = 0.0f;
        s.DamageRate = 2.0f;
        s.ProjectileSpeed = 6.0f;
        s.HitRadius = 0.3f;
    });
    Skill<WeaponSkill_Spear_2>([](WeaponSkill_Spear_2& s) {
        s.MaxReflectCount = 3;
        s.SpeedRate = 1.5f;
        s.ReflectValue = 30.0f;
    });
    for (int i = 0; i < 5; ++i) {
        Step([&](engine::EntityCommandBuffer& ecb) { Sys().OnAnimEvent_Shoot(ecb, random_, P(), W()); });
    }
    EXPECT_EQ(Made(), 10);  // thrust and close hit, never a ball
    // A chance of 1 makes the ball certain, so this thrust adds three: the spear at index 10, the
    // close hit at 11 and the ball at 12.
    tier1.ProcChance = 1.0f;
    Skill<WeaponSkill_Spear_3>();
    Step([&](engine::EntityCommandBuffer& ecb) { Sys().OnAnimEvent_Shoot(ecb, random_, P(), W()); });
    const auto made = Hitboxes();
    ASSERT_EQ(made.size(), 13u);
    EXPECT_EQ(made[10].BulletParticle, ResEntityType::BulletSpear);
    EXPECT_EQ(made[11].ReflectType, WeaponSkillTier::None);
    EXPECT_TRUE(made[11].IsArrived);  // the close hit
    EXPECT_FLOAT_EQ(made[11].Time2Destroy, 0.1f);
    const HitboxCompData& ball = made[12];
    EXPECT_EQ(ball.BulletParticle, ResEntityType::BulletPlasma);
    EXPECT_TRUE(Em().HasComponent<PlasmaBallTag>(ball.EntSelf));
    EXPECT_NEAR(Dir(ball).z, -1.0f, 1e-6f);  // facing +Z, the ball flies towards -Z
    EXPECT_FLOAT_EQ(ball.AtkDist, 25.0f);
    // The base damage of 15 times DamageRate 2.
    EXPECT_FLOAT_EQ(ball.BaseAtkDam, 30.0f);
    // Two tiers combine here: the first gives the speed 6, the second multiplies it by 1.5.
    EXPECT_FLOAT_EQ(ball.MoveSpeed, 9.0f);
    EXPECT_FLOAT_EQ(ball.HitboxRadius, 0.3f);
    // Twice the hit radius of 0.3, so the drawn ball matches the area it hits.
    EXPECT_FLOAT_EQ(ball.BulletScale, 0.6f);
    EXPECT_EQ(ball.CriticalRate, 0.0f);
    EXPECT_EQ(ball.ReflectType, WeaponSkillTier::Spear_Tier_2);
    EXPECT_EQ(ball.MaxReflectCnt, 3);
    EXPECT_FLOAT_EQ(ball.ReflectValue, 30.0f);
}

TEST_F(SkillTest, PistolFollowUpsComeAboutATenthOfASecondApart) {
    Equip(WeaponType::Pistol);
    auto& tier1 = Skill<WeaponSkill_Pistol_1>([](WeaponSkill_Pistol_1& s) {
        s.ShotInterval = 0.1f;
        s.ExtraShotCount = 2;
    });
    P().EntTargetEnemy = Enemy({0.0f, 0.0f, 4.0f});
    Shoot();
    // The frames in which the number of hit boxes rose. The first shot was made before the loop,
    // so only follow-ups are recorded.
    std::vector<int> at;
    for (int frame = 1; frame <= 40; ++frame) {
        const int before = Made();
        Update();
        if (Made() > before) at.push_back(frame);
    }
    // The shot's own frame counts as 1: the timer goes below 0 in frame 7 and the bullet leaves in
    // frame 8 (0.11 s after the shot); the second one 8 frames later.
    EXPECT_EQ(at, (std::vector<int>{8, 16}));
    // Both extra shots are used up, and the 24 frames left after the second brought no third.
    EXPECT_EQ(tier1.ShotsLeft, 0);
    // Index 0 is the shot itself, index 1 the first follow-up, which brings its own sound.
    EXPECT_EQ(Hitboxes()[1].SpawnSound, SoundType::Fire_Pistol);
}

TEST_F(SkillTest, EveryFifthPistolBulletSendsAVolleyAtUpToItsCountOfLivingEnemies) {
    Equip(WeaponType::Pistol);
    auto& volley = Skill<WeaponSkill_Pistol_2>([](WeaponSkill_Pistol_2& s) {
        s.TriggerShotCount = 5;
        s.TargetCount = 5;
        s.ShotCountdown = 5;
    });
    Skill<WeaponSkill_Pistol_3>([](WeaponSkill_Pistol_3& s) {
        s.FireRange = 1.5f;
        s.BombScale = 2.0f;
    });
    // The list is filled by hand, since no frame here runs the search that would fill it. Three
    // enemies for a TargetCount of 5: the volley must stop at three.
    for (const float x : {2.0f, -3.0f, 5.0f}) {
        EnemyUnitCompData e;
        e.Position = {x, 0.0f, 7.0f};
        Sys().SortedEnemyList.push_back(e);
    }
    // Each call stands for one pistol bullet leaving and lowers the countdown by one.
    auto bullet = [&] {
        Step([&](engine::EntityCommandBuffer& ecb) { Sys().OnCallback_Fire_PistolSkill_Tier_1(ecb, P(), W()); });
    };
    // Four bullets take the countdown from 5 to 1; the next one brings it to 0 and sends the
    // volley.
    for (int i = 0; i < 4; ++i) bullet();
    EXPECT_EQ(Made(), 0);
    bullet();
    const auto made = Hitboxes();
    ASSERT_EQ(made.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        // Each bullet has its own enemy, in list order. Only the yaw is compared, because the
        // bullets fly level while the muzzle and the enemies differ in height.
        const engine::float3 to = Sys().SortedEnemyList[i].Position - made[i].PosStart;
        EXPECT_NEAR(YawDegrees(Dir(made[i])), YawDegrees(to), 1e-3f);
        EXPECT_EQ(made[i].BombParticle, ResEntityType::Explosion_Pistol);
        EXPECT_FALSE(made[i].IsBombOnArrive);
        EXPECT_FLOAT_EQ(made[i].FireRange, 1.5f);
        EXPECT_FLOAT_EQ(made[i].BombScale, 2.0f);
    }
    EXPECT_EQ(volley.ShotCountdown, 5);
    // Without enemies the fifth bullet sends nothing, yet the countdown starts over, so a volley
    // is not saved up.
    Sys().SortedEnemyList.clear();
    for (int i = 0; i < 5; ++i) bullet();
    EXPECT_EQ(Made(), 3);
    EXPECT_EQ(volley.ShotCountdown, 5);
}

TEST_F(SkillTest, TheFlameThrowerTicksOnlyWhileReloadingWithATenthOfTheWeaponsAttack) {
    Equip(WeaponType::Shotgun, false);
    Skill<WeaponSkill_ShotGun_2>([](WeaponSkill_ShotGun_2& s) {
        s.BurnTime = 3.0f;
        s.FlameRadius = 2.0f;
        s.FlameScale = 1.0f;
    });
    W().BulletCapacity = 4;
    W().BulletCount = 4;
    // The tick timer is already due, so the missing hit box can only come from the weapon not
    // reloading.
    W().RemainShotTime = -1.0f;
    Update();
    EXPECT_EQ(Made(), 0);  // not reloading
    W().BulletCount = 0;
    // 1 s of reload covers the 35 frames or so that follow, about 0.55 s.
    W().RemainReloadTime = 1.0f;
    // A quarter turn about Y takes the facing from +Z to +X, so an area left unturned would be
    // noticed.
    P().Rotation = engine::Math::RotateY(90.0f * engine::Math::Deg2Rad);
    Update();
    auto made = Hitboxes();
    ASSERT_EQ(made.size(), 1u);
    // A tenth of the weapon's attack of 5. The player's attack, bonus and critical rate stay out
    // of it.
    EXPECT_FLOAT_EQ(made[0].BaseAtkDam, 0.5f);
    EXPECT_EQ(made[0].AtkBonus, 0.0f);
    EXPECT_EQ(made[0].CriticalRate, 0.0f);
    EXPECT_FLOAT_EQ(made[0].HitboxRadius, 2.0f);
    EXPECT_EQ(made[0].SeConfig.SeType, StatusEffectType::Burning);
    EXPECT_FLOAT_EQ(made[0].SeConfig.SeTime, 3.0f);
    const engine::float3 fwd =
        engine::Math::Forward(Em().GetComponent<engine::LocalTransform>(made[0].EntSelf).Rotation);
    EXPECT_NEAR(fwd.x, 1.0f, 1e-5f);  // faces the player's facing
    EXPECT_FLOAT_EQ(W().RemainShotTime, 0.5f);
    // 0.5 s at 1/64: 32 frames bring it to 0, the 33rd below it, the 34th ticks.
    for (int i = 0; i < 33; ++i) Update();
    EXPECT_EQ(Made(), 1);
    Update();
    EXPECT_EQ(Made(), 2);
}

TEST_F(SkillTest, TheRifleShockWaveCoversTheTargetingRangeAndCannotBeCritical) {
    Equip(WeaponType::Rifle);
    auto& wave = Skill<WeaponSkill_Rifle_3>([](WeaponSkill_Rifle_3& s) {
        s.ExplosionInterval = 2.0f;
        s.DamageRate = 3.0f;
        // Below one step, so the first update takes it under 0 and sends the wave; no enemy is
        // needed for it.
        s.ExplosionTimer = 0.001f;
    });
    W().AddAtkRange = 0.2f;
    Update();
    const auto made = Hitboxes();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_FLOAT_EQ(made[0].HitboxRadius, 6.0f);
    // Three times the base damage of 15.
    EXPECT_FLOAT_EQ(made[0].BaseAtkDam, 45.0f);
    EXPECT_EQ(made[0].CriticalRate, 0.0f);
    EXPECT_EQ(made[0].Critical, 0.0f);
    EXPECT_FLOAT_EQ(made[0].Time2Destroy, 0.1f);
    EXPECT_FLOAT_EQ(wave.ExplosionTimer, 2.0f);
    // A row without a cool-down still waits a tenth of a second between waves.
    wave.ExplosionInterval = 0.0f;
    // Due again. Without the lower limit an interval of 0 would send a wave nearly every frame.
    wave.ExplosionTimer = 0.001f;
    Update();
    EXPECT_FLOAT_EQ(wave.ExplosionTimer, 0.1f);
}

// BurstCount includes the shot itself: 1 adds nothing, 3 adds two. The totals are 1 after the
// first shot and 1 + 3 = 4 after the second.
TEST_F(SkillTest, AGatlingBurstOfOneAddsNothingALongerOneFiresAlongTheFacing) {
    Equip(WeaponType::Gatling);
    auto& burst = Skill<WeaponSkill_Gatling_1>([](WeaponSkill_Gatling_1& s) {
        s.BurstCount = 1;
        // No spread and no offset, so the directions can be compared exactly.
        s.SpreadAngle = 0.0f;
        s.SpawnOffset = 0.0f;
        s.ShotInterval = 0.02f;
    });
    // The enemy stands on +X while the player faces +Z, which tells the aimed shot from the burst.
    P().EntTargetEnemy = Enemy({4.0f, 0.0f, 0.0f});
    Shoot();
    // An interval of 0.02 s is over after two frames, so ten are enough for a burst of this
    // length.
    for (int i = 0; i < 10; ++i) Update();
    EXPECT_EQ(Made(), 1);
    burst.BurstCount = 3;
    Shoot();
    for (int i = 0; i < 10; ++i) Update();
    const auto made = Hitboxes();
    ASSERT_EQ(made.size(), 4u);
    EXPECT_NEAR(Dir(made[1]).x, 1.0f, 1e-5f);  // the shot at the target
    EXPECT_NEAR(Dir(made[2]).z, 1.0f, 1e-5f);  // the burst along the facing
    EXPECT_NEAR(Dir(made[3]).z, 1.0f, 1e-5f);
    EXPECT_EQ(burst.ShotsLeft, 0);
}

class DragonTest : public SkillTest {
protected:
    // The cool-down is shorter than one step, so the first update brings the dragon. The reference
    // reaches the stored skill, which lets a test change it between updates.
    WeaponSkill_DragonGun_3& Dragon() {
        return Skill<WeaponSkill_DragonGun_3>([](WeaponSkill_DragonGun_3& s) {
            s.DragonCoolTime = 3.0f;
            s.DragonDuration = 0.05f;
            s.BurnTime = 2.0f;
            s.DragonRadius = 0.8f;
            s.DragonCoolTimer = 0.001f;
            s.DragonDurationTimer = 0.05f;
        });
    }
    std::vector<engine::Entity> Dragons() { return Em().Query<RedDragonTag>().ToEntityArray(); }
    // Reads a ticket and empties it, so the next call returns only what was sent since.
    template <class Rec>
    std::vector<Rec> Take(MonoRequestType kind) {
        auto out = Requests<Rec>(kind);
        Em().GetBuffer<Rec>(Res().GetReqTicket(kind)).Clear();
        return out;
    }
};

TEST_F(DragonTest, TheDragonComesAfterItsCoolDownBurnsForItsDurationAndGoes) {
    Equip(WeaponType::DragonGun);
    auto& skill = Dragon();
    P().Position = {3.0f, 0.0f, -2.0f};
    Update();
    const auto dragons = Dragons();
    ASSERT_EQ(dragons.size(), 1u);
    const HitboxCompData h = Em().GetComponent<HitboxCompData>(dragons[0]);
    EXPECT_EQ(Em().GetComponent<RedDragonTag>(dragons[0]).EntSelf, dragons[0]);
    EXPECT_TRUE(h.EntOwner.IsNull());
    // Above the player at a height of 1.25.
    EXPECT_EQ(h.PosCurr, engine::float3(3.0f, 1.25f, -2.0f));
    EXPECT_FLOAT_EQ(h.HitboxRadius, 0.8f);
    // The touch itself does no damage; what the dragon brings is the 2 s of burning.
    EXPECT_EQ(h.BaseAtkDam, 0.0f);
    EXPECT_TRUE(h.IsArrived);
    EXPECT_FLOAT_EQ(h.Time2Destroy, 0.05f);
    EXPECT_EQ(h.SeConfig.SeType, StatusEffectType::Burning);
    EXPECT_FLOAT_EQ(h.SeConfig.SeTime, 2.0f);
    // Twice the radius of 0.8. The scene side gets the same 1.6, so the shown dragon and its hit
    // area agree.
    EXPECT_FLOAT_EQ(Em().GetComponent<engine::LocalTransform>(dragons[0]).Scale, 1.6f);
    EXPECT_FLOAT_EQ(skill.AppliedDragonRadius, 0.8f);
    const auto follow = Take<ReqSetFollowUnitBuffer>(MonoRequestType::SetFollowUnit);
    ASSERT_EQ(follow.size(), 1u);
    EXPECT_EQ(follow[0].UnitType, FollowUnitType::RedDragon);
    EXPECT_EQ(follow[0].EntOwner, dragons[0]);
    const auto action = Take<ReqFollowUnitActionBuffer>(MonoRequestType::FollowUnitAction);
    ASSERT_EQ(action.size(), 1u);
    EXPECT_EQ(action[0].ActionType, FollowUnitActionType::Active_RedDragon);
    const auto scale = Take<ReqSetFollowUnitScaleBuffer>(MonoRequestType::SetFollowUnitScale);
    ASSERT_EQ(scale.size(), 1u);
    EXPECT_FLOAT_EQ(scale[0].UniformScale, 1.6f);
    EXPECT_TRUE(scale[0].IsLocalScale);
    auto sound = Take<ReqPlayStopSoundBuffer>(MonoRequestType::PlayStopSound);
    ASSERT_EQ(sound.size(), 1u);
    EXPECT_EQ(sound[0].Type, SoundType::Fire_Dragon_Loop);
    EXPECT_TRUE(sound[0].PlayOrStop);

    // Three frames are 0.047 s, four are 0.0625 s.
    for (int i = 0; i < 4; ++i) Update();  // 0.05 s goes below 0 in the fourth frame
    EXPECT_TRUE(Dragons().empty());
    // A null owner releases the shown dragon. Reading with at(0) makes a missing request fail the
    // test instead of reading past the end.
    EXPECT_EQ(Take<ReqSetFollowUnitBuffer>(MonoRequestType::SetFollowUnit).at(0).EntOwner, engine::Entity::Null);
    EXPECT_EQ(Take<ReqFollowUnitActionBuffer>(MonoRequestType::FollowUnitAction).at(0).ActionType,
              FollowUnitActionType::Deactive_RedDragon);
    sound = Take<ReqPlayStopSoundBuffer>(MonoRequestType::PlayStopSound);
    ASSERT_EQ(sound.size(), 1u);
    EXPECT_FALSE(sound[0].PlayOrStop);
    // The cool-down starts when the dragon goes, not when it comes, and the duration is filled
    // again for the next one.
    EXPECT_FLOAT_EQ(skill.DragonCoolTimer, 3.0f);
    EXPECT_FLOAT_EQ(skill.DragonDurationTimer, 0.05f);
}

TEST_F(DragonTest, ADragonWithoutACoolDownStillWaitsATenthOfASecond) {
    Equip(WeaponType::DragonGun);
    auto& skill = Dragon();
    skill.DragonCoolTime = 0.0f;
    // One frame to make it and four to use up its 0.05 s.
    for (int i = 0; i < 5; ++i) Update();  // made in the first, gone in the fifth
    EXPECT_TRUE(Dragons().empty());
    // An interval of 0 is raised to 0.1, which keeps one dragon from following straight on
    // another.
    EXPECT_FLOAT_EQ(skill.DragonCoolTimer, 0.1f);
}

// A dragon is made only in the frame where the cool-down ends. If the player is dead then, the
// duration still runs out without one, and the full cool-down has to pass again.
TEST_F(DragonTest, ACoolDownEndingWhileThePlayerIsDeadGivesNoDragonForThatCycle) {
    Equip(WeaponType::DragonGun);
    auto& skill = Dragon();
    P().Hp = 0.0f;
    Update();
    P().Hp = 50.0f;
    EXPECT_TRUE(Dragons().empty());
    // Stays below 0 after the missed start; the revived player does not get the dragon late.
    EXPECT_LT(skill.DragonCoolTimer, 0.0f);
    for (int i = 0; i < 4; ++i) Update();
    EXPECT_TRUE(Dragons().empty());
    EXPECT_FLOAT_EQ(skill.DragonCoolTimer, 3.0f);  // the cycle starts over
}

TEST_F(DragonTest, ADragonIsRemovedWhenItsTierIsNotLearnedOrItsSkillIsGone) {
    Equip(WeaponType::DragonGun);
    auto& skill = Dragon();
    Update();
    ASSERT_EQ(Dragons().size(), 1u);
    // The dragon has most of its 0.05 s left, so its removal comes from the tier being switched
    // off and not from its time.
    skill.IsActive = false;
    Update();
    EXPECT_TRUE(Dragons().empty());
    skill.IsActive = true;
    // Makes the next dragon due at once, so that the second way of losing it can be tried in the
    // same world.
    skill.DragonCoolTimer = 0.001f;
    Update();
    ASSERT_EQ(Dragons().size(), 1u);
    // Destroys the entity that holds the skill, so the reference above must not be used from here
    // on. The update has to find and remove the dragon without any skill record.
    Em().DestroyEntity(Em().GetSingletonEntity<WeaponSkill_DragonGun_3>());
    Update();
    EXPECT_TRUE(Dragons().empty());
}

}  // namespace
}  // namespace player_test
