// The one hit-box factory of the game's side: what a projectile's and an area's record and
// transform hold, and what each creator's options change.
#include <cmath>

#include "CombatWorldFixture.h"
#include "engine/ecs/EntityCommandBuffer.h"
#include "framework/GameTuningConstants.h"
#include "world/CommandRecorder.h"
#include "world/EliteEnemyTag.h"
#include "world/EnergyWaveTag.h"
#include "world/HitboxFactory.h"
#include "world/PlasmaBallTag.h"

namespace combat_test {
namespace {

using engine::Entity;

// These tests call the factory's creators through Make, which plays the recorded commands into the
// world and hands back the finished hit box. They then compare its record, transform and tags with
// the arguments given. Make takes the last hit box it finds, so a test that makes several destroys
// each one before the next.
class FactoryTest : public CombatWorld {
protected:
    // The visible twin carries a mark its copies keep, so a test tells which template was taken.
    void SetUp() override {
        CombatWorld::SetUp();
        Em().AddComponent(Res().EntResHitbox_Capsule_Test_Ally, EliteEnemyTag{});
    }

    template <class F>
    Entity Make(F&& make, bool drawHitbox = false) {
        // The resources are copied so that the draw flag holds for this one call and the world's
        // own record stays as it was.
        ResourceCompData res = Res();
        res.IsDrawHitbox = drawHitbox;
        engine::EntityCommandBuffer ecb;
        CommandRecorder out(ecb);
        const Entity placeholder = make(out, res);
        ecb.Playback(Em());
        if (placeholder.IsNull()) return Entity::Null;
        const auto made = HitboxesExcept({});
        return made.empty() ? Entity::Null : made.back().EntSelf;
    }
    engine::LocalTransform Transform(Entity e) { return Em().GetComponent<engine::LocalTransform>(e); }
    bool FromTestTemplate(Entity e) { return Em().HasComponent<EliteEnemyTag>(e); }

