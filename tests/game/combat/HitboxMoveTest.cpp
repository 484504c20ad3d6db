// Hit-box movement: the first frame's flight effect, flight and arrival, ageing and destruction,
// arrival explosions (rail gun, the pet's fire burst), the star bomb's split and its fragments,
// shotgun blasts on the player, and the transform cache that effects follow.
#include <cmath>

#include "CombatWorldFixture.h"
#include "combat/HitboxMoveJob.h"
#include "engine/ecs/LocalToWorld.h"
#include "framework/GameTuningConstants.h"
#include "world/EnergyWaveTag.h"
#include "world/ShotGunMuzzleTag.h"
#include "world/TransformCacheRefreshSystem.h"
#include "world/skills/PetAtkCompData.h"
#include "world/skills/WeaponSkill_RailGun.h"

namespace combat_test {
namespace {

using engine::Entity;
using engine::Math;

// A power of two, so the steps below are exact in binary: 64 units a second move 1.0 a frame and
// 16 move 0.25. That is what lets positions and arrival distances be compared with EXPECT_EQ.
constexpr float Dt = 1.0f / 64.0f;

// Measured from +z towards +x and limited to -180..180 by atan2, so a heading of 210 degrees reads
// as -150.
float YawOf(const engine::float3& f) { return std::atan2(f.x, f.z) * Math::Rad2Deg; }

class MoveTest : public CombatWorld {
public:
    void SetUp() override {
        CombatWorld::SetUp();
        // Placed in the Transform slot; the cache test below adds its refresh system at the tail
        // of the same slot, so that one runs after the movement.
        world_.CreateSystem<HitboxMoveSystem>(engine::SystemSlot::Transform);
    }
    // One frame without fixed steps, then what it recorded played back.
    void Frame() {
        // With 0 fixed steps, the collision part of the frame stays out. Entities made or
        // destroyed by the move job show only after the playback on the next line, so a test must
        // not look between the two.
        world_.Update(Dt, 0);
        world_.BeginSimulationCommandBuffers().Update();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // A flying bullet of the player, its flight effect already requested.
    HitboxCompData Flying(float speed, float atkDist) {
        // The 10 is the base damage that the rail gun's explosion later inherits. The bullet flies
        // along +z unless the test sets BulletRot.
        HitboxCompData h = Bullet(10.0f, player_);
        h.MoveSpeed = speed;
        h.AtkDist = atkDist;
        h.MngKey = 0;  // not -1: flying
        return h;
    }
    engine::LocalTransform Transform(Entity e) { return Em().GetComponent<engine::LocalTransform>(e); }
    std::vector<ReqParticleDestroyAllBuffer> DestroyAll() {
        // Requests pile up over the frames until something clears them, so the sizes checked in
        // the tests are totals since the start and not counts for one frame.
        return Requests<ReqParticleDestroyAllBuffer>(MonoRequestType::ParticleDestroy_All);
    }
};

// The newborn state is MngKey -1. The first frame trades it for the entity's index, which is the
// key the flight effect is requested under, and leaves the position alone; the second frame takes
// the first step.
TEST_F(MoveTest, ANewHitBoxRequestsItsFlightEffectFirstAndMovesFromTheSecondFrame) {
    HitboxCompData h = Bullet(10.0f, player_);
    h.BulletParticle = ResEntityType::BulletRailGun;
    h.SpawnSound = SoundType::Fire_RailGun;
    h.UsePrefabRot = true;
    h.BulletScale = 1.5f;
    h.BulletRot = Math::RotateY(90.0f * Math::Deg2Rad);
    h.PosStart = h.PosCurr = {1.0f, 1.0f, 1.0f};
    h.MoveSpeed = 8.0f;
    h.AtkDist = 30.0f;
    const Entity b = MakeHitbox(h);
    Frame();
    EXPECT_EQ(Hitbox(b).MngKey, b.Index);
    EXPECT_EQ(Transform(b).Position, h.PosCurr);
    const auto fx = Spawns();
    ASSERT_EQ(fx.size(), 1u);
    EXPECT_EQ(fx[0].EntOwner, b);
    // The effect sits at the owner's origin, while Pos carries the world position where the flight
    // starts.
    EXPECT_EQ(fx[0].PosOnOwner, engine::float3(0.0f));
    EXPECT_EQ(fx[0].ParticleType, ResEntityType::BulletRailGun);
    EXPECT_EQ(fx[0].Pos, h.PosStart);
    EXPECT_EQ(fx[0].Scale, engine::float3(1.5f));
    EXPECT_EQ(fx[0].MngKey, b.Index);
    EXPECT_TRUE(fx[0].UsePrefabRot);
    EXPECT_EQ(fx[0].Rot, h.BulletRot);
    EXPECT_EQ(fx[0].SoundType, SoundType::Fire_RailGun);

    Frame();
    const engine::LocalTransform t = Transform(b);
    // One step along +x after the 90 degree turn: 1 + 8/64 = 1.125. The comparison allows a
    // tolerance because the direction comes out of a rotation and is not an exact unit axis.
    EXPECT_NEAR(t.Position.x, 1.0f + 8.0f * Dt, 1e-6f);
    EXPECT_NEAR(t.Position.z, 1.0f, 1e-6f);
    EXPECT_EQ(Hitbox(b).PosCurr, t.Position);
    // BulletScale of 1.5 sizes the effect; the transform of the hit box does not take it over.
    EXPECT_EQ(t.Scale, 1.0f);
    // Still the single request of the first frame: a hit box that has its key asks for no second
    // flight effect.
    EXPECT_EQ(Spawns().size(), 1u);
}

TEST_F(MoveTest, ABulletArrivesAtItsDistanceAndGoesTheFrameAfter) {
    const Entity b = MakeHitbox(Flying(16.0f, 0.5f));
    Frame();
    EXPECT_FALSE(Hitbox(b).IsArrived);
    Frame();
    EXPECT_TRUE(Hitbox(b).IsArrived);  // 2 × 0.25 reaches 0.5
    EXPECT_TRUE(Em().Exists(b));
    // Arrival and destruction lie a frame apart, so a hit box that has arrived can still be found
    // for one frame at the place where it ended.
    Frame();
    EXPECT_FALSE(Em().Exists(b));
    const auto gone = DestroyAll();
    ASSERT_EQ(gone.size(), 1u);
    // The effects are removed by the entity's index, even though Flying wrote 0 into MngKey.
    // Whoever spawns effects for a hit box must therefore key them by its index.
    EXPECT_EQ(gone[0].MngKey, b.Index);
    EXPECT_EQ(gone[0].Category, EffectDestroyScope::All);
}

TEST_F(MoveTest, FallingBelowTheFloorIsAnArrival) {
    HitboxCompData h = Flying(64.0f, 100.0f);
    h.PosStart = h.PosCurr = {0.0f, -0.5f, 0.0f};
    // The direction is normalised, so a step of length 1 drops about 0.707: from -0.5 to about
    // -1.207, below the floor at -1. The distance of 100 is far off and cannot be the cause of the
    // arrival.
    h.BulletRot = Math::LookRotationSafe(engine::float3(0.0f, -1.0f, 1.0f), Math::Up());
    const Entity b = MakeHitbox(h);
    Frame();
    EXPECT_LE(Hitbox(b).PosCurr.y, -1.0f);
    EXPECT_TRUE(Hitbox(b).IsArrived);
}

// With no speed, the distance flown stays 0. That already reaches an AtkDist of 0, so such a hit
// box arrives at once, while an AtkDist of 3 is never reached and the hit box stays until
// something else removes it.
TEST_F(MoveTest, StandingHitBoxesArriveOnlyWithoutADistance) {
    const Entity zero = MakeHitbox(Flying(0.0f, 0.0f));
    const Entity standing = MakeHitbox(Flying(0.0f, 3.0f));
    HitboxCompData fresh = Flying(0.0f, 0.0f);
    // Back to the newborn state that Flying skips, which delays the arrival by the frame spent on
    // requesting the effect.
    fresh.MngKey = -1;
    const Entity newborn = MakeHitbox(fresh);
    Frame();
    EXPECT_TRUE(Hitbox(zero).IsArrived);
    EXPECT_FALSE(Hitbox(newborn).IsArrived);  // its first frame only requests the effect
    Frame();
    EXPECT_TRUE(Hitbox(newborn).IsArrived);
    Frames(20);
    EXPECT_TRUE(Em().Exists(standing));
    EXPECT_FALSE(Hitbox(standing).IsArrived);
}

TEST_F(MoveTest, AnExplosionLivesItsLifetimeAndItsEffectsGoByItsIndex) {
    HitboxCompData blast = HitboxCompData();
    blast.EntOwner = player_;
    blast.HitboxRadius = 1.0f;
    blast.CollisionMask = 1u;
    blast.BaseAtkDam = 5.0f;
    // Born as arrived: it skips both the effect request and the flight, and from its first frame
    // only its remaining time runs down.
    blast.IsArrived = true;
    blast.Time2Destroy = GameTuningConstants::ExplosionHitboxLifetime;
    const Entity x = MakeHitbox(blast);
    // 0.1 s at 1/64 s: 6 frames leave 0.00625, the 7th takes it below 0.
    Frames(6);
    EXPECT_TRUE(Em().Exists(x));
    EXPECT_EQ(Hitbox(x).MngKey, -1);
    EXPECT_TRUE(Spawns().empty());  // an explosion has no flight effect
    Frame();
    EXPECT_FALSE(Em().Exists(x));
    const auto gone = DestroyAll();
    ASSERT_EQ(gone.size(), 1u);
    // MngKey stayed -1, yet the removal still names the entity's index, so effects attached to an
    // explosion are found as well.
    EXPECT_EQ(gone[0].MngKey, x.Index);
}

// The three hit boxes cover the arrived, the newborn and the flying state. Two frames take 2/64
// off each delay, from 0.5 to 0.46875; the newborn loses time in its request frame too.
TEST_F(MoveTest, TheCollisionDelayRunsDownInEveryState) {
    HitboxCompData arrived = Flying(0.0f, 1.0f);
    arrived.IsArrived = true;
    // Long enough to outlast both frames; an arrived hit box whose time ran out would be gone
    // before its delay could be read.
    arrived.Time2Destroy = 5.0f;
    arrived.CollisionDelay = 0.5f;
    HitboxCompData fresh = Flying(1.0f, 10.0f);
    fresh.MngKey = -1;
    fresh.CollisionDelay = 0.5f;
    HitboxCompData flying = Flying(1.0f, 10.0f);
    flying.CollisionDelay = 0.5f;
    const Entity a = MakeHitbox(arrived), f = MakeHitbox(fresh), g = MakeHitbox(flying);
    Frames(2);
    for (const Entity e : {a, f, g}) EXPECT_FLOAT_EQ(Hitbox(e).CollisionDelay, 0.5f - 2.0f * Dt);
}

class RailGunArrivalTest : public MoveTest {
public:
    Entity Shot() {
        // One frame at 64 units a second covers exactly the distance of 1, so the shot arrives in
        // its first frame, at z = 1 and still at height 1.2.
        HitboxCompData h = Flying(64.0f, 1.0f);
        h.PosStart = h.PosCurr = {0.0f, 1.2f, 0.0f};
        h.IsBombOnArrive = true;
        h.FireRange = 2.0f;
        h.BombParticle = ResEntityType::Explosion_RailGun;
        h.BombScale = 1.5f;
        h.AtkBonus = 0.3f;
        h.CriticalRate = 0.2f;
        h.Critical = 0.5f;
        h.CollisionMask = 9u;
        return MakeHitbox(h);
    }
    void HoldSkills() {
        ChangePlayer([](PlayerCompData& p) { p.DotDamageInterval = 0.4f; });
        // The wave's damage over time comes from the weapon: 50 × the rate of 0.2 gives the 10
        // expected in its tag. The player's DotDamageInterval supplies both the interval and the
        // first countdown.
        ChangeWeapon([](WeaponCompData& w) { w.Atk = 50.0f; });
        WeaponSkill_RailGun_2 overload;
        overload.IsActive = true;
        Em().AddComponent(Em().CreateEntity(), overload);
        WeaponSkill_RailGun_3 wave;
        wave.IsActive = true;
        wave.WaveLifeTime = 2.0f;
        wave.WaveRadius = 3.0f;
        wave.WaveDamageRate = 0.2f;
        Em().AddComponent(Em().CreateEntity(), wave);
    }
};

TEST_F(RailGunArrivalTest, ArrivingItExplodesOnTheGroundWithItsEffectWhereItIs) {
    const Entity s = Shot();
    Frame();
    // The shot itself still exists in its arrival frame and has to be left out, so that what
    // remains is what the arrival made.
    const auto made = HitboxesExcept({s});
    ASSERT_EQ(made.size(), 1u);
    const HitboxCompData& x = made[0];
    EXPECT_EQ(x.EntOwner, player_);
    EXPECT_EQ(x.HitboxRadius, 2.0f);
    // The explosion is put on the ground at y = 0, below the arrival point, whereas its effect
    // further down keeps the height of 1.2. The two positions differ on purpose and must not be
    // merged.
    EXPECT_EQ(x.PosCurr, engine::float3(0.0f, 0.0f, 1.0f));
    EXPECT_EQ(x.CollisionMask, 9u);
    EXPECT_EQ(x.BaseAtkDam, 10.0f);
    EXPECT_EQ(x.AtkBonus, 0.3f);
    EXPECT_EQ(x.CriticalRate, 0.2f);
    EXPECT_EQ(x.Critical, 0.5f);
    EXPECT_TRUE(x.IsArrived);
    EXPECT_FLOAT_EQ(x.Time2Destroy, GameTuningConstants::ExplosionHitboxLifetime);
    // Without the skills the blast carries no status and no wave is sent; the next test turns on
    // exactly these two.
    EXPECT_EQ(x.SeConfig.SeType, StatusEffectType::None);
    // The transform's scale is the diameter: twice the radius of 2.
    EXPECT_EQ(Transform(x.EntSelf).Scale, 4.0f);
    const auto fx = SpawnsOf(ResEntityType::Explosion_RailGun);
    ASSERT_EQ(fx.size(), 1u);
    EXPECT_EQ(fx[0].Pos, engine::float3(0.0f, 1.2f, 1.0f));
    EXPECT_EQ(fx[0].Scale, engine::float3(1.5f));
    // Not bound to an owner's key, so the removal of the shot's own effects a frame later does not
    // name this one.
    EXPECT_EQ(fx[0].MngKey, -1);
    EXPECT_TRUE(fx[0].UsePrefabRot);
    EXPECT_TRUE(Em().Query<EnergyWaveTag>().IsEmpty());
}

TEST_F(RailGunArrivalTest, WithTheSkillsItOverloadsAndSendsAWaveFromTheArrivalHeight) {
    HoldSkills();
    const Entity s = Shot();
    Frame();
    const auto waves = Em().Query<EnergyWaveTag>().ToEntityArray();
    ASSERT_EQ(waves.size(), 1u);
    const HitboxCompData w = Hitbox(waves[0]);
    EXPECT_EQ(w.PosCurr, engine::float3(0.0f, 1.2f, 1.0f));
    // The wave has no owner and no base damage. What it does to enemies is held in its tag, as a
    // damage, an interval and a timer that starts at a full interval.
    EXPECT_TRUE(w.EntOwner.IsNull());
    EXPECT_EQ(w.HitboxRadius, 3.0f);
    EXPECT_EQ(w.Time2Destroy, 2.0f);
    EXPECT_EQ(w.BaseAtkDam, 0.0f);
    EXPECT_EQ(w.CollisionMask, CollisionLayerBit(CollisionLayer::Enemy));
    const EnergyWaveTag tag = Em().GetComponent<EnergyWaveTag>(waves[0]);
    EXPECT_EQ(tag.DotDamage, 10.0f);
    EXPECT_EQ(tag.DotInterval, 0.4f);
    EXPECT_EQ(tag.DotTimer, 0.4f);
    EXPECT_EQ(tag.Radius, 3.0f);
    int overloads = 0;
    // The wave is a hit box too and appears in this list, so the explosion is picked out by its
    // status instead of by its place or the number of entries.
    for (const HitboxCompData& h : HitboxesExcept({s})) {
        if (h.SeConfig.SeType == StatusEffectType::Overload) ++overloads;
    }
    EXPECT_EQ(overloads, 1);
}

// An arrival explodes only when the flag, a range and an effect come together. Each bullet here
// lacks one of the three; all arrive, and neither a hit box nor an effect comes of it.
TEST_F(MoveTest, ArrivingWithoutARangeOrAnEffectExplodesNot) {
    HitboxCompData noRange = Flying(64.0f, 1.0f);
    noRange.IsBombOnArrive = true;
    noRange.BombParticle = ResEntityType::Explosion_Pistol;
    HitboxCompData noEffect = Flying(64.0f, 1.0f);
    noEffect.IsBombOnArrive = true;
    noEffect.FireRange = 2.0f;
    HitboxCompData notOnArrival = Flying(64.0f, 1.0f);
    notOnArrival.FireRange = 2.0f;
    notOnArrival.BombParticle = ResEntityType::Explosion_Pistol;
    const Entity a = MakeHitbox(noRange), b = MakeHitbox(noEffect), c = MakeHitbox(notOnArrival);
    Frame();
    EXPECT_TRUE(Hitbox(a).IsArrived && Hitbox(b).IsArrived && Hitbox(c).IsArrived);
    EXPECT_TRUE(HitboxesExcept({a, b, c}).empty());
    EXPECT_TRUE(Spawns().empty());
}

TEST_F(MoveTest, ThePetsFireBurstExplodesIntoFireOnlyWhileItIsThePetsSkill) {
    HitboxCompData burst = Flying(64.0f, 1.0f);
    burst.BulletParticle = ResEntityType::Pet_BaseAtk_FireBurst;
    const Entity wrongSkill = MakeHitbox(burst);
    const Entity pet = Em().CreateEntity();
    PetAtkCompData atk;
    // Another skill than the burst's own: the burst arrives, but without a matching skill there
    // are no values to build the fire from.
    atk.SkillType = PetSkillType::StarBomb;
    Em().AddComponent(pet, atk);
    Frame();
    EXPECT_TRUE(HitboxesExcept({wrongSkill}).empty());

    atk.SkillType = PetSkillType::FireBurst;
    // The pet's values reach the fire as its burning time (3), the scale of its effect (1.25) and
    // its radius (2.5).
    atk.Value1 = 3.0f;
    atk.Value2 = 1.25f;
    atk.Value3 = 2.5f;
    Em().SetComponent(pet, atk);
    // A second burst is needed, because the first has already arrived and its chance to explode is
    // past.
    const Entity b = MakeHitbox(burst);
    Frame();
    const auto made = HitboxesExcept({wrongSkill, b});
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].HitboxRadius, 2.5f);
    // The blast does no damage of its own; it only passes on the burning status.
    EXPECT_EQ(made[0].BaseAtkDam, 0.0f);
    EXPECT_EQ(made[0].SeConfig.SeType, StatusEffectType::Burning);
    EXPECT_EQ(made[0].SeConfig.SeTime, 3.0f);
    EXPECT_EQ(made[0].PosCurr.y, 0.0f);
    const auto fx = SpawnsOf(ResEntityType::Pet_BaseAtk_FireBurst_Bomb);
    ASSERT_EQ(fx.size(), 1u);
    EXPECT_EQ(fx[0].Scale, engine::float3(1.25f));
}

// Both functions depend on nothing but the index, so a given star bomb splits the same way
// whichever worker handles it. An index of -1 falls back to an angle of 0.
TEST(StarBombTest, StartAnglesAndColoursFollowTheEntityIndex) {
    EXPECT_EQ(HitboxMoveJob::StarBombStartAngle(7), -30.0f);
    EXPECT_EQ(HitboxMoveJob::StarBombStartAngle(12), -45.0f);
    EXPECT_EQ(HitboxMoveJob::StarBombStartAngle(5), 45.0f);
    EXPECT_EQ(HitboxMoveJob::StarBombStartAngle(-1), 0.0f);
    // Each triple holds 0, 1 and 2 once, so three fragments never share a colour. For index 7 the
    // order 1, 2, 0 shows up in the next test as P, Y, B.
    EXPECT_EQ(HitboxMoveJob::StarBombColours(7), (std::array<int, 3>{1, 2, 0}));
    EXPECT_EQ(HitboxMoveJob::StarBombColours(12), (std::array<int, 3>{0, 1, 2}));
    EXPECT_EQ(HitboxMoveJob::StarBombColours(5), (std::array<int, 3>{2, 1, 0}));
}

TEST_F(MoveTest, AStarBombSplitsIntoThreeColouredFragmentsOfItsSizeFactor) {
    // Made at an entity index of 7 modulo 6 (so also modulo 3 and 2): fragments at -30, 90 and
    // 210 degrees, coloured P, Y, B.
    while (Em().IndexCapacity() % 6 != 1) Em().CreateEntity();
    HitboxCompData star = Flying(64.0f, 1.0f);
    star.BulletParticle = ResEntityType::Pet_BaseAtk_StarBomb;
    star.ReflectType = WeaponSkillTier::Pet_Cosmic_StarBomb;
    // The size factor of the split: the radius goes from 0.8 to 0.4, the effect's scale from 2 to
    // 1, and the transform gets the new diameter of 0.8.
    star.ReflectValue = 0.5f;
    star.HitboxRadius = 0.8f;
    star.BulletScale = 2.0f;
    star.AtkBonus = 0.4f;
    star.CriticalRate = 0.9f;
    star.PosStart = star.PosCurr = {2.0f, 1.0f, 2.0f};
    const Entity s = MakeHitbox(star);
    // The padding above counts on the new hit box taking the next free index. If it took another
    // one, the angles and colours below would not apply, so the test stops here.
    ASSERT_EQ(s.Index % 6, 1);
    Frame();
    const auto fragments = HitboxesExcept({s});
    ASSERT_EQ(fragments.size(), 3u);
    // The start angle plus 120 degrees for each fragment: -30, 90 and 210, the last read as -150
    // by YawOf.
    const float angles[] = {-30.0f, 90.0f, -150.0f};
    const ResEntityType colours[] = {ResEntityType::Pet_BaseAtk_StarBomb_P, ResEntityType::Pet_BaseAtk_StarBomb_Y,
                                     ResEntityType::Pet_BaseAtk_StarBomb_B};
    for (size_t n = 0; n < 3; ++n) {
        const HitboxCompData& f = fragments[n];
        EXPECT_NEAR(YawOf(Math::Forward(f.BulletRot)), angles[n], 1e-3f) << n;
        EXPECT_EQ(f.BulletParticle, colours[n]);
        EXPECT_EQ(f.EntOwner, player_);
        EXPECT_EQ(f.PosStart, engine::float3(2.0f, 1.0f, 3.0f));
        EXPECT_FLOAT_EQ(f.HitboxRadius, 0.4f);
        EXPECT_FLOAT_EQ(f.BulletScale, 1.0f);
        EXPECT_FLOAT_EQ(Transform(f.EntSelf).Scale, 0.8f);
        EXPECT_EQ(f.AtkBonus, 0.4f);
        // The attack bonus is handed down, the critical rate of 0.9 is not.
        EXPECT_EQ(f.CriticalRate, 0.0f);
        EXPECT_EQ(f.CollisionMask, CollisionLayerBit(CollisionLayer::Enemy));
        EXPECT_FALSE(f.DestroyOnHit);
        EXPECT_EQ(f.FireRange, -1.0f);
        EXPECT_EQ(f.BombScale, 1.0f);
        // A fragment carries no split of its own, and its MngKey of -1 makes it a newborn that
        // requests its flight effect in its next frame.
        EXPECT_EQ(f.ReflectType, WeaponSkillTier::None);
        EXPECT_EQ(f.MngKey, -1);
        EXPECT_FALSE(f.IsArrived);
    }
    EXPECT_TRUE(Hitbox(s).IsArrived);
}

TEST_F(MoveTest, AFragmentArrivingOnlyFades) {
    HitboxCompData fragment = Flying(64.0f, 1.0f);
    fragment.BulletParticle = ResEntityType::Pet_BaseAtk_StarBomb_Y;
    fragment.BulletScale = 0.7f;
    const Entity f = MakeHitbox(fragment);
    Frame();
    // A fragment ends the chain: it makes no further hit boxes and leaves one fading effect, sized
    // by its own BulletScale, at the place where it stopped.
    EXPECT_TRUE(HitboxesExcept({f}).empty());
    const auto fx = Spawns();
    ASSERT_EQ(fx.size(), 1u);
    EXPECT_EQ(fx[0].ParticleType, ResEntityType::Pet_BaseAtk_StarBomb_Disapear);
    EXPECT_EQ(fx[0].Scale, engine::float3(0.7f));
    EXPECT_EQ(fx[0].Pos, Hitbox(f).PosCurr);
}

TEST_F(MoveTest, AShotgunBlastStaysOnThePlayerUntilItGoes) {
    HitboxCompData blast = Flying(0.0f, 0.0f);
    blast.IsArrived = true;
    // Half a frame over three keeps rounding out of it: 0.5 Dt is left after the third frame, and
    // the fourth takes it below 0.
    blast.Time2Destroy = 3.5f * Dt;
    const Entity b = MakeHitbox(blast);
    Em().AddComponent<ShotGunMuzzleTag>(b);
    // The scale of 3 differs from a plain transform's, which shows that following the player
    // replaces position and rotation but leaves the size alone.
    Em().AddComponent(b, engine::LocalTransform::FromPositionRotationScale({0.0f, 0.0f, 0.0f}, Math::Identity(), 3.0f));
    for (int i = 1; i <= 3; ++i) {
        // Place and facing change before each frame, so a blast that kept its first pose, or
        // lagged a frame behind, would fail at once.
        const engine::quaternion facing = Math::RotateY(static_cast<float>(i) * 0.3f);
        ChangePlayer([&](PlayerCompData& p) {
            p.Position = {static_cast<float>(i), 0.0f, 2.0f};
            p.Rotation = facing;
        });
        Frame();
        const engine::LocalTransform t = Transform(b);
        EXPECT_EQ(t.Position, engine::float3(static_cast<float>(i), 0.0f, 2.0f));
        EXPECT_EQ(t.Rotation, facing);
        EXPECT_EQ(t.Scale, 3.0f);
    }
    Frame();
    EXPECT_FALSE(Em().Exists(b));
}

TEST_F(MoveTest, NothingMovesOrAgesWithoutThePlayerWeaponOrCache) {
    const Entity b = MakeHitbox(Flying(10.0f, 100.0f));
    const engine::float3 start = Transform(b).Position;
    // The job needs the weapon even for a bullet that makes no use of it; without one the whole
    // system stands still and does not move part of the hit boxes.
    Em().DestroyEntity(weapon_);
    Frames(2);
    EXPECT_EQ(Transform(b).Position, start);
    weapon_ = Em().CreateEntity();
    // A default weapon is enough to run again. It is put back before the cache is taken away, so
    // that the second half has just one thing missing.
    Em().AddComponent(weapon_, WeaponCompData{});
    Em().RemoveComponent<TransformCacheCompData>(Res().EntTransformCache);
    Frames(2);
    EXPECT_EQ(Transform(b).Position, start);
    Em().AddComponent(Res().EntTransformCache, TransformCacheCompData{});
    Frame();
    EXPECT_NE(Transform(b).Position, start);
}

TEST_F(MoveTest, TheCacheFollowsCachedHitBoxesAndForgetsGoneOnes) {
    // At the tail of the slot the refresh comes after the movement and copies this frame's
    // positions; ahead of it, effects would trail their hit box by a frame.
    world_.CreateSystemAt<TransformCacheRefreshSystem>(engine::SystemSlot::Transform, engine::GroupPosition::Tail);
    HitboxCompData h = Flying(64.0f, 100.0f);
    h.BulletRot = Math::RotateY(90.0f * Math::Deg2Rad);
    const Entity cached = MakeHitbox(h);
    HitboxCompData shortLived = Flying(64.0f, 0.5f);
    const Entity dying = MakeHitbox(shortLived);
    const Entity other = MakeHitbox(Flying(64.0f, 100.0f));
    // The uncached one gets a matrix as well, so its absence from the cache at the end is not for
    // want of one.
    for (const Entity e : {cached, dying, other}) Em().AddComponent(e, engine::LocalToWorld{});
    // Keys are added by the dispatcher when it spawns an owner's effect; here by hand.
    cache_[cached] = engine::float4x4(1.0f);
    cache_[dying] = engine::float4x4(1.0f);
    Frame();
    EXPECT_EQ(Math::Translation(cache_.at(cached)), Transform(cached).Position);
    EXPECT_NEAR(Math::Translation(cache_.at(cached)).x, 1.0f, 1e-6f);
    Frames(2);
    EXPECT_FALSE(Em().Exists(dying));
    Frame();
    EXPECT_EQ(cache_.count(dying), 0u);
    // The refresh updates keys that are there and drops those of gone entities, but adds none
    // itself.
    EXPECT_EQ(cache_.count(other), 0u);
    EXPECT_EQ(cache_.size(), 1u);
}

}  // namespace
}  // namespace combat_test

