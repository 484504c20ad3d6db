// The tier-3 weapon skills: the dragon kept over the player and rescaled, the rail gun's energy
// waves and their shocks, the spear's plasma balls and their sparks.
#include <vector>

#include "BakedSkillWorldFixture.h"
#include "framework/GameTuningConstants.h"
#include "skills/WS_DragonGun_T3_System.h"
#include "skills/WS_RailGun_T3_System.h"
#include "skills/WS_Spear_T3_System.h"
#include "world/EnergyWaveTag.h"
#include "world/PlasmaBallTag.h"
#include "world/RedDragonTag.h"
#include "world/ReqParticleSpawnBuffer.h"
#include "world/ReqSetFollowUnitScaleBuffer.h"
#include "world/skills/WeaponSkill_DragonGun.h"
#include "world/skills/WeaponSkill_RailGun.h"
#include "world/skills/WeaponSkill_Spear.h"

namespace skill_test {
namespace {

using Scales = std::vector<ReqSetFollowUnitScaleBuffer>;

// The dragon system compares the wanted radius with the last applied one. A difference leads to
// one rescale and one request, while the position follows the player in each active frame.
class DragonTest : public SkillWorldTest {
protected:
    void SetUp() override {
        SkillWorldTest::SetUp();
        sys_ = &MakeSystem<WS_DragonGun_T3_System>();
        // Both radii start equal, so no size change is pending and a scale request in a test comes
        // from what that test altered.
        Singleton<WeaponSkill_DragonGun_3>([](WeaponSkill_DragonGun_3& s) {
            s.DragonRadius = 0.5f;
            s.AppliedDragonRadius = 0.5f;
            s.IsActive = true;
        });
        dragon_ = Em().CreateEntity();
        Em().AddComponent(dragon_, RedDragonTag{dragon_});
        // The turn of 0.5 is a marker: a system that rebuilt the whole transform instead of
        // editing it would lose the rotation, and the tests would see it.
        Em().AddComponent(dragon_, engine::LocalTransform::FromPositionRotationScale(
                                       engine::float3(0.0f), engine::Math::RotateY(0.5f), 1.0f));
    }
    Scales ScaleRequests() { return Requests<ReqSetFollowUnitScaleBuffer>(MonoRequestType::SetFollowUnitScale); }

    // Not owned here; it points at the system MakeSystem returned and is passed to Frame to be
    // run.
    WS_DragonGun_T3_System* sys_ = nullptr;
    engine::Entity dragon_;
};

TEST_F(DragonTest, StaysOverThePlayerAtItsHeightAlsoWhilePausedAndOnRaisedGround) {
    // The player's height of 2.5 differs from the expected dragon height on purpose: x and z come
    // from the player, y from the constant. The zero time step stands for the pause, so following
    // must not depend on dt.
    P().Position = engine::float3(3.0f, 2.5f, -4.0f);
    Frame(0.0f, *sys_);
    const engine::LocalTransform t = TransformOf(dragon_);
    EXPECT_EQ(t.Position, engine::float3(3.0f, GameTuningConstants::DragonHeight, -4.0f));
    EXPECT_EQ(t.Rotation, engine::Math::RotateY(0.5f));
    EXPECT_EQ(t.Scale, 1.0f);  // no size change, so the scale is left alone
    EXPECT_TRUE(ScaleRequests().empty());
}

TEST_F(DragonTest, ALevelUpOfTheSizeRescalesTheDragonAndItsEffectOnce) {
    Get<WeaponSkill_DragonGun_3>().DragonRadius = 0.8f;
    Frame(Dt, *sys_);
    // The scale is the diameter, twice the radius: 2 * 0.8 = 1.6. The request below carries the
    // same figure, which keeps the entity and its effect the same size.
    EXPECT_FLOAT_EQ(TransformOf(dragon_).Scale, 1.6f);
    EXPECT_EQ(TransformOf(dragon_).Rotation, engine::Math::RotateY(0.5f));
    const Scales first = ScaleRequests();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].UnitType, FollowUnitType::RedDragon);
    EXPECT_EQ(first[0].ParticleType, FollowParticleType::None);
    EXPECT_FLOAT_EQ(first[0].UniformScale, 1.6f);
    EXPECT_TRUE(first[0].IsLocalScale);
    // Storing the applied radius is what ends the change. If it stayed at 0.5, the next frame
    // would find a difference again and send a second request.
    EXPECT_EQ(Get<WeaponSkill_DragonGun_3>().AppliedDragonRadius, 0.8f);
    // Requests pile up in the buffer over the frames, so a size of still 1 after two more frames
    // proves that neither sent another.
    Frame(Dt, *sys_);
    Frame(Dt, *sys_);
    EXPECT_EQ(ScaleRequests().size(), 1u);
}