    // The target lies off the flight line of both directions used in these tests, so an end point
    // at the target cannot be mistaken for one reached by distance.
    static BulletArgs Shot() {
        BulletArgs a;
        a.PosSpawn = {1.0f, 0.5f, 2.0f};
        a.BaseAtkDam = 7.0f;
        a.HitboxRadius = 0.25f;
        a.BulletScale = 1.5f;
        a.MoveSpeed = 12.0f;
        a.AtkDist = 8.0f;
        a.MulBulletSize = 2.0f;
        a.PosTarget = {5.0f, 0.0f, 2.0f};
        return a;
    }
};

TEST_F(FactoryTest, AProjectileStartsAtItsSpawnAndEndsItsFlightDistanceAlongItsDirection) {
    const engine::float3 dir{1.0f, 0.0f, 0.0f};
    const Entity e = Make([&](CommandRecorder& out, const ResourceCompData& res) {
        return HitboxFactory::CreateBullet(out, res, Shot(), dir);
    });
    ASSERT_FALSE(e.IsNull());
    const HitboxCompData h = Hitbox(e);
    EXPECT_EQ(h.EntSelf, e);
    EXPECT_EQ(h.MngKey, -1);
    EXPECT_EQ(h.PosStart, Shot().PosSpawn);
    EXPECT_EQ(h.PosCurr, Shot().PosSpawn);
    // The flight distance is AtkDist, which the size multiplier leaves alone: from x = 1 the shot
    // ends at x = 9, not at 17.
    EXPECT_EQ(h.PosDest, Shot().PosSpawn + dir * 8.0f);
    EXPECT_FALSE(h.IsArrived);
    EXPECT_FALSE(h.IsBoxType);
    EXPECT_FLOAT_EQ(h.HitboxRadius, 0.5f);  // × the size multiplier, like the scale
    EXPECT_FLOAT_EQ(h.BulletScale, 3.0f);
    EXPECT_FLOAT_EQ(h.FireRange, -1.0f);
    // The radius is already multiplied here: 0.25 x 2 = 0.5, and twice that is 1.
    EXPECT_FLOAT_EQ(Transform(e).Scale, 1.0f);  // twice the radius on the capsule
    EXPECT_EQ(Transform(e).Position, Shot().PosSpawn);
    // The rotation is checked by the direction it faces, since a quaternion and its negative
    // describe the same turn and comparing components could fail for no reason.
    const engine::float3 facing = engine::Math::Forward(h.BulletRot);
    EXPECT_NEAR(facing.x, 1.0f, 1e-6f);
    EXPECT_FALSE(Em().HasComponent<PlasmaBallTag>(e));
}

TEST_F(FactoryTest, EachCreatorsOptionsChangeOnlyWhatTheyName) {
    const engine::float3 dir{0.0f, 0.0f, 1.0f};
    struct Case {
        const char* name;
        HitboxSpawnOptions options;
        bool drawHitbox;
        engine::float3 dest;
        float scale;
        bool fromTest;
    };
    const engine::float3 spawn = Shot().PosSpawn;
    HitboxSpawnOptions plain;
    HitboxSpawnOptions endDistance;
    endDistance.EndDistance = 3.0f;
    HitboxSpawnOptions endAtTarget;
    endAtTarget.EndAtTarget = true;
    HitboxSpawnOptions scale;
    scale.Scale = 1.25f;
    HitboxSpawnOptions hidden;
    hidden.UseTestTemplate = false;
    // Each row differs from the plain one by a single option or by the draw flag, apart from the
    // hidden row, which needs the flag on because the test template is not taken without it. The
    // shot flies along z from (1, 0.5, 2), so it ends at z = 10 by default and at z = 5 with an
    // end distance of 3. Ending at the target gives (5, 0, 2), whatever the direction.
    const Case cases[] = {
        {"plain", plain, false, spawn + dir * 8.0f, 1.0f, false},
        {"drawn", plain, true, spawn + dir * 8.0f, 1.0f, true},
        {"drawn but hidden", hidden, true, spawn + dir * 8.0f, 1.0f, false},
        {"end distance", endDistance, false, spawn + dir * 3.0f, 1.0f, false},
        {"end at target", endAtTarget, false, Shot().PosTarget, 1.0f, false},
        {"scale", scale, false, spawn + dir * 8.0f, 1.25f, false},
    };
    for (const Case& c : cases) {
        const Entity e = Make(
            [&](CommandRecorder& out, const ResourceCompData& res) {
                return HitboxFactory::CreateBullet(out, res, Shot(), dir, c.options);
            },
            c.drawHitbox);
        ASSERT_FALSE(e.IsNull()) << c.name;
        EXPECT_EQ(Hitbox(e).PosDest, c.dest) << c.name;
        EXPECT_FLOAT_EQ(Transform(e).Scale, c.scale) << c.name;
        EXPECT_EQ(FromTestTemplate(e), c.fromTest) << c.name;
        // Removed so that the next call to Make finds only its own hit box.
        Em().DestroyEntity(e);
    }
}

TEST_F(FactoryTest, ASlashWithoutItsTemplateIsNotMadeUnlessTheCreatorTakesTheCapsule) {
    BulletArgs slash = Shot();
    // The particle type decides which template a projectile needs, and this world has none for the
    // slash.
    slash.BulletParticle = ResEntityType::BulletSwordSlash;
    const engine::float3 dir{0.0f, 0.0f, 1.0f};
    EXPECT_TRUE(Make([&](CommandRecorder& out, const ResourceCompData& res) {
                    return HitboxFactory::CreateBullet(out, res, slash, dir);
                }).IsNull());
    // A null result alone would not prove that nothing was recorded, so the world is searched as
    // well.
    EXPECT_TRUE(HitboxesExcept({}).empty());
    HitboxSpawnOptions capsule;
    // The shot keeps its slash particle but is built on the capsule, so the record must not claim
    // to be a box.
    capsule.CapsuleOnly = true;
    const Entity e = Make([&](CommandRecorder& out, const ResourceCompData& res) {
        return HitboxFactory::CreateBullet(out, res, slash, dir, capsule);
    });
    ASSERT_FALSE(e.IsNull());
    EXPECT_FALSE(Hitbox(e).IsBoxType);
}

TEST_F(FactoryTest, AnAreaStandsWhereItIsMadeAndABlastCarriesItsHitboxsDamageOnlyWhenAsked) {
    HitboxCompData from = Bullet(9.0f, player_);
    // The height of 1.5 is there to be dropped: the area must stand at y = 0 under the place where
    // the hit box was.
    from.PosCurr = {3.0f, 1.5f, -2.0f};
    from.AtkBonus = 0.5f;
    from.CriticalRate = 0.25f;
    const StatusEffectConfig burn{StatusEffectType::Burning, 2.0f, 0.0f, 0.0f};
    // Owner, collision mask, lifetime and status effect must be the same in both rounds. Only base
    // damage, attack bonus and critical rate fall to zero when damage is not asked for.
    for (const bool withDamage : {true, false}) {
        AreaArgs blast = HitboxFactory::Blast(from, 1.5f, burn, withDamage);
        blast.HitboxRot = engine::Math::RotateY(0.5f);
        const Entity e = Make([&](CommandRecorder& out, const ResourceCompData& res) {
            return HitboxFactory::CreateArea(out, res, blast);
        });
        ASSERT_FALSE(e.IsNull());
        const HitboxCompData h = Hitbox(e);
        const engine::float3 ground{3.0f, 0.0f, -2.0f};
        EXPECT_EQ(h.EntOwner, player_);
        EXPECT_EQ(h.PosStart, ground);
        EXPECT_EQ(h.PosDest, ground);
        EXPECT_EQ(h.PosCurr, ground);
        // Start, current and end point are the same, so the area counts as arrived from the
        // beginning and has no flight to make.
        EXPECT_TRUE(h.IsArrived);
        EXPECT_FALSE(h.DestroyOnHit);
        EXPECT_EQ(h.CollisionMask, from.CollisionMask);
        EXPECT_FLOAT_EQ(h.Time2Destroy, GameTuningConstants::ExplosionHitboxLifetime);
        EXPECT_EQ(h.SeConfig.SeType, StatusEffectType::Burning);
        EXPECT_FLOAT_EQ(h.BaseAtkDam, withDamage ? 9.0f : 0.0f);
        EXPECT_FLOAT_EQ(h.AtkBonus, withDamage ? 0.5f : 0.0f);
        EXPECT_FLOAT_EQ(h.CriticalRate, withDamage ? 0.25f : 0.0f);
        // The rotation is the transform's; the record's own stays unset for an area.
        EXPECT_EQ(h.BulletRot, engine::Math::Quat(0.0f, 0.0f, 0.0f, 0.0f));
        EXPECT_EQ(Transform(e).Rotation, blast.HitboxRot);
        // Twice the blast's radius of 1.5, the same rule as for a projectile on the capsule.
        EXPECT_FLOAT_EQ(Transform(e).Scale, 3.0f);
        Em().DestroyEntity(e);
    }
    // Without the shape's template nothing is made.
    AreaArgs slash = HitboxFactory::Blast(from, 1.0f, burn);
    // Blast gave a shape that could be made above, so changing this one field is what makes the
    // creator return null.
    slash.HitboxType = HitboxShape::SwordSlash;
    EXPECT_TRUE(Make([&](CommandRecorder& out, const ResourceCompData& res) {
                    return HitboxFactory::CreateArea(out, res, slash);
                }).IsNull());
    EXPECT_TRUE(HitboxesExcept({}).empty());
}

TEST_F(FactoryTest, AnEnergyWaveIsAHarmlessAreaWhoseFirstShockComesAfterOneInterval) {
    const Entity e = Make([&](CommandRecorder& out, const ResourceCompData& res) {
        // After the position come the radius 3, the lifetime 4, the damage of a shock 6 and the
        // interval 0.5, as the checks below show.
        return HitboxFactory::CreateEnergyWave(out, res, {2.0f, 0.0f, 1.0f}, 3.0f, 4.0f, 6.0f, 0.5f);
    });
    ASSERT_FALSE(e.IsNull());
    const HitboxCompData h = Hitbox(e);
    EXPECT_TRUE(h.EntOwner.IsNull());
    // The hit box itself deals nothing; the damage sits in the tag's DotDamage, so a hit by the
    // area and a shock of the wave stay separate.
    EXPECT_FLOAT_EQ(h.BaseAtkDam, 0.0f);
    EXPECT_FLOAT_EQ(h.HitboxRadius, 3.0f);
    EXPECT_FLOAT_EQ(h.Time2Destroy, 4.0f);
    EXPECT_EQ(h.CollisionMask, CollisionLayerBit(CollisionLayer::Enemy));
    ASSERT_TRUE(Em().HasComponent<EnergyWaveTag>(e));
    const EnergyWaveTag wave = Em().GetComponent<EnergyWaveTag>(e);
    EXPECT_FALSE(wave.IsEffectCreated);
    EXPECT_FLOAT_EQ(wave.DotDamage, 6.0f);
    EXPECT_FLOAT_EQ(wave.Radius, 3.0f);
    // The timer starts at the full interval and not at zero, which is what holds back the first
    // shock.
    EXPECT_FLOAT_EQ(wave.DotTimer, 0.5f);
}

}  // namespace
}  // namespace combat_test
