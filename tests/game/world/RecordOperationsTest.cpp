// The pure operations of the shared records: ticket lookups of the resource singleton, enemy
// placement and status-effect arithmetic, hit-box tests and the drop flags.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "framework/GameTuningConstants.h"
#include "world/DropBoxCompData.h"
#include "world/DropItemCompData.h"
#include "world/EnemyUnitCompData.h"
#include "world/HitboxCompData.h"
#include "world/ItemExpCompData.h"
#include "world/ResEnemyEntityBuffer.h"
#include "world/ResourceEntityScene.h"
#include "world/ResourceCompData.h"
#include "world/StatusEffectConfig.h"

namespace {

// Kind k gets entity index 19 + k, so kinds 1 to 23 hold 20 to 42. The hit-record tickets take 43
// and 45; EntCollRecd_Copy is left unset and 44 goes unused, so an index of 44 from a lookup would
// not match anything set here.
ResourceCompData NumberedResource() {
    // Every entity field gets a distinct index so a lookup names the field it read.
    ResourceCompData r;
    // The result of ReqTicketField is dereferenced without a null check, so the loop has to stay
    // within the kinds that own a field, 1 to 23.
    for (int k = 1; k <= 23; ++k) {
        *r.ReqTicketField(static_cast<MonoRequestType>(k)) = engine::Entity{19 + k, 1};
    }
    r.EntCollRecd_Base = engine::Entity{43, 1};
    r.EntCollRecd_Reset = engine::Entity{45, 1};
    return r;
}

// Probes both edges of the range: -1, 0 and 24 must give Null, while 1 gives index 20 and 23 gives
// index 42.
TEST(ResourceCompDataTest, ReqTicketIsFieldNineteenPlusKindAndNullOutsideTheKinds) {
    const ResourceCompData r = NumberedResource();
    EXPECT_EQ(r.GetReqTicket(MonoRequestType::None), engine::Entity::Null);
    EXPECT_EQ(r.GetReqTicket(static_cast<MonoRequestType>(24)), engine::Entity::Null);
    EXPECT_EQ(r.GetReqTicket(static_cast<MonoRequestType>(-1)), engine::Entity::Null);
    EXPECT_EQ(r.GetReqTicket(MonoRequestType::PlayShotAnim), (engine::Entity{20, 1}));
    EXPECT_EQ(r.GetReqTicket(MonoRequestType::ParticleDestroy_All), (engine::Entity{42, 1}));
    // The indices were written through ReqTicketField, so a kind mapped to the wrong field on both
    // the write and the read would still show the right number. Comparing with the named fields
    // ties a kind to its own field.
    EXPECT_EQ(r.GetReqTicket(MonoRequestType::ParticleDestroy_All), r.EntReq_ParticleDestroy_All);
    EXPECT_EQ(r.GetReqTicket(MonoRequestType::OnDamageEnemy), r.EntReq_OnDamageEnemy);
}

// Copy is a valid kind whose ticket stays null. A value outside the enum, here 7, is expected to
// fall back to Base, unlike GetReqTicket, which answers Null for unknown kinds.
TEST(ResourceCompDataTest, CollRecdTicketsAndCopyStaysNull) {
    const ResourceCompData r = NumberedResource();
    EXPECT_EQ(r.GetCollRecdTicket(CollRecdRequestType::Base), r.EntCollRecd_Base);
    EXPECT_EQ(r.GetCollRecdTicket(CollRecdRequestType::Reset), r.EntCollRecd_Reset);
    EXPECT_EQ(r.GetCollRecdTicket(CollRecdRequestType::Copy), engine::Entity::Null);
    EXPECT_EQ(r.GetCollRecdTicket(static_cast<CollRecdRequestType>(7)), r.EntCollRecd_Base);
}

// Fills the fields one at a time and finally takes the template away again, so the last check
// shows that a ticket and a cache do not make the record ready by themselves.
TEST(ResourceCompDataTest, ReadyNeedsPlayerTemplateFirstTicketAndCache) {
    ResourceCompData r;
    EXPECT_FALSE(r.IsReady());
    r.EntResDotsPlayer = {3, 1};
    r.EntReq_PlayShotAnim = {4, 1};
    EXPECT_FALSE(r.IsReady());
    r.EntTransformCache = {5, 1};
    EXPECT_TRUE(r.IsReady());
    r.EntResDotsPlayer = engine::Entity::Null;
    EXPECT_FALSE(r.IsReady());
}

TEST(ResEnemyEntityBufferTest, ValidWithTemplate) {
    ResEnemyEntityBuffer e;
    EXPECT_FALSE(e.IsValid());
    e.EntPrefab = {9, 1};
    EXPECT_TRUE(e.IsValid());
}

// The numbers give round results: speed 1.5 * 5 = 7.5, attack 2 * 10 = 20, HP ratio 50 / 200 =
// 0.25. Status slots and State keep their defaults, and the tests below count on those meaning no
// effect and not dead.
EnemyUnitCompData Enemy() {
    EnemyUnitCompData e;
    e.Position = {1.0f, 2.0f, 3.0f};
    e.Height = 4.0f;
    e.MoveSpeed = 5.0f;
    e.MulSpeed = 1.5f;
    e.Atk = 10.0f;
    e.MulAtk = 2.0f;
    e.ElecDownMoveSpeed = 0.4f;
    e.FlameDownAtkDamage = 0.25f;
    e.MulFrozenBossDamage = 1.5f;
    e.Grade = EnemyGrade::Normal;
    e.MaxHp = 200.0f;
    e.Hp = 50.0f;
    return e;
}

TEST(EnemyUnitCompDataTest, PlacementOfEffects) {
    const EnemyUnitCompData e = Enemy();
    // With useY the result is the enemy's y plus the fraction of its height: 2 + 4 * 0.5 = 4.
    // Without it only 4 * 0.5 = 2 remains.
    EXPECT_EQ(e.GetPosAtHeight(0.5f, true), (engine::float3{1.0f, 4.0f, 3.0f}));
    // Without useY the enemy's own height above the ground plane is ignored.
    EXPECT_EQ(e.GetPosAtHeight(0.5f, false), (engine::float3{1.0f, 2.0f, 3.0f}));
    EXPECT_FLOAT_EQ(e.GetYAtHeight(0.25f, false), 1.0f);
    // The centre is the half-height point with the enemy's own y included, hence the same 4 as
    // above.
    EXPECT_EQ(e.GetCenterPos(), (engine::float3{1.0f, 4.0f, 3.0f}));
    EXPECT_FLOAT_EQ(e.GetHeadPos().y, 2.0f + 4.0f * 0.9f);

    EnemyUnitCompData fresh = e;
    // With no height the fractions add nothing, so centre and head must both collapse onto
    // Position instead of some default offset.
    fresh.Height = 0.0f;  // before the state machine's first update
    EXPECT_EQ(fresh.GetCenterPos(), fresh.Position);
    EXPECT_EQ(fresh.GetHeadPos(), fresh.Position);
}

// Runs one table through the three getters, so a row also shows which values an effect must leave
// alone. Slowed speed is 7.5 * 0.6 = 4.5 and weakened attack is 20 * 0.75 = 15.
TEST(EnemyUnitCompDataTest, SpeedAttackAndDamageUnderStatusEffects) {
    struct Case {
        StatusEffectType s1, s2;
        EnemyGrade grade;
        float speed, atk, taken;
    };
    const float slow = 1.5f * 5.0f * (1.0f - 0.4f);
    const float weak = 2.0f * 10.0f * (1.0f - 0.25f);
    // Either slot can carry an effect, and the same effect in both slots counts once. Frozen
    // raises damage taken from 100 to 150 for Elite and Boss only; a frozen Normal enemy still
    // takes 100.
    const Case cases[] = {
        {StatusEffectType::None, StatusEffectType::None, EnemyGrade::Normal, 7.5f, 20.0f, 100.0f},
        {StatusEffectType::Electric, StatusEffectType::Electric, EnemyGrade::Normal, slow, 20.0f, 100.0f},  // once
        {StatusEffectType::None, StatusEffectType::Electric, EnemyGrade::Normal, slow, 20.0f, 100.0f},
        {StatusEffectType::Burning, StatusEffectType::None, EnemyGrade::Normal, 7.5f, weak, 100.0f},
        {StatusEffectType::Frozen, StatusEffectType::None, EnemyGrade::Normal, 7.5f, 20.0f, 100.0f},
        {StatusEffectType::None, StatusEffectType::Frozen, EnemyGrade::Elite, 7.5f, 20.0f, 150.0f},
        {StatusEffectType::Frozen, StatusEffectType::Burning, EnemyGrade::Boss, 7.5f, weak, 150.0f},
        {StatusEffectType::Burning, StatusEffectType::None, EnemyGrade::Boss, 7.5f, weak, 100.0f},
    };
    for (const Case& c : cases) {
        EnemyUnitCompData e = Enemy();
        e.StatusEffect1 = c.s1;
        e.StatusEffect2 = c.s2;
        e.Grade = c.grade;
        // Packs the row into one number for the failure message: first effect in the hundreds,
        // second in the tens, grade in the units. It stays readable while the last two are below
        // 10.
        SCOPED_TRACE(static_cast<int>(c.s1) * 100 + static_cast<int>(c.s2) * 10 + static_cast<int>(c.grade));
        EXPECT_FLOAT_EQ(e.GetMoveSpeed(), c.speed);
        EXPECT_FLOAT_EQ(e.GetAtkDamage(), c.atk);
        EXPECT_FLOAT_EQ(e.GetTakenDamage(100.0f), c.taken);
    }
}

TEST(EnemyUnitCompDataTest, StatusEffectTestsNoneMeansBothSlotsEmpty) {
    EnemyUnitCompData e = Enemy();
    EXPECT_TRUE(e.HasStatusEffect(StatusEffectType::None));
    EXPECT_FALSE(e.HasStatusEffect(StatusEffectType::Burning));
    e.StatusEffect2 = StatusEffectType::Burning;
    // One slot still holds None here, yet the answer is false: asking for None needs both slots
    // empty, while asking for a real effect needs just one match.
    EXPECT_FALSE(e.HasStatusEffect(StatusEffectType::None));
    EXPECT_TRUE(e.HasStatusEffect(StatusEffectType::Burning));
    EXPECT_FALSE(e.HasStatusEffect(StatusEffectType::Frozen));
}

TEST(EnemyUnitCompDataTest, DeathByHpOrStateAndHpRatioGuard) {
    EnemyUnitCompData e = Enemy();
    EXPECT_FALSE(e.IsDead());
    EXPECT_FLOAT_EQ(e.GetHpRatio(), 0.25f);
    e.State = EnemyState::Die;
    EXPECT_TRUE(e.IsDead());  // HP above 0 does not keep it alive
    e.State = EnemyState::Chase;
    e.Hp = 0.0f;
    EXPECT_TRUE(e.IsDead());
    // Ordered comparisons with NaN are false, so a test of the form Hp <= 0 does not report death.
    // Rewriting it as !(Hp > 0) would flip this result.
    e.Hp = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(e.IsDead());  // not dead by HP; the state decides
    e.State = EnemyState::Die;
    EXPECT_TRUE(e.IsDead());

    EnemyUnitCompData empty;
    empty.Hp = 10.0f;
    EXPECT_EQ(empty.GetHpRatio(), 0.0f);  // no division by a zero maximum
    // A guard against zero alone would let 10 / -40 = -0.25 through; the ratio has to be 0 for a
    // negative maximum as well.
    empty.MaxHp = -40.0f;
    EXPECT_EQ(empty.GetHpRatio(), 0.0f);
}

TEST(HitboxCompDataTest, LayerBitsPositionAndKinds) {
    HitboxCompData h;
    h.CollisionMask = GameTuningConstants::MakeCollisionMask(1, 0, 1);  // 9: enemies and hit boxes
    EXPECT_TRUE(h.HasCollisionLayer(CollisionLayer::Enemy));
    EXPECT_FALSE(h.HasCollisionLayer(CollisionLayer::Player));
    EXPECT_TRUE(h.HasCollisionLayer(CollisionLayer::Hitbox));
    // Layers are also accepted as plain numbers counted from 32: layer 35 is bit 35 - 32 = 3,
    // worth 8, which the mask 9 contains.
    EXPECT_TRUE(h.HasCollisionLayer(32));  // bit 0
    EXPECT_TRUE(h.HasCollisionLayer(35));  // bit 3
    // Only bit 0 is left, so the hit-box layer that matched a moment ago must now fail.
    h.CollisionMask = 1;
    EXPECT_FALSE(h.HasCollisionLayer(CollisionLayer::Player));
    EXPECT_FALSE(h.HasCollisionLayer(CollisionLayer::Hitbox));

    h.PosCurr = {3.0f, 7.0f, -2.0f};
    EXPECT_EQ(h.GetFlatPos(), (engine::float3{3.0f, 0.0f, -2.0f}));

    h.BombParticle = ResEntityType::EnemyBombExplosion;
    EXPECT_TRUE(h.IsEnemyBombExplosion());
    h.BombParticle = ResEntityType::EnemyBombAlert;
    EXPECT_FALSE(h.IsEnemyBombExplosion());

    // Walks the whole enum, so renumbering that moves projectile kinds out of 9 to 14, or other
    // kinds into it, fails here and prints the kind concerned.
    for (int kind = 0; kind < ResEntityTypeCount; ++kind) {
        h.BulletParticle = static_cast<ResEntityType>(kind);
        EXPECT_EQ(h.IsEnemyProjectile(), kind >= 9 && kind <= 14) << kind;
    }
}

TEST(HitboxCompDataTest, FreshRecordHasNoEffectAndNoKey) {
    const HitboxCompData h;
    EXPECT_EQ(h.MngKey, -1);
    EXPECT_EQ(h.SeConfig.SeType, StatusEffectType::None);
    // The fields are filled by position, and three of them are floats, so swapping two in the
    // struct would still compile. The checks below hold the order type, time, damage, value.
    const StatusEffectConfig c{StatusEffectType::Burning, 3.0f, 5.0f, 0.5f};
    EXPECT_EQ(c.SeType, StatusEffectType::Burning);
    EXPECT_EQ(c.SeTime, 3.0f);
    EXPECT_EQ(c.SeDamage, 5.0f);
    EXPECT_EQ(c.SeValue, 0.5f);
}

TEST(DropComponentsTest, MagnetThrowAndAvailability) {
    ItemExpCompData exp;
    EXPECT_FALSE(exp.IsMagnetized());
    exp.MagnetSource = MagnetSourceType::PetMag;
    EXPECT_TRUE(exp.IsMagnetized());

    DropItemCompData item;
    EXPECT_TRUE(item.IsThrowing());
    // The bound is exclusive: a fresh item counts as thrown, and one whose time equals the full
    // duration has landed.
    item.ThrowTime = GameTuningConstants::DropThrowDuration;
    EXPECT_FALSE(item.IsThrowing());
    item.MagnetSource = MagnetSourceType::Player;
    EXPECT_TRUE(item.IsMagnetized());

    DropBoxCompData box;
    EXPECT_FALSE(box.IsAvailable());  // counts down from 2 s
    box.DelayTime = 0.0f;
    EXPECT_TRUE(box.IsAvailable());
    // Opening wins over the elapsed delay, so a box can be taken once at most after its countdown.
    box.IsOpened = true;
    EXPECT_FALSE(box.IsAvailable());
}

// Empty cells between tabs are kept, but getline yields nothing after a final tab, so "a", tab,
// "b", tab gives two cells, not three. Callers must check the size before indexing.
std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> cells;
    std::stringstream in(line);
    std::string cell;
    while (std::getline(in, cell, '\t')) cells.push_back(cell);
    return cells;
}