TEST_F(DragonTest, ANewlyWrittenSkillSendsItsScaleOnceEvenWithoutADragon) {
    Em().DestroyEntity(dragon_);
    // An applied radius of 0 differs from the wanted 0.5, so the first frame sends 2 * 0.5 = 1.0
    // and stores the radius. The second frame finds both equal. The request must not hang on
    // finding a dragon entity.
    Get<WeaponSkill_DragonGun_3>().AppliedDragonRadius = 0.0f;
    Frame(Dt, *sys_);
    Frame(Dt, *sys_);
    ASSERT_EQ(ScaleRequests().size(), 1u);
    EXPECT_FLOAT_EQ(ScaleRequests()[0].UniformScale, 1.0f);
}

TEST_F(DragonTest, NothingWhileTheSkillIsNotHeld) {
    Get<WeaponSkill_DragonGun_3>().IsActive = false;
    // A pending size change and a moved player are both set up, so the test would notice if the
    // inactive skill still handled either of them.
    Get<WeaponSkill_DragonGun_3>().DragonRadius = 0.8f;
    P().Position = engine::float3(3.0f, 0.0f, 3.0f);
    Frame(Dt, *sys_);
    EXPECT_EQ(TransformOf(dragon_).Position, engine::float3(0.0f));
    EXPECT_TRUE(ScaleRequests().empty());
}

// A wave as the hit-box movement makes it, at a height of its own.
class EnergyWaveTest : public SkillWorldTest {
protected:
    void SetUp() override {
        SkillWorldTest::SetUp();
        sys_ = &MakeSystem<WS_RailGun_T3_System>();
        Singleton<WeaponSkill_RailGun_3>([](WeaponSkill_RailGun_3& s) { s.IsActive = true; });
    }
    // Switched on for the whole class so that the visibility check on the shocks means something:
    // with the flag off, hidden shocks would prove nothing.
    bool DrawHitbox() const override { return true; }

    // Places a wave that has already arrived and starts its timer at the full interval. The height
    // of 0.7 differs from both the effect's 0.1 and the shocks' 0, so a height copied by mistake
    // would show.
    engine::Entity Wave(float interval, const engine::float3& pos = engine::float3(2.0f, 0.7f, -3.0f)) {
        const engine::Entity e = Em().CreateEntity();
        HitboxCompData h = HitboxCompData();
        h.EntSelf = e;
        h.HitboxRadius = 1.5f;
        h.CollisionMask = 1;
        h.IsArrived = true;
        h.Time2Destroy = 10.0f;
        h.PosCurr = pos;
        Em().AddComponent(e, h);
        Em().AddComponent(e, engine::LocalTransform::FromPosition(pos));
        EnergyWaveTag w = EnergyWaveTag();
        w.DotDamage = 7.0f;
        w.Radius = 1.5f;
        w.DotInterval = interval;
        w.DotTimer = interval;
        Em().AddComponent(e, w);
        return e;
    }
    float Timer(engine::Entity wave) { return Em().GetComponent<EnergyWaveTag>(wave).DotTimer; }
    // Counts each hit box except the wave's own. Shocks are not removed between these frames, so
    // the result is a running total and not the number made in the last frame.
    std::vector<HitboxCompData> Shocks(engine::Entity wave) {
        std::vector<HitboxCompData> out;
        for (const HitboxCompData& h : Hitboxes()) {
            if (h.EntSelf != wave) out.push_back(h);
        }
        return out;
    }

    WS_RailGun_T3_System* sys_ = nullptr;
};