namespace combat_test {
namespace {

// Many star bombs splitting and bullets ageing in parallel chunks: the same world on one worker
// and on eight, since every command is ordered by the hit box's place in the query.
class MoveWorkersTest : public MoveTest {
public:
    std::uint64_t RunWith(int workers) {
        world_.SetWorkerCount(workers);
        for (int i = 0; i < 3000; ++i) {
            // Speeds of 32 to 38 give steps of 0.5 to about 0.59 against distances of 0.4 to 0.6,
            // so arrivals fall on the first or second frame of flight and the chunks have uneven
            // work.
            HitboxCompData h = Flying(32.0f + static_cast<float>(i % 7), 0.4f + 0.05f * static_cast<float>(i % 5));
            h.BulletParticle = i % 3 == 0 ? ResEntityType::Pet_BaseAtk_StarBomb : ResEntityType::BulletNormal;
            h.ReflectValue = 0.5f;
            h.BulletRot = engine::Math::RotateY(static_cast<float>(i));
            // Every second one is a newborn and starts a frame later, so requests, flights, splits
            // and removals overlap within the six frames.
            h.MngKey = i % 2 == 0 ? -1 : 0;
            MakeHitbox(h);
        }
        Frames(6);
        return Digest();
    }
    // Every field of every hit box and its transform, in query order, and the entities alive: the
    // bytes between fields are left out, since values copied member by member may carry any.
    std::uint64_t Digest() {
        std::uint64_t h = 1469598103934665603ull;
        const auto mix = [&h](const auto& v) {
            const auto* p = reinterpret_cast<const unsigned char*>(&v);
            // Each byte is folded in by xor and multiplication, which makes the result depend on
            // the order. Unsigned overflow simply wraps.
            for (size_t i = 0; i < sizeof v; ++i) h = (h ^ p[i]) * 1099511628211ull;
        };
        // The count also catches entities without a hit box, which the query below does not visit.
        mix(Em().EntityCount());
        Em().Query<HitboxCompData, engine::LocalTransform>().ForEach(
            [&](Entity e, const HitboxCompData& b, const engine::LocalTransform& t) {
                // Entity ids go in as well: the same fragments created in another order would get
                // other ids and change the digest, which is how a difference in command order
                // between the runs is noticed.
                mix(e);
                mix(b.EntSelf), mix(b.EntOwner), mix(b.MngKey), mix(b.BulletParticle), mix(b.SpawnSound);
                mix(b.UsePrefabRot), mix(b.BulletRot), mix(b.BulletScale), mix(b.HitboxRadius), mix(b.IsBoxType);
                mix(b.PosStart), mix(b.PosDest), mix(b.AtkDist), mix(b.MoveSpeed), mix(b.CollisionDelay);
                mix(b.CollisionMask), mix(b.DestroyOnHit), mix(b.InheritedCollEntity), mix(b.BaseAtkDam);
                mix(b.AtkBonus), mix(b.CriticalRate), mix(b.Critical), mix(b.FireRange), mix(b.BombParticle);
                mix(b.IsBombOnArrive), mix(b.BombScale), mix(b.IsArrived), mix(b.Time2Destroy), mix(b.SeConfig);
                mix(b.ReflectType), mix(b.CurrReflectCnt), mix(b.MaxReflectCnt), mix(b.ReflectValue), mix(b.PosCurr);
                mix(t.Position), mix(t.Rotation), mix(t.Scale);
            });
        return h;
    }
};

// A second world beside the test's own.
class MoveWorkersRun : public MoveWorkersTest {
    // The test framework leaves TestBody abstract, so a fixture can be made by hand only once it
    // is overridden.
    void TestBody() override {}
};

TEST_F(MoveWorkersTest, OneWorkerOrEight) {
    const std::uint64_t one = RunWith(1);
    MoveWorkersRun other;
    // The framework calls SetUp and TearDown just for the tests it runs itself. For this second
    // world both have to be called here, around the run.
    other.SetUp();
    const std::uint64_t eight = other.RunWith(8);
    other.TearDown();
    EXPECT_EQ(one, eight);
}

}  // namespace
}  // namespace combat_test