// Ties the sheet to the prefab list: a row naming a prefab that the list lacks fails and prints
// that name.
TEST(EntitySceneDataTest, EveryEnemyRowFindsItsTemplateByPrefabName) {
    std::ifstream sheet(std::string(OSTRA_SOURCE_DIR) + "/data/sheets/TableEnemy.tsv");
    ASSERT_TRUE(sheet.good());
    std::string line;
    ASSERT_TRUE(std::getline(sheet, line));
    const auto header = SplitTabs(line);
    const auto column = std::find(header.begin(), header.end(), "PREFAB_NAME");
    ASSERT_NE(column, header.end());
    // The column is located by its header, so columns may be reordered in the sheet without
    // touching this test.
    const size_t at = static_cast<size_t>(column - header.begin());
    const auto& names = ResourceEntityScene::EnemyPrefabNames();
    int rows = 0;
    while (std::getline(sheet, line)) {
        if (line.empty()) continue;
        const auto cells = SplitTabs(line);
        // An ASSERT rather than an EXPECT, because cells[at] on the next line would read past the
        // end of a short row.
        ASSERT_GT(cells.size(), at);
        EXPECT_NE(std::find(names.begin(), names.end(), cells[at]), names.end()) << cells[at];
        ++rows;
    }
    // Without this a sheet holding only a header would pass with nothing compared.
    EXPECT_GT(rows, 0);
}

}  // namespace