TEST_F(EnergyWaveTest, ShocksInTheFrameAfterItsTimerFellBelowZeroThenEveryIntervalPlusAFrame) {
    const engine::Entity wave = Wave(0.5f);
    // Each frame takes 0.125 off the timer. At exactly 0 nothing happens yet; the value has to be
    // below zero at the start of a frame for a shock. These steps are exact in binary, so
    // EXPECT_EQ is enough.
    const std::vector<float> expected{0.375f, 0.25f, 0.125f, 0.0f, -0.125f};
    for (float t : expected) {
        Frame(Dt, *sys_);
        EXPECT_EQ(Timer(wave), t);
    }
    EXPECT_TRUE(Shocks(wave).empty());
    // The sixth frame finds -0.125, makes the shock and sets the timer back to 0.5 without also
    // counting down in that frame.
    Frame(Dt, *sys_);
    EXPECT_EQ(Timer(wave), 0.5f);
    EXPECT_EQ(Shocks(wave).size(), 1u);
    // The cycle repeats from 0.5: five frames count down to -0.125 and the one after them shocks,
    // so the second shock comes in frame 12.
    for (int i = 0; i < 5; ++i) Frame(Dt, *sys_);
    EXPECT_EQ(Shocks(wave).size(), 1u);
    Frame(Dt, *sys_);
    EXPECT_EQ(Shocks(wave).size(), 2u);
}

TEST_F(EnergyWaveTest, WithoutAnIntervalItShocksEverySecondFrame) {
    const engine::Entity wave = Wave(0.0f);
    std::vector<size_t> counts;
    for (int i = 0; i < 6; ++i) {
        Frame(Dt, *sys_);
        counts.push_back(Shocks(wave).size());
    }
    // With an interval of 0 the first frame goes from 0 to -0.125, the second shocks and resets to
    // 0, and so on. Shocks fall in frames 2, 4 and 6.
    EXPECT_EQ(counts, (std::vector<size_t>{0, 1, 1, 2, 2, 3}));
}

TEST_F(EnergyWaveTest, EffectOnceAboveTheGroundAndShocksOnTheGroundFromThePlainTemplate) {
    const engine::Entity wave = Wave(0.0f);
    // Four frames at interval 0 give two shocks but must give one effect, because the wave's tag
    // remembers that the effect was created.
    for (int i = 0; i < 4; ++i) Frame(Dt, *sys_);
    const auto spawns = Requests<ReqParticleSpawnBuffer>(MonoRequestType::ParticleSpawn);
    ASSERT_EQ(spawns.size(), 1u);
    EXPECT_EQ(spawns[0].ParticleType, ResEntityType::WS_RailGun_3_EnergyWave);
    EXPECT_EQ(spawns[0].Pos, engine::float3(2.0f, 0.1f, -3.0f));
    // Twice the wave's radius of 1.5. The shocks' transforms have the same scale, so the effect
    // covers the area that is hit.
    EXPECT_EQ(spawns[0].Scale, engine::float3(3.0f));
    // The effect is keyed by the wave's entity index, while its owner field stays null.
    EXPECT_EQ(spawns[0].MngKey, wave.Index);
    EXPECT_TRUE(spawns[0].EntOwner.IsNull());
    EXPECT_TRUE(spawns[0].UsePrefabRot);

    const auto shocks = Shocks(wave);
    ASSERT_EQ(shocks.size(), 2u);
    for (const HitboxCompData& s : shocks) {
        EXPECT_EQ(s.PosCurr, engine::float3(2.0f, 0.0f, -3.0f));
        EXPECT_EQ(TransformOf(s.EntSelf).Position, engine::float3(2.0f, 0.0f, -3.0f));
        EXPECT_EQ(TransformOf(s.EntSelf).Scale, 3.0f);
        EXPECT_EQ(s.HitboxRadius, 1.5f);
        EXPECT_EQ(s.BaseAtkDam, 7.0f);
        // The damage is the wave's DotDamage alone. Bonus, critical values and status effect stay
        // at zero or None, so a shock adds nothing beyond it.
        EXPECT_EQ(s.AtkBonus, 0.0f);
        EXPECT_EQ(s.CriticalRate, 0.0f);
        EXPECT_EQ(s.Critical, 0.0f);
        EXPECT_EQ(s.SeConfig.SeType, StatusEffectType::None);
        EXPECT_EQ(s.Time2Destroy, GameTuningConstants::ExplosionHitboxLifetime);
        EXPECT_EQ(s.CollisionMask, 1u);
        EXPECT_TRUE(s.IsArrived);
        EXPECT_EQ(s.BulletParticle, ResEntityType::None);
        EXPECT_FALSE(IsVisible(s.EntSelf));  // the draw-hit-box flag is set, yet shocks stay plain
    }
}

TEST_F(EnergyWaveTest, AWaveSeenOnlyAfterTheSkillWentShowsNothingAndNeverShocks) {
    const engine::Entity wave = Wave(0.0f);
    // Switched off before the first frame, so the wave never gets its effect. Six frames would
    // have given three shocks at interval 0 with the skill active.
    Get<WeaponSkill_RailGun_3>().IsActive = false;
    for (int i = 0; i < 6; ++i) Frame(Dt, *sys_);
    EXPECT_FALSE(Em().GetComponent<EnergyWaveTag>(wave).IsEffectCreated);
    EXPECT_TRUE(Shocks(wave).empty());
    EXPECT_TRUE(Requests<ReqParticleSpawnBuffer>(MonoRequestType::ParticleSpawn).empty());
}

// A ball as the player's weapon fires it, high above the ground.
class PlasmaBallTest : public SkillWorldTest {
protected:
    void SetUp() override {
        SkillWorldTest::SetUp();
        sys_ = &MakeSystem<WS_Spear_T3_System>();
        Singleton<WeaponSkill_Spear_3>([](WeaponSkill_Spear_3& s) {
            s.SparkInterval = 0.5f;
            s.ElectricTime = 2.5f;
            s.SparkRadius = 0.75f;
            s.IsActive = true;
        });
    }

    // Adds a default tag, so the ball begins unstarted with a timer of 0; the system fills the
    // timer on its first pass. Damage and mask have distinct values to show which of them a spark
    // takes over.
    engine::Entity Ball() {
        const engine::Entity e = Em().CreateEntity();
        HitboxCompData h = HitboxCompData();
        h.EntSelf = e;
        h.BulletParticle = ResEntityType::BulletPlasma;
        h.HitboxRadius = 0.3f;
        h.CollisionMask = 0x9u;
        h.BaseAtkDam = 50.0f;
        h.PosCurr = engine::float3(-1.0f, 3.0f, 4.0f);
        Em().AddComponent(e, h);
        Em().AddComponent(e, engine::LocalTransform::FromPosition(h.PosCurr));
        Em().AddComponent(e, PlasmaBallTag());
        return e;
    }
    PlasmaBallTag Tag(engine::Entity ball) { return Em().GetComponent<PlasmaBallTag>(ball); }
    // Leaves out the ball's own hit box. As with the wave's shocks, the result is a running total
    // over the frames.
    std::vector<HitboxCompData> Sparks(engine::Entity ball) {
        std::vector<HitboxCompData> out;
        for (const HitboxCompData& h : Hitboxes()) {
            if (h.EntSelf != ball) out.push_back(h);
        }
        return out;
    }

    WS_Spear_T3_System* sys_ = nullptr;
};

TEST_F(PlasmaBallTest, SparksOnTheSixthPassThenEverySixthWithHalfASecondInterval) {
    const engine::Entity ball = Ball();
    // The first pass starts the timer at the skill's 0.5 and counts down in the same pass, so the
    // first value read is 0.375 and not 0.5.
    for (float t : {0.375f, 0.25f, 0.125f, 0.0f, -0.125f}) {
        Frame(Dt, *sys_);
        EXPECT_EQ(Tag(ball).SparkTimer, t);
    }
    EXPECT_TRUE(Sparks(ball).empty());
    Frame(Dt, *sys_);
    EXPECT_EQ(Tag(ball).SparkTimer, 0.5f);
    EXPECT_EQ(Sparks(ball).size(), 1u);
    // Six passes make a full cycle from the reset: five count down to -0.125, the sixth sparks.
    // The second spark thus comes on pass 12.
    for (int i = 0; i < 6; ++i) Frame(Dt, *sys_);
    EXPECT_EQ(Sparks(ball).size(), 2u);
}

TEST_F(PlasmaBallTest, WithoutAnIntervalABallSparksEverySecondPass) {
    // Set before the first pass, since the ball takes its starting timer from the skill then. From
    // 0 the timer alternates between -0.125 and a spark with a reset, so passes 2, 4 and 6 spark.
    Get<WeaponSkill_Spear_3>().SparkInterval = 0.0f;
    const engine::Entity ball = Ball();
    std::vector<size_t> counts;
    for (int i = 0; i < 6; ++i) {
        Frame(Dt, *sys_);
        counts.push_back(Sparks(ball).size());
    }
    EXPECT_EQ(counts, (std::vector<size_t>{0, 1, 1, 2, 2, 3}));
}

TEST_F(PlasmaBallTest, ASparkLiesOnTheGroundUnderTheBallWithItsMaskAndOnlyTheElectricStatus) {
    Get<WeaponSkill_Spear_3>().SparkInterval = 0.0f;
    const engine::Entity ball = Ball();
    // At interval 0 two passes are enough for exactly one spark: the first goes below zero, the
    // second sparks.
    Frame(Dt, *sys_);
    Frame(Dt, *sys_);
    const auto sparks = Sparks(ball);
    ASSERT_EQ(sparks.size(), 1u);
    const HitboxCompData& s = sparks[0];
    EXPECT_EQ(s.PosCurr, engine::float3(-1.0f, 0.0f, 4.0f));
    EXPECT_EQ(TransformOf(s.EntSelf).Position, engine::float3(-1.0f, 0.0f, 4.0f));
    // The diameter for the skill's SparkRadius of 0.75. The ball's own radius of 0.3 plays no part
    // in the spark's size.
    EXPECT_EQ(TransformOf(s.EntSelf).Scale, 1.5f);
    EXPECT_EQ(s.HitboxRadius, 0.75f);
    EXPECT_EQ(s.CollisionMask, 0x9u);
    // The ball's 50 damage is not passed on. A spark only applies the electric status, whose time
    // of 2.5 comes from the skill.
    EXPECT_EQ(s.BaseAtkDam, 0.0f);
    EXPECT_EQ(s.SeConfig.SeType, StatusEffectType::Electric);
    EXPECT_EQ(s.SeConfig.SeTime, 2.5f);
    EXPECT_EQ(s.SeConfig.SeDamage, 0.0f);
    EXPECT_EQ(s.SeConfig.SeValue, 0.0f);
    EXPECT_EQ(s.Time2Destroy, GameTuningConstants::ExplosionHitboxLifetime);
    EXPECT_FALSE(IsVisible(s.EntSelf));
    EXPECT_TRUE(Requests<ReqParticleSpawnBuffer>(MonoRequestType::ParticleSpawn).empty());
}

TEST_F(PlasmaBallTest, NoBallIsTouchedWhileTheSkillIsNotHeld) {
    Get<WeaponSkill_Spear_3>().IsActive = false;
    const engine::Entity ball = Ball();
    // Eight passes are more than the six a first spark needs at 0.5, so an active skill would have
    // shown one by now. The tag must stay exactly as created.
    for (int i = 0; i < 8; ++i) Frame(Dt, *sys_);
    EXPECT_FALSE(Tag(ball).IsStarted);
    EXPECT_EQ(Tag(ball).SparkTimer, 0.0f);
    EXPECT_TRUE(Sparks(ball).empty());
}

// Runs the same set-up with the draw flag on. Sparks follow that flag, unlike the rail gun's
// shocks, which stay plain even when it is set.
class PlasmaBallDrawnTest : public PlasmaBallTest {
protected:
    bool DrawHitbox() const override { return true; }
};

TEST_F(PlasmaBallDrawnTest, SparksUseTheVisibleTemplateWhileHitBoxesAreDrawn) {
    Get<WeaponSkill_Spear_3>().SparkInterval = 0.0f;
    const engine::Entity ball = Ball();
    Frame(Dt, *sys_);
    Frame(Dt, *sys_);
    const auto sparks = Sparks(ball);
    ASSERT_EQ(sparks.size(), 1u);
    EXPECT_TRUE(IsVisible(sparks[0].EntSelf));
}

}  // namespace
}  // namespace skill_test
